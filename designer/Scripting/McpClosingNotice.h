// The last message the tool server sends on a connection that it ends by
// itself: a JSON-RPC notification saying that every request of the
// connection that has no reply was not run and never will be, so that a
// client may send those again on a new connection. The server sends it
// only while it handles nothing of the connection (after the last reply),
// and handles nothing of the connection after it.
#pragma once

#include <optional>
#include <string>

namespace Scripting::MCP {

inline constexpr const char* ClosingNoticeMethod = "notifications/platewright/closing";

enum class ClosingReason {
    Idle,     // no message came within the idle time
    Replaced, // the place went to another client
    Busy,     // every place was taken and too many clients waited
};

// The notice: {"jsonrpc":"2.0","method":ClosingNoticeMethod,"params":
// {"reason":"idle"|"replaced"|"busy","message":...}}.
std::string MakeClosingNotice(ClosingReason reason);

// The reason of a closing notice (a JSON object whose "method" is
// ClosingNoticeMethod, without "id", with a known "reason" in "params");
// nothing for any other text.
std::optional<ClosingReason> ClosingNoticeReason(const std::string& message);

} // namespace Scripting::MCP
