// The script session of the test program's context, which its environment
// starts the engine in (WxTestApp.cpp). It has no host window: a test that
// sets one of its own puts the empty one back.
#pragma once

#include "Scripting/DesignerScriptSession.h"

#include <memory>

namespace Scripting {
class ScriptSession;
}

namespace ScriptTest {
Scripting::ScriptSession& Session();
// The same session as the design program's own, with its host window.
DesignerScriptSession& DesignSession();
// The same as the context shares it, for what holds it weakly (the tool
// server's calls).
std::shared_ptr<DesignerScriptSession> SharedSession();
} // namespace ScriptTest
