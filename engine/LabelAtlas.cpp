/*
 * Measures a text laid out on a fixed grid of character cells and holds a reference to the map
 * texture. Initialisation must succeed before the missing characters are counted, since that reads
 * the texture and divides by the cell size.
 */
#include "engine/LabelAtlas.h"

#include "engine/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    auto* label = new LabelAtlas();
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

LabelAtlas::~LabelAtlas() {
    if (texture_) texture_->release();
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startChar) {
    if (!Node::init() || itemWidth <= 0 || itemHeight <= 0) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) return false;
    texture->retain();
    // Released after the new texture is retained, so initialising again with the same image cannot
    // drop its last reference in between.
    if (texture_) texture_->release();
    texture_ = texture;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    // Comes after the cell size is stored, because the content size is computed from it.
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    // Counts bytes, so a two-byte UTF-8 character takes two cells.
    setContentSize(Size(static_cast<float>(text_.size()) * static_cast<float>(itemWidth_),
                        static_cast<float>(itemHeight_)));
}

std::size_t LabelAtlas::getMissingCharacterCount() const {
    const int columns = texture_->getPixelsWide() / itemWidth_;
    const int rows = texture_->getPixelsHigh() / itemHeight_;
    std::size_t missing = 0;
    // A 160x32 map with 16x32 cells starting at 48 has 10 cells: '9' (57) is cell 9 and present,
    // ':' (58) is cell 10 and missing. Unsigned bytes keep values above 127 from turning negative.
    for (unsigned char c : text_) {
        const int cell = static_cast<int>(c) - startChar_;
        if (cell < 0 || cell >= columns * rows) ++missing;
    }
    return missing;
}

}  // namespace engine
