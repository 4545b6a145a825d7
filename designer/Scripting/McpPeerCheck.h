// Whose is the other end of a loopback connection: the kernel's socket
// tables ("/proc/net/tcp", "/proc/net/tcp6") name the owner of every TCP
// socket, and on loopback both ends of a connection stand in them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace Scripting::MCP {

// One end of an IPv4 connection: the address as it lies in memory
// (network byte order) and the port in host order.
struct SocketEnd {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
};

// The owner (uid column) of the socket whose local end is local and whose
// remote end is remote in a socket table's text (the format of
// "/proc/net/tcp", or of "/proc/net/tcp6" where IPv4 ends stand as
// ::ffff:a.b.c.d); nothing when no line matches.
std::optional<uid_t> FindSocketOwner(std::string_view table, const SocketEnd& local, const SocketEnd& remote);

// Whether the peer of the connected socket is a socket of this process's
// effective user; false when that cannot be found out.
bool PeerIsOwnUser(int socket);

} // namespace Scripting::MCP
