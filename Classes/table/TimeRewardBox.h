#pragma once

#include <array>
#include <cstdint>

namespace engine {
class MenuItem;
}

// The table's time reward box: the seconds left to the room's next time step, and the box and
// luck buttons of the task panel while it is open (their countdown text, the pulse once the step
// is reached, the opened box on a claim).
class TimeRewardBox {
public:
    // Seconds from `counted` to the next of the cumulative steps; 0 when none is left.
    static int secondsToNextStep(const std::array<std::int32_t, 5>& steps, int counted);

    int secondsLeft() const { return left_; }
    engine::MenuItem* box() const { return box_; }
    engine::MenuItem* luck() const { return luck_; }
    // The open task panel's buttons (null while it is closed).
    void setItems(engine::MenuItem* box, engine::MenuItem* luck);

    // Restarts from `counted` seconds towards the room's next step.
    void restart(int counted);
    // One second counted down; true when the count ran out (the left seconds are 0 again).
    bool tick();
    // The countdown shows "-- --" (outside play).
    void showStopped();
    // The opened box glows on the box button for 3 s.
    void showOpened();

private:
    int left_ = 0;
    engine::MenuItem* box_ = nullptr;
    engine::MenuItem* luck_ = nullptr;
};
