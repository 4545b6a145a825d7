/*
 * Compiles JSON schema texts and checks values against them, describing a violation by its schema
 * path, keyword and document path.
 */
#include "Scripting/ToolSchemas.h"

#include "Scripting/McpJson.h"

#include <rapidjson/stringbuffer.h>

namespace Scripting::MCP {

namespace {

// The schema with the document it was compiled from, which it may refer to.
struct CompiledSchema {
    // The members are initialised in the order they are declared, so source must stay before
    // schema, which is compiled from it.
    explicit CompiledSchema(rapidjson::Document&& parsed) : source(std::move(parsed)), schema(source) {}
    rapidjson::Document source;
    rapidjson::SchemaDocument schema;
};

std::string UriFragment(const rapidjson::Pointer& pointer)
{
    rapidjson::StringBuffer buffer;
    pointer.StringifyUriFragment(buffer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace

std::shared_ptr<const rapidjson::SchemaDocument> CompileSchema(const std::string& text)
{
    rapidjson::Document parsed;
    if (!ParseJsonText(text.c_str(), parsed))
        return nullptr;
    auto compiled = std::make_shared<CompiledSchema>(std::move(parsed));
    // The returned pointer shows only the schema but shares ownership of the whole CompiledSchema,
    // so the source document lives as long as any copy of the pointer.
    return std::shared_ptr<const rapidjson::SchemaDocument>(compiled, &compiled->schema);
}

std::optional<std::string> FindSchemaViolation(const rapidjson::SchemaDocument& schema, const rapidjson::Value& value)
{
    // The validator keeps the state of one check, so each call makes its own.
    rapidjson::SchemaValidator validator(schema);
    if (value.Accept(validator))
        return std::nullopt;
    return "schema path: " + UriFragment(validator.GetInvalidSchemaPointer()) +
           "; keyword: " + validator.GetInvalidSchemaKeyword() +
           "; document path: " + UriFragment(validator.GetInvalidDocumentPointer());
}

} // namespace Scripting::MCP
