#include "Scripting/ScriptHooks.h"

namespace Scripting {

ScriptHooks Hooks;

} // namespace Scripting
