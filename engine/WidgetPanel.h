#pragma once

#include <string>

#include "engine/Widget.h"

namespace engine {

// A container widget with an optional background image and colour. Anchor at the lower left.
class WidgetPanel : public Widget {
public:
    static WidgetPanel* create();
    bool init() override;

    // False when the image is missing (the background stays as it was).
    bool setBackgroundImage(const std::string& fileName);
    const std::string& getBackgroundImage() const { return backgroundImage_; }

    std::string describe() const override { return backgroundImage_; }

private:
    WidgetPanel() = default;
    std::string backgroundImage_;
};

}  // namespace engine
