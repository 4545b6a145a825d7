#include "App/UsageStart.h"

#include "App/StartOptions.h"
#include "App/StartSettings.h"

#include "Other/GlobalSettings.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/config.h>
#include <wx/init.h>
#include <wx/intl.h>

namespace {

// The arguments after the program's name.
std::vector<wxString> ArgumentsOf(int argc, char** argv)
{
    std::vector<wxString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(wxString(argv[i]));
    return arguments;
}

} // namespace

bool IsUsageStart(int argc, char** argv)
{
    return IsHelpRequested(ArgumentsOf(argc, argv));
}

int RunUsageStart(int argc, char** argv)
{
    // The toolkit's base alone, under a console application of its own: no
    // window system is asked for.
    wxApp::SetInstance(new wxAppConsole);
    const wxInitializer toolkit(argc, argv);
    // The run's own settings record: no window or document is made.
    GlobalSettingsRecord settings;
    const StartStores stores = LoadStartSettings(settings, ScanStartOptions(ArgumentsOf(argc, argv)));
    const std::string usage = NarrowUsageText(IsAdminMode(settings.AdminFlags));
    const bool written = std::fwrite(usage.data(), 1, usage.size(), stdout) == usage.size() && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
