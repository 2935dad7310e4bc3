#pragma once

// What the fruit machine's files share: the base bets and their rows, the colours, the slide
// time, and formatted GBK labels. Internal to Classes/fruit.

#include "engine/Geometry.h"

#include <cstdio>
#include <string>

namespace engine {
class LabelTTF;
}

namespace fruitmachine {

constexpr float kSlideSeconds = 0.5f;
constexpr int kBases[3] = {100, 1000, 10000};
constexpr float kBaseRows[3] = {247, 205, 162};  // base pictures and selector touch boxes
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kWhite{255, 255, 255};

std::string formatted(const char* gbkFormat, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, gbkFormat, values...);
    return text;
}

// A centred label of the GBK text.
engine::LabelTTF* label(const std::string& gbk, float size, engine::Size box, engine::Color3B colour);

}  // namespace fruitmachine
