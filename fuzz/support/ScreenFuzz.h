#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <google/protobuf/message.h>

#include <cstdint>
#include <span>
#include <string>

#include "FuzzEnvironment.h"
#include "support/ClientHarness.h"

namespace engine {
class Scene;
}

namespace fuzzsupport {

// Sets the fields of `message` from the input: the required ones always, the optional ones and
// the entries of the repeated ones as the input chooses; numbers mostly small (seats, cards,
// counts) and otherwise anywhere in their range.
void fillMessage(google::protobuf::Message& message, FuzzedDataProvider& data);

template <class M>
M fuzzedMessage(FuzzedDataProvider& data) {
    M message;
    fillMessage(message, data);
    return message;
}

// One frame as the server sends it: a sub of `subs` (now and then any number), and a body of
// arbitrary bytes or a message of the type the command table names for the sub, its fields
// from the input.
std::string fuzzedFrame(FuzzedDataProvider& data, std::span<const std::uint16_t> subs);

// A client of a fresh process, logged in, without a connection: frames go straight into the
// message pump, sends are refused (no socket, no worker thread), and the engine runs on the
// virtual clock in frames of 0.1 s, so that a screen is reached and fed without waiting. Only
// the image caches outlive an input. On destruction the process state is reset and an engine
// assertion that failed since the last input's check (its teardown included) aborts: a finding.
class ScreenFuzz {
public:
    static constexpr int kMaxSteps = 24;

    // Logged in as the test server's account 4711 with `coins`.
    explicit ScreenFuzz(unsigned coins = 5000);
    ~ScreenFuzz();
    ScreenFuzz(const ScreenFuzz&) = delete;
    ScreenFuzz& operator=(const ScreenFuzz&) = delete;

    testsupport::ClientHarness& harness() { return harness_; }

    // Replaces the running scene (the first one runs at once) and runs frames until a
    // transition into it has ended.
    void show(engine::Scene* scene);
    // Queues the frame in the pump and runs engine frames until it was taken off the queue.
    void deliver(const std::string& frame);
    // Up to kMaxSteps steps chosen by the input: a frame of `subs` (or of the subs every screen
    // receives) delivered, engine ticks
    // (a few frames, or seconds so that the screens' timers fire), or a tap on a menu item on
    // stage.
    void feed(FuzzedDataProvider& data, std::span<const std::uint16_t> subs);
    // Frames until no transition runs (bounded).
    void settle();
    // Engine time in a few long frames (the screens' timers fire; the actions jump ahead).
    void advanceCoarsely(int seconds);

private:
    // Before the harness: the environment's first use sets a writable path of its own.
    FuzzEnvironment& environment_ = FuzzEnvironment::get();
    testsupport::ClientHarness harness_;
};

}  // namespace fuzzsupport
