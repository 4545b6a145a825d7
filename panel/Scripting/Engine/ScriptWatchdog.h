// The thread that makes a running script call the operation callback: while
// it is on, it asks the engine for an interruption every 50 ms, so that the
// callback serves the user interface and honours a stop request even in a
// loop that calls nothing.
#pragma once

#include <js/TypeDecls.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Scripting {

inline constexpr std::chrono::milliseconds WatchdogInterval{50};

class ScriptWatchdog {
public:
    // The thread for the context, off.
    explicit ScriptWatchdog(JSContext* cx);
    // Ends the thread.
    ~ScriptWatchdog();
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

    // Starts asking for interruptions; the first comes one interval later.
    void Start();
    // Stops asking; a request already made may still arrive.
    void Stop();

private:
    void Watch();

    JSContext* cx_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool on_ = false;
    bool ending_ = false;
    std::thread thread_;
};

} // namespace Scripting
