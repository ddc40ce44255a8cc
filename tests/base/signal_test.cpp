/*
 * Exercises signals and observables where listeners change the very thing that is calling them:
 * they unsubscribe, subscribe, raise again, throw or destroy the signal in the middle of a raise.
 */
#include "base/signal.h"

#include <gtest/gtest.h>

#include "tests/support/expect_errors.h"

namespace ember {
namespace {

TEST(Signal, ListenersMayAddRemoveAndRaiseDuringARaise) {
    Signal<int> signal;
    std::string calls;
    Subscription first, second, late;
    // Forty letters are too long for a string's inner buffer in the usual libraries, so the name
    // lies on the heap. It is read after the listener has removed itself, which needs the running
    // function to be kept alive until it returns.
    first = signal.Subscribe([&, name = std::string(40, 'a')](int) {
        first.Reset();
        second.Reset();
        late = signal.Subscribe([&](int depth) { calls += "late" + std::to_string(depth); });
        signal.Raise(1);
        calls += name[0];
    });
    second = signal.Subscribe([&](int) { calls += "removed"; });
    signal.Raise(0);
    // The inner raise reaches only the late listener, giving "late1", and then the first adds its
    // "a". The outer raise calls neither the removed listener nor the late one, which joined after
    // it began.
    EXPECT_EQ(calls, "late1a");
}

TEST(Signal, SurvivesAThrowingListenerAndItsOwnDestruction) {
    const ExpectErrors errors("boom");
    auto signal = std::make_unique<Signal<>>();
    Subscriptions subscriptions;
    subscriptions += signal->Subscribe([] { throw std::runtime_error("boom"); });
    // Runs although the listener before it threw. The subscriptions outlive the signal from here
    // on, so ending them must not touch it.
    subscriptions += signal->Subscribe([&] { signal.reset(); });
    subscriptions += signal->Subscribe([] { FAIL() << "called after the signal was destroyed"; });
    signal->Raise();
    EXPECT_FALSE(signal);
}

TEST(Observable, SendsItsValueOnSubscriptionAndAKeyIsUsedOnce) {
    Observable<int> value(3);
    std::vector<int> seen;
    Subscriptions subscriptions;
    EXPECT_TRUE(subscriptions.Add("key", value.Subscribe([&](int pushed) { seen.push_back(pushed); })));
    EXPECT_FALSE(subscriptions.Add("key", value.Subscribe([&](int pushed) { seen.push_back(-pushed); })));
    value.Push(4);
    subscriptions.Clear();
    value.Push(5);
    // The second subscription is sent 3 before Add refuses its key, hence the -3. Being refused
    // ends it, so 4 arrives once, and 5 comes after Clear.
    EXPECT_EQ(seen, (std::vector{3, -3, 4}));
}

}  // namespace
}  // namespace ember
