#include "support/LayoutCheck.h"

#include "engine/Canvas.h"
#include "engine/ClippingLayer.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/FontMetrics.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "engine/WidgetButton.h"
#include "engine/WidgetImageView.h"
#include "engine/WidgetPanel.h"
#include "table/GameRunning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>

namespace testsupport {

namespace {

using engine::Node;
using engine::Rect;

// Edges within this many points of each other count as touching, not overlapping.
constexpr float kSlack = 1;
constexpr float kUnbounded = std::numeric_limits<float>::max() / 4;

// Overlaps a screen sets on purpose: the kind, the node reported and the other node.
struct AllowedOverlap {
    LayoutFault::Kind kind;
    std::function<bool(const Node* node, const Node* other)> applies;
};

// A card of the table's own hand, or a part of its face.
bool ownHandCard(const Node* node) {
    for (const Node* at = node; at && at->getParent(); at = at->getParent()) {
        if (const auto* table = dynamic_cast<const GameRunning*>(at->getParent())) return at == table->handNode() && at != node;
    }
    return false;
}

// A label's text, empty for other nodes.
std::string labelString(const Node* node) {
    const auto* label = dynamic_cast<const engine::LabelTTF*>(node);
    return label ? label->getString() : std::string();
}

const std::vector<AllowedOverlap>& allowedOverlaps() {
    static const std::vector<AllowedOverlap> allowed = {
        // The own hand stands on the bottom edge: the blank lower 5 points of its cards lie below
        // it (the card fan's container is anchored at its middle, 68 above the edge).
        {LayoutFault::Kind::OffScreen, [](const Node* card, const Node* other) { return !other && ownHandCard(card); }},
        // A title with a drop shadow is its black copy carrying the coloured text one point up
        // and left (the tournament tiles and panels).
        {LayoutFault::Kind::TextsOverlap,
         [](const Node* shadow, const Node* face) {
             return face->getParent() == shadow && labelString(face) == labelString(shadow);
         }},
        // The broadcast history drops down from the lobby's broadcast box over the lobby until a
        // touch outside it closes it.
        {LayoutFault::Kind::Covered,
         [](const Node* text, const Node* history) {
             if (history->describe() != "radio/gbls.png") return false;
             for (const Node* node = text; node; node = node->getParent())
                 if (node == history) return false;
             return true;
         }},
        // The in-table ticker's band is set per window width in whole frame pixels; at 480 it trims
        // the ticker strip's edges by up to two points (the line itself stays inside).
        {LayoutFault::Kind::Clipped,
         [](const Node* strip, const Node*) { return strip->describe() == "radio/srk2.png"; }},
        // The login tips place their VIP button over the notice tab's edge; a tap there selects
        // the tab (the button's menu leaves it to the popup).
        {LayoutFault::Kind::Covered,
         [](const Node* caption, const Node* button) {
             const Node* tab = caption->getParent();
             return tab && (tab->describe() == "firstLogin/normal.png" || tab->describe() == "firstLogin/high.png") &&
                    button->getParent() && dynamic_cast<const engine::MenuItem*>(button->getParent());
         }},
    };
    return allowed;
}

// `other` is null for the screen.
bool allowed(const LayoutFault& fault) {
    return std::any_of(allowedOverlaps().begin(), allowedOverlaps().end(), [&](const AllowedOverlap& entry) {
        return entry.kind == fault.kind && entry.applies(fault.node, fault.other);
    });
}

bool isText(const Node* node) {
    if (const auto* label = dynamic_cast<const engine::LabelTTF*>(node))
        return std::any_of(label->getLines().begin(), label->getLines().end(),
                           [](const std::string& line) { return !line.empty(); });
    if (const auto* atlas = dynamic_cast<const engine::LabelAtlas*>(node)) return !atlas->getString().empty();
    return false;
}

bool isImage(const Node* node) {
    // "transparent.png" holds other nodes (the hand, the played cards) and shows nothing itself.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node))
        return sprite->getTexture() != nullptr && sprite->describe() != "transparent.png";
    if (dynamic_cast<const engine::Scale9Sprite*>(node)) return true;
    if (const auto* button = dynamic_cast<const engine::WidgetButton*>(node)) return !button->getShownImage().empty();
    if (const auto* image = dynamic_cast<const engine::WidgetImageView*>(node)) return !image->getImage().empty();
    if (const auto* panel = dynamic_cast<const engine::WidgetPanel*>(node)) return !panel->getBackgroundImage().empty();
    return false;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.getMinX(), b.getMinX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    return Rect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
}

bool overlap(const Rect& a, const Rect& b) {
    const Rect common = intersection(a, b);
    return common.size.width > kSlack && common.size.height > kSlack;
}

// The first two pieces, one of each, that overlap; null when none do.
std::pair<const Rect*, const Rect*> overlapping(const std::vector<Rect>& first, const std::vector<Rect>& second) {
    for (const Rect& a : first)
        for (const Rect& b : second)
            if (overlap(a, b)) return {&a, &b};
    return {nullptr, nullptr};
}

bool inside(const Rect& rect, const Rect& bound) {
    return rect.getMinX() >= bound.getMinX() - kSlack && rect.getMaxX() <= bound.getMaxX() + kSlack &&
           rect.getMinY() >= bound.getMinY() - kSlack && rect.getMaxY() <= bound.getMaxY() + kSlack;
}

bool covers(const Rect& rect, const Rect& screen) {
    return rect.getMinX() <= screen.getMinX() && rect.getMaxX() >= screen.getMaxX() &&
           rect.getMinY() <= screen.getMinY() && rect.getMaxY() >= screen.getMaxY();
}

// An image spanning the screen's whole width (or height) is a band across it, whose ends a
// narrower window trims: what counts is the other direction.
Rect acrossTheScreen(const Rect& rect, const Rect& screen) {
    Rect kept = rect;
    if (rect.getMinX() <= screen.getMinX() && rect.getMaxX() >= screen.getMaxX()) {
        kept.origin.x = screen.origin.x;
        kept.size.width = screen.size.width;
    }
    if (rect.getMinY() <= screen.getMinY() && rect.getMaxY() >= screen.getMaxY()) {
        kept.origin.y = screen.origin.y;
        kept.size.height = screen.size.height;
    }
    return kept;
}

std::string describeRect(const Rect& rect) {
    auto number = [](float value) {
        if (std::fabs(value) >= kUnbounded / 2) return std::string(value < 0 ? "-inf" : "inf");
        char text[32];
        std::snprintf(text, sizeof text, "%g", std::round(value * 10) / 10);
        return std::string(text);
    };
    return "(" + number(rect.getMinX()) + ", " + number(rect.getMinY()) + ") to (" + number(rect.getMaxX()) + ", " +
           number(rect.getMaxY()) + ")";
}

// What a node shows, in its own space: its rectangle, or a label's runs of characters between
// blanks as the renderer places them (the real font's advances, aligned within the laid-out
// line, narrowed to it), each as high as its em box; and whether the label's rectangle cuts them.
struct Content {
    std::vector<Rect> pieces;
    Rect whole;  // all of them, cut or not
    bool cut = false;
};

std::vector<Rect> lineRuns(const std::string& line, const Rect& box, float fontSize, engine::TextHAlignment alignment) {
    const float natural = engine::Canvas::advance(line, fontSize);
    float squeeze = 1, offset = 0;
    if (natural > box.size.width) squeeze = box.size.width / natural;
    else if (alignment == engine::TextHAlignment::Center) offset = (box.size.width - natural) / 2;
    else if (alignment == engine::TextHAlignment::Right) offset = box.size.width - natural;
    std::vector<Rect> runs;
    const float bottom = box.getMidY() - fontSize / 2;
    // Blanks: a space, a tab or the ideographic space (U+3000).
    auto blankAt = [&line](std::size_t at) -> std::size_t {
        if (line[at] == ' ' || line[at] == '\t') return 1;
        return line.compare(at, 3, "\xE3\x80\x80") == 0 ? 3 : 0;
    };
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && blankAt(i)) i += blankAt(i);
        const std::size_t from = i;
        while (i < line.size() && !blankAt(i)) ++i;
        if (i == from) break;
        const float left = box.origin.x + offset + squeeze * engine::Canvas::advance(line.substr(0, from), fontSize);
        const float width = squeeze * engine::Canvas::advance(line.substr(from, i - from), fontSize);
        runs.emplace_back(left, bottom, width, fontSize);
    }
    return runs;
}

