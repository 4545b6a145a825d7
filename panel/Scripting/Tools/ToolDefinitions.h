// The records of the tool catalogue: a script tool made from its texts,
// the reply schema every tool publishes, the whole list built at server
// start with its compiled schemas, and which tools need an open panel.
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"
#include "Scripting/Tools/ToolServerState.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Scripting::MCP {

// Tool name to the tool's input schema text, for every tool of the list;
// filled once by BuildToolDefs, only read afterwards.
using ToolInputSchemas = std::map<std::string, std::string>;

// A script tool: the texts copied, the reply schema MakeOutputSchema of the
// output schema (absent: none) with "success" required true, and the
// script-tool handler holding copies of builder, executor and name. Its
// handler builds the script for the argument text; a build error is
// answered as {"success":false,"errorCode":"BUILD_ERROR","error":"..."}
// (isError set, errorCode BUILD_ERROR, details the message), the code
// prefix of the message removed; otherwise it gives what the executor gives
// for the script, or without an executor "Generated script:\n" (a backslash
// and n) and the script. Exceptions of builder and executor pass on. The
// compiled schemas stay absent.
ToolDef MakeTool(const std::string& name, const std::string& title, const std::string& description,
                 const std::string& inputSchema, const ToolAnnotations& annotations, const ScriptExecutor& executor,
                 const ScriptBuilder& builder, const std::optional<std::string>& outputSchema);

// The code and the rest of a translation message that begins with one:
// when its first colon stands at position 1 to 39 and only upper-case
// letters A-Z and underscores precede it, the text before the colon and the
// text after it without one leading blank; else nothing.
std::optional<std::pair<std::string, std::string>> SplitCodePrefix(const std::string& message);

// A translation message without its code (SplitCodePrefix): the rest, or
// the whole message when it has no code.
std::string RemoveCodePrefix(const std::string& message);

// The published reply schema: empty for an absent or empty success schema;
// else {"type":"object","oneOf":[success branch, error reply schema]},
// the success branch with "success" required true when requireSuccess.
std::string MakeOutputSchema(const std::optional<std::string>& successSchema, bool requireSuccess);

// The catalogue of the 68 tools in the order of ToolCatalogueRows, each
// with its compiled schemas, and the shared map of their input schemas:
// get_usage_rules and get_tool_guide (GetUsageRules, GetToolGuide),
// batch_operations (HandleBatchOperations with the executor, a share of the
// map and the translation of one call, ToolCallToScript with the settings
// record and the state's numbers; its reply schema without the success
// requirement) and
// search_documentation (SearchDocumentation with the server's database and
// a copy of the configuration folder, the setting IniPath) with handlers of
// their own, every other tool a script tool made with MakeTool from its entry
// (FindElementToolEntry, FindPanelToolEntry). Throws
// Halvorn::RuntimeError "Invalid input schema JSON for tool: " or "Invalid
// output schema JSON for tool: " and the name for a schema text that is not
// JSON.
// The batch handler runs its items one by one through pieceExecutor when
// one is given (BatchContext); a script tool whose hints say it changes
// nothing (readOnlyHint) runs through readExecutor when one is given. The
// handlers hold shares of the server's state and a reference to the
// settings record of the server's program, which must outlive them.
std::vector<ToolDef> BuildToolDefs(const std::shared_ptr<ToolServerState>& state, const GlobalSettingsRecord& settings,
                                   const wxString& configurationFolder, const ScriptExecutor& executor,
                                   const ScriptBuilder& builder, const ScriptExecutor& pieceExecutor = ScriptExecutor(),
                                   const ScriptExecutor& readExecutor = ScriptExecutor());

// Steps of BuildToolDefs after the records are made: the map filled from
// the list (when given) and every non-empty schema compiled, in list order;
// throws as BuildToolDefs.
void CompileToolSchemas(std::vector<ToolDef>& tools, ToolInputSchemas* inputSchemas);

// Whether a call of the tool needs an open panel document: false for
// new_frontpanel, get_presets, get_material_colors,
// get_material_thicknesses, get_usage_rules, get_tool_guide,
// has_frontpanel and search_documentation; true for every other name.
bool ToolNeedsFrontpanel(const std::string& toolName);

} // namespace Scripting::MCP
