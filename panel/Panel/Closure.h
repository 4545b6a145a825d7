// A callable interface of one operation, for listeners that the caller owns
// and registers with a model (the panel's change listeners take the new
// modified state).
#pragma once

namespace Halvorn::PWCore {

template <typename Result, typename... Args>
class Closure {
public:
    virtual ~Closure() = default;
    // Called by the model; what it does is the listener's own business.
    virtual Result Call(Args... args) = 0;
};

} // namespace Halvorn::PWCore
