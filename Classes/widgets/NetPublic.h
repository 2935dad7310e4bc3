#pragma once

#include "widgets/NetPublicDelegate.h"
#include "engine/Array.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

// The common header of the lobby's sub-pages: a title bar with a back button and a title, an
// optional row of tabs on the bar and an optional second row on a strip below it. The owner
// appends the tab texts (GBK engine::String) to the title arrays in tab order, then builds the
// rows; the count of a row's selected-titles array is its number of tabs. A tapped tab is
// redrawn as selected and reported to the delegate, also when it was selected already.
// Main thread.
class NetPublic : public engine::Layer {
public:
    static constexpr int kBarTag = 0;
    static constexpr int kBarZOrder = 5;
    static constexpr int kStripZOrder = 2;
    static constexpr int kTabTouchPriority = -129;

    static NetPublic* create();
    bool init() override;

    // Not owned.
    void setDelegate(NetPublicDelegate* delegate) { headerDelegate = delegate; }
    // A "Helvetica-Bold" 25 title of the GBK text, centred on the bar.
    void setHeadTile(const std::string& text);
    // The sprite, anchored at its centre, centred on the bar.
    void setHeadTile(engine::Sprite* sprite);

    // Builds the tab row on the bar: tab `selected` shows `selectedImage`, the others `image`;
    // the menu has the size and position given, its items 5 points apart.
    void SetHeadTableSprite(int selected, const std::string& selectedImage, const std::string& image,
                            engine::Vec2 position, engine::Size size);
    // Adds the blue strip for a second tab row, `height` high, under the bar.
    void setIsSubHeadOne(bool on, float height);
    // Builds the second tab row on the strip (items scaled 0.8); nothing without a strip.
    void setHeadSubViewOne(int selected, const std::string& selectedImage, const std::string& image,
                           engine::Vec2 position, engine::Size size);

    // Tab texts (GBK) of the unselected and selected tabs, in tab order.
    engine::RefPtr<engine::Array> headTitles;
    engine::RefPtr<engine::Array> headSelectedTitles;
    engine::RefPtr<engine::Array> subTitles;
    engine::RefPtr<engine::Array> subSelectedTitles;

private:
    struct TabRow {
        engine::Array* titles;
        engine::Array* selectedTitles;
        engine::Array* items;
        engine::Node* holder;
        engine::Vec2 position;
        engine::Size size;
        float itemScale;
    };

    NetPublic() = default;
    void buildRow(TabRow& row, int selected, const std::string& selectedImage, const std::string& image);
    void onBack(engine::Ref* sender);
    void onHeadTab(engine::Ref* sender);
    void onSubTab(engine::Ref* sender);

    NetPublicDelegate* headerDelegate = nullptr;
    engine::RefPtr<engine::Array> headItems;
    engine::RefPtr<engine::Array> subItems;
    engine::Sprite* bar_ = nullptr;
    engine::LayerColor* tabContainer_ = nullptr;
    engine::LayerColor* subStrip_ = nullptr;
    TabRow headRow_{};
    TabRow subRow_{};
};
