#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <deque>
#include <string>

namespace engine {

struct WallTime {
    std::int64_t seconds = 0;       // since the epoch
    std::int32_t microseconds = 0;  // 0..999999

    std::int64_t milliseconds() const { return seconds * 1000 + microseconds / 1000; }
};

// A strftime format fixed in the source; outside text cannot become a format.
class TimeFormat {
public:
    consteval TimeFormat(const char* text) : text_(text) {}
    const char* c_str() const { return text_; }

private:
    const char* text_;
};

// The wall clock: the time of day, local time and its formatting. Tests fix it with
// ScopedClockOverride. Safe to call from any thread.
class Clock {
public:
    static WallTime now();
    static std::tm localTime();
    static std::tm localTime(std::int64_t seconds);
    // Converts a local broken-down time back to seconds since the epoch (mktime rules:
    // out-of-range fields are normalised).
    static std::int64_t fromLocalTime(std::tm local);
    static std::string formatTime(TimeFormat format);
    static std::string formatTime(TimeFormat format, const std::tm& time);
};

// While it lives, Clock reads this time instead of the system clock, and local time is the
// time at a fixed offset from UTC (so results do not depend on the machine's time zone).
class ScopedClockOverride {
public:
    explicit ScopedClockOverride(WallTime start, int utcOffsetSeconds = 0);
    ~ScopedClockOverride();
    ScopedClockOverride(const ScopedClockOverride&) = delete;
    ScopedClockOverride& operator=(const ScopedClockOverride&) = delete;

    void set(WallTime time);
    void advance(std::chrono::microseconds step);
};

// Seeded pseudo-random numbers: a rand() generator (0..RAND_MAX) and a 48-bit linear
// congruential generator with the lrand48 recurrence (0..2^31-1). Deterministic for a seed.
// Safe to call from any thread.
class Random {
public:
    static void srand(unsigned seed);
    static int rand();
    static void srand48(long seed);
    static long lrand48();
};

// While it lives, the next draws of Random::rand and Random::lrand48 (shared queue, in call
// order) return these values; once they are used up the seeded generators answer again.
// Seeding does not clear the queue.
class ScopedRandomOverride {
public:
    explicit ScopedRandomOverride(std::deque<long> draws);
    ~ScopedRandomOverride();
    ScopedRandomOverride(const ScopedRandomOverride&) = delete;
    ScopedRandomOverride& operator=(const ScopedRandomOverride&) = delete;

    void push(long draw);
    std::size_t remaining() const;
};

}  // namespace engine
