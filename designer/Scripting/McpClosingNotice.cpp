/*
 * Writes the closing notice and recognises it again. Both directions use the same method name and
 * the same table of reason words, so a notice made here is read back as the reason it was made
 * from.
 */
#include "Scripting/McpClosingNotice.h"

#include "Scripting/ToolScripts/McpJson.h"

#include <array>
#include <string_view>

namespace Scripting::MCP {

namespace {

// Indexed by the value of ClosingReason, so the order must match the enumerators: Busy is 2 and
// gives "busy". A new reason needs its word at the same position.
constexpr std::array<std::string_view, 3> ReasonWords{"idle", "replaced", "busy"};

} // namespace

std::string MakeClosingNotice(ClosingReason reason)
{
    // The JSON is joined without escaping, so the method name and the words must not contain
    // quotes or backslashes.
    return std::string("{\"jsonrpc\":\"2.0\",\"method\":\"") + ClosingNoticeMethod + "\",\"params\":{\"reason\":\"" +
           std::string(ReasonWords[static_cast<std::size_t>(reason)]) +
           "\",\"message\":\"Platewright closed this connection; the requests on it without a reply were not "
           "run.\"}}";
}

std::optional<ClosingReason> ClosingNoticeReason(const std::string& message)
{
    rapidjson::Document notice;
    // An "id" would make the message a request or a reply instead of a notification.
    if (!ParseJsonText(message.c_str(), notice) || !notice.IsObject() || notice.HasMember("id"))
        return std::nullopt;
    const auto method = notice.FindMember("method");
    if (method == notice.MemberEnd() || !method->value.IsString() || method->value != ClosingNoticeMethod)
        return std::nullopt;
    const auto params = notice.FindMember("params");
    if (params == notice.MemberEnd() || !params->value.IsObject())
        return std::nullopt;
    const auto reason = params->value.FindMember("reason");
    if (reason == params->value.MemberEnd() || !reason->value.IsString())
        return std::nullopt;
    const std::string_view word(reason->value.GetString(), reason->value.GetStringLength());
    for (std::size_t i = 0; i < ReasonWords.size(); ++i)
        if (word == ReasonWords[i])
            return static_cast<ClosingReason>(i);
    return std::nullopt;
}

} // namespace Scripting::MCP
