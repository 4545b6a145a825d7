#include "App/McpStdioStart.h"

#include "Scripting/McpFraming.h"
#include "Scripting/McpSession.h"
#include "Scripting/McpStdioRelay.h"

#include "Other/InstallationFolders.h"

#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The running executable, which the entry starts when no design program
// runs; empty when the kernel does not say.
std::string OwnProgram()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

} // namespace

bool IsMcpStdioStart(int argc, char** argv)
{
    return argc >= 2 && std::strcmp(argv[1], McpStdioOption) == 0;
}

int RunMcpStdioStart(int argc, char** argv)
{
    if (argc > 2) {
        std::fprintf(stderr, "%s takes no further arguments.\n", McpStdioOption);
        return 2;
    }
    // A closed output is seen as a failed write, not as the end by SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    Scripting::MCP::McpStdioOptions options;
    options.folder = UserDataFolderOf("Platewright").utf8_string() + "/";
    options.program = OwnProgram();
    // The program goes onto the user's graphical session, which the
    // assistant's environment may not name; the assistant's log gets the
    // line that says what to add when there is none.
    // The line that names the display taken goes there too, so that a
    // program that opened on another screen than the person's can be
    // told why.
    options.programEnvironment = [] {
        std::string choice;
        std::optional<std::vector<std::string>> environment =
            Scripting::MCP::SessionEnvironment(Scripting::MCP::DefaultSessionSources(), &choice);
        std::fprintf(stderr, "%s\n", environment ? choice.c_str() : Scripting::MCP::NoSessionText);
        return environment;
    };
    Scripting::MCP::DescriptorChannel input(STDIN_FILENO);
    Scripting::MCP::DescriptorChannel output(STDOUT_FILENO);
    return Scripting::MCP::RunMcpStdio(input, output, options);
}
