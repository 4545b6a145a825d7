// The tool server for AI assistants: a JSON-RPC server on a local TCP port,
// started once per process by the main window. The server itself comes with
// the tool bridge; so far starting it only marks it started.
#pragma once

namespace Scripting::MCP {

// The first call in the process starts the server; every later call does
// nothing.
void StartMcpServerInThread();

// Ends the server when it runs; called at the program's exit before the
// script engine goes.
void StopMcpServer();

// Whether StartMcpServerInThread has been called in this process.
bool IsMcpServerStarted();

} // namespace Scripting::MCP
