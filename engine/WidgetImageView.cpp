/*
 * Creates image widgets and gives them a picture through the shared texture cache, taking the
 * widget's size from the texture.
 */
#include "engine/WidgetImageView.h"

#include "engine/TextureCache.h"

namespace engine {

WidgetImageView* WidgetImageView::create() {
    auto* view = new WidgetImageView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool WidgetImageView::loadTexture(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture) return false;
    image_ = fileName;
    // Each successful load sets the size again, so a size of one's own must be set after it.
    setContentSize(texture->getContentSize());
    return true;
}

}  // namespace engine
