// The tool search_documentation: the local documentation database
// "plw_docs.db" of the INI folder searched on the connection thread,
// without a script, with the database its tool server installs.
#pragma once

#include "Scripting/Tools/DocDatabase.h"
#include "Scripting/Tools/ToolCallRecords.h"

#include <string>

#include <wx/string.h>

namespace Scripting::MCP {

// The database file: "plw_docs.db" in place of the file-name part of the
// configuration folder (the setting IniPath, a folder ending in a
// separator), as UTF-8.
std::string DocDatabasePath(const wxString& configurationFolder);

// The handler. The database is looked for first: when the server has none
// installed and the file of the configuration folder (DocDatabasePath)
// cannot be installed in it, the DOC_DB_NOT_FOUND reply (isError
// set) whatever the arguments; then "Invalid search arguments" for no
// JSON object and "Search query is required" for a missing, non-text or
// empty query (isError set); otherwise the compact JSON {query,
// result_count, results}, without hits {"query":…,"result_count":0,
// "results":[]}.
CallResult SearchDocumentation(InstalledDocDatabase& documentation, const wxString& configurationFolder,
                               const std::string& arguments);

} // namespace Scripting::MCP
