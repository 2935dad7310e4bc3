/*
 * Answers image size queries from a parsed text list. Both queries first call refresh, which
 * resolves the list's path and parses the file again only when that path differs from the last
 * one, so a change of contents at an unchanged path goes unnoticed.
 */
#include "engine/ImageManifest.h"

#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr const char* kManifestName = "images.txt";
}

ImageManifest& ImageManifest::getInstance() {
    static ImageManifest manifest;
    return manifest;
}

std::map<std::string, Size> ImageManifest::parse(const std::string& text) {
    std::map<std::string, Size> entries;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // On a CRLF file, getline leaves the '\r', which would make a blank line count as
        // malformed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        std::string path;
        long width = 0;
        long height = 0;
        std::string extra;
        // Reading a fourth field must fail: "a.png 64 32 x" is rejected, as is a path containing a
        // space.
        if (!(fields >> path >> width >> height) || (fields >> extra) || width <= 0 || height <= 0) {
            log("image manifest: line %d is malformed", number);
            continue;
        }
        // A path listed twice keeps its last size.
        entries[path] = Size(static_cast<float>(width), static_cast<float>(height));
    }
    return entries;
}

void ImageManifest::refresh() {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kManifestName);
    if (path == loadedPath_) return;
    // Stored before the read, so an unreadable file is logged once and not retried on the next
    // query.
    loadedPath_ = path;
    entries_.clear();
    if (std::optional<std::string> text = files->getStringFromFile(path)) {
        entries_ = parse(*text);
    } else {
        log("image manifest: %s cannot be read", path.c_str());
    }
}

std::optional<Size> ImageManifest::sizeOf(const std::string& name) {
    refresh();
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

const std::map<std::string, Size>& ImageManifest::entries() {
    refresh();
    return entries_;
}

}  // namespace engine
