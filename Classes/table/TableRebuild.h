#pragma once

class GameRunning;
class S_PDK_VIEWUSERINFOFORBREAK;

// A table built from the server's snapshot of a hand in progress: a new table for a login or
// a seating answered by the snapshot, or the running table rebuilt in place after a
// reconnection. Main thread, inside the delivery of the snapshot.
class TableRebuild {
public:
    // The build of a new table layer from the snapshot; the callers have seated the players
    // and taken the room, the clocks and the time-box steps. False when the layer cannot be
    // initialised.
    static bool initWithReconnection(GameRunning& table, const S_PDK_VIEWUSERINFOFORBREAK& snapshot);

    // The running table (when the running scene holds one) rebuilt without a scene change: the
    // doubling cap, the tournament round, the hand round, the time-box steps, the seats, the
    // own hand, the desk, the turn, the card counter and the state.
    static void rebuildTable(const S_PDK_VIEWUSERINFOFORBREAK& snapshot);

private:
    // The own hand, the desk, the turn clock, the own seat's right to play and the desk drawn
    // at the seat that played it.
    static void restorePlay(GameRunning& table, const S_PDK_VIEWUSERINFOFORBREAK& snapshot);
};
