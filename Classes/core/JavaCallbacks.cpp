#include "core/JavaCallbacks.h"

#include <mutex>

#include "engine/Director.h"
#include "engine/Log.h"

namespace {

struct Handlers {
    std::mutex mutex;
    std::function<void(const JavaCallbacks::PaymentResult&)> paymentResult;
    std::function<void(JavaCallbacks::PaymentResult&)> paymentFiler;
    std::function<void()> activityPageClosed;
    std::function<void()> systemVolumeChanged;
    std::function<void()> outsidePageFinished;
    std::function<void(const std::string&)> headImageUpdated;
    std::function<JavaCallbacks::ServerAddress()> serverAddress;
};

Handlers& handlers() {
    static Handlers instance;
    return instance;
}

template <class Handler>
Handler copyOf(Handler Handlers::*member) {
    std::lock_guard lock(handlers().mutex);
    return handlers().*member;
}

template <class Handler>
void install(Handler Handlers::*member, Handler handler) {
    std::lock_guard lock(handlers().mutex);
    handlers().*member = std::move(handler);
}

// Runs the handler in `member` on the main thread; it is looked up there, when the step runs.
template <class Handler, class... Args>
void deliverOnMainThread(const char* report, Handler Handlers::*member, Args... args) {
    engine::Director* director = engine::Director::instanceIfExists();
    if (!director) {
        engine::log("JavaCallbacks: %s before the engine runs, dropped", report);
        return;
    }
    director->postToMainThread(nullptr, [member, args...] {
        if (auto handler = copyOf(member)) handler(args...);
    });
}

}  // namespace

void JavaCallbacks::paymentResult(const PaymentResult& result) {
    PaymentResult filed = result;
    if (const auto filer = copyOf(&Handlers::paymentFiler)) filer(filed);
    deliverOnMainThread("payment result", &Handlers::paymentResult, filed);
}

void JavaCallbacks::activityPageClosed() {
    deliverOnMainThread("activity page closed", &Handlers::activityPageClosed);
}

void JavaCallbacks::systemVolumeChanged() {
    deliverOnMainThread("system volume changed", &Handlers::systemVolumeChanged);
}

void JavaCallbacks::outsidePageFinished() {
    deliverOnMainThread("outside page finished", &Handlers::outsidePageFinished);
}

void JavaCallbacks::headImageUpdated(const std::string& imageId) {
    engine::log("NewImageId=%s", imageId.c_str());
    deliverOnMainThread("head image updated", &Handlers::headImageUpdated, imageId);
}

std::string JavaCallbacks::serverAddress() {
    const auto source = copyOf(&Handlers::serverAddress);
    const ServerAddress address = source ? source() : ServerAddress{};
    return address.host + "/" + std::to_string(address.port);
}

void JavaCallbacks::setPaymentResultHandler(std::function<void(const PaymentResult&)> handler) {
    install(&Handlers::paymentResult, std::move(handler));
}

void JavaCallbacks::setPaymentResultFiler(std::function<void(PaymentResult&)> filer) {
    install(&Handlers::paymentFiler, std::move(filer));
}

void JavaCallbacks::setActivityPageClosedHandler(std::function<void()> handler) {
    install(&Handlers::activityPageClosed, std::move(handler));
}

void JavaCallbacks::setSystemVolumeChangedHandler(std::function<void()> handler) {
    install(&Handlers::systemVolumeChanged, std::move(handler));
}

void JavaCallbacks::setOutsidePageFinishedHandler(std::function<void()> handler) {
    install(&Handlers::outsidePageFinished, std::move(handler));
}

void JavaCallbacks::setHeadImageUpdatedHandler(std::function<void(const std::string&)> handler) {
    install(&Handlers::headImageUpdated, std::move(handler));
}

void JavaCallbacks::setServerAddressSource(std::function<ServerAddress()> source) {
    install(&Handlers::serverAddress, std::move(source));
}

void JavaCallbacks::clearHandlers() {
    std::lock_guard lock(handlers().mutex);
    auto& h = handlers();
    h.paymentResult = nullptr;
    h.paymentFiler = nullptr;
    h.activityPageClosed = nullptr;
    h.systemVolumeChanged = nullptr;
    h.outsidePageFinished = nullptr;
    h.headImageUpdated = nullptr;
    h.serverAddress = nullptr;
}
