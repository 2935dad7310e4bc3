#pragma once

#include <string>

namespace engine {
class Canvas;
}

// How the engine's renderer draws the frames of the card atlas (gameRunning/poker.plist), for
// which there is no artwork: each part of a card face (the blank card, the shade, the corner
// rank, the small and the big suit, the court frame, the joker's picture and text) is drawn on
// the card it covers, red for hearts, diamonds and the red joker, else black.
class CardFacePainter {
public:
    // Installs the painter in the renderer, once.
    static void install();
    // Draws `frameName` when it is a part of a card face; false for any other frame.
    static bool paint(const std::string& frameName, engine::Canvas& canvas);
};
