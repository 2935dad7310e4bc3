/*
 * Lays out a text into lines and derives the label's size from them. Changes to the text, font
 * size or dimensions go through relayout, which refreshes the stored lines and content size
 * together; alignment is applied only when an offset is asked for.
 */
#include "engine/LabelTTF.h"

#include <algorithm>

#include "engine/FontMetrics.h"

namespace engine {

LabelTTF* LabelTTF::create() {
    return create("", "Arial", 12);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                           TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new LabelTTF();
    if (!label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelTTF::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Uses the current fields, which is why initWithString stores its arguments before calling
    // init.
    relayout();
    return true;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                              TextHAlignment hAlignment, TextVAlignment vAlignment) {
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    return init();
}

void LabelTTF::setString(const std::string& text) {
    text_ = text;
    relayout();
}

// No new layout is needed: the measuring calls take the font size but not the font name.
void LabelTTF::setFontName(const std::string& fontName) { fontName_ = fontName; }

void LabelTTF::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    relayout();
}

void LabelTTF::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    relayout();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }

// Works on displayedText, not the raw text, so a subclass whose displayed text changes for another
// reason must call this itself. Width and height are chosen separately: dimensions of (200, 0) fix
// the width at 200 and let the line count set the height.
void LabelTTF::relayout() {
    lines_ = FontMetrics::wrap(displayedText(), fontSize_, dimensions_.width);
    float widest = 0;
    for (const std::string& line : lines_) widest = std::max(widest, FontMetrics::textWidth(line, fontSize_));
    const float textHeight = static_cast<float>(lines_.size()) * FontMetrics::lineHeight(fontSize_);
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : widest,
                        dimensions_.height > 0 ? dimensions_.height : textHeight));
}

float LabelTTF::getLineWidth(std::size_t line) const {
    // An index past the last line measures as 0 instead of reading out of bounds.
    return line < lines_.size() ? FontMetrics::textWidth(lines_[line], fontSize_) : 0;
}

float LabelTTF::getLineOffsetX(std::size_t line) const {
    // In a label 200 wide, a line of 120 leaves 80 free: it starts at 0, 40 or 80 for left, centre
    // or right.
    const float free = getContentSize().width - getLineWidth(line);
    switch (hAlignment_) {
        case TextHAlignment::Left: return 0;
        case TextHAlignment::Center: return free / 2;
        case TextHAlignment::Right: return free;
    }
    return 0;
}

float LabelTTF::getTextOffsetY() const {
    // Negative when the lines are taller than a fixed height: 48 of text in a height of 30 gives
    // -18, so centred text starts at -9 and bottom-aligned text at -18, above the label's top
    // edge.
    const float free = getContentSize().height - static_cast<float>(lines_.size()) * FontMetrics::lineHeight(fontSize_);
    switch (vAlignment_) {
        case TextVAlignment::Top: return 0;
        case TextVAlignment::Center: return free / 2;
        case TextVAlignment::Bottom: return free;
    }
    return 0;
}

std::string LabelTTF::describe() const { return displayedText(); }

}  // namespace engine
