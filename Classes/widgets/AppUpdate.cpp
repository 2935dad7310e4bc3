/*
 * Sends a text body through the shared HTTP client and passes the response, failed or not, to
 * whichever delegate is set when it arrives.
 */
#include "widgets/AppUpdate.h"

#include "core/MyLog.h"
#include "engine/HttpClient.h"

#include <new>

AppUpdate* AppUpdate::create() {
    auto* layer = new (std::nothrow) AppUpdate();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void AppUpdate::startPostTheData(const std::string& url, const std::string& body) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.tag = "AppUpdate post";
    request.data = body;
    // The body goes as typed: a form decoder would read "+" and "%xx" in it.
    request.headers.push_back("Content-Type: text/plain; charset=utf-8");
    // The callback captures a bare `this`, so it relies on the request holding the layer through
    // its target.
    request.target = this;
    request.callback = [this](engine::HttpResponse& response) { onPostCompleted(response); };
    engine::HttpClient::getInstance()->send(std::move(request));
}

void AppUpdate::onPostCompleted(engine::HttpResponse& response) {
    // Checked on arrival, not on sending, because the owner may have cleared the delegate while
    // the request was under way.
    if (delegate_ == nullptr) {
        MyLog("AppUpdate", "answer without a delegate dropped, status", static_cast<int>(response.statusCode));
        return;
    }
    delegate_->onHttpPostTheDataCompleted(&response);
}
