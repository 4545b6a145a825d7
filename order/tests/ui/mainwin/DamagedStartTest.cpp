// Starts of the program whose start-time files are damaged as after a
// crash, a full disk or a file copied halfway: the kept basket, the
// profiles, the saved searches, the settings, the shipping tables and the
// catalogue, each cut to its first half, emptied or replaced by noise. The
// window opens, a file that cannot be read is set aside under a new name and
// named in a message, and the next start is a normal one. And a start with a
// kept basket and a panel file on the command line keeps both.
#include "MainWinHarness.h"

#include "Basket/KeptBasket.h"
#include "Basket/ProfilesFile.h"

#include "DialogScript.h"
#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

const char* const kBasketFile = "home/.Platewright/Order/baskets/open-basket.pwb";

// The start-time files, below the program folder.
const char* const kFiles[] = {
    kBasketFile,
    "home/.Platewright/Order/profiles",
    "home/.Platewright/Order/searches",
    "home/.Platewright/Platewright.conf",
    "Order/Shipping/DPRates.dat",
    "Order/Shipping/DP.ini",
    "Order/articles-db",
};

// A run that leaves every start-time file of the user written: a kept
// basket of a panel and an article, a stored profile and a saved search.
void WriteStartFiles()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Expr::Context& context = MainWinTest::AppContext();
    window->Intake().AddPLWFile(wxGetCwd() + "/a.plw");
    MainWinTest::Eval("(articles-add basket (article \"KN-10\") 3)");
    MainWinTest::FillCompleteProfile(window);
    MainWinTest::Current()->profileName = "Werkstatt";
    StoreProfile(context, *MainWinTest::Current());
    WriteProfilesFile(context);
    wxGetApp().MemoSearch("Knöpfe");
    Report("kept", KeepBasket(context) ? MainWinTest::Positions() : "not kept");
}
const bool kWriteStartFiles = TestSupport::RegisterChild("WriteStartFiles", WriteStartFiles);

// A start: whether the window opened, what the customer was told, and what
// came of the kept basket.
void DamagedStart()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    PanelTest::LogRecorder log;
    std::vector<std::string> told;
    wxGetApp().UseProfileLoadReporter(
        [&](const wxString&, const wxString& text) { told.push_back(text.utf8_string()); });
    MainWin* window = MainWinTest::StartWindow();
    Report("window", window != nullptr && window->IsShown() ? "shown" : "none");
    for (const auto& [level, text] : log.Entries())
        if (level <= wxLOG_Warning)
            told.push_back(text.utf8_string());
    std::string joined;
    for (const std::string& text : told)
        joined += (joined.empty() ? "" : " || ") + text;
    Report("told", joined);
    if (window != nullptr)
        Report("positions", MainWinTest::Positions());
}
const bool kDamagedStart = TestSupport::RegisterChild("DamagedStart", DamagedStart);

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The damaged bytes of a file.
std::string Damaged(const std::string& bytes, const std::string& damage)
{
    if (damage == "half")
        return bytes.substr(0, bytes.size() / 2);
    if (damage == "empty")
        return std::string();
    std::mt19937 noise(7);
    std::string random(std::max<std::size_t>(bytes.size(), 300), '\0');
    for (char& c : random)
        c = static_cast<char>(noise());
    return random;
}

// A first start with a basket file cut short on its command line, then the
// same file loaded with the load button: each time the customer is told,
// no interpreter trace comes up and the basket stays as it was.
void DamagedArgument()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    PanelTest::LogRecorder log;
    const wxString cut = wxGetCwd() + "/cut.pwb";
    MainWin* window = MainWinTest::StartWindow({cut});
    if (window == nullptr)
        return;
    Report("argument", (log.Errors().empty() ? std::string("nothing told") : log.Errors().front()) + " | " +
                           MainWinTest::Positions());
    TestSupport::DialogScript script;
    script.prompts.chooseFiles = [&](const wxString&, const wxString&, long) { return wxArrayString(1, &cut); };
    window->SetPrompts(script.prompts);
    TestSupport::ClickButton(window, MainWin::kLoadBasketButtonId);
    Report("button", (log.Errors().size() < 2 ? std::string("nothing told") : log.Errors().back()) + " | " +
                         MainWinTest::Positions());
}
const bool kDamagedArgument = TestSupport::RegisterChild("DamagedArgument", DamagedArgument);

// A start with a kept basket and a panel file on the command line.
void KeptAndArgument()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    if (MainWinTest::StartWindow({wxGetCwd() + "/b.plw"}) != nullptr)
        Report("positions", MainWinTest::Positions());
}
const bool kKeptAndArgument = TestSupport::RegisterChild("KeptAndArgument", KeptAndArgument);

TEST(DamagedStartTest, ABasketFileCutShortIsToldFromTheCommandLineAndTheLoadButtonAndChangesNothing)
{
    Installation installation;
    installation.program.Write("home/a.plw", "17.2\n");
    ASSERT_EQ(installation.Run("WriteStartFiles")["kept"], "a:1 KN-10:3");
    const std::string kept = ReadAll(installation.program.Folder() / kBasketFile);
    installation.program.Write("home/cut.pwb", kept.substr(0, kept.size() / 2));
    const ChildOutput out = installation.Run("DamagedArgument");
    const std::string told = "Konnte Warenkorb nicht aus Datei \"" + installation.program.Path() +
                             "home/cut.pwb\" lesen.\\nDer Warenkorb bleibt, wie er war. | a:1 KN-10:3";
    EXPECT_EQ(out["argument"], told) << out.raw;
    EXPECT_EQ(out["button"], told);
}

