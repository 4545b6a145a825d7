#include "Scripting/Engine/ScriptNames.h"

#include <vector>

namespace Scripting {

namespace {

std::vector<wxString> names;

} // namespace

void PushScriptName(const wxString& name)
{
    names.push_back(name);
}

void PopScriptName()
{
    if (!names.empty())
        names.pop_back();
}

wxString CurrentScriptName()
{
    return names.empty() ? wxString() : names.back();
}

} // namespace Scripting
