/*
 * Guards one process-wide state and a count of live contexts with a mutex, which the four public
 * functions take before touching either. The state moves only forward, from NotStarted towards
 * Ended.
 */
#include "Scripting/Engine/EngineLibrary.h"

#include <js/Initialization.h>

#include <mutex>

namespace Scripting {

namespace {

enum class LibraryState {
    NotStarted,
    Running,
    Ended
};

struct Library {
    std::mutex lock;
    LibraryState state = LibraryState::NotStarted;
    int contexts = 0;
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

} // namespace

bool StartEngineLibrary()
{
    Library& library = TheLibrary();
    const std::lock_guard guard(library.lock);
    // A failed JS_Init goes straight to Ended, so it is never tried a second time.
    if (library.state == LibraryState::NotStarted)
        library.state = JS_Init() ? LibraryState::Running : LibraryState::Ended;
    return library.state == LibraryState::Running;
}

void ContextMade()
{
    Library& library = TheLibrary();
    const std::lock_guard guard(library.lock);
    ++library.contexts;
}

void ContextDestroyed()
{
    Library& library = TheLibrary();
    const std::lock_guard guard(library.lock);
    if (library.contexts > 0)
        --library.contexts;
}

void EndEngineLibrary()
{
    Library& library = TheLibrary();
    const std::lock_guard guard(library.lock);
    if (library.contexts > 0)
        return;
    if (library.state == LibraryState::Running)
        JS_ShutDown();
    // A library that was not started stays NotStarted, so a later StartEngineLibrary can still
    // start it.
    if (library.state != LibraryState::NotStarted)
        library.state = LibraryState::Ended;
}

} // namespace Scripting
