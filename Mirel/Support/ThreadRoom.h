// The storage of a vector kept per thread from one user to the next, so
// that objects made and dropped in a row on a thread, each holding such a
// vector, do not each take storage of their own.
#pragma once

#include <vector>

namespace Halvorn {

template <class T>
class ThreadRoom {
public:
    // When v has no storage of its own, it takes what the thread keeps,
    // emptied; otherwise v stays as it is.
    static void Take(std::vector<T>& v)
    {
        if (v.capacity() != 0)
            return;
        v.swap(Held().items);
        v.clear();
    }
    // The thread keeps v's storage when it is larger than what it keeps
    // (v then holds the smaller one); nothing once the thread's room has
    // gone at the thread's end, or before it was first taken from.
    static void Leave(std::vector<T>& v)
    {
        if (kept_ && v.capacity() > Held().items.capacity())
            Held().items.swap(v);
    }

private:
    struct Room {
        std::vector<T> items;
        Room() { kept_ = true; }
        Room(const Room&) = delete;
        Room& operator=(const Room&) = delete;
        ~Room() { kept_ = false; }
    };
    static Room& Held()
    {
        static thread_local Room room;
        return room;
    }
    // A flag without destructor: it can still be read after the room has
    // gone at the thread's end.
    static inline thread_local bool kept_ = false;
};

} // namespace Halvorn
