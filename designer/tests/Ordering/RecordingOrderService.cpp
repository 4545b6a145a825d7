// A stand-in for the ordering program's messaging service: serves
// "Platewright.Order" from the user data folder given as its first
// argument, writes the first command line it receives into "received" in
// that folder (the bytes as they came, UTF-8) and ends; after 20 seconds
// without one it ends with status 3.
#include "Messaging/InstanceIPC.h"
#include "Other/GlobalSettings.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

namespace {

// Writes what it receives into the folder it serves.
class Recorder : public hvnPLWServerInterface {
public:
    explicit Recorder(const wxString& folder) : folder_(folder) {}
    void ProcessCmdLine(const wxString& argument) override
    {
        if (argument.empty())
            return;
        std::ofstream(folder_.utf8_string() + "received", std::ios::binary) << argument.utf8_string();
        if (wxEventLoopBase::GetActive() != nullptr)
            wxEventLoopBase::GetActive()->Exit();
    }

private:
    wxString folder_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // The toolkit's GUI loop dispatches the socket events, as the ordering
    // program's does.
    const std::string folder = argv[1];
    int toolkitArgc = 1;
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(toolkitArgc, argv) || !wxTheApp->CallOnInit())
        return 2;
    const wxString userData = wxString::FromUTF8(folder);
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(20));
        std::_Exit(3);
    }).detach();
    {
        Recorder recorder(userData);
        InstanceIPC service(userData, OrderServiceName, OrderServiceName, &recorder);
        service.ProcessCmdLine({});
        std::ofstream(userData.utf8_string() + "ready") << "1";
        wxGUIEventLoop loop;
        loop.Run();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
