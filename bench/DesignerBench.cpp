/*
 * Starts the GUI toolkit by hand around a benchmark run and builds the panels that the benchmarks
 * measure. Run brings up the application object, points the shared settings record at the build's
 * data and at a temporary user folder, runs the registered benchmarks, then takes everything down
 * in reverse. The panel builders read that same record, so benchmarks call them from within Run,
 * once its paths are set.
 */
#include "DesignerBench.h"

#include "App/platewright.h"
#include "BenchSettings.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <wx/fileconf.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

using namespace Halvorn::PWCore;

namespace DesignerBench {

namespace {

// The program's application object without its start-up.
class BenchApp : public PlatewrightApp {
public:
    BenchApp() : PlatewrightApp(Bench::BenchSettings()) {}
    // Calls the toolkit's base version directly, which skips PlatewrightApp's own OnInit; Run
    // reaches this through CallOnInit.
    bool OnInit() override { return wxApp::OnInit(); }
};

// The run's own settings store; null without one.
std::unique_ptr<wxConfigBase> runStore;

} // namespace

wxConfigBase* SettingsStoreOfRun()
{
    // The pointer stays owned here and is valid only while the benchmarks run: Run resets the
    // store straight afterwards.
    return runStore.get();
}

std::shared_ptr<Platte> PanelWithOutline(long width, long height)
{
    auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(width, height);
    outline->SetThickness(2000);
    outline->Update();
    return panel;
}

std::shared_ptr<Platte> NewPanel(long width, long height)
{
    auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    auto outline = std::make_unique<Border>(panel);
    outline->SetSize(width, height);
    outline->SetThickness(2000);
    outline->SetMaterial(1);
    outline->SetMatColor(1);
    outline->Update();
    // release() ends this function's ownership, so the outline is sized and given its material
    // beforehand and not touched through this pointer again.
    panel->InsertElement(outline.release(), false, false, false, true);
    panel->UpdateExtents(false, false, Halvorn::Box());
    return panel;
}

int Run(int argc, char** argv, const char* name, bool ownSettings)
{
    benchmark::Initialize(&argc, argv);
    if (std::getenv("DISPLAY") == nullptr) {
        std::printf("%s: needs a display; nothing measured\n", name);
        return 0;
    }
    // GTK settings of the run's own.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    // Must precede wxEntryStart, which would otherwise create an application object of its own;
    // wxEntryCleanup deletes this one.
    wxApp::SetInstance(new BenchApp);
    // The toolkit sees the program name alone, since wxApp::OnInit parses the command line and
    // would reject options it does not know.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "%s: the toolkit could not start\n", name);
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxImage::AddHandler(new wxPNGHandler);
    // The build's program folder: its resource archive and its
    // configuration (materials, tools, colours).
    Bench::BenchSettings().DataPath = wxString::FromUTF8(PW_DATA_FOLDER);
    Bench::BenchSettings().IniPath = wxString::FromUTF8(PW_DATA_FOLDER "Config/");
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / (std::string("pw-") + name + "-" + std::to_string(getpid()) + ".conf");
    // The user's data (the macro library a main window opens) in a folder of
    // the run's own, not in the folder the run started in.
    std::string userData = (std::filesystem::temp_directory_path() / (std::string("pw-") + name + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so userData holds the real folder name from here on.
    if (mkdtemp(userData.data()) == nullptr) {
        std::fprintf(stderr, "%s: no folder for the user's data\n", name);
        return 1;
    }
    Bench::BenchSettings().UserDataPath = wxString::FromUTF8(userData + "/");
    if (ownSettings) {
        runStore = std::make_unique<wxFileConfig>("Platewright", "Halvorn AG", wxString::FromUTF8(settings.string()),
                                                  wxString(), wxCONFIG_USE_LOCAL_FILE);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (ownSettings) {
        // Destroying the store writes unsaved changes to its file, so it has to go before the file
        // is removed.
        runStore.reset();
        std::filesystem::remove(settings);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::error_code ignored;
    // With the error code, a folder that cannot be removed neither throws nor changes the result.
    std::filesystem::remove_all(userData, ignored);
    return 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // For 4, 1, 3, 2 the sorted middle values are 2 and 3, giving 2.5; for 5, 1, 3 it is
    // values[1], 3.
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace DesignerBench
