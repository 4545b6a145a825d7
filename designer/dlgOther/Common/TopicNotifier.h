// A small publish-and-subscribe object that binds a dialog's view to its
// model: the view subscribes callbacks under topic names ("update",
// "set"), the model notifies a topic when it changed, and the view
// unsubscribes when it goes.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace Halvorn::PWGui {

class TopicNotifier {
public:
    using Callback = std::function<void()>;

private:
    struct Topic {
        std::list<Callback> callbacks;
        // Set when the topic was unsubscribed while a notification walked it.
        bool dropped = false;
    };

public:
    // What Subscribe gives: the callback's place in its topic's list and
    // the topic.
    struct Subscription {
        std::list<Callback>::iterator position;
        std::string topic;
    };

    // Appends a copy of the callback (an empty one stays empty) to the
    // topic's list, the topic made when absent.
    Subscription Subscribe(const std::string& topic, Callback callback);
    // Calls the topic's callbacks in the order of subscription, each
    // through a copy; callbacks subscribed meanwhile under the topic run in
    // the same notification, after the others. An absent topic: nothing. An
    // empty callback throws std::bad_function_call and ends the walk. A
    // callback that unsubscribes the topic ends the walk when it returns.
    void Notify(const std::string& topic);
    // Removes the subscription's topic with all its callbacks, also those
    // of other subscriptions; an absent topic is ignored.
    void Unsubscribe(const Subscription& subscription);

    // The number of topics.
    std::size_t TopicCount() const { return topics_.size(); }

private:
    // Shared with a running notification, which keeps the list alive when
    // the topic goes meanwhile.
    std::map<std::string, std::shared_ptr<Topic>> topics_;
};

} // namespace Halvorn::PWGui
