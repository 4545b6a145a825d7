// The exception of the scripting layer: a script that cannot be compiled,
// a refused change that a script asked for, an engine that cannot start.
// Natives turn it into a script exception (ThrowIntoScript); the runners
// show its text.
#pragma once

#include "Support/Goof.h"

namespace Scripting {

class ScriptError : public Halvorn::Error {
public:
    using Halvorn::Error::Error;
};

} // namespace Scripting
