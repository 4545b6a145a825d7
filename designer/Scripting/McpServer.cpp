#include "Scripting/McpServer.h"

#include <atomic>

namespace Scripting::MCP {

namespace {

std::atomic<bool> started{false};

} // namespace

void StartMcpServerInThread()
{
    bool expected = false;
    started.compare_exchange_strong(expected, true);
}

void StopMcpServer()
{
}

bool IsMcpServerStarted()
{
    return started.load();
}

} // namespace Scripting::MCP
