// The script session of the test program's context, which its environment
// starts the engine in, and the scripts' host that hands it out
// (WxTestApp.cpp).
#pragma once

#include "Scripting/ScriptHost.h"

namespace Scripting {
class ScriptSession;
}

namespace ScriptTest {
Scripting::ScriptSession& Session();
// The scripts' host of a program without a main window: the session alone,
// as the test application's environment installs it; a test that installs a
// host of its own starts from it and puts it back.
ScriptHostWindow SessionOnlyHost();
} // namespace ScriptTest
