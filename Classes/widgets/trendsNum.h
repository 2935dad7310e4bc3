#pragma once

#include "engine/LabelAtlas.h"

#include <cstdint>
#include <string>

// A digit-atlas label that counts its shown number up or down to a target, one step per frame.
// setNum starts the counting; setTime (called after it) sets the pace: a tenth of the distance
// divided by the time, per frame, the last step ending on the target. A target equal to the
// shown number stops the counting. setString shows a value at once. Main thread.
class trendsNum : public engine::LabelAtlas {
public:
    static trendsNum* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             int startChar);

    virtual void setNum(std::int64_t target);
    // Seconds; 0 or less reaches the target at the next frame.
    void setTime(float seconds);
    // The minimum number of digits shown, zero-padded.
    void setDigit(int digits);

    void update(float dt) override;

private:
    trendsNum() = default;
    std::int64_t shownNumber() const;

    std::int64_t targetNumber = 0;
    std::int64_t stepNumber = 0;
    std::int32_t digitWidth = 1;
};
