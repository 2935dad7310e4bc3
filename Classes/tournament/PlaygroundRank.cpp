/*
 * Builds the standings popup from one server answer: a header, column headings, and a scroll view
 * whose content layer holds one strip per player. Everything is laid out once, in init, from the
 * window size, the visible origin and the header height. A static pointer, set by the constructor
 * and reset by the destructor, tells other code whether a popup is open. The back button and the
 * back key both close it by removing it from its parent.
 */
#include "tournament/PlaygroundRank.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "tournament/TournamentWidgets.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"

#include <new>
#include <string>

PlaygroundRank* PlaygroundRank::pPlaygroundRank = nullptr;

namespace {

using TournamentWidgets::place;

constexpr float kWidth = 800;
constexpr float kLineGap = 50;

// A "playground/line.png" at the y, stretched to the visible width.
void addLine(engine::Node* parent, float x, float y) {
    engine::Sprite* line = engine::Sprite::create("playground/line.png");
    if (line == nullptr) return;
    const float width = line->getContentSize().width;
    // A 480 wide picture in a 960 wide visible area gets scale 2; a picture of zero width keeps
    // its scale, which avoids a division by zero.
    if (width > 0) line->setScaleX(engine::Director::getInstance()->getVisibleSize().width / width);
    line->setPosition(x, y);
    parent->addChild(line);
}

}  // namespace

PlaygroundRank::PlaygroundRank() { pPlaygroundRank = this; }

// A newer popup may already have taken the pointer when an older one dies, so only the current
// holder resets it.
PlaygroundRank::~PlaygroundRank() {
    if (pPlaygroundRank == this) pPlaygroundRank = nullptr;
}

PlaygroundRank* PlaygroundRank::create(const QZMatchProto::Ans_S_GET_MATCH_RANK& answer) {
    auto* popup = new (std::nothrow) PlaygroundRank();
    if (popup && popup->init(answer)) {
        popup->autorelease();
        return popup;
    }
    // After a failed init the destructor resets pPlaygroundRank, which the constructor had already
    // set. After a failed allocation popup is null and the delete does nothing.
    delete popup;
    return nullptr;
}

bool PlaygroundRank::init(const QZMatchProto::Ans_S_GET_MATCH_RANK& answer) {
    if (!initWithColor(engine::Color4B{12, 87, 154, 255})) return false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    const float originY = director->getVisibleOrigin().y;
    engine::Sprite* header = TournamentWidgets::addHeader(this);
    if (header) {
        place(header, Global::textAddShadow(Util::a2u("比赛排行"), TournamentWidgets::kFont, 40, engine::Color3B::WHITE, 1, 255),
              engine::Vec2(header->getContentSize().width / 2, header->getContentSize().height / 2));
    }
    const float headerHeight = TournamentWidgets::headerHeight(header);
    const float lineY = win.height - originY - headerHeight - kLineGap;
    addLine(this, win.width / 2, lineY);
    // The scroll view sits at x 0, so these x values serve both the headings on the popup and the
    // cells in the content layer.
    const float columns[] = {win.width / 4, win.width / 2, 3 * win.width / 4};
    const char* heads[] = {"名次", "昵称", "分数"};
    for (int i = 0; i < 3; ++i) {
        engine::LabelTTF* head = TournamentWidgets::label(heads[i], 30);
        head->setColor(engine::Color3B{174, 206, 247});
        place(this, head, engine::Vec2(columns[i], lineY + 25));
    }

    nPriority = kPopupHeight;
    const int n = answer.match_rank_size();
    // Reaches from originY up to lineY, cut to whole units: a 720 high window, origin 0 and an 80
    // high header give 720 - 80 - 50 = 590.
    const float viewHeight = static_cast<float>(static_cast<int>(win.height - 2 * originY - headerHeight - kLineGap));
    const float contentHeight = kRowHeight * static_cast<float>(n);
    engine::LayerColor* content = engine::LayerColor::create(engine::Color4B{255, 0, 0, 0}, kWidth, contentHeight);
    scrollView = engine::ScrollView::create(engine::Size(kWidth, viewHeight), content);
    scrollView->setContentSize(engine::Size(kWidth, contentHeight));
    scrollView->setPosition(0, originY);
    scrollView->setDirection(engine::ScrollViewDirection::Vertical);
    scrollView->setTouchPriority(-nPriority - 128);
    addChild(scrollView);
    for (int i = 0; i < n; ++i) {
        const QZMatchProto::MatchRank& entry = answer.match_rank(i);
        // y grows upward, so the first entry gets the highest row: with 3 entries the rows start
        // at 100, 50 and 0.
        const float y = static_cast<float>(n - i) * kRowHeight - kRowHeight;
        engine::LayerColor* row = engine::LayerColor::create(engine::Color4B{11, 45, 91, 255}, kWidth, kRowHeight - 1);
        row->setPosition(0, y);
        content->addChild(row);
        addLine(content, win.width / 2, y);
        const float middle = y + (kRowHeight - 1) / 2;
        place(content, TournamentWidgets::serverLabel(std::to_string(i + 1), 30), engine::Vec2(columns[0], middle));
        place(content, TournamentWidgets::serverLabel(entry.user_name(), 30), engine::Vec2(columns[1], middle));
        engine::LabelTTF* score = TournamentWidgets::serverLabel(std::to_string(entry.match_score()), 30);
        score->setColor(engine::Color3B{255, 240, 0});
        place(content, score, engine::Vec2(columns[2], middle));
    }
    // Aligns the top of the content with the top of the view, so the list opens at its first
    // entry: 20 rows in a 590 high view give 590 - 1000 = -410. A short list gets a positive
    // offset, 440 for 3 rows.
    scrollView->setContentOffset(engine::Vec2(0, viewHeight - contentHeight));

    LayerHeightPriority* menu = LayerHeightPriority::create();
    menu->setPosition(0, 0);
    if (engine::MenuItemSprite* back =
            TournamentWidgets::backButton(kBackTag, engine::menuCallback(this, &PlaygroundRank::menuCallback))) {
        menu->addChild(back);
    }
    addChild(menu, 1);
    // Every touch is claimed at the popup's height and does nothing else.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-nPriority - 128);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void PlaygroundRank::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item && item->getTag() == kBackTag) removeFromParent();
}
