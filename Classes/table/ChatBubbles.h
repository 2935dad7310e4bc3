#pragma once

#include <string>

namespace engine {
class Layer;
class Node;
}  // namespace engine
class playerInfo;

// What the table chat draws at the seats: one bubble layer per table, and on it the speech
// bubbles, quick phrases, poker emotions and game faces at the speaker's seat, one line a seat:
// a seat's new line replaces its previous one. Main thread.
class ChatBubbles {
public:
    // A new bubble layer for the current table, the size of the window.
    static engine::Layer* createLayer(float x, float y);
    // The table left the stage: its bubble layer is gone (a table built meanwhile keeps its own).
    static void tableExited(const engine::Node* table);
    // Draws a line at the speaker's seat: code -1 the UTF-8 text, 0-7 a phrase, 8-17 a poker
    // emotion, 18-29 a game face; other codes nothing.
    static void draw(const playerInfo* speaker, int code, const std::string& text = {});
};
