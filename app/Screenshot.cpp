#include "Screenshot.h"

#include <filesystem>

#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"

namespace app {

bool saveScreenshot(const std::string& path, std::ostream& out) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) {
        out << "pdk-client: no running scene for the screenshot " << path << "\n";
        return false;
    }
    const engine::Size size = director->getWinSize();
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) {
        out << "pdk-client: no screenshot at the window size\n";
        return false;
    }
    texture->beginWithClear(0, 0, 0, 1);
    texture->visit(scene);
    texture->end();
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(path, error);
    if (error || !texture->saveToFile(file.string(), engine::Image::Format::Png)) {
        out << "pdk-client: cannot write the screenshot " << path << "\n";
        return false;
    }
    out << "pdk-client: screenshot " << path << "\n";
    return true;
}

std::string screenshotFileName(const std::string& pattern, unsigned number) {
    const std::string marker = "%d";
    const std::string digits = std::to_string(number);
    std::string name = pattern;
    for (std::size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at + digits.size()))
        name.replace(at, marker.size(), digits);
    return name;
}

}  // namespace app
