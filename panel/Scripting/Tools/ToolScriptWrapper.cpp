/*
 * Makes the complete script of one tool call: the translated body inside a try block, with a catch
 * block that prints errors as JSON replies. A failed translation gives an empty script, so callers
 * must look at error first.
 */
#include "Scripting/Tools/ToolScriptWrapper.h"

#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/Tools/ToolDefinitions.h"

namespace Scripting::MCP {

std::string WrapToolScript(const ScriptBuilder& translate, const std::string& toolName, const std::string& arguments,
                           std::string& error)
{
    const std::string body = translate(toolName, arguments, error);
    if (!error.empty())
        return std::string();
    // The translation accepts only the catalogue's fixed names, for which
    // escaping changes nothing.
    const std::string name = EscapeJson(toolName);
    // The panel check goes inside the try, so what it throws reaches the same catch block as
    // errors of the body.
    std::string script = "try {\n";
    if (ToolNeedsFrontpanel(toolName))
        script +=
            "if (!HasFrontpanel()) { " + ThrowStructuredError("NO_FRONTPANEL", "\"No frontpanel open\"", "") + "}\n";
    // The line feed keeps a line comment at the end of the body from swallowing the closing brace.
    script += body + "\n";
    // Structured errors are copied member by member over success:false. For others the message
    // decides: one containing "No such property" becomes UNSUPPORTED_OPERATION, the rest
    // TOOL_EXEC_FAILED.
    script += "} catch (err) {\n"
              "  if (err && err.structured) {\n"
              "    var _resp = {success:false};\n"
              "    for (var _k in err.structured) { _resp[_k] = err.structured[_k]; }\n"
              "    Print(JSON.stringify(_resp));\n"
              "  } else {\n"
              "    var errDetail = err && err.message ? err.message : String(err);\n"
              "    if (/No such (property|method)/i.test(errDetail)) {\n"
              "      Print(JSON.stringify({success:false, errorCode:\"UNSUPPORTED_OPERATION\", error:\"" +
              name +
              " is not supported for this element type\", details:errDetail, hint:\"Try rescale_element (scale by "
              "factor), or the type-specific update_<type> tool.\"}));\n"
              "    } else {\n"
              "      Print(JSON.stringify({success:false, errorCode:\"TOOL_EXEC_FAILED\", error:\"" +
              name +
              " failed: \" + errDetail, details:errDetail}));\n"
              "    }\n"
              "  }\n"
              "}\n";
    return script;
}

} // namespace Scripting::MCP
