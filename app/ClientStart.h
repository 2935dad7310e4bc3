#pragma once

namespace app {

// Starts the client on the director (called once, before the main loop runs).
void startClient();

}  // namespace app
