#pragma once

namespace app {

// Starts the client as the host app does: the renderer's native initialisation with the
// window size (called once, before the main loop runs).
void startClient();

// Destroys the application object (its shutdown order runs) and drops the HTTP requests not yet
// answered, releasing their targets; before the director goes.
void stopClient();

}  // namespace app
