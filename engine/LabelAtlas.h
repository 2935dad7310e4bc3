#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

// A text drawn from a character map image: cells of itemWidth x itemHeight, left to right and
// top to bottom, the first cell showing `startChar`. Each character of the text takes one cell;
// the size is (characters x itemWidth, itemHeight). Characters outside the map are kept in the
// text and counted by getMissingCharacterCount. Anchor at the lower-left corner.
class LabelAtlas : public Node {
public:
    // Null when the map image is missing or an item size is not positive.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startChar);
    ~LabelAtlas() override;
    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                        int startChar);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    Texture2D* getTexture() const { return texture_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartChar() const { return startChar_; }
    // Characters of the text that have no cell in the map.
    std::size_t getMissingCharacterCount() const;

    std::string describe() const override { return text_; }

protected:
    LabelAtlas() = default;

private:
    std::string text_;
    Texture2D* texture_ = nullptr;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = 0;
};

}  // namespace engine
