#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the host app reports through the native entries. Every report but serverAddress() is handed to
// the main thread (the engine's hand-over, 0.1 s later) and delivered there to the handler that the
// owning screen or service installed; a report without a handler is dropped. Any thread may report.
// A payment result is first given to its filer on the reporting thread, so that nothing is lost
// when the process ends during the hand-over.
class JavaCallbacks {
public:
    struct PaymentResult {
        std::string status;  // "1" means the payment failed
        std::string orderId;
        std::string payType;
        std::string goodsCode;
        std::string goodsName;
        int goodsItem = 0;
        int unitPrice = 0;
        int totalPrice = 0;
        std::string cid;
        std::string code;
        // Set by the filer; the main-thread handler gets it back.
        std::uint64_t filingTicket = 0;

        bool operator==(const PaymentResult&) const = default;
    };

    struct ServerAddress {
        std::string host;
        int port = 0;
    };

    static void paymentResult(const PaymentResult& result);
    // An activity or exchange page of the host app closed.
    static void activityPageClosed();
    static void systemVolumeChanged();
    // A page of the host app (share, camera, head image) finished.
    static void outsidePageFinished();
    static void headImageUpdated(const std::string& imageId);
    // "host/port" of the game server, answered on the calling thread.
    static std::string serverAddress();

    static void setPaymentResultHandler(std::function<void(const PaymentResult&)> handler);
    // Runs on the reporting thread before the hand-over, so it must be thread-safe.
    static void setPaymentResultFiler(std::function<void(PaymentResult&)> filer);
    static void setActivityPageClosedHandler(std::function<void()> handler);
    static void setSystemVolumeChangedHandler(std::function<void()> handler);
    static void setOutsidePageFinishedHandler(std::function<void()> handler);
    static void setHeadImageUpdatedHandler(std::function<void(const std::string&)> handler);
    // Called on the reporting thread, so it must be thread-safe.
    static void setServerAddressSource(std::function<ServerAddress()> source);
    // Removes every handler and the address source.
    static void clearHandlers();
};
