/*
 * Supplies wall-clock time, local-time conversion and formatting, and seeded random numbers, which
 * scoped objects can replace with chosen values. Clock reads look first in one shared optional
 * override and fall back to the system when it is empty. Random draws look first in one shared
 * queue of scripted values and fall back to a 48-bit generator, one for rand and another for
 * lrand48. The clock override and the random state each have their own mutex.
 */
#include "engine/Clock.h"

#include <climits>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <sys/time.h>

#include "engine/Log.h"

namespace engine {

namespace {

struct ClockOverride {
    WallTime time;
    int utcOffsetSeconds = 0;
};

std::mutex& clockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<ClockOverride>& clockOverride() {
    static std::optional<ClockOverride> value;
    return value;
}

// Carries whole seconds out of the microseconds until they lie in 0..999999. C++ division
// truncates toward zero, so a negative remainder must borrow a second: {5, -1} becomes {4,
// 999999}, while {10, 2500000} becomes {12, 500000}.
WallTime normalised(std::int64_t seconds, std::int64_t microseconds) {
    seconds += microseconds / 1000000;
    microseconds %= 1000000;
    if (microseconds < 0) {
        microseconds += 1000000;
        seconds -= 1;
    }
    return WallTime{seconds, static_cast<std::int32_t>(microseconds)};
}

// 48-bit linear congruential generator: X(n+1) = (a X(n) + c) mod 2^48.
class Lcg48 {
public:
    explicit Lcg48(std::uint64_t state) : state_(state & kMask) {}
    // The seed fills the upper 32 of the 48 state bits and the low 16 are fixed, so seed 1 gives
    // 0x1330E, the state randGenerator starts with.
    void seed(std::uint32_t high) { state_ = ((static_cast<std::uint64_t>(high) << 16) | 0x330E) & kMask; }
    // The top 31 bits of the next state.
    long next31() {
        // The unsigned product may wrap at 2^64, which leaves the low 48 bits correct because 2^48
        // divides 2^64.
        state_ = (kMultiplier * state_ + kIncrement) & kMask;
        return static_cast<long>(state_ >> 17);
    }

private:
    static constexpr std::uint64_t kMask = (std::uint64_t{1} << 48) - 1;
    static constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
    static constexpr std::uint64_t kIncrement = 0xB;
    std::uint64_t state_;
};

static_assert(RAND_MAX == INT_MAX, "Random::rand draws 31 bits");

struct RandomState {
    std::mutex mutex;
    Lcg48 randGenerator{(std::uint64_t{1} << 16) | 0x330E};  // as after srand(1)
    Lcg48 lrandGenerator{0x1234ABCD330EULL};                  // as before any srand48
    std::deque<long> scripted;
    int overrides = 0;
};

RandomState& randomState() {
    static RandomState state;
    return state;
}

// The caller must hold state.mutex. A scripted draw does not advance the generators, so the seeded
// sequence resumes where it stood once the queue is empty.
std::optional<long> takeScripted(RandomState& state, long maximum) {
    if (state.scripted.empty()) return std::nullopt;
    long draw = state.scripted.front();
    state.scripted.pop_front();
    if (draw < 0 || draw > maximum) {
        ENGINE_ASSERT(false, "scripted random draw out of range; clamped");
        draw = draw < 0 ? 0 : maximum;
    }
    return draw;
}

}  // namespace

WallTime Clock::now() {
    {
        std::lock_guard<std::mutex> lock(clockMutex());
        if (clockOverride()) return clockOverride()->time;
    }
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return WallTime{static_cast<std::int64_t>(tv.tv_sec), static_cast<std::int32_t>(tv.tv_usec)};
}

std::tm Clock::localTime() { return localTime(now().seconds); }

std::tm Clock::localTime(std::int64_t seconds) {
    std::optional<int> offset;
    {
        std::lock_guard<std::mutex> lock(clockMutex());
        if (clockOverride()) offset = clockOverride()->utcOffsetSeconds;
    }
    std::tm result{};
    if (offset) {
        // Shifting the seconds and reading the result as UTC gives local time at the offset:
        // second 0 with offset 3600 gives 01:00 on 1 January 1970.
        const time_t shifted = static_cast<time_t>(seconds + *offset);
        gmtime_r(&shifted, &result);
    } else {
        const time_t plain = static_cast<time_t>(seconds);
        localtime_r(&plain, &result);
    }
    return result;
}

std::int64_t Clock::fromLocalTime(std::tm local) {
    std::optional<int> offset;
    {
        std::lock_guard<std::mutex> lock(clockMutex());
        if (clockOverride()) offset = clockOverride()->utcOffsetSeconds;
    }
    // Undoes the shift made in localTime: 01:00 on 1 January 1970 reads as 3600 in UTC, and taking
    // off an offset of 3600 gives 0.
    if (offset) return static_cast<std::int64_t>(timegm(&local)) - *offset;
    // Makes mktime work out whether daylight saving applies; a stale flag from the caller could
    // move the result by an hour.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(mktime(&local));
}

std::string Clock::formatTime(TimeFormat format) { return formatTime(format, localTime()); }

std::string Clock::formatTime(TimeFormat format, const std::tm& time) {
    std::string buffer(64, '\0');
    // strftime returns 0 both for a buffer that is too small and for an empty result, so the
    // retries must be bounded. The six sizes tried grow fourfold from 64 to 65536 bytes.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const size_t written = std::strftime(buffer.data(), buffer.size(), format.c_str(), &time);
        if (written > 0) {
            buffer.resize(written);
            return buffer;
        }
        buffer.assign(buffer.size() * 4, '\0');
    }
    return {};  // an empty result (or a format that expands beyond any sane length)
}

