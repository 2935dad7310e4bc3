#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace app {

// Why no screenshot can be written to `path` (a relative path is taken from the working
// directory): its folder is missing or no folder, or the path names a folder. Nothing when it
// may be written. Folders are never created.
std::optional<std::string> screenshotPathProblem(const std::string& path);

// Draws the running scene as the window shows it (frame size in pixels, the design fitted as
// the director fits it) and writes it as a PNG file. On failure returns why (no running scene,
// the file cannot be written); on success writes a line naming the file on `out`.
std::optional<std::string> saveScreenshot(const std::string& path, std::ostream& out);

// The file of shot `number` (from 1): every "%d" of the pattern replaced by the number.
std::string screenshotFileName(const std::string& pattern, unsigned number);

}  // namespace app
