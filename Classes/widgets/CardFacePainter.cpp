/*
 * Draws card faces from code by taking the atlas frame's name apart. install hooks paint into the
 * renderer for the "cards" painter; paint strips ".png", tries the known name patterns in turn and
 * draws the matching part with text symbols, fills and strokes. The parts share the proportions in
 * Face, so frames laid over one another on the same card line up. A name that fits no pattern
 * returns false without anything having been drawn.
 */
#include "widgets/CardFacePainter.h"

#include "engine/Canvas.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

constexpr engine::Color4B kRed(200, 20, 30, 255);
constexpr engine::Color4B kBlack(25, 25, 25, 255);
constexpr engine::Color4B kPaper(250, 250, 245, 255);
constexpr engine::Color4B kEdge(120, 120, 120, 255);

struct Suit {
    std::string_view picture;  // the suit's name in the small-suit and big-suit frames
    std::string_view letter;   // in the court frames
    std::string_view symbol;   // UTF-8
    bool red;
};

constexpr std::array<Suit, 4> kSuits = {{
    {"spades", "s", "\xe2\x99\xa0", false},
    {"hearts", "h", "\xe2\x99\xa5", true},
    {"clubs", "c", "\xe2\x99\xa3", false},
    {"diamond", "d", "\xe2\x99\xa6", true},
}};

// Expects the suit's full name as used in frame names, and returns null for an unknown one. The
// result points into the constant table, so it stays valid.
const Suit* suitNamed(std::string_view picture) {
    // The big-suit frame of hearts is spelt "heats".
    if (picture == "heats") picture = "hearts";
    for (const Suit& suit : kSuits)
        if (suit.picture == picture) return &suit;
    return nullptr;
}

const Suit* suitLettered(std::string_view letter) {
    for (const Suit& suit : kSuits)
        if (suit.letter == letter) return &suit;
    return nullptr;
}

// Removes the prefix only on a match and otherwise leaves `text` untouched, so callers can test
// alternatives such as "red_" and "black_" on the same view.
bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

engine::Color4B inkOf(bool red) { return red ? kRed : kBlack; }

// Layout of a face, in the card's own points (100 x 135 on the atlas).
struct Face {
    engine::Size size;
    // y grows upwards. On a 100 x 135 card this box covers x 4 to 34 and y 105.3 to 132.3, the
    // upper left corner.
    engine::Rect rankBox() const { return {size.width * 0.04f, size.height * 0.78f, size.width * 0.3f, size.height * 0.2f}; }
    engine::Rect smallSuitBox() const {
        // Ends at 0.62 + 0.16 = 0.78 of the height, exactly where the rank box begins; change the
        // two together.
        return {size.width * 0.04f, size.height * 0.62f, size.width * 0.3f, size.height * 0.16f};
    }
    engine::Rect centreBox() const { return {size.width * 0.2f, size.height * 0.12f, size.width * 0.7f, size.height * 0.52f}; }
    float corner() const { return size.width * 0.08f; }
};

void drawSmallSuit(engine::Canvas& canvas, const Face& face, const Suit& suit) {
    canvas.text(suit.symbol, face.smallSuitBox(), face.smallSuitBox().size.height * 0.9f, inkOf(suit.red));
}

}  // namespace

void CardFacePainter::install() {
    // Initialising a local static runs the lambda on the first call and skips it on later ones.
    static const bool installed = [] {
        engine::Renderer::setFramePainter("cards", &CardFacePainter::paint);
        return true;
    }();
    (void)installed;
}

