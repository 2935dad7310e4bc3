/*
 * Checks the image manifest parser on a small text, then checks the game's source against the
 * packaged images. The second test collects image literals from the code under Classes/ with
 * comments removed, and compares them with two sources: the entries of images.txt and the frame
 * names in the atlas plists. Names with a printf conversion are either expanded number by number
 * or turned into a pattern. Both the sources and the resources are read from disk, through the
 * PDK_SOURCE_DIR and PDK_RESOURCE_DIR macros.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/ImageManifest.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace {

namespace fs = std::filesystem;
using engine::Size;

// Image names in the game's code that name files the game writes, not packaged images.
const std::set<std::string> kWrittenFiles = {"scrshot.jpg"};

// Numbered names whose every number the game may ask for: each expansion must be listed.
const std::map<std::string, std::pair<int, int>> kNumberedImages = {
    {"rankAndTask/v%d.png", {1, 9}},  // VIP levels
    {"game_tx_coin%d.png", {1, 9}},   // coin shower frames
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The code without its comments (string and character literals kept as they are).
std::string withoutComments(const std::string& code) {
    std::string out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            const std::size_t start = i;
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. Because literals are copied whole, a // inside one is not taken for a
            // comment. A line end also stops the scan, which keeps an unclosed quote from
            // swallowing the rest of the file.
            for (++i; i < code.size() && code[i] != c && code[i] != '\n'; ++i)
                if (code[i] == '\\') ++i;
            out.append(code, start, i - start + 1);
        } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            // i lands on the line break and the loop's ++i steps past it, so the break is written
            // out here to keep the lines apart.
            i = code.find('\n', i);
            if (i == std::string::npos) break;
            out += '\n';
        } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            i = code.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Every string literal ending in .png or .jpg in Classes/, with the file it is in.
std::map<std::string, std::string> imageLiteralsInCode() {
    std::map<std::string, std::string> names;
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*\.(?:png|jpg))")re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PDK_SOURCE_DIR) / "Classes")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        const std::string code = withoutComments(readAll(entry.path()));
        // Group 1 is the name without its quotes. emplace keeps the first file found for a name,
        // so a name used in several files is reported with only one of them.
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
            names.emplace((*it)[1].str(), entry.path().filename().string());
    }
    return names;
}

// Frame names of every atlas under Resources/, and the atlases' textures.
void atlasContents(std::set<std::string>& frames, std::set<std::string>& textures) {
    for (const auto& entry : fs::recursive_directory_iterator(PDK_RESOURCE_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".plist") continue;
        // A plist that cannot be read, is no dictionary or has no "frames" adds nothing, since
        // other plists may lie beside the atlases.
        std::optional<engine::PlistValue> root = engine::PropertyList::readFile(entry.path().string());
        const engine::PlistValue* list = root && root->isDictionary() ? root->find("frames") : nullptr;
        if (!list) continue;
        for (const std::string& name : list->keys()) frames.insert(name);
        const engine::PlistValue* metadata = root->find("metadata");
        const engine::PlistValue* texture = metadata ? metadata->find("textureFileName") : nullptr;
        if (texture) textures.insert(texture->text());
    }
}

// A printf-style name ("v%d.png") as a pattern that matches its expansions.
std::regex patternOf(const std::string& name) {
    std::string pattern;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '%' && i + 1 < name.size()) {
            std::size_t j = i + 1;
            while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
            // Digits of a width are skipped first, so %d and %02d both give [0-9]+. For "v%d.png"
            // the result is v[0-9]+\.png, which matches v12.png but not v.png.
            pattern += name[j] == 's' ? ".+" : "[0-9]+";
            i = j;
        } else {
            if (std::string("\\^$.|?*+()[]{}").find(name[i]) != std::string::npos) pattern += '\\';
            pattern += name[i];
        }
    }
    return std::regex(pattern);
}

TEST(ImageManifestTest, ParsesLinesAndSkipsCommentsAndMalformedOnes) {
    engine::LogCapture capture;
    auto entries = engine::ImageManifest::parse(
        "# header\n"
        "a.png 10 20\r\n"
        "\n"
        "  dir/b.jpg 3 4\n"
        "broken.png 10\n"
        "negative.png -1 5\n"
        "extra.png 1 2 3\n");
    // Must hold before the at() calls below, which throw for a missing name.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("a.png"), Size(10, 20));
    EXPECT_EQ(entries.at("dir/b.jpg"), Size(3, 4));
    EXPECT_TRUE(capture.contains("line 5 is malformed"));
    EXPECT_TRUE(capture.contains("line 6 is malformed"));
    EXPECT_TRUE(capture.contains("line 7 is malformed"));
}

TEST(ImageManifestTest, EveryImageTheCodeNamesIsListedOrAnAtlasFrame) {
    engine::LogCapture capture;
    const auto manifest = engine::ImageManifest::parse(readAll(fs::path(PDK_RESOURCE_DIR) / "images.txt"));
    EXPECT_FALSE(capture.contains("malformed"));
    std::set<std::string> frames, textures;
    atlasContents(frames, textures);

    for (const std::string& texture : textures) EXPECT_TRUE(manifest.count(texture)) << "atlas texture " << texture;

    for (const auto& [name, file] : imageLiteralsInCode()) {
        if (name == ".png" || name == ".jpg" || kWrittenFiles.count(name)) continue;  // suffixes joined to ids
        // This comes before the general '%' case, where one matching image is enough; here a gap
        // such as a missing v7.png must fail.
        if (const auto numbered = kNumberedImages.find(name); numbered != kNumberedImages.end()) {
            for (int number = numbered->second.first; number <= numbered->second.second; ++number) {
                char expanded[64];
                // The name itself is the format, so a key of kNumberedImages must take exactly one
                // int. Longer results would be cut to 63 characters.
                std::snprintf(expanded, sizeof expanded, name.c_str(), number);
                EXPECT_TRUE(manifest.count(expanded) || frames.count(expanded)) << expanded << " (" << file << ") is not listed";
            }
            continue;
        }
        if (name.find('%') != std::string::npos) {
            const std::regex pattern = patternOf(name);
            bool matched = false;
            // regex_match needs the whole name to match, so a listed name with an extra folder in
            // front does not count.
            for (const auto& [listed, size] : manifest) matched = matched || std::regex_match(listed, pattern);
            for (const std::string& frame : frames) matched = matched || std::regex_match(frame, pattern);
            EXPECT_TRUE(matched) << name << " (" << file << ") matches no listed image or frame";
            continue;
        }
        EXPECT_TRUE(manifest.count(name) || frames.count(name)) << name << " (" << file << ") is not in images.txt";
    }
}

}  // namespace
