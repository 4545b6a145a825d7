/*
 * Runs one thread that sleeps until switched on and then asks for an interruption after each full
 * interval. Both flags change under the mutex and are announced through one condition variable, so
 * a switch ends a wait at once.
 */
#include "Scripting/Engine/ScriptWatchdog.h"

#include <js/Interrupt.h>

namespace Scripting {

// thread_ is declared last, so the mutex, the condition and the flags exist before Watch uses
// them.
ScriptWatchdog::ScriptWatchdog(JSContext* cx) : cx_(cx), thread_([this] { Watch(); })
{
}

ScriptWatchdog::~ScriptWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ScriptWatchdog::Start()
{
    {
        const std::lock_guard lock(mutex_);
        on_ = true;
    }
    changed_.notify_all();
}

void ScriptWatchdog::Stop()
{
    {
        const std::lock_guard lock(mutex_);
        on_ = false;
    }
    changed_.notify_all();
}

void ScriptWatchdog::Watch()
{
    std::unique_lock lock(mutex_);
    while (!ending_) {
        changed_.wait(lock, [this] { return on_ || ending_; });
        while (on_ && !ending_) {
            // Woken early by Stop or the end; otherwise one interval passed.
            if (changed_.wait_for(lock, WatchdogInterval, [this] { return !on_ || ending_; }))
                break;
            JS_RequestInterruptCallback(cx_);
        }
    }
}

} // namespace Scripting
