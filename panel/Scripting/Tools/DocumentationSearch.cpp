/*
 * Answers one documentation search, from the argument text to the JSON reply. The handler takes
 * the installed database or has it installed, reads the arguments, passes the query to
 * QueryDocumentation and writes the hits with HitsJson. Failures come back as results with isError
 * set, and only a missing database also carries an error code and details. The code keeps no state
 * of its own; what calls share is the InstalledDocDatabase passed in.
 */
#include "Scripting/Tools/DocumentationSearch.h"

#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/Tools/DocDatabase.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

#include <wx/filename.h>

namespace Scripting::MCP {

namespace {

CallResult Failure(const std::string& text)
{
    CallResult result;
    result.isError = true;
    result.text = text;
    return result;
}

// The message is used twice: escaped inside the JSON text, because the backslashes or quotes a
// path may hold would break it, and unescaped in details.
CallResult NotFound(const std::string& path)
{
    const std::string message =
        "Documentation database not found at: " + path + ". Please run the documentation crawler to create plw_docs.db";
    CallResult result;
    result.isError = true;
    result.text = "{\"success\":false,\"errorCode\":\"DOC_DB_NOT_FOUND\",\"error\":\"" + EscapeJson(message) + "\"}";
    result.errorCode = "DOC_DB_NOT_FOUND";
    result.details = message;
    return result;
}

// Strings are written with their byte length, so a zero byte inside a text does not cut it short.
std::string HitsJson(const std::string& query, const std::vector<DocSearchResult>& hits)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    const auto text = [&writer](const std::string& value) {
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    writer.StartObject();
    writer.Key("query");
    text(query);
    writer.Key("result_count");
    writer.Int(static_cast<int>(hits.size()));
    writer.Key("results");
    writer.StartArray();
    for (const DocSearchResult& hit : hits) {
        writer.StartObject();
        writer.Key("title");
        text(hit.title);
        writer.Key("section");
        text(hit.section);
        writer.Key("content");
        text(hit.content);
        writer.Key("url");
        text(hit.url);
        writer.Key("language");
        text(hit.language);
        writer.Key("breadcrumb");
        text(hit.breadcrumb);
        writer.Key("relevance_score");
        writer.Double(hit.score);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace

std::string DocDatabasePath(const wxString& configurationFolder)
{
    // Only the part after the last separator is replaced: "C:\cfg\" gives "C:\cfg\plw_docs.db",
    // but "C:\cfg" would give "C:\plw_docs.db".
    wxFileName file(configurationFolder);
    file.SetFullName("plw_docs.db");
    return file.GetFullPath().utf8_string();
}

CallResult SearchDocumentation(InstalledDocDatabase& documentation, const wxString& configurationFolder,
                               const std::string& arguments)
{
    // Only a ready database is ever installed.
    std::shared_ptr<DocDatabase> database = documentation.Get();
    // The shared pointer held here keeps the connection open until the search returns, even when
    // Close runs on another thread meanwhile.
    if (!database) {
        const std::string path = DocDatabasePath(configurationFolder);
        database = documentation.Install(path);
        if (!database)
            return NotFound(path);
    }

    rapidjson::Document document;
    // The object test must come before the member lookups below, since FindMember may only be
    // called on an object.
    if (!ParseJsonText(arguments.c_str(), document) || !document.IsObject())
        return Failure("Invalid search arguments");
    const auto member = [&document](const char* name) -> const rapidjson::Value* {
        const auto found = document.FindMember(name);
        return found == document.MemberEnd() ? nullptr : &found->value;
    };
    const rapidjson::Value* queryValue = member("query");
    const std::string query = queryValue != nullptr && queryValue->IsString()
                                  ? std::string(queryValue->GetString(), queryValue->GetStringLength())
                                  : std::string();
    if (query.empty())
        return Failure("Search query is required");
    const rapidjson::Value* languageValue = member("language");
    // A language that is missing or not a text becomes empty, which searches all languages instead
    // of failing.
    const std::string language = languageValue != nullptr && languageValue->IsString()
                                     ? std::string(languageValue->GetString(), languageValue->GetStringLength())
                                     : std::string();
    int maxResults = 5;
    // An integer is clamped, so 0 becomes 1 and 50 becomes 10; a text or 2.5 leaves the 5.
    // QueryDocumentation caps the count again, so 8 still gives at most 5 hits.
    if (const rapidjson::Value* value = member("max_results"); value != nullptr && value->IsInt())
        maxResults = std::clamp(value->GetInt(), 1, 10);

    const std::vector<DocSearchResult> hits = QueryDocumentation(*database, query, language, maxResults);
    // Without hits too the reply is the object the tool's reply schema
    // describes, with no results.
    CallResult result;
    result.text = HitsJson(query, hits);
    return result;
}

} // namespace Scripting::MCP
