// The start of the design program as its tool server's stdio entry,
// "Platewright --mcp-stdio", which an AI assistant runs as its MCP server:
// it relays newline-delimited JSON-RPC between its standard streams and the
// running design program of the same user (starting it on the user's
// graphical session when none runs, or saying on standard error what the
// assistant's configuration lacks when no session is found),
// without the toolkit, and writes nothing else to its standard output.
#pragma once

// The option that makes the start the stdio entry.
inline constexpr const char* McpStdioOption = "--mcp-stdio";

// Whether the command line asks for the stdio entry: the option as its
// first argument.
bool IsMcpStdioStart(int argc, char** argv);

// Runs the stdio entry until its standard input ends; the exit status: 0,
// 1 when its standard output could not be written, 2 for arguments after
// the option (with a line on standard error).
int RunMcpStdioStart(int argc, char** argv);