bool CardFacePainter::paint(const std::string& frameName, engine::Canvas& canvas) {
    std::string_view name = frameName;
    // Five characters are the least that leave a name in front of ".png"; the size test also keeps
    // the substr offset from wrapping below zero.
    if (name.size() < 5 || name.substr(name.size() - 4) != ".png") return false;
    name.remove_suffix(4);
    // The layout follows the canvas size, so each part is drawn as if its canvas were the whole
    // card.
    const Face face{canvas.getSize()};
    const engine::Rect whole(0, 0, face.size.width, face.size.height);

    if (name == "poker_bg") {
        canvas.fillRect(whole, kPaper, face.corner());
        // The edge is at least 1 wide, or canvas.pixel() where that is larger.
        canvas.strokeRect(whole, kEdge, std::max(1.0f, canvas.pixel()), face.corner());
        return true;
    }
    if (name == "poker_bg2") {  // the shade over a chosen card
        canvas.fillRect(whole, engine::Color4B(0, 0, 0, 90), face.corner());
        return true;
    }
    std::string_view rest = name;
    if (takePrefix(rest, "big_text_")) {  // the corner rank: big_text_<red|black>_<rank>
        const bool red = takePrefix(rest, "red_");
        if (!red && !takePrefix(rest, "black_")) return false;
        std::string rank(rest);
        // "j" becomes "J" while "10" stays as it is. The rank is not checked against a list:
        // whatever follows the colour is drawn.
        std::transform(rank.begin(), rank.end(), rank.begin(), [](unsigned char c) { return std::toupper(c); });
        canvas.text(rank, face.rankBox(), face.rankBox().size.height * 0.9f, inkOf(red));
        return true;
    }
    rest = name;
    if (takePrefix(rest, "poker_bg_")) {  // the small suit of a number card
        const Suit* suit = suitNamed(rest);
        if (!suit) return false;
        drawSmallSuit(canvas, face, *suit);
        return true;
    }
    rest = name;
    if (takePrefix(rest, "poker_joker_")) {  // poker_joker_<red|black>[_text]
        // After the colour, "_text" selects the lettering and an empty rest the picture; anything
        // else is refused.
        const bool red = takePrefix(rest, "red");
        if (!red && !takePrefix(rest, "black")) return false;
        if (rest == "_text") {
            const engine::Rect column = face.rankBox();
            // Five letters run down the left edge. At a height of 135 each takes 14.85, so the
            // column reaches from 130.95 down to 56.7.
            const float letter = face.size.height * 0.11f;
            float top = face.size.height * 0.97f;
            for (char c : std::string_view("JOKER")) {
                canvas.text(std::string(1, c), engine::Rect(column.origin.x, top - letter, column.size.width, letter),
                            letter * 0.95f, inkOf(red));
                top -= letter;
            }
            return true;
        }
        if (!rest.empty()) return false;
        canvas.text("\xe2\x98\x85", face.centreBox(), face.centreBox().size.height * 0.8f, inkOf(red));  // a star
        return true;
    }
    rest = name;
    if (takePrefix(rest, "wreath_")) {
        // Tried before the court pattern: "wreath_heats" is found here, while "wreath_k_h" leaves
        // "k_h", which names no suit and falls through.
        if (const Suit* suit = suitNamed(rest)) {  // the big suit
            canvas.text(suit->symbol, face.centreBox(), face.centreBox().size.height * 0.75f, inkOf(suit->red));
            return true;
        }
        // The court picture: wreath_<j|q|k>_<suit letter>, a frame in the suit's colour.
        if (rest.size() != 3 || rest[1] != '_' || (rest[0] != 'j' && rest[0] != 'q' && rest[0] != 'k')) return false;
        const Suit* suit = suitLettered(rest.substr(2));
        if (!suit) return false;
        const engine::Rect centre = face.centreBox();
        // Four points wider on each side than the centre box: on a 100 x 135 card, x 16 to 94 and
        // y 12.2 to 90.4. The rank letter is not drawn here; it has a frame of its own.
        canvas.strokeRect(engine::Rect(centre.origin.x - 4, centre.origin.y - 4, centre.size.width + 8,
                                       centre.size.height + 8),
                          inkOf(suit->red), std::max(1.5f, canvas.pixel()), 4);
        drawSmallSuit(canvas, face, *suit);
        return true;
    }
    return false;
}
