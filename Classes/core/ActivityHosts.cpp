/*
 * Builds the base URL of a numbered activity host from a pattern and port that start with the
 * build's values and can be replaced for the run.
 */
#include "core/ActivityHosts.h"

namespace {

std::string& currentPattern() {
    static std::string pattern = PDK_ACTIVITY_HOST_PATTERN;
    return pattern;
}

int& currentPort() {
    static int port = PDK_ACTIVITY_PORT;
    return port;
}

}  // namespace

std::string ActivityHosts::baseUrl(int number) {
    // One character is enough because the number stays below kHostCount: 8 gives "2" and -3 gives
    // "0".
    const std::string digit(1, static_cast<char>('0' + (number < 0 ? 0 : number % kHostCount)));
    std::string host;
    const std::string& text = currentPattern();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "%d") == 0) {
            host += digit;
            ++i;
        } else {
            host += text[i];
        }
    }
    return "http://" + host + ":" + std::to_string(currentPort());
}

void ActivityHosts::configure(const std::string& pattern, int port) {
    currentPattern() = pattern;
    // The pattern has already changed when an invalid port is ignored.
    if (port >= 1 && port <= 65535) currentPort() = port;
}

void ActivityHosts::reset() {
    currentPattern() = PDK_ACTIVITY_HOST_PATTERN;
    currentPort() = PDK_ACTIVITY_PORT;
}

const std::string& ActivityHosts::pattern() { return currentPattern(); }

int ActivityHosts::port() { return currentPort(); }
