/*
 * Guards the removal, because pop_back on an empty vector is undefined.
 */
#include "Scripting/Engine/ScriptNames.h"

namespace Scripting {

void ScriptNames::Pop()
{
    if (!names_.empty())
        names_.pop_back();
}

} // namespace Scripting
