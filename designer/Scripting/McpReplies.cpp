/*
 * Builds the JSON text of the server's replies by joining strings, without a document tree. Most
 * builders start with Head, which leaves the outer object open, and then add an "error" or
 * "result" member and the closing braces. Ids, the tools array and structured content go in as
 * ready JSON, while plain text passes through EscapeJson first; mixing up the two kinds would
 * break the reply.
 */
#include "Scripting/McpReplies.h"

#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/McpJson.h"

#include <array>

namespace Scripting::MCP {

namespace {

std::string Head(const std::string& id)
{
    // The id is JSON text already, so a string id must bring its quotes: 7 gives "id":7 and "a" in
    // quotes stays quoted. An empty id becomes null. The object is left open for the caller to
    // close.
    return "{\"jsonrpc\":\"2.0\",\"id\":" + (id.empty() ? std::string("null") : id);
}

const char* Bool(bool value)
{
    return value ? "true" : "false";
}

std::string PublishedSchema(const std::string& text)
{
    // An empty schema is published as an empty object, since the member needs a value. Text that
    // parses is written again in compact ASCII; other text goes out as it stands, without its
    // outer blanks.
    if (text.empty())
        return "{}";
    rapidjson::Document schema;
    if (ParseJsonText(text.c_str(), schema))
        return WriteAsciiJson(schema);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string("{}") : text.substr(first, last - first + 1);
}

} // namespace

const std::string& InitializeInstructions()
{
    static const std::array<const char*, 31> lines{
        "Platewright Panel Editor \\u2014 CNC front-panel design (drillholes, cutouts, engravings, prints, "
        "hardware). One panel is open at a time; tools mutate it.",
        "",
        "=== CRITICAL RULES (MANDATORY) ===",
        "",
        "1. QUERY FUNCTIONS (CALL FIRST):",
        "   - get_state() before any operation",
        "   - get_presets({category}) before using presets. Categories:",
        "       infill_colors | materials | threading | countersink | press_nut_types | fonts",
        "   - get_material_colors({materialNr}) for material-color drilldown",
        "   - get_material_thicknesses({materialNr}) for thickness drilldown",
        "   - get_usage_rules() for the full rule list",
        "",
        "2. FORBIDDEN:",
        "   - Do NOT assume color meanings (e.g. 6038 may not be green)",
        "   - Do NOT assume preset existence \\u2014 query first",
        "   - Do NOT invent element names or IDs \\u2014 use the names returned by add_*/get_state.",
        "     The 'element' parameter accepts a name OR an ID string.",
        "",
        "3. WORKFLOW:",
        "   Step 1: get_state()",
        "   Step 2: get_presets({...}) for any preset you'll use",
        "   Step 3: cross-check, ask user if uncertain",
        "   Step 4: prefer batch_operations() over many single calls",
        "",
        "4. CONVENTIONS:",
        "   - Origin bottom-left. x,y = element center for most types",
        "     (exceptions: add_text = alignment-dependent anchor; add_line = (x1,y1)).",
        "   - Add/Modify tools return {created/updated, boundingBox} \\u2014 use that",
        "     instead of an extra get_state().",
        "   - DXF/HPGL: refPoint controls anchor (4 = center). dxf_contour 'scale'",
        "     is an internal CNC unit (typical 10\\u2013100), NOT a multiplier.",
    };
    // Joined on the first call and kept; the initialization of a static local runs once even when
    // several threads arrive together. The separator is a backslash and an n, not a real line
    // feed, which JSON forbids inside a string.
    static const std::string joined = [] {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                text += "\\n";
            text += lines[i];
        }
        return text;
    }();
    return joined;
}

std::string MakeErrorResponse(const std::string& id, std::int32_t code, const std::string& message)
{
    // For id 7 and code -32600 the text is
    // {"jsonrpc":"2.0","id":7,"error":{"code":-32600,"message":"..."}}; the last two braces close
    // the error and the object that Head opened.
    return Head(id) + ",\"error\":{\"code\":" + std::to_string(code) + ",\"message\":\"" + EscapeJson(message) + "\"}}";
}

