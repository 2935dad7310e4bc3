/*
 * Draws what a player says beside that player's seat, as a stretched bubble with a label or as an
 * animated face. createLayer remembers its layer in `chatview`, a pointer that owns nothing, and
 * draw adds nodes there until tableExited clears it. Inside the layer each seat has one holder
 * node, which draw empties before it adds the next line. The nodes remove themselves once their
 * actions end.
 */
#include "table/ChatBubbles.h"

#include "core/Util.h"
#include "core/gameData.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "table/ChatPop.h"

#include <cstdio>

namespace {

constexpr int kBubble = 147;
constexpr int kBubbleText = 149;
// The phrase bubble and the face sprite share tag 146; a holder carries one line at a time, so the
// two do not meet.
constexpr int kPhraseBubble = 146;
constexpr int kPhraseText = 148;
constexpr int kEmotion = 188;
constexpr int kFaceSprite = 146;
constexpr float kFrameDelay = 0.2333f;
constexpr int kSeatLines = 300;  // + view id: the holder of a seat's line on the bubble layer

engine::Layer* chatview = nullptr;

// Frame files are numbered from 1. Emotions play 6 frames twice and faces 2 frames six times, so
// both last 12 x 0.2333, about 2.8 seconds, before the fade.
engine::Animation* framesOf(const char* stem, int last, unsigned loops) {
    engine::Animation* animation = engine::Animation::create();
    char name[80];
    for (int i = 1; i <= last; ++i) {
        std::snprintf(name, sizeof name, "%s_%d.png", stem, i);
        animation->addSpriteFrameWithFileName(name);
    }
    animation->setDelayPerUnit(kFrameDelay);
    animation->setLoops(loops);
    animation->setRestoreOriginalFrame(true);
    return animation;
}

std::string faceStem(const char* stem) { return std::string("facemanager/") + stem; }

// The speaker's holder on the bubble layer, emptied: a new line replaces that seat's line only.
engine::Node* seatLines(int view) {
    engine::Node* holder = chatview->getChildByTag(kSeatLines + view);
    if (holder) {
        // Cleanup also stops the old bubble's fade, whose callback holds raw pointers to the
        // bubble and label removed here.
        holder->removeAllChildrenWithCleanup(true);
        return holder;
    }
    holder = engine::Node::create();
    chatview->addChild(holder, 0, kSeatLines + view);
    return holder;
}

}  // namespace

engine::Layer* ChatBubbles::createLayer(float x, float y) {
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(engine::Director::getInstance()->getWinSize());
    layer->setPosition(x, y);
    layer->setTouchEnabled(false);
    // The newest layer takes over. The caller has to add it to the table, because tableExited
    // recognises it by its parent.
    chatview = layer;
    return layer;
}

void ChatBubbles::tableExited(const engine::Node* table) {
    if (chatview && chatview->getParent() == table) chatview = nullptr;
}

void ChatBubbles::draw(const playerInfo* speaker, int code, const std::string& text) {
    if (!chatview || !speaker || !speaker->seatNode || code > ChatPop::kLastFace) return;
    const engine::Vec2 at = speaker->seatNode->getPosition();
    // Seats in the left half of the window get their line on their right, the others on their
    // left, so it points towards the middle.
    const bool rightSide = at.x < engine::Director::getInstance()->getWinSize().width / 2;
    const bool own = speaker == gameData::sharedGameData()->ownPlayer;
    if (code < ChatPop::kFirstEmotion) {
        const bool phrase = code >= 0;
        const int bubbleTag = phrase ? kPhraseBubble : kBubble;
        const int textTag = phrase ? kPhraseText : kBubbleText;
        const std::string shown = phrase ? Util::a2u(ChatPop::arraycontent[static_cast<std::size_t>(code)]) : text;
        engine::Scale9Sprite* bubble = engine::Scale9Sprite::create(rightSide ? "chatpic/zuo.png" : "chatpic/you.png",
                                                                    engine::Rect(0, 0, 166, 51), engine::Rect(16, 0, 134, 51));
        if (!bubble) return;
        engine::LabelTTF* label = engine::LabelTTF::create(shown, "Arial", 24);
        const float labelWidth = label->getContentSize().width;
        float width = 166;
        float inset = 0;
        if (phrase) {
            // Phrases are measured by bytes in their stored encoding, 12 points a byte: 20 bytes
            // give a width of 245. Below 16 bytes the picture's own 166 stays.
            const int bytes = static_cast<int>(std::string(ChatPop::arraycontent[static_cast<std::size_t>(code)]).size());
            if (bytes >= 16) width = static_cast<float>(12 * bytes + 5);
            inset = width - static_cast<float>(12 * bytes + 5);
        } else {
            if (labelWidth >= 167) width = labelWidth + 20;
            // Used only for right-anchored labels: it starts the text 5 points inside the bubble's
            // left edge. A label 100 wide in a 166 bubble gives 61.
            inset = width - labelWidth - 5;
        }
        bubble->setPreferredSize(engine::Size(width, 51));
        if (rightSide) {
            bubble->setAnchorPoint(engine::Vec2(0, 0.5f));
            bubble->setPosition(at.x + 80, at.y);
            label->setAnchorPoint(engine::Vec2(0, 0.5f));
            label->setPosition(at.x + (phrase ? 80 : 90), at.y + 4);
        } else {
            bubble->setAnchorPoint(engine::Vec2(1, 0.5f));
            bubble->setPosition(at.x - 80, at.y);
            label->setAnchorPoint(engine::Vec2(1, 0.5f));
            label->setPosition(at.x - 80 - inset + (own ? -10.0f : 0.0f), at.y + 4);
        }
        engine::Node* holder = seatLines(speaker->view_id);
        holder->addChild(bubble, 0, bubbleTag);
        holder->addChild(label, 1, textTag);
        // Only the bubble fades; the label is its sibling and stays fully visible until the
        // callback takes both away.
        bubble->runAction(engine::Sequence::create(engine::FadeOut::create(4.0f), engine::CallFunc::create([bubble, label] {
                                                       label->removeFromParent();
                                                       bubble->removeFromParent();
                                                   })));
        return;
    }
    const bool emotion = code < ChatPop::kFirstFace;
    const std::string stem = emotion ? faceStem(ChatPop::arraypic[static_cast<std::size_t>(code - ChatPop::kFirstEmotion)])
                                     : faceStem(ChatPop::arraypic2[static_cast<std::size_t>(code - ChatPop::kFirstFace)]);
    char first[80];
    std::snprintf(first, sizeof first, "%s_%d.png", stem.c_str(), 1);
    engine::Sprite* face = engine::Sprite::create(first);
    // A missing picture ends here, before seatLines empties the holder, so the seat's previous
    // line stays.
    if (!face) return;
    const float offset = emotion && !own ? 100.0f : 80.0f;
    face->setPosition(at.x + (rightSide ? offset : -offset), at.y);
    seatLines(speaker->view_id)->addChild(face, 2, emotion ? kEmotion : kFaceSprite);
    face->runAction(engine::Sequence::create(engine::Animate::create(framesOf(stem.c_str(), emotion ? 6 : 2, emotion ? 2 : 6)),
                                             engine::FadeOut::create(2.0f), engine::RemoveSelf::create()));
}
