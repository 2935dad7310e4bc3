#pragma once

#include <string>

#include "engine/Widget.h"

namespace engine {

// An image widget; its size is the image's unless set.
class WidgetImageView : public Widget {
public:
    static WidgetImageView* create();

    // False (and nothing changes) when the image is missing.
    bool loadTexture(const std::string& fileName);
    const std::string& getImage() const { return image_; }

    std::string describe() const override { return image_; }

private:
    WidgetImageView() = default;
    std::string image_;
};

}  // namespace engine
