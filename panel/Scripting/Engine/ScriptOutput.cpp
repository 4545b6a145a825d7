/*
 * Ends print lines, and empties both error stores together so that neither outlives the other.
 */
#include "Scripting/Engine/ScriptOutput.h"

namespace Scripting {

void ScriptOutput::EndPrintLine()
{
    if (!print_.empty() && print_.Last() != '\n')
        print_ += '\n';
}

void ScriptOutput::ClearErrorOutput()
{
    errors_.clear();
    checked_.clear();
}

} // namespace Scripting
