// The JSON Schemas of the tools: compiled once at server start and checked
// against tool arguments, as RapidJSON's validator does it (draft 4 only: a
// numeric "exclusiveMinimum" is no constraint, "default" is never filled
// in; no remote references; the first violation ends the check).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <rapidjson/schema.h>

namespace Scripting::MCP {

// The schema text compiled; null when the text is not valid JSON.
std::shared_ptr<const rapidjson::SchemaDocument> CompileSchema(const std::string& text);

// Nothing when the value matches the schema; else the first violation as
// "schema path: #/...; keyword: ...; document path: #/...", both paths JSON
// Pointers in their URI-fragment form.
std::optional<std::string> FindSchemaViolation(const rapidjson::SchemaDocument& schema, const rapidjson::Value& value);

} // namespace Scripting::MCP
