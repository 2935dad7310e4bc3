#pragma once

#include <ostream>
#include <string>

namespace app {

// Draws the running scene at the design size (one pixel per point) and writes it as a PNG file
// (a relative path is taken from the working directory). False, with a line on `out`, when no
// scene runs or the file cannot be written.
bool saveScreenshot(const std::string& path, std::ostream& out);

// The file of shot `number` (from 1): every "%d" of the pattern replaced by the number.
std::string screenshotFileName(const std::string& pattern, unsigned number);

}  // namespace app
