/*
 * Renders the running scene into an off-screen texture of the frame's size, encodes it as PNG and
 * writes it to disk. saveScreenshot drives the chain: it draws, checks the path, encodes and
 * writes, and the first step that fails ends it with its reason as text, so an empty optional
 * means success. The scene is only borrowed: its placement is changed for one visit and put back
 * before the path is even checked.
 */
#include "Screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// A bare file name such as "shot.png" has an empty parent path, which the checks below could not
// look up, so it becomes ".".
fs::path folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

std::optional<std::string> writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::string(std::strerror(errno));
    std::size_t written = 0;
    // write may take fewer bytes than offered, so each round goes on from what is done: if 4096 of
    // 10000 bytes were taken, the next call offers the remaining 5904.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal that came before any byte was written is no failure; the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, so EIO stands in for it. The text is taken before
            // close, which may change errno.
            const std::string why = std::strerror(n < 0 ? errno : EIO);
            ::close(fd);
            return why;
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts as well.
    if (::close(fd) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

// Draws `scene` into `texture` placed as the window shows it: scaled by the view scale, with the
// design's centre at the window's centre. The scene's own transform is restored afterwards.
void drawAsTheWindowShowsIt(engine::Scene* scene, engine::RenderTexture* texture) {
    const engine::Director* director = engine::Director::getInstance();
    const float scale = director->getViewScale();
    const engine::Size design = director->getWinSize();
    const engine::Size frame = director->getFrameSize();
    const engine::Vec2 position = scene->getPosition();
    const engine::Vec2 anchor = scene->getAnchorPoint();
    const float scaleX = scene->getScaleX();
    const float scaleY = scene->getScaleY();
    const bool ignoresAnchor = scene->isIgnoreAnchorPointForPosition();
    scene->ignoreAnchorPointForPosition(false);
    scene->setAnchorPoint(engine::Vec2(0, 0));
    scene->setScale(scale);
    // Half of what the scaled design leaves free goes on either side: a frame 1000 wide and a
    // design 800 wide at scale 1 give x = 100. A design larger than the frame gives a negative
    // offset and is cropped evenly.
    scene->setPosition((frame.width - design.width * scale) / 2, (frame.height - design.height * scale) / 2);
    texture->visit(scene);
    scene->setPosition(position.x, position.y);
    // The two scales are restored one by one, since they may have differed before setScale made
    // them equal.
    scene->setScaleX(scaleX);
    scene->setScaleY(scaleY);
    scene->setAnchorPoint(anchor);
    scene->ignoreAnchorPointForPosition(ignoresAnchor);
}

}  // namespace

std::optional<std::string> screenshotPathProblem(const std::string& path) {
    std::error_code error;
    const fs::path folder = folderOf(path);
    // These overloads do not throw; a query that fails reads as false. Testing existence first
    // gives a missing folder its own message.
    if (!fs::exists(folder, error)) return "no folder " + folder.string();
    if (!fs::is_directory(folder, error)) return folder.string() + " is no folder";
    if (fs::is_directory(path, error)) return path + " is a folder";
    if (::access(folder.c_str(), W_OK) != 0) return folder.string() + ": " + std::strerror(errno);
    return std::nullopt;
}

std::optional<std::string> saveScreenshot(const std::string& path, std::ostream& out) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return "no running scene";
    const engine::Size frame = director->getFrameSize();
    engine::RenderTexture* texture = engine::RenderTexture::create(static_cast<int>(std::lround(frame.width)),
                                                                   static_cast<int>(std::lround(frame.height)));
    if (!texture) return "no picture of the window size";
    // Opaque black fills whatever part of the frame the scaled design does not cover.
    texture->beginWithClear(0, 0, 0, 1);
    drawAsTheWindowShowsIt(scene, texture);
    texture->end();
    if (std::optional<std::string> problem = screenshotPathProblem(path)) return problem;
    const std::vector<std::uint8_t> bytes = texture->newImage()->encode(engine::Image::Format::Png);
    if (bytes.empty()) return "the picture did not encode";
    if (std::optional<std::string> problem = writeFile(path, bytes)) return problem;
    out << "pdk-client: screenshot " << path << "\n";
    return std::nullopt;
}

std::string screenshotFileName(const std::string& pattern, unsigned number) {
    const std::string marker = "%d";
    const std::string digits = std::to_string(number);
    std::string name = pattern;
    // The search resumes behind the inserted digits. "a%d-%d.png" with 12 gives "a12-12.png"; a
    // pattern without the marker comes back unchanged.
    for (std::size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at + digits.size()))
        name.replace(at, marker.size(), digits);
    return name;
}

}  // namespace app
