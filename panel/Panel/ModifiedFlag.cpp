/*
 * Keeps the flag and calls the listeners only on a real change, so repeated Set or Clear calls
 * stay silent.
 */
#include "Panel/ModifiedFlag.h"

namespace Halvorn::PWCore {

bool ModifiedFlag::Set()
{
    const bool previous = modified_;
    // Stored before Notify, so that a listener asking IsSet already sees the new state.
    modified_ = true;
    if (!previous)
        Notify(true);
    return previous;
}

bool ModifiedFlag::Clear()
{
    const bool previous = modified_;
    modified_ = false;
    if (previous)
        Notify(false);
    return previous;
}

void ModifiedFlag::AddObserver(Closure<void, bool>* observer)
{
    observers_.push_front(observer);
}

void ModifiedFlag::RemoveObserver(Closure<void, bool>* observer)
{
    // Takes out every entry with this pointer; an unknown pointer changes nothing.
    observers_.remove(observer);
}

void ModifiedFlag::Notify(bool modified) const
{
    // A copy: a listener may go away while it is told.
    const std::list<Closure<void, bool>*> observers = observers_;
    for (Closure<void, bool>* observer : observers)
        observer->Call(modified);
}

} // namespace Halvorn::PWCore
