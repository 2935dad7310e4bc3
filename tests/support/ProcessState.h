#pragma once

namespace testsupport {

// Puts the client's process-wide state back to that of a fresh process: the session (workers
// stopped and waited for, connection freed, pump and its queue, counters and flags), the
// application object, the game state, data store (sound switches included), tournament
// manager, payment object with its pending orders and broadcast manager, the links tables, the Java callbacks, the saved-login copies, the message database,
// the activity hosts and the other statics of the screens; and the engine state the client
// fills: sound volumes, image caches, settings and credential stores, the web client, the
// random generators. It leaves what a ClientHarness installs (director, writable directory,
// Java host, worker clock), so a fixture may call it with its harness alive. Every fixture
// calls it first in SetUp (a harness does on construction), so no test sees what another
// left behind. The fuzz targets keep the image caches (ImageCaches::Keep): what they hold
// comes from the packaged images and atlases, which never change, or from picture files in a
// writable directory that no later client has.
enum class ImageCaches { Drop, Keep };
void resetProcessState(ImageCaches caches = ImageCaches::Drop);

// Ends every session worker (woken, waited for) and closes the group (SessionWorkers::reopen,
// or the next resetProcessState(), opens it): what goes down meanwhile (the scenes' exits, which
// may send) cannot start a worker that outlives the engine.
void stopSessionWorkers();

}  // namespace testsupport