std::string MakeInitializeResult(const std::string& id)
{
    // The version, name and description constants go in unescaped, so they must hold no character
    // that JSON needs escaped.
    return Head(id) +
           ",\"result\":{\"capabilities\":{\"tools\":{\"listChanged\":false},\"resources\":{\"subscribe\":false,"
           "\"listChanged\":false}},\"protocolVersion\":\"" +
           ProtocolVersion + "\",\"serverInfo\":{\"name\":\"" + ServerName + "\",\"version\":\"" + ServerVersion +
           "\",\"description\":\"" + ServerDescription + "\"},\"instructions\":\"" + InitializeInstructions() + "\"}}";
}

std::string MakeToolsArray(const std::vector<ToolDef>& tools)
{
    std::string array = "[";
    bool first = true;
    for (const ToolDef& tool : tools) {
        if (!first)
            array += ',';
        first = false;
        array += "{\"name\":\"" + EscapeJson(tool.name) + "\"";
        // Title and output schema are left out when empty, whereas description and input schema
        // are written for each tool.
        if (!tool.title.empty())
            array += ",\"title\":\"" + EscapeJson(tool.title) + "\"";
        array += ",\"description\":\"" + EscapeJson(tool.description) + "\"";
        array += ",\"inputSchema\":" + PublishedSchema(tool.inputSchema);
        if (!tool.outputSchema.empty())
            array += ",\"outputSchema\":" + PublishedSchema(tool.outputSchema);
        const ToolAnnotations& hints = tool.annotations;
        // The explicit std::string is needed because two character pointers cannot be added. The
        // closing braces end the annotations and then the tool.
        array += std::string(",\"annotations\":{\"readOnlyHint\":") + Bool(hints.readOnlyHint) +
                 ",\"destructiveHint\":" + Bool(hints.destructiveHint) +
                 ",\"idempotentHint\":" + Bool(hints.idempotentHint) +
                 ",\"openWorldHint\":" + Bool(hints.openWorldHint) + "}}";
    }
    return array + "]";
}

std::string MakeToolsListResult(const std::string& id, const std::string& toolsArray)
{
    return Head(id) + ",\"result\":{\"tools\":" + toolsArray + "}}";
}

std::string MakeEmptyResult(const std::string& id)
{
    return Head(id) + ",\"result\":{}}";
}

std::string MakeToolCallResult(const std::string& id, const std::string& text, const std::string& structured,
                               bool isError)
{
    // The text is sent as a JSON string, so JSON inside it arrives escaped, while structured is
    // inserted raw and must be one complete JSON value. When it is empty the member is left out.
    std::string reply =
        Head(id) + ",\"result\":{\"content\":[{\"type\":\"text\",\"text\":\"" + EscapeJson(text) + "\"}]";
    if (!structured.empty())
        reply += ",\"structuredContent\":" + structured;
    return reply + ",\"isError\":" + Bool(isError) + "}}";
}

std::string MakeErrorData(const std::string& errorCode, const std::string& error, const std::string& details)
{
    // A bare object without Head, so it is no reply by itself. All three texts are written even
    // when empty, which keeps the set of members the same.
    return "{\"success\":false,\"errorCode\":\"" + EscapeJson(errorCode) + "\",\"error\":\"" + EscapeJson(error) +
           "\",\"details\":\"" + EscapeJson(details) + "\"}";
}

std::string MakeResourcesListResult(const std::string& id, bool hasStateProvider)
{
    std::string reply = Head(id) + ",\"result\":{\"resources\":[";
    // Without a state provider the list is an empty array, not an error. The uri must stay the
    // same as the one in MakeStateReadResult.
    if (hasStateProvider)
        reply += "{\"uri\":\"plw://state\",\"name\":\"Frontpanel State\",\"description\":\"Current PLW document "
                 "state as JSON\"}";
    return reply + "]}}";
}

std::string MakeStateReadResult(const std::string& id, const std::string& state)
{
    // The state travels as an escaped string in "text", not as a nested object, so a client parses
    // it a second time.
    return Head(id) +
           ",\"result\":{\"contents\":[{\"uri\":\"plw://state\",\"mimeType\":\"application/json\",\"text\":\"" +
           EscapeJson(state) + "\"}]}}";
}

} // namespace Scripting::MCP