Content contentOf(const Node* node) {
    const engine::Size size = node->getContentSize();
    const Rect box(0, 0, size.width, size.height);
    const auto* label = dynamic_cast<const engine::LabelTTF*>(node);
    if (!label) return {{box}, box};
    const float lineHeight = engine::FontMetrics::lineHeight(label->getFontSize());
    const float top = size.height - label->getTextOffsetY();
    Content content;
    bool first = true;
    for (std::size_t i = 0; i < label->getLines().size(); ++i) {
        const Rect line(label->getLineOffsetX(i), top - static_cast<float>(i + 1) * lineHeight, label->getLineWidth(i),
                        lineHeight);
        for (const Rect& run : lineRuns(label->getLines()[i], line, label->getFontSize(), label->getHorizontalAlignment())) {
            content.whole = first ? run : content.whole.unionWithRect(run);
            first = false;
            if (!inside(run, box)) content.cut = true;
            const Rect shown = intersection(run, box);
            if (shown.size.width > 0 && shown.size.height > 0) content.pieces.push_back(shown);
        }
    }
    return content;
}

// A clipping ancestor and what it shows (world); a scroll view shows along its directions what
// any scroll position brings into its view.
struct Clip {
    const Node* node;
    Rect shown;
    bool scroll;
    Rect now;  // what it shows at the present scroll position
};