ScopedClockOverride::ScopedClockOverride(WallTime start, int utcOffsetSeconds) {
    std::lock_guard<std::mutex> lock(clockMutex());
    ENGINE_ASSERT(!clockOverride(), "clock override nested; the inner one replaces the outer");
    clockOverride() = ClockOverride{normalised(start.seconds, start.microseconds), utcOffsetSeconds};
}

ScopedClockOverride::~ScopedClockOverride() {
    std::lock_guard<std::mutex> lock(clockMutex());
    clockOverride().reset();
}

void ScopedClockOverride::set(WallTime time) {
    std::lock_guard<std::mutex> lock(clockMutex());
    clockOverride()->time = normalised(time.seconds, time.microseconds);
}

void ScopedClockOverride::advance(std::chrono::microseconds step) {
    std::lock_guard<std::mutex> lock(clockMutex());
    WallTime& time = clockOverride()->time;
    // A negative step moves time back, because normalised borrows as well as carries: {10, 0}
    // advanced by -1 gives {9, 999999}.
    time = normalised(time.seconds, time.microseconds + step.count());
}

void Random::srand(unsigned seed) {
    RandomState& state = randomState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.randGenerator.seed(seed);
}

int Random::rand() {
    RandomState& state = randomState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (auto draw = takeScripted(state, RAND_MAX)) return static_cast<int>(*draw);
    return static_cast<int>(state.randGenerator.next31());
}

void Random::srand48(long seed) {
    RandomState& state = randomState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.lrandGenerator.seed(static_cast<std::uint32_t>(seed));
}

long Random::lrand48() {
    RandomState& state = randomState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (auto draw = takeScripted(state, 0x7FFFFFFFL)) return *draw;
    return state.lrandGenerator.next31();
}

ScopedRandomOverride::ScopedRandomOverride(std::deque<long> draws) {
    RandomState& state = randomState();
    std::lock_guard<std::mutex> lock(state.mutex);
    ++state.overrides;
    for (long draw : draws) state.scripted.push_back(draw);
}

ScopedRandomOverride::~ScopedRandomOverride() {
    RandomState& state = randomState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // With several overrides alive, draws left over by one that ends stay queued until the last
    // one ends.
    if (--state.overrides == 0) state.scripted.clear();
}

void ScopedRandomOverride::push(long draw) {
    RandomState& state = randomState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.scripted.push_back(draw);
}

std::size_t ScopedRandomOverride::remaining() const {
    RandomState& state = randomState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.scripted.size();
}

}  // namespace engine
