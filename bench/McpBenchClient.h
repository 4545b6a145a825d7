// The tool server of a benchmark run and its loopback client: the server
// started on a port of its own in a fresh temporary folder, and one
// connection that sends framed requests and reads their framed replies.
#pragma once

#include "BenchSettings.h"
#include "Scripting/McpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace McpBench {

class Connection {
public:
    explicit Connection(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~Connection() { close(socket_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // One request and its reply; empty when the reply did not come.
    std::string RoundTrip(const std::string& body)
    {
        const std::string frame = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        if (send(socket_, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size()))
            return std::string();
        std::string header;
        while (header.size() < 4 || header.compare(header.size() - 4, 4, "\r\n\r\n") != 0) {
            char byte = 0;
            if (recv(socket_, &byte, 1, 0) != 1)
                return std::string();
            header += byte;
        }
        std::string reply(std::stoul(header.substr(16)), '\0');
        std::size_t filled = 0;
        while (filled < reply.size()) {
            const ssize_t got = recv(socket_, reply.data() + filled, reply.size() - filled, 0);
            if (got <= 0)
                return std::string();
            filled += static_cast<std::size_t>(got);
        }
        return reply;
    }

private:
    int socket_;
};

// Whether a tools/call reply came and is no error.
inline bool Succeeded(const std::string& reply)
{
    return reply.find("\"isError\":false") != std::string::npos;
}

// The tool server on a port of its own, which it writes into the folder,
// running its calls in the session; port 0 when it did not start within ten
// seconds. Without a tool builder the server offers the program's own tools.
// Stop ends it (before the script engine goes).
struct Server {
    Server(const std::string& folderPrefix, std::weak_ptr<DesignerScriptSession> session,
           decltype(Scripting::MCP::McpServerOptions::buildTools) buildTools = {})
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (folderPrefix + "-XXXXXX")).string();
        folder = mkdtemp(pattern.data());
        Scripting::MCP::McpServerOptions options;
        options.port = 0;
        options.folder = folder.string() + "/";
        options.buildTools = std::move(buildTools);
        tool = std::make_unique<Scripting::MCP::ToolServer>(std::move(options), Bench::BenchSettings(),
                                                            std::move(session));
        for (int i = 0; i < 2000 && port == 0; ++i) {
            std::ifstream in(folder / "mcp_port");
            in >> port;
            if (port == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~Server()
    {
        Stop();
        std::filesystem::remove_all(folder);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    void Stop() { tool->Stop(); }

    std::filesystem::path folder;
    std::unique_ptr<Scripting::MCP::ToolServer> tool;
    std::uint16_t port = 0;
};

} // namespace McpBench
