#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

// The list of packaged images with their pixel sizes, "images.txt" in the resource root: one
// image per line as "<path> <width> <height>"; blank lines and lines starting with '#' are
// skipped; a malformed line is logged and skipped. The file is read again whenever the resource
// root that holds it changes. Main thread.
class ImageManifest {
public:
    static ImageManifest& getInstance();

    // The size of a listed image; nullopt for a name the manifest does not list.
    std::optional<Size> sizeOf(const std::string& name);
    // Every listed image.
    const std::map<std::string, Size>& entries();

    static std::map<std::string, Size> parse(const std::string& text);

private:
    ImageManifest() = default;
    void refresh();

    std::string loadedPath_;
    std::map<std::string, Size> entries_;
};

}  // namespace engine
