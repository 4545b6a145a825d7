// Whether one panel differs from its saved state, with the change listeners
// told whenever that changes.
#pragma once

#include "Panel/Closure.h"

#include <list>

namespace Halvorn::PWCore {

class ModifiedFlag {
public:
    // Whether the flag is set.
    bool IsSet() const { return modified_; }
    // Sets the flag, telling the listeners when it was clear; gives the
    // previous flag.
    bool Set();
    // Clears the flag, telling the listeners when it was set; gives the
    // previous flag.
    bool Clear();

    // The change listeners, not owned: the newest is called first, with the
    // new state, whenever the flag changes.
    void AddObserver(Closure<void, bool>* observer);
    void RemoveObserver(Closure<void, bool>* observer);

private:
    void Notify(bool modified) const;

    bool modified_ = false;
    std::list<Closure<void, bool>*> observers_;
};

} // namespace Halvorn::PWCore
