#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <utility>

// The one way a number from a server frame enters a balance, a count, a clock or an index: sums
// held at the bounds of their field, conversions clamped into a range, indexes checked against
// their list.
class ServerNumbers {
public:
    // value + delta, held at the bounds of T instead of wrapping (balances and counts).
    template <std::integral T, std::integral U>
    static T saturatingAdd(T value, U delta) {
        T sum;
        if (!__builtin_add_overflow(value, delta, &sum)) return sum;
        // value lies inside T, so the exact sum left T on the side delta points to.
        return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    // value - amount, held at the bounds of T.
    template <std::integral T, std::integral U>
    static T saturatingSub(T value, U amount) {
        T difference;
        if (!__builtin_sub_overflow(value, amount, &difference)) return difference;
        return amount > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }

    // value as a T, clamped to [low, high]; a value that is no number (NaN) gives low.
    template <std::integral T, class U>
        requires std::integral<U> || std::floating_point<U>
    static T clampedTo(U value, T low = std::numeric_limits<T>::min(), T high = std::numeric_limits<T>::max()) {
        if constexpr (std::floating_point<U>) {
            if (!(value > static_cast<U>(low))) return low;
            if (value >= static_cast<U>(high)) return high;
            return static_cast<T>(value);
        } else {
            if (std::cmp_less(value, low)) return low;
            if (std::cmp_greater(value, high)) return high;
            return static_cast<T>(value);
        }
    }

    // value as an index into a list of `size` entries; outside 0 to size - 1 it is refused and
    // the refusal logged under `what`.
    template <std::integral U>
    static std::optional<int> checkedIndex(U value, int size, const char* what) {
        if (std::cmp_greater_equal(value, 0) && std::cmp_less(value, size)) return static_cast<int>(value);
        logRefusedIndex(what, clampedTo<long long>(value), size);
        return std::nullopt;
    }

private:
    static void logRefusedIndex(const char* what, long long value, int size);
};
