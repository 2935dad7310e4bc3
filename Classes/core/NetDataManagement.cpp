#include "core/NetDataManagement.h"

#include "core/NetGameHelp.h"

#include <algorithm>

NetDataManagement* NetDataManagement::shareDateMange() {
    static NetDataManagement* store = new NetDataManagement();
    return store;
}

void NetDataManagement::clearTheData() {
    std::fill(std::begin(activityCounter), std::end(activityCounter), 0);
}

void NetDataManagement::setServerAddress(std::string_view host, int port) {
    NetGameHelp::copyToField(serverHost, host);
    serverPort = port;
}

void NetDataManagement::setUpdateText(std::string_view text) {
    NetGameHelp::copyToField(updateText, text);
}
