#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A text label (UTF-8) measured with FontMetrics. Its anchor is the centre.
// Size: without dimensions, the widest line by the number of lines times the line height;
// with dimensions, the text wraps inside their width and the size is the dimensions (a zero
// dimension height becomes the height of the wrapped lines). An empty text is one empty line.
class LabelTTF : public Node {
public:
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                            TextHAlignment hAlignment, TextVAlignment vAlignment = TextVAlignment::Top);
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                        TextHAlignment hAlignment, TextVAlignment vAlignment);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // The laid-out lines of the shown text.
    const std::vector<std::string>& getLines() const { return lines_; }
    float getLineWidth(std::size_t line) const;
    // Where a line starts inside the label, by the horizontal alignment.
    float getLineOffsetX(std::size_t line) const;
    // The gap between the top of the label and the first line, by the vertical alignment.
    float getTextOffsetY() const;

    std::string describe() const override;

protected:
    LabelTTF() = default;
    // The text that is laid out and shown; the label's own text by default.
    virtual std::string displayedText() const { return text_; }
    void relayout();

private:
    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Center;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    std::vector<std::string> lines_;
};

}  // namespace engine
