#pragma once

#include <string>

#include "engine/LabelTTF.h"
#include "engine/Widget.h"

namespace engine {

// A button widget: normal, pressed and disabled images (the disabled one shows while it is not
// bright) and a centred title. Its size is the normal image's unless set.
class WidgetButton : public Widget {
public:
    static WidgetButton* create();
    bool init() override;

    // False when the normal image is missing; an empty pressed or disabled name shows the normal one.
    bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    // The image shown now.
    const std::string& getShownImage() const;

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return title_->getString(); }
    void setTitleColor(Color3B color) { title_->setColor(color); }
    Color3B getTitleColor() const { return title_->getColor(); }
    void setTitleFontSize(float size);
    void setTitleFontName(const std::string& name) { title_->setFontName(name); }
    LabelTTF* getTitleLabel() const { return title_; }

    void setContentSize(Size size) override;
    std::string describe() const override;

private:
    WidgetButton() = default;

    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    LabelTTF* title_ = nullptr;
};

}  // namespace engine
