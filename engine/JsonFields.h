#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/LabelTTF.h"

namespace engine::json_fields {

// Readers for layout files, which are outside input: every read checks the field's type and falls
// back to the default.

inline float number(const nlohmann::json& node, const char* key, float fallback) {
    auto it = node.find(key);
    return it != node.end() && it->is_number() ? it->get<float>() : fallback;
}

// An integer field: a number that is in the range of int once cut toward zero; anything else
// gives the fallback.
inline int integer(const nlohmann::json& node, const char* key, int fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    constexpr auto low = std::numeric_limits<int>::min();
    constexpr auto high = std::numeric_limits<int>::max();
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(high) ? static_cast<int>(value) : fallback;
    }
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        return value >= low && value <= high ? static_cast<int>(value) : fallback;
    }
    if (it->is_number_float()) {
        const auto value = it->get<double>();
        return value > low - 1.0 && value < high + 1.0 ? static_cast<int>(value) : fallback;
    }
    return fallback;
}

inline std::string text(const nlohmann::json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

inline bool flag(const nlohmann::json& node, const char* key, bool fallback) {
    auto it = node.find(key);
    return it != node.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A list of exactly `count` numbers into `out`; false (and `out` untouched) otherwise.
inline bool numbers(const nlohmann::json& node, const char* key, std::size_t count, float* out) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!(*it)[i].is_number()) return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = (*it)[i].get<float>();
    return true;
}

inline std::uint8_t byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

// "left" or "right"; anything else centres.
inline TextHAlignment alignment(const nlohmann::json& node, const char* key) {
    const std::string name = text(node, key);
    if (name == "left") return TextHAlignment::Left;
    if (name == "right") return TextHAlignment::Right;
    return TextHAlignment::Center;
}

}  // namespace engine::json_fields
