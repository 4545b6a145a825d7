// A panel with a text engraving, saved as the design program saves it,
// given to the ordering program on its command line as the design program
// hands it over: the program the build installs beside the design program
// puts it into the basket at the design program's price; an installation
// without the fonts tells the user it cannot read the file, keeps the
// basket as it was and goes on with the rest.
#include "MainWinHarness.h"

#include "Basket/PanelFileFacts.h"
#include "Shipping/OrderContext.h"

#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"

#include "GuiTestSupport.h"
#include "LogRecorder.h"
#include "SelfProcess.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include <wx/config.h>

#include <gtk/gtk.h>

namespace {

namespace fs = std::filesystem;
using namespace Halvorn::PWCore;
using TestSupport::ChildOutput;
using TestSupport::Report;
using Position = Element::Position;

// Makes the panel in the file PW_PANEL_FILE names, as the design program
// makes and saves it on the shipped installation data with the fonts the
// build makes: 160 x 100 mm of 2 mm anodised aluminium, a 3.2 mm hole at
// each corner and, unless PW_PANEL_PLAIN is set, the text engraving
// "POWER". Reports the design program's price of it.
void MakePanel()
{
    GlobalSettingsRecord& settings = PanelTest::TestSettings();
    SetupPaths(settings, SettingsRoot, "Platewright", "Halvorn AG", false,
               {.ConfigFolder = wxString::FromUTF8(fs::path(PW_SHIPPED_CONFIG_DIR).parent_path().string() + "/")});
    settings.FontPath = wxString::FromUTF8(PW_BUILT_FONT_DIR "/");
    const std::unique_ptr<wxConfigBase> store = LoadGlobalOptions(settings);

    const auto panel = std::make_shared<Platte>(settings);
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(160000, 100000);
    outline->SetThickness(2000);
    outline->SetMaterial(1);
    outline->SetMatColor(1);
    outline->Update();
    const std::int32_t corners[][2] = {{6000, 6000}, {154000, 6000}, {6000, 94000}, {154000, 94000}};
    for (const auto& corner : corners) {
        auto* hole = static_cast<Hole*>(panel->AppendElement(std::make_unique<Hole>(panel)));
        hole->SetDiameter(3200);
        hole->SetPosition(Position(corner[0], corner[1]));
        hole->Update();
    }
    if (std::getenv("PW_PANEL_PLAIN") == nullptr) {
        auto* text = static_cast<TextGravur*>(panel->AppendElement(std::make_unique<TextGravur>(panel)));
        text->SetLines({"POWER"});
        text->SetPosition(Position(60000, 30000));
        text->Update();
    }
    PanelInfoBlock block{};
    Platte::FillPanelInfo(*panel, block, false);
    const fs::path path = std::getenv("PW_PANEL_FILE");
    wxString archive = wxString::FromUTF8((path.parent_path() / "external.zip").string());
    if (panel->SaveToFile(wxString::FromUTF8(path.string()), &block, archive, false, true)) {
        const std::unique_ptr<TPreis> price = panel->CalculatePrice(nullptr, wxString());
        Report("price", price ? wxString::Format("%.4f", price->PriceTotal) : wxString("none"));
    }
}
const bool kMakePanel = TestSupport::RegisterChild("MakePanel", MakePanel);

// Makes the panel in the folder's home under the name (see MakePanel); its
// price, or empty when it was not made.
std::string MakePanelAt(const TestSupport::ProgramFolder& folder, const std::string& name, bool engraved = true)
{
    std::vector<std::string> environment{"PW_PANEL_FILE=" + folder.Path() + "home/" + name};
    if (!engraved)
        environment.push_back("PW_PANEL_PLAIN=1");
    const ChildOutput out = folder.RunAtHome("MakePanel", false, environment);
    EXPECT_TRUE(out.Has("price") && fs::exists(folder.Path() + "home/" + name)) << out.raw;
    return out.Has("price") ? out["price"] : std::string();
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the started process has ended (and waits to be reaped).
bool Ended(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    std::getline(stat, number, '(');
    std::getline(stat, name, ')');
    stat >> state;
    return !stat || state == "Z" || state == "X";
}

// The number of the first FIXPOINT ("##12.3400") in the text; -1 when none.
double FirstFixpoint(const std::string& text)
{
    const std::size_t at = text.find("##");
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + 2);
}

// The program the build installs, with the panel on its command line and,
// after it, a form that writes the basket's positions and goods sum into a
// file of the home: it reads the panel with the installation's
// configuration and fonts. The test ends the program once the file is
// complete.
TEST(EngravedPanelIntakeTest, TheInstalledProgramPricesAPanelWithATextEngraving)
{
    TestSupport::ProgramFolder folder;
    const std::string price = MakePanelAt(folder, "front.plw");
    ASSERT_FALSE(price.empty());
    const std::string home = folder.Path() + "home";
    folder.Write("home/.Platewright/Platewright.conf", "[GlobalOptions]\nLanguage=0\n");
    const fs::path basket = home + "/basket.txt";
    const std::string report = "--eval=(let ((s (fopen \"" + basket.string() +
                               "\" 'wronly 'creat))) (print (cdr basket) s) "
                               "(print (basket-goods-sum) s) (print 'end s) (fclose s))";
    // The program is no test: the toolkit's own leaks are not its findings
    // (in the sanitized build).
    TestSupport::StartedProgram program = TestSupport::StartProgram(
        PW_ORDER_PROGRAM, {home + "/front.plw", report},
        {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus",
         "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_GT(program.pid, 0) << "the program did not start: " << PW_ORDER_PROGRAM;
    std::string written;
    bool ended = false;
    for (int i = 0; i < 1200 && written.find("END") == std::string::npos && !ended; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        written = ReadAll(basket);
        ended = Ended(program.pid);
    }
    kill(program.pid, SIGTERM);
    const TestSupport::ChildResult result = TestSupport::FinishProgram(program);
    ASSERT_NE(written.find("END"), std::string::npos)
        << (ended ? "the program ended before it had written its basket: "
                  : "the program did not write its basket within a minute (a message box waiting?): ")
        << written << result.output;
    // One position: the panel, once.
    EXPECT_EQ(written.substr(0, written.find("##")), "((1 #<Article front> 1))") << written;
    EXPECT_NEAR(FirstFixpoint(written), std::atof(price.c_str()), 0.005)
        << "not the design program's price " << price << ": " << written;
}

// The program's start-up and window, reading panel files through the panel
// library, with a plain panel, the engraved one and a form after them on
// its command line; the message box that comes up is answered with OK.
void UnreadableArgument()
{
    const std::string home = std::string(std::getenv("HOME")) + "/";
    wxGetApp().UsePanelReader([](const wxString& path) {
        return wxGetApp().GetProgram()->panelFiles.Read(wxGetApp().GetProgram()->settingsStore.get(), path);
    });
    if (!MainWinTest::StartUp({home + "plain.plw", home + "front.plw", "--eval=(defvar after-the-panels t)"}))
        return;
    PanelTest::LogRecorder log;
    std::string box = "none";
    const auto answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
        box = TestSupport::MessageBoxText(dialog);
        return TestSupport::ClickResponse(dialog, GTK_RESPONSE_OK);
    });
    MainWin* window = MainWinTest::OpenWindow();
    if (window == nullptr)
        return;
    Report("box", box);
    Report("errors", log.Errors().empty() ? std::string() : log.Errors().front());
    Report("positions", MainWinTest::Positions());
    Report("after", MainWinTest::Eval("(boundp 'after-the-panels)"));
    Report("window", window->IsShown() ? "shown" : "hidden");
    window->GetNotebook()->ChangeSelection(1);
    MainWinTest::SavePicture(window, "picture", "unreadable-panel");
}
const bool kUnreadableArgument = TestSupport::RegisterChild("UnreadableArgument", UnreadableArgument);

// The fonts are missing: the panel library cannot read the text engraving.
// The program says so as it says that a file does not open, and goes on.
TEST(EngravedPanelIntakeTest, APanelTheInstallationCannotReadIsToldAndTheProgramGoesOn)
{
    MainWinTest::Installation installation;
    fs::copy(PW_SHIPPED_CONFIG_DIR, installation.program.Folder() / "Config",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ASSERT_FALSE(MakePanelAt(installation.program, "plain.plw", false).empty());
    ASSERT_FALSE(MakePanelAt(installation.program, "front.plw").empty());
    ASSERT_FALSE(fs::exists(installation.program.Folder() / "Font"));
    const ChildOutput out = installation.Run("UnreadableArgument");
    const std::string front = installation.program.Path() + "home/front.plw";
    // The child reports a line break as "\\n".
    ASSERT_EQ(out["window"], "shown") << out.raw;
    EXPECT_EQ(out["box"], "Platewright konnte Platte nicht öffnen: " + front +
                              ":\\nDie Vorlagendatei für Schriftarten konnte nicht gefunden werden. Bitte installieren "
                              "Sie den Platewright neu. ")
        << out.raw;
    // One box: the refusal names the file and why; no second one repeats it.
    EXPECT_EQ(out["errors"], "");
    EXPECT_EQ(out["positions"], "plain:1");
    EXPECT_EQ(out["after"], "T");
    std::printf("main window after an unreadable panel: %s\n", out["picture"].c_str());
}

} // namespace