TEST(DamagedStartTest, AKeptBasketAndAPanelFileOnTheCommandLineAreBothKept)
{
    Installation installation;
    installation.program.Write("home/a.plw", "17.2\n");
    installation.program.Write("home/b.plw", "3.5\n");
    ASSERT_EQ(installation.Run("WriteStartFiles")["kept"], "a:1 KN-10:3");
    const ChildOutput out = installation.Run("KeptAndArgument");
    EXPECT_EQ(out["positions"], "a:1 KN-10:3 b:1") << out.raw;
}

// What a start makes of a damaged file: whether the customer is told,
// under what name it is set aside (none: it stays), and whether the next
// start tells again (an installation file stays where it is and is told at
// every start; the program starts all the same).
struct Outcome {
    const char* file;
    const char* damage;
    bool told;
    const char* aside;
    bool toldAgain;
};

const char* const kBasket = kBasketFile;
const char* const kProfiles = "home/.Platewright/Order/profiles";
const char* const kSearches = "home/.Platewright/Order/searches";
const char* const kSettings = "home/.Platewright/Platewright.conf";
const char* const kRates = "Order/Shipping/DPRates.dat";
const char* const kCarrier = "Order/Shipping/DP.ini";
const char* const kCatalogue = "Order/articles-db";

// An empty profiles, searches or settings file is a file with nothing in
// it; an empty basket file or catalogue is none.
const Outcome kOutcomes[] = {
    {kBasket, "half", true, ".unreadable", false},
    {kBasket, "empty", true, ".unreadable", false},
    {kBasket, "noise", true, ".unreadable", false},
    {kProfiles, "half", true, ".broken", false},
    {kProfiles, "empty", false, "", false},
    {kProfiles, "noise", true, ".broken", false},
    {kSearches, "half", true, ".unreadable", false},
    {kSearches, "empty", false, "", false},
    {kSearches, "noise", true, ".unreadable", false},
    {kSettings, "half", true, ".unreadable", false},
    {kSettings, "empty", false, "", false},
    {kSettings, "noise", true, ".unreadable", false},
    {kRates, "half", false, "", false},
    {kRates, "empty", false, "", false},
    {kRates, "noise", false, "", false},
    {kCarrier, "half", true, "", true},
    {kCarrier, "empty", false, "", false},
    {kCarrier, "noise", true, "", true},
    {kCatalogue, "half", true, "", true},
    {kCatalogue, "empty", true, "", true},
    {kCatalogue, "noise", true, "", true},
};

TEST(DamagedStartTest, AStartTimeFileThatCannotBeReadIsSetAsideAndTheProgramStarts)
{
    Installation installation;
    installation.program.Write("home/a.plw", "17.2\n");
    const ChildOutput written = installation.Run("WriteStartFiles");
    ASSERT_EQ(written["kept"], "a:1 KN-10:3") << written.raw;
    std::vector<std::string> intact;
    for (const char* file : kFiles) {
        intact.push_back(ReadAll(installation.program.Folder() / file));
        ASSERT_FALSE(intact.back().empty()) << file;
    }
    for (const Outcome& o : kOutcomes) {
        for (std::size_t g = 0; g < std::size(kFiles); ++g) {
            const fs::path path = installation.program.Folder() / kFiles[g];
            fs::remove(path); // a link into the checkout's data is replaced, not written through
            for (const char* aside : {".unreadable", ".broken"})
                fs::remove(path.string() + aside);
            installation.program.Write(kFiles[g], kFiles[g] == o.file ? Damaged(intact[g], o.damage) : intact[g]);
        }
        const std::string name = std::string(o.file) + " " + o.damage;
        const std::string path = installation.program.Path() + o.file;
        const ChildOutput first = installation.Run("DamagedStart");
        EXPECT_EQ(first["window"], "shown") << name << ": " << first.raw;
        const std::string told = first["told"];
        if (o.told) {
            EXPECT_NE(told.find(std::string(o.file).starts_with("home/.Platewright/Order/profiles")
                                    ? "Konnte Profildaten nicht laden: Die Datei \"" + path + "\" ist beschädigt"
                                    : "Die Datei \"" + path + "\" konnte nicht gelesen werden"),
                      std::string::npos)
                << name << ": " << told;
        } else {
            EXPECT_EQ(told, "") << name;
        }
        if (*o.aside != '\0') {
            EXPECT_TRUE(fs::exists(path + o.aside)) << name;
            EXPECT_FALSE(fs::exists(path)) << name;
            if (std::string(o.aside) == ".unreadable") {
                EXPECT_NE(told.find("Sie wurde als \"" + path + ".unreadable\" beiseitegelegt"), std::string::npos)
                    << name << ": " << told;
            }
        }
        if (std::string(o.file) == kBasket) {
            EXPECT_EQ(first["positions"], "") << name;
        }
        // A file that was read needs no second look.
        if (!o.told)
            continue;
        const ChildOutput second = installation.Run("DamagedStart");
        EXPECT_EQ(second["window"], "shown") << name << ": " << second.raw;
        EXPECT_EQ(second["told"], o.toldAgain ? told : std::string()) << name;
    }
}

} // namespace
