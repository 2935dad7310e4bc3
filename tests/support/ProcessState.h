#pragma once

namespace testsupport {

// Puts the client's process-wide state back to that of a fresh process: the session (workers
// stopped and waited for, connection freed, pump and its queue), the game state and data store,
// the links tables, the saved-login copies and the message database. Fixtures call it before
// and after each test, so no test sees what another left behind.
void resetProcessState();

}  // namespace testsupport
