#pragma once

#include "engine/Clock.h"

#include <cstddef>
#include <string>

namespace testsupport {

// Draws the running scene at 800 x 480 and returns the number of coarse tones in the picture (a
// blank screen has one). With PDK_SCREENSHOT_DIR set (as scripts/screenshots does) the picture is
// also written there as `name`.png.
std::size_t screenPicture(const std::string& name);

// The wall clock the pictures show while it lives (constructed before SetUp, it also fixes the
// start scene's draws): 2026-01-01 17:00 at UTC+8.
class PictureClock : public engine::ScopedClockOverride {
public:
    PictureClock() : ScopedClockOverride(engine::WallTime{1767258000, 0}, 8 * 3600) {}
};

}  // namespace testsupport
