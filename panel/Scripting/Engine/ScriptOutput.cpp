#include "Scripting/Engine/ScriptOutput.h"

namespace Scripting {

std::int32_t ErrorLine = 0;

namespace {

wxString printBuffer;
wxString errorBuffer;
std::vector<wxString> checkedMessages;

} // namespace

void AppendPrintOutput(const wxString& text)
{
    printBuffer += text;
}

void EndPrintLine()
{
    if (!printBuffer.empty() && printBuffer.Last() != '\n')
        printBuffer += '\n';
}

wxString GetPrintOutput()
{
    return printBuffer;
}

void ClearPrintOutput()
{
    printBuffer.clear();
}

void AppendErrorOutput(const wxString& text)
{
    errorBuffer += text;
}

wxString GetErrorOutput()
{
    return errorBuffer;
}

void ClearErrorOutput()
{
    errorBuffer.clear();
    checkedMessages.clear();
}

void AppendCheckedMessage(const wxString& text)
{
    checkedMessages.push_back(text);
}

std::vector<wxString> GetCheckedMessages()
{
    return checkedMessages;
}

} // namespace Scripting
