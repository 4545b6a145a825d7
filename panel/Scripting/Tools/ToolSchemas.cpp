#include "Scripting/Tools/ToolSchemas.h"

#include "Scripting/ToolScripts/McpJson.h"

namespace Scripting::MCP {

namespace {

// The schema with the document it was compiled from, which it may refer to.
struct CompiledSchema {
    explicit CompiledSchema(rapidjson::Document&& parsed) : source(std::move(parsed)), schema(source) {}
    rapidjson::Document source;
    rapidjson::SchemaDocument schema;
};

// The pointer in its URI-fragment form, as RapidJSON writes it: "#", then
// "/" and each token with "~" as "~0" and "/" as "~1", every byte outside
// the unreserved characters as %XX. Written here because RapidJSON's own
// writer reads past a token that is no valid UTF-8.
std::string UriFragment(const rapidjson::Pointer& pointer)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string fragment = "#";
    const auto append = [&fragment](unsigned char byte) {
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            fragment += static_cast<char>(byte);
        } else {
            fragment += '%';
            fragment += digits[byte >> 4];
            fragment += digits[byte & 0x0F];
        }
    };
    for (std::size_t i = 0; i < pointer.GetTokenCount(); ++i) {
        const rapidjson::Pointer::Token& token = pointer.GetTokens()[i];
        fragment += '/';
        for (rapidjson::SizeType j = 0; j < token.length; ++j) {
            const auto byte = static_cast<unsigned char>(token.name[j]);
            if (byte == '~') {
                fragment += "~0";
            } else if (byte == '/') {
                fragment += "~1";
            } else {
                append(byte);
            }
        }
    }
    return fragment;
}

} // namespace

std::shared_ptr<const rapidjson::SchemaDocument> CompileSchema(const std::string& text)
{
    rapidjson::Document parsed;
    if (!ParseJsonText(text.c_str(), parsed))
        return nullptr;
    auto compiled = std::make_shared<CompiledSchema>(std::move(parsed));
    return std::shared_ptr<const rapidjson::SchemaDocument>(compiled, &compiled->schema);
}

std::optional<std::string> FindSchemaViolation(const rapidjson::SchemaDocument& schema, const rapidjson::Value& value)
{
    rapidjson::SchemaValidator validator(schema);
    if (value.Accept(validator))
        return std::nullopt;
    return "schema path: " + UriFragment(validator.GetInvalidSchemaPointer()) +
           "; keyword: " + validator.GetInvalidSchemaKeyword() +
           "; document path: " + UriFragment(validator.GetInvalidDocumentPointer());
}

} // namespace Scripting::MCP
