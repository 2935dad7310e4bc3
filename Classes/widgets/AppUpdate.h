#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class HttpResponse;
}

// Told of the answer to a post of AppUpdate.
class AppUpdateDelegate {
public:
    // The answer, successful or not (the response tells the status and the failure).
    virtual void onHttpPostTheDataCompleted(engine::HttpResponse* response) = 0;
    // Not called by AppUpdate.
    virtual void onHttpUpdateInfoBack(int) {}

protected:
    ~AppUpdateDelegate() = default;
};

// An invisible layer that posts one text body over HTTP and hands the answer to its delegate on
// the main thread. The delegate is not owned: an owner that leaves first clears it with
// setDelegate(nullptr), and an answer that then arrives is dropped. The request keeps the layer
// alive until its answer has been handled, even when nothing else holds it.
class AppUpdate : public engine::Layer {
public:
    static AppUpdate* create();

    void setDelegate(AppUpdateDelegate* delegate) { delegate_ = delegate; }
    AppUpdateDelegate* getDelegate() const { return delegate_; }

    // POSTs `body` to `url` (http or https) through the engine's HTTP client, as UTF-8 plain text.
    void startPostTheData(const std::string& url, const std::string& body);

private:
    AppUpdate() = default;
    void onPostCompleted(engine::HttpResponse& response);

    AppUpdateDelegate* delegate_ = nullptr;
};
