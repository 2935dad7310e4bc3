#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Ref;
}

// A wedding celebration over the screen: a dark veil, heart bursts on a node, and a share of
// the news. Any touch or the back key removes it. Nothing opens it.
class MarryAnimation : public engine::Layer {
public:
    static constexpr float kLifetime = 8;
    ENGINE_CREATE_FUNC(MarryAnimation)
    bool init() override;

    // The partner's name in the shared text.
    static inline std::string otherName;
    // The text handed to the share page.
    static std::string shareText();

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked() override { removeTheAnimation(0); }

    // Two heart bursts on the node; the overlay removes itself 8 s later.
    void shakeCallBack(engine::Node* node);
    void removeTheAnimation(float dt);
    void shareMarryToFriend(engine::Ref* sender);

protected:
    MarryAnimation() = default;
};
