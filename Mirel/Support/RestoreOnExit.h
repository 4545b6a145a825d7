// A value put back when a scope ends, however it ends: by a return or by
// an exception.
#pragma once

namespace Halvorn {

template <typename T>
class RestoreOnExit {
public:
    // Remembers target's value now.
    explicit RestoreOnExit(T& target) : target_(target), saved_(target) {}
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;
    // Writes the remembered value back.
    ~RestoreOnExit() { target_ = saved_; }
    // The value remembered.
    const T& Saved() const { return saved_; }

private:
    T& target_;
    T saved_;
};

} // namespace Halvorn
