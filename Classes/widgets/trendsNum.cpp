#include "widgets/trendsNum.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kMaxDigits = 20;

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
    unscheduleUpdate();
    scheduleUpdate();
}

void trendsNum::setTime(float seconds) {
    if (!(seconds > 0)) {
        stepNumber = 0;
        return;
    }
    // The distance in single precision, as the pace has always been computed.
    const float distance = static_cast<float>(targetNumber) - static_cast<float>(shownNumber());
    const double step = static_cast<double>(distance) * 0.1 / seconds;
    constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    stepNumber = std::isfinite(step) && std::fabs(step) < kLimit ? static_cast<std::int64_t>(step) : 0;
}

void trendsNum::setDigit(int digits) { digitWidth = digits < 1 ? 1 : (digits > kMaxDigits ? kMaxDigits : digits); }

void trendsNum::update(float) {
    const std::int64_t current = shownNumber();
    if (current >= targetNumber) {
        unscheduleUpdate();
        return;
    }
    // A step of 0 (or one that would not move up) goes straight to the target.
    const std::int64_t remaining = static_cast<std::int64_t>(static_cast<std::uint64_t>(targetNumber) -
                                                             static_cast<std::uint64_t>(current));
    const std::int64_t next =
        stepNumber <= 0 || remaining <= 0 || stepNumber >= remaining ? targetNumber : current + stepNumber;
    char text[32];
    std::snprintf(text, sizeof text, "%0*" PRId64, digitWidth, next);
    setString(text);
}
