/*
 * Animates a number with the label's own text as the current state: each frame parses the text,
 * moves it one step towards the target and writes it back zero-padded. setTime works out the step
 * from the shown number and the target, so the target has to be set first.
 */
#include "widgets/trendsNum.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kMaxDigits = 20;

// high - low for low <= high; exact over the whole 64-bit range.
std::uint64_t distanceBetween(std::int64_t low, std::int64_t high) {
    // Unsigned subtraction wraps, so mixed signs work without signed overflow: low -5 and high 3
    // give 8.
    return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
}

}  // namespace

trendsNum* trendsNum::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             int startChar) {
    trendsNum* label = new (std::nothrow) trendsNum();
    if (label && label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

std::int64_t trendsNum::shownNumber() const { return std::strtoll(getString().c_str(), nullptr, 10); }

void trendsNum::setNum(std::int64_t target) {
    targetNumber = target;
    // Removing the update first leaves a single one scheduled when a count is already running. The
    // step of an earlier setTime stays in force until setTime is called again.
    unscheduleUpdate();
    scheduleUpdate();
}

void trendsNum::setTime(float seconds) {
    if (!(seconds > 0)) {
        stepNumber = 0;
        return;
    }
    const std::int64_t current = shownNumber();
    // The distance as one 64-bit difference, converted once.
    const double distance = targetNumber >= current ? static_cast<double>(distanceBetween(current, targetNumber))
                                                    : -static_cast<double>(distanceBetween(targetNumber, current));
    // From 0 to 600 in 2 seconds gives 30 a frame. A step below 1, such as 5 in 1 second, is cut
    // to 0 and update jumps to the target.
    const double step = distance * 0.1 / seconds;
    constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    stepNumber = std::isfinite(step) && std::fabs(step) < kLimit ? static_cast<std::int64_t>(step) : 0;
}

// The cap of 20 digits keeps the padded text well inside update's 32-byte buffer.
void trendsNum::setDigit(int digits) { digitWidth = digits < 1 ? 1 : (digits > kMaxDigits ? kMaxDigits : digits); }

void trendsNum::update(float) {
    const std::int64_t current = shownNumber();
    if (current == targetNumber) {
        unscheduleUpdate();
        return;
    }
    const bool up = current < targetNumber;
    const std::uint64_t remaining =
        up ? distanceBetween(current, targetNumber) : distanceBetween(targetNumber, current);
    // A step of 0, or one pointing away from the target, goes straight to the target.
    const bool towards = up ? stepNumber > 0 : stepNumber < 0;
    const std::uint64_t stride =
        towards ? (up ? static_cast<std::uint64_t>(stepNumber) : static_cast<std::uint64_t>(-stepNumber)) : 0;
    // Landing on the target once the step covers the remaining distance rules out overshoot and
    // overflow in the addition.
    const std::int64_t next = stride == 0 || stride >= remaining ? targetNumber : current + stepNumber;
    char text[32];
    std::snprintf(text, sizeof text, "%0*" PRId64, digitWidth, next);
    setString(text);
}
