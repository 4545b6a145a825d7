#include "Scripting/McpEndSignals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <iterator>

namespace Scripting::MCP {

namespace {

// The files as the handler removes them: paths in fixed storage, written
// before the handler is installed, read in the handler only (unlink is safe
// in a signal handler).
constexpr std::size_t MaxPathBytes = 4096;
char endFiles[2][MaxPathBytes] = {};
std::atomic<bool> handlerInstalled{false};

constexpr int EndSignals[] = {SIGTERM, SIGINT, SIGHUP};

void RemoveFilesAndEnd(int signal)
{
    for (const char* file : endFiles)
        if (file[0] != '\0')
            unlink(file);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void RemoveFilesAtEndSignals(const std::vector<std::string>& files)
{
    for (std::size_t i = 0; i < std::size(endFiles); ++i) {
        endFiles[i][0] = '\0';
        if (i < files.size() && files[i].size() < MaxPathBytes)
            std::memcpy(endFiles[i], files[i].c_str(), files[i].size() + 1);
    }
    if (handlerInstalled.exchange(true))
        return;
    struct sigaction action {};
    action.sa_handler = RemoveFilesAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndSignals) {
        // Only where nothing else handles it: a signal ignored (SIGHUP under
        // nohup) stays ignored.
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL)
            sigaction(signal, &action, nullptr);
    }
}

void ForgetFilesAtEndSignals(const std::vector<std::string>& files)
{
    for (char* file : endFiles)
        if (std::find(files.begin(), files.end(), file) != files.end())
            file[0] = '\0';
}

} // namespace Scripting::MCP
