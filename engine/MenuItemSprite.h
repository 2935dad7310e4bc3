#pragma once

#include "engine/MenuItem.h"

namespace engine {

// A menu item showing one of three image nodes: normal, selected (while pressed) and disabled.
// A missing selected or disabled image shows the normal one. The item's size is the normal
// image's; the images are its children, placed at its lower-left corner.
class MenuItemSprite : public MenuItem {
public:
    // Null without a normal image.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    // The image shown now.
    Node* getShownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateShownImage();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
