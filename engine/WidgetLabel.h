#pragma once

#include <string>

#include "engine/LabelTTF.h"
#include "engine/Widget.h"

namespace engine {

// A one-line text widget; a text area when given an area size (the text wraps inside it, with
// the horizontal alignment). Its size is the text's (or the area's).
class WidgetLabel : public Widget {
public:
    static WidgetLabel* create();
    bool init() override;

    void setText(const std::string& text);
    const std::string& getStringValue() const { return label_->getString(); }
    void setFontSize(float size);
    void setFontName(const std::string& name) { label_->setFontName(name); }
    void setTextAreaSize(Size size);
    void setTextHorizontalAlignment(TextHAlignment alignment) { label_->setHorizontalAlignment(alignment); }
    void setColor(Color3B color) override;
    LabelTTF* getLabel() const { return label_; }

    std::string describe() const override { return label_->getString(); }

protected:
    WidgetLabel() = default;

private:
    void fitLabel();
    LabelTTF* label_ = nullptr;
};

}  // namespace engine
