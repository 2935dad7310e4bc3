#pragma once

#include "engine/Log.h"
#include "support/ClientHarness.h"
#include "support/FakeGameServer.h"
#include "support/FakeHttpServer.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace testsupport {

// Waits (real time, bounded) until `condition` holds.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(20));

// A client started as the host app starts it (version check on a fake web host, automatic login
// with a saved account on a fake game server) and showing the lobby. Every screen's tests start
// here. A derived fixture changes `login` in its constructor to start with other data, or
// scripts more answers on `server` before SetUp runs.
class LoggedInFixture : public ::testing::Test {
protected:
    struct Login {
        int userId = 4711;
        unsigned coins = 5000;
        std::string account = "saved01";
        std::string password = "savedpw";
    };
    // The window the client launches in (the design screen is 800 x 480 at any size).
    struct Window {
        int width = 800;
        int height = 480;
    };

    void SetUp() override;
    void TearDown() override;

    // Runs frames until `condition` holds (bounded: `maxFrames` frames).
    bool framesUntil(const std::function<bool()>& condition, int maxFrames = 1000);
    // Runs frames until the client has delivered `count` more received frames as "msg_rev_all".
    bool deliver(std::size_t count = 1);
    // Waits for the client to have sent `count` frames of `sub`; the newest one's body.
    template <class Message>
    std::optional<Message> sent(std::uint16_t sub, std::size_t count = 1) {
        if (!eventually([&] { return server.framesWithSub(sub).size() >= count; })) return std::nullopt;
        return server.framesWithSub(sub).back().message<Message>();
    }

    // The running scene (the incoming one during a transition).
    engine::Scene* currentScene() const;
    // The child of the current scene with the tag; null when there is none.
    engine::Node* sceneLayer(int tag) const;
    template <class T>
    T* sceneLayerOf() const {
        return childOfType<T>(currentScene());
    }

    // The UTF-8 text of the newest alert on `parent`; empty when there is none.
    static std::string alertText(const engine::Node* parent);
    // Captured log lines that contain `fragment`.
    std::size_t logCount(std::string_view fragment) const;

    Login login;
    Window window;
    std::size_t delivered = 0;  // frames posted as "msg_rev_all" since SetUp
    engine::LogCapture logs;    // keeps the console quiet; credentials must never reach it
    FakeHttpServer http;
    FakeGameServer server;
    ClientHarness harness;
};

}  // namespace testsupport