struct Drawn {
    const Node* node;
    Rect rect;                  // world: all it shows
    std::vector<Rect> visible;  // world: its pieces, as far as its clipping ancestors show them now
    Rect box;      // the node's rectangle (world), which cuts a label's lines
    Rect whole;    // the label's lines, cut or not
    bool text;
    bool image;
    bool cut;
    Rect screen;  // the screen, unbounded along the directions of the scroll views above
    std::vector<Clip> clips;
    int popup;  // how many popups were drawn before it
};

// A layer that takes and swallows touches of its own, not a menu or a scroll view: a popup. The
// player reads it, not what it lies over.
bool isPopup(const Node* node) {
    const auto* layer = dynamic_cast<const engine::Layer*>(node);
    if (!layer || dynamic_cast<const engine::Menu*>(node) || dynamic_cast<const engine::ScrollView*>(node)) return false;
    return engine::Director::getInstance()->getTouchDispatcher()->isSwallowing(layer);
}

// The range of a scroll view's container positions, per axis.
void scrollRange(const engine::ScrollView* scroll, bool horizontal, float& low, float& high) {
    const engine::Vec2 minimum = scroll->minContainerOffset();
    const engine::Vec2 current = scroll->getContentOffset();
    const bool moves = scroll->getDirection() == engine::ScrollViewDirection::Both ||
                       (scroll->getDirection() == engine::ScrollViewDirection::Horizontal) == horizontal;
    const float lowest = horizontal ? minimum.x : minimum.y;
    const float now = horizontal ? current.x : current.y;
    low = moves ? lowest : now;
    high = moves ? std::max(lowest, 0.0f) : now;
}

