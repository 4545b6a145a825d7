/*
 * Reads optional members out of a JSON arguments value and checks their type and range. The
 * readers go through ArgMember, so arguments that are not an object behave like an absent member.
 * PublishedRefPoint and CheckToolFile write the error text only when they refuse a value.
 */
#include "Scripting/ElementToolArgs.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Scripting::MCP {

const rapidjson::Value* ArgMember(const rapidjson::Value& arguments, const char* name)
{
    // FindMember may only be called on a JSON object.
    if (!arguments.IsObject())
        return nullptr;
    const auto member = arguments.FindMember(name);
    return member == arguments.MemberEnd() ? nullptr : &member->value;
}

std::optional<double> NumberMember(const rapidjson::Value& arguments, const char* name)
{
    const rapidjson::Value* value = ArgMember(arguments, name);
    if (value == nullptr || !value->IsNumber())
        return std::nullopt;
    return value->GetDouble();
}

bool IsTrueMember(const rapidjson::Value& arguments, const char* name)
{
    const rapidjson::Value* value = ArgMember(arguments, name);
    return value != nullptr && value->IsTrue();
}

std::string HundredfoldText(double value)
{
    char buffer[64];
    // %g keeps six significant digits: 0.125 gives 12.5, but 12345.678 gives 1.23457e+06. The
    // decimal mark follows the C locale, hence the comma replaced below.
    std::snprintf(buffer, sizeof buffer, "%g", value * 100.0);
    std::string text(buffer);
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

std::optional<std::int32_t> PublishedRefPoint(const rapidjson::Value& arguments, const std::string& errorSuffix,
                                              std::string& error)
{
    const rapidjson::Value* value = ArgMember(arguments, "refPoint");
    // A member of another type, such as 2.5 or a string, counts as absent and gives 4; only an
    // integer outside the range, such as 5, is refused.
    if (value == nullptr || !value->IsInt())
        return 4;
    const std::int32_t code = value->GetInt();
    if (code < 0 || code > 4) {
        error = "refPoint must be between 0 and 4" + errorSuffix;
        return std::nullopt;
    }
    return code;
}

bool CheckToolFile(const rapidjson::Value& arguments, const char* name, std::string& error)
{
    namespace fs = std::filesystem;
    const rapidjson::Value* value = ArgMember(arguments, name);
    bool fits = false;
    if (value != nullptr && value->IsString() && value->GetStringLength() > 0) {
        std::error_code failure;
        const fs::path path(std::string(value->GetString()));
        // The error_code overloads report failure without throwing. A missing path is not a
        // regular file, so its size is not asked for.
        if (fs::is_regular_file(fs::status(path, failure))) {
            const std::uintmax_t size = fs::file_size(path, failure);
            fits = !failure && size <= MaxToolFileBytes;
        }
    }
    if (!fits)
        error = std::string("INVALID_PARAMETER:") + name + " must name a regular file of at most 256 MiB";
    return fits;
}

} // namespace Scripting::MCP
