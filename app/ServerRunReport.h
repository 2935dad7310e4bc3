#pragma once

#include <ostream>
#include <set>
#include <string>

class Alert;

// The driver's report of a run against a game server: first where the client log is, then, as
// they happen, the screen on stage, the game server that the version check named, the login and
// the text of each alert shown. Main thread; call observe() once per frame.
class ServerRunReport {
public:
    ServerRunReport(const std::string& logFile, std::ostream& out);

    void observe();

private:
    std::ostream& out_;
    std::string screen_;
    std::string server_;
    bool loggedIn_ = false;
    std::set<const Alert*> alerts_;
};