// What a scroll view can bring into its view, in world coordinates.
Clip scrollClip(const engine::ScrollView* scroll, const engine::AffineTransform& world) {
    const engine::Size view = scroll->getViewSize();
    const engine::Vec2 current = scroll->getContentOffset();
    float lowX, highX, lowY, highY;
    scrollRange(scroll, true, lowX, highX);
    scrollRange(scroll, false, lowY, highY);
    // A child at p shows at p + (offset - current): the union of the views over the range.
    const Rect reach(current.x - highX, current.y - highY, view.width + highX - lowX, view.height + highY - lowY);
    return {scroll, world.apply(reach), true, world.apply(Rect(0, 0, view.width, view.height))};
}

class Walk {
public:
    Walk(const Rect& screen, const std::set<const Node*>& drawnByRenderer)
        : screen_(screen), drawnByRenderer_(drawnByRenderer) {}

    void visit(const Node* node, const engine::AffineTransform& parentWorld, std::uint8_t inheritedOpacity,
               const Rect& screen, const std::vector<Clip>& clips) {
        if (!drawnByRenderer_.count(node)) return;
        const engine::AffineTransform world = parentWorld.after(node->nodeToParentTransform());
        const auto shownOpacity = static_cast<std::uint8_t>(node->getOpacity() * inheritedOpacity / 255);
        const std::uint8_t passed = node->isCascadeOpacityEnabled() ? shownOpacity : std::uint8_t{255};

        Rect childScreen = screen;
        std::vector<Clip> childClips = clips;
        if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(node)) {
            const Clip clip = scrollClip(scroll, world);
            // A list parked beside the screen (the page of a tab not chosen) shows nothing.
            if (!overlap(clip.now, screen_)) return;
            childClips.push_back(clip);
            const engine::ScrollViewDirection direction = scroll->getDirection();
            if (direction != engine::ScrollViewDirection::Vertical)
                childScreen = Rect(-kUnbounded, childScreen.getMinY(), 2 * kUnbounded, childScreen.size.height);
            if (direction != engine::ScrollViewDirection::Horizontal)
                childScreen = Rect(childScreen.getMinX(), -kUnbounded, childScreen.size.width, 2 * kUnbounded);
        } else if (const auto* layer = dynamic_cast<const engine::ClippingLayer*>(node); layer && layer->isClipping()) {
            childClips.push_back({layer, layer->getShownRect(), false, layer->getShownRect()});
        }

        if (isPopup(node)) ++popups_;
        const std::vector<Node*>& children = node->getChildren();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
            visit(children[i], world, passed, childScreen, childClips);
        if (shownOpacity > 0) add(node, world, screen, clips);
        if (const auto* transition = dynamic_cast<const engine::TransitionScene*>(node)) {
            if (transition->getOutScene()) visit(transition->getOutScene(), {}, 255, screen_, {});
            visit(transition->getInScene(), {}, 255, screen_, {});
        }
        for (; i < children.size(); ++i) visit(children[i], world, passed, childScreen, childClips);
    }

    std::vector<Drawn> drawn;

private:
    void add(const Node* node, const engine::AffineTransform& world, const Rect& screen, const std::vector<Clip>& clips) {
        const bool text = isText(node);
        const bool image = !text && isImage(node);
        const bool backdrop = dynamic_cast<const engine::LayerColor*>(node) && !dynamic_cast<const engine::ClippingLayer*>(node);
        if (!text && !image && !backdrop) return;
        const Content content = contentOf(node);
        if (content.pieces.empty()) return;
        Rect rect = world.apply(content.pieces.front());
        for (const Rect& piece : content.pieces) rect = rect.unionWithRect(world.apply(piece));
        // Whatever lies under a node that covers the whole screen is not what the player reads.
        if ((image || backdrop) && covers(rect, screen_)) {
            drawn.clear();
            return;
        }
        if (!text && !image) return;
        std::vector<Rect> visible;
        for (const Rect& piece : content.pieces) {
            Rect shown = world.apply(piece);
            for (const Clip& clip : clips) shown = intersection(shown, clip.now);
            visible.push_back(shown);
        }
        const engine::Size size = node->getContentSize();
        drawn.push_back({node, rect, visible, world.apply(Rect(0, 0, size.width, size.height)),
                         world.apply(content.whole), text, image, content.cut,
                         screen, clips, popups_});
    }

    Rect screen_;
    const std::set<const Node*>& drawnByRenderer_;
    int popups_ = 0;
};

}  // namespace

