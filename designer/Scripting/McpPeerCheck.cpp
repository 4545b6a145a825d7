/*
 * Finds out which user owns the far end of a connected IPv4 socket by looking it up in the
 * kernel's socket tables. PeerIsOwnUser asks the socket for its two addresses, swaps them to get
 * the peer's view, and has FindSocketOwner search the text of each table for that pair. Addresses
 * are compared as raw 32-bit words in memory order and ports in host order, so the table parser
 * and EndOf must keep to the same form.
 */
#include "Scripting/McpPeerCheck.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Scripting::MCP {

namespace {

std::vector<std::string_view> Fields(std::string_view line)
{
    // The fields are views into the line, so they hold as long as the table's text does. Runs of
    // blanks count as one separator and give no empty fields.
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t begin = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > begin)
            fields.push_back(line.substr(begin, i - begin));
    }
    return fields;
}

bool Hex(std::string_view text, std::uint32_t& value)
{
    // Eight digits are the most that fit into 32 bits. The whole text must be digits: "1F90" gives
    // 8080, while "1F9G" stops early and is refused.
    if (text.empty() || text.size() > 8)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

// "0100007F:1F90" (tcp) or 32 hexadecimal digits of four words and a port
// (tcp6, an IPv4-mapped address only): the end it names.
bool ReadEnd(std::string_view text, SocketEnd& end)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view address = text.substr(0, colon);
    std::uint32_t port = 0;
    if (!Hex(text.substr(colon + 1), port) || port > 0xFFFF)
        return false;
    end.port = static_cast<std::uint16_t>(port);
    if (address.size() == 8)
        return Hex(address, end.address);
    if (address.size() != 32)
        return false;
    // The words as they lie in memory: ::ffff:a.b.c.d is 0, 0, 0xFFFF0000
    // on a little-endian machine (the bytes 00 00 FF FF), then the address.
    std::uint32_t words[4];
    for (int i = 0; i < 4; ++i)
        if (!Hex(address.substr(static_cast<std::size_t>(i) * 8, 8), words[i]))
            return false;
    const std::uint32_t mapped = htonl(0x0000FFFFu);
    if (words[0] != 0 || words[1] != 0 || words[2] != mapped)
        return false;
    end.address = words[3];
    return true;
}

bool SameEnd(const SocketEnd& a, const SocketEnd& b)
{
    return a.address == b.address && a.port == b.port;
}

std::string ReadWhole(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

SocketEnd EndOf(const sockaddr_in& address)
{
    SocketEnd end;
    end.address = address.sin_addr.s_addr;
    end.port = ntohs(address.sin_port);
    return end;
}

} // namespace

std::optional<uid_t> FindSocketOwner(std::string_view table, const SocketEnd& local, const SocketEnd& remote)
{
    std::size_t begin = 0;
    while (begin < table.size()) {
        std::size_t end = table.find('\n', begin);
        if (end == std::string_view::npos)
            end = table.size();
        const std::vector<std::string_view> fields = Fields(table.substr(begin, end - begin));
        begin = end + 1;
        // sl, local_address, rem_address, st, tx:rx, tr:when, retrnsmt, uid
        if (fields.size() < 8)
            continue;
        SocketEnd lineLocal;
        SocketEnd lineRemote;
        // This also skips the table's heading line, whose second field has no colon.
        if (!ReadEnd(fields[1], lineLocal) || !ReadEnd(fields[2], lineRemote))
            continue;
        if (!SameEnd(lineLocal, local) || !SameEnd(lineRemote, remote))
            continue;
        uid_t uid = 0;
        const std::string_view text = fields[7];
        const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
        if (error == std::errc() && last == text.data() + text.size())
            return uid;
    }
    return std::nullopt;
}

bool PeerIsOwnUser(int socket)
{
    sockaddr_in ours{};
    sockaddr_in theirs{};
    socklen_t size = sizeof ours;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&ours), &size) != 0 || ours.sin_family != AF_INET)
        return false;
    // getsockname has written the length of its own result into size, so it is set again before
    // the next call.
    size = sizeof theirs;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&theirs), &size) != 0 || theirs.sin_family != AF_INET)
        return false;
    // The peer's socket: its local end is our remote one and the other way.
    const SocketEnd peerLocal = EndOf(theirs);
    // Swapped on purpose: with the ends left as they are, the lookup would find this process's own
    // socket and name its own user.
    const SocketEnd peerRemote = EndOf(ours);
    // An IPv4 connection made through an IPv6 socket is listed in tcp6, hence the second table.
    // The first table with a match decides; one that cannot be read gives empty text and so no
    // match.
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        const std::optional<uid_t> owner = FindSocketOwner(ReadWhole(table), peerLocal, peerRemote);
        if (owner)
            return *owner == geteuid();
    }
    return false;
}

} // namespace Scripting::MCP
