#pragma once

#include <string>

// The service's six numbered activity (web) hosts: version check, head images and feedback.
// The host pattern and port are build settings; the desktop driver and tests may replace them
// for the run. Main thread.
class ActivityHosts {
public:
    static constexpr int kHostCount = 6;

    // "http://<host>:<port>" of host `number` (taken modulo 6; negative numbers count as 0).
    static std::string baseUrl(int number);
    // Every "%d" in `pattern` takes the host number; a pattern without one names every host.
    // A port outside 1-65535 keeps the current port.
    static void configure(const std::string& pattern, int port);
    // Back to the values of the build.
    static void reset();

    static const std::string& pattern();
    static int port();
};
