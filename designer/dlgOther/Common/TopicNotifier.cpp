/*
 * Keeps one callback list for each topic name, which Subscribe extends, Notify walks and
 * Unsubscribe removes whole.
 */
#include "dlgOther/Common/TopicNotifier.h"

#include <iterator>
#include <utility>

namespace Halvorn::PWGui {

TopicNotifier::Subscription TopicNotifier::Subscribe(const std::string& topic, Callback callback)
{
    std::shared_ptr<Topic>& entry = topics_[topic];
    if (!entry)
        entry = std::make_shared<Topic>();
    entry->callbacks.push_back(std::move(callback));
    return Subscription{std::prev(entry->callbacks.end()), topic};
}

void TopicNotifier::Notify(const std::string& topic)
{
    const auto found = topics_.find(topic);
    if (found == topics_.end())
        return;
    const std::shared_ptr<Topic> walked = found->second;
    for (auto position = walked->callbacks.begin(); position != walked->callbacks.end(); ++position) {
        const Callback call = *position;
        call();
        if (walked->dropped)
            return;
    }
}

void TopicNotifier::Unsubscribe(const Subscription& subscription)
{
    const auto found = topics_.find(subscription.topic);
    if (found == topics_.end())
        return;
    // The flag is set before the erase because the entry can't be reached through the map
    // afterwards, and a running Notify ends its walk by it. A later Subscribe makes a fresh topic
    // with the flag unset.
    found->second->dropped = true;
    topics_.erase(found);
}

} // namespace Halvorn::PWGui
