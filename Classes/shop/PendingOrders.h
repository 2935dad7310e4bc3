#pragma once

#include "shop/PrechargeInfo.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class PlistValue;
}

// The payment orders the server has not answered yet, oldest first, at most 20, and their file
// "precharge.plist" in the writable directory: a dictionary from order id to ten strings. The
// file is rewritten atomically on every change of the list and keeps the orders it held that
// are no longer in the list (dropped by the cap, or loaded beyond it), except an order the
// server answered. A write killed mid-way leaves its temporary "precharge.plist.XXXXXX" behind:
// the first load of a run removes those. Any thread: the payment-result entry files orders on the
// host app's thread.
class PendingOrders {
public:
    static constexpr std::size_t kCapacity = 20;
    static constexpr const char* kFileName = "precharge.plist";
    static constexpr std::size_t kFields = 10;

    static PendingOrders& shared();

    // Fills the list from the file when it does not exist yet; otherwise nothing.
    void load();
    // Appends a copy (the oldest is dropped at the cap) and writes the file; creates the list
    // first when need be. Its texts are filed as writableText() gives them. Returns a ticket that
    // names this entry.
    std::uint64_t add(const PrechargeInfo& order);
    // Sets the user id of the entry with `ticket`, if it is still pending and differs.
    void setUserId(std::uint64_t ticket, std::int32_t userId);
    // A copy of the list, oldest first.
    std::vector<PrechargeInfo> orders();
    // Removes the first entry with this id, and the id's file entry unless another pending entry
    // still holds it (also when the cap had dropped the order from the list). False when no entry
    // of the list had the id.
    bool remove(const std::string& payOrderId);
    // Writes the list into the file, keeping what the file holds besides. Nothing while the list
    // does not exist.
    void restore();
    // Frees the list; the next use loads it from the file again.
    void forget();

    // Sets the order's ten strings into `dictionary` under its id (replacing an entry with it).
    static void insertdict(const PrechargeInfo& order, engine::PlistValue& dictionary);
    // A text as the file can keep it: a NUL byte (a U+0000 of the host app) becomes a blank.
    static std::string writableText(std::string text);

private:
    struct Entry {
        std::uint64_t ticket;
        PrechargeInfo order;
    };

    PendingOrders() = default;
    void loadLocked();
    void appendLocked(const PrechargeInfo& order);
    // Reads the file, merges the list in and writes it back; `removedId` leaves the file unless a
    // pending entry still holds it. Without `listChanged` a file that lacks `removedId` stays as it is.
    bool writeLocked(const std::string* removedId, bool listChanged = true);
    static std::string filePath();
    static void removeStaleTemporaries();

    std::mutex mutex_;
    bool exists_ = false;
    std::deque<Entry> entries_;
    std::uint64_t nextTicket_ = 1;
};
