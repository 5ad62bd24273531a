/*
 * Checks the order in which an Event calls its handlers and what happens when handlers change the
 * subscriptions, raise again, or destroy an owner or the event itself during a raise. The last
 * test covers the helpers for single callbacks.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace Pelmora {
namespace {

struct Listener : Tracked {
    void OnValue(int value) { values.push_back(value); }
    // Takes no argument though it is subscribed to an Event<int>; the -1 marks its call in the
    // same list.
    void OnAnything() { values.push_back(-1); }
    std::vector<int> values;
};

TEST(EventTest, HandlersRunInOrderAndEndWithTheirOwners) {
    Event<int> event;
    std::vector<std::string> calls;
    auto listener = std::make_unique<Listener>();
    event.Subscribe(listener.get(), &Listener::OnValue);
    event.Subscribe(listener.get(), &Listener::OnAnything);
    event.Subscribe([&](int value) { calls.push_back("free " + std::to_string(value)); });
    const auto cancelled = event.Subscribe([&](int) { calls.push_back("cancelled"); });
    cancelled.Cancel();

    event.Raise(7);
    EXPECT_EQ(listener->values, (std::vector{7, -1}));
    EXPECT_EQ(calls, std::vector<std::string>{"free 7"});

    listener.reset();
    event.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"free 7", "free 8"}));
    EXPECT_TRUE(event.HasSubscribers());
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, HandlersMayJoinLeaveRaiseOrDestroyFromInsideARaise) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription second;
    auto owner = std::make_unique<Listener>();
    int depth = 0;

    event.Subscribe([&] {
        calls.push_back("first");
        second.Cancel();                                      // leaves before its turn
        event.Subscribe([&] { calls.push_back("joined"); });  // waits for the next raise
        // Only the first call raises again. The inner raise runs "first", "owned" and the "joined"
        // added just before it, but not the one it adds itself. The outer raise then finds
        // "second" cancelled, "owned" ended, and both joined handlers too new for it.
        if (depth++ == 0) event.Raise();
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Subscribe(owner.get(), [&] {
        calls.push_back("owned");
        owner.reset();  // the handler's own owner ends inside it
    });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "owned", "joined"}));

    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "joined", "joined"}));
}

TEST(EventTest, AnEventMayBeDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->Subscribe([&] {
        ++calls;
        event.reset();
    });
    // Captures only `calls`, so it can still run after the first handler has destroyed the event.
    event->Subscribe([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 2);  // the raise that was under way finishes
}

TEST(EventTest, CallbacksRunOnceAndMaySetTheirSuccessor) {
    std::function<void(int)> callback;
    int total = 0;
    callback = [&](int value) {
        total += value;
        // Replaces the callback while it is running, so InvokeOnce must not empty it afterwards.
        // The total goes 1, then 1 + 10 * 2 = 21, and the third call finds nothing set.
        callback = [&](int next) { total += 10 * next; };
    };
    InvokeOnce(callback, 1);
    InvokeOnce(callback, 2);
    InvokeOnce(callback, 3);
    EXPECT_EQ(total, 21);
    InvokeIfSet(std::function<void()>());
}

}  // namespace
}  // namespace Pelmora
