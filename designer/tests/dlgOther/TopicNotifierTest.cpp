// The topic notifier: order, topics, unsubscribing, callbacks that change
// the notifier while it notifies, empty callbacks.
#include "dlgOther/Common/TopicNotifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Halvorn::PWGui::TopicNotifier;

TEST(TopicNotifier, CallbacksRunInOrderOfSubscriptionForTheirTopicOnly)
{
    TopicNotifier notifier;
    std::string calls;
    // The returned subscription is kept for this callback alone, since the test later unsubscribes
    // through it.
    const TopicNotifier::Subscription first = notifier.Subscribe("update", [&] { calls += "a"; });
    notifier.Subscribe("update", [&] { calls += "b"; });
    notifier.Subscribe("set", [&] { calls += "s"; });
    notifier.Notify("update");
    notifier.Notify("update");
    notifier.Notify("nobody");
    EXPECT_EQ(calls, "abab");
    EXPECT_EQ(first.topic, "update");

    // Passing the subscription of "a" silences "b" as well, because removal goes by topic: the
    // next update adds nothing and calls stays "abab".
    notifier.Unsubscribe(first);
    notifier.Notify("update");
    EXPECT_EQ(calls, "abab") << "the whole topic went";
    notifier.Notify("set");
    EXPECT_EQ(calls, "ababs");
    notifier.Subscribe("update", [&] { calls += "c"; });
    notifier.Notify("update");
    EXPECT_EQ(calls, "ababsc") << "a later subscription makes the topic anew";
    // A topic without subscribers must be accepted quietly, as an exception here would fail the
    // test.
    notifier.Unsubscribe({{}, "absent"});
}

TEST(TopicNotifier, ACallbackSubscribedDuringTheWalkRunsLastInIt)
{
    TopicNotifier notifier;
    std::string calls;
    notifier.Subscribe("update", [&] {
        calls += "a";
        // The size is 1 only right after the first "a", so the new callback is subscribed once.
        // The walk then goes on with "b" and reaches "n", giving "abn".
        if (calls.size() == 1)
            notifier.Subscribe("update", [&] { calls += "n"; });
    });
    notifier.Subscribe("update", [&] { calls += "b"; });
    notifier.Notify("update");
    EXPECT_EQ(calls, "abn");
}

TEST(TopicNotifier, UnsubscribingTheWalkedTopicEndsTheWalkWhenTheCallbackReturns)
{
    TopicNotifier notifier;
    std::string calls;
    // Declared ahead of the callback, which captures it by reference and reads it only when
    // notified, after the assignment has filled it.
    TopicNotifier::Subscription own;
    own = notifier.Subscribe("update", [&] {
        // The callback removes its own topic and then still uses its captures, so the running
        // function has to outlive its removal from the notifier.
        notifier.Unsubscribe(own);
        calls += "a";
    });
    notifier.Subscribe("update", [&] { calls += "b"; });
    notifier.Notify("update");
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(notifier.TopicCount(), 0u);
}

TEST(TopicNotifier, AnEmptyCallbackThrowsAndStopsTheWalk)
{
    TopicNotifier notifier;
    std::string calls;
    notifier.Subscribe("update", [&] { calls += "a"; });
    // Subscribing an empty function succeeds. The exception comes only when the walk calls it,
    // after "a" has run and before "c".
    notifier.Subscribe("update", std::function<void()>());
    notifier.Subscribe("update", [&] { calls += "c"; });
    EXPECT_THROW(notifier.Notify("update"), std::bad_function_call);
    EXPECT_EQ(calls, "a");
}