std::string describeNode(const Node* node) {
    if (!node) return "the screen";
    std::string kind = "node";
    if (isText(node)) kind = "text";
    else if (isImage(node)) kind = "image";
    else if (dynamic_cast<const engine::ScrollView*>(node)) kind = "scroll view";
    else if (dynamic_cast<const engine::ClippingLayer*>(node)) kind = "clipping layer";
    std::string text = "tag " + std::to_string(node->getTag()) + " " + kind;
    const std::string shown = node->describe();
    if (!shown.empty()) text += " \"" + shown + "\"";
    return text;
}

std::string LayoutFault::describe() const {
    const std::string first = describeNode(node) + " at " + describeRect(rect);
    const std::string second = describeNode(other) + " " + describeRect(otherRect);
    switch (kind) {
        case Kind::OffScreen: return first + " lies off the screen " + describeRect(otherRect);
        case Kind::Clipped:
            return other == node ? first + " is cut by its own rectangle " + describeRect(otherRect)
                                 : first + " is cut by " + second;
        case Kind::Unreachable: return first + " lies outside what " + second + " can show";
        case Kind::Covered: return first + " is covered by " + second;
        case Kind::TextsOverlap: return first + " overlaps " + second;
    }
    return first;
}

std::vector<LayoutFault> layoutFaults(const Node* root, Rect screen) {
    std::vector<LayoutFault> faults;
    if (!root) return faults;
    std::vector<const Node*> visited;
    engine::Renderer(1, 1).draw(root, &visited);
    const std::set<const Node*> drawnByRenderer(visited.begin(), visited.end());
    Walk walk(screen, drawnByRenderer);
    walk.visit(root, engine::AffineTransform{}, 255, screen, {});
    const std::vector<Drawn>& drawn = walk.drawn;

    auto report = [&faults](LayoutFault fault) {
        if (!allowed(fault)) faults.push_back(fault);
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        if (d.cut) report({LayoutFault::Kind::Clipped, d.node, d.whole, d.node, d.box});
        const auto leftClip = std::find_if(d.clips.rbegin(), d.clips.rend(),
                                           [&d](const Clip& clip) { return !inside(d.rect, clip.shown); });
        if (leftClip != d.clips.rend())
            report({leftClip->scroll ? LayoutFault::Kind::Unreachable : LayoutFault::Kind::Clipped, d.node, d.rect,
                    leftClip->node, leftClip->shown});
        else if (!inside(d.image ? acrossTheScreen(d.rect, d.screen) : d.rect, d.screen))
            report({LayoutFault::Kind::OffScreen, d.node, d.rect, nullptr, screen});
        if (!d.text) continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& later = drawn[j];
            if (later.popup != d.popup) break;
            const auto [piece, laterPiece] = overlapping(d.visible, later.visible);
            if (!piece) continue;
            report({later.text ? LayoutFault::Kind::TextsOverlap : LayoutFault::Kind::Covered, d.node, *piece,
                    later.node, *laterPiece});
        }
    }
    return faults;
}

std::vector<std::string> layoutReport(const engine::Node* root) {
    const engine::Director* director = engine::Director::getInstance();
    const Rect screen(director->getVisibleOrigin(), director->getVisibleSize());
    std::vector<std::string> lines;
    for (const LayoutFault& fault : layoutFaults(root ? root : director->getRunningScene(), screen))
        lines.push_back(fault.describe());
    return lines;
}

::testing::AssertionResult layoutIsClean(const engine::Node* root) {
    const std::vector<std::string> lines = layoutReport(root);
    if (lines.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << lines.size() << " layout faults:";
    for (const std::string& line : lines) failure << "\n  " << line;
    return failure;
}

}  // namespace testsupport
