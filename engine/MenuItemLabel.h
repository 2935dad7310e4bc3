#pragma once

#include <string>

#include "engine/MenuItem.h"

namespace engine {

// A menu item around a label node (a LabelTTF or LabelAtlas); its size is the label's. While
// disabled the label shows the disabled colour; otherwise its own colour.
class MenuItemLabel : public MenuItem {
public:
    // Null without a label.
    static MenuItemLabel* create(Node* label, MenuCallback callback = nullptr);

    Node* getLabel() const { return label_; }
    // Sets the text of a LabelTTF or LabelAtlas label and takes its new size.
    void setString(const std::string& text);
    void setDisabledColor(Color3B color) { disabledColor_ = color; }
    Color3B getDisabledColor() const { return disabledColor_; }
    void setEnabled(bool enabled) override;

private:
    MenuItemLabel() = default;

    Node* label_ = nullptr;
    Color3B colorBeforeDisabled_;
    Color3B disabledColor_{126, 126, 126};
};

}  // namespace engine
