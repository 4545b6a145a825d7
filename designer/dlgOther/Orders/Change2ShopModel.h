// The choices of the web-shop switch: order through the web shop from now
// on, ask again at the next start, and whether asking again may be chosen.
// While the web shop is chosen, asking again is neither chosen nor
// available; while asking again is chosen, the web shop is not. Every change
// is announced under the topic "update".
#pragma once

#include "dlgOther/Common/TopicNotifier.h"

namespace Halvorn {
class WebshopAccess;
}

class Change2ShopModel {
public:
    // All choices off, asking again available; the client (not owned) gives
    // the web shop's access token.
    explicit Change2ShopModel(const Halvorn::WebshopAccess* webshop) : webshop_(webshop) {}

    // Choosing the web shop clears asking again and makes it unavailable;
    // leaving it makes asking again available (not chosen). Notifies.
    void SetUseWebshop(bool use);
    // Choosing to ask again leaves the web shop. Notifies.
    void SetAskAgain(bool ask);

    bool GetUseWebshop() const { return useWebshop_; }
    bool GetAskAgain() const { return askAgain_; }
    bool GetAskAgainEnabled() const { return askAgainEnabled_; }
    const Halvorn::WebshopAccess* GetWebshop() const { return webshop_; }

    Halvorn::PWGui::TopicNotifier notifier;

private:
    bool useWebshop_ = false;
    bool askAgain_ = false;
    bool askAgainEnabled_ = true;
    const Halvorn::WebshopAccess* webshop_;
};
