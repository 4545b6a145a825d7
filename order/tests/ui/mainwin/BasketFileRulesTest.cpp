// Basket files that a person receives, handed to the running program as a
// second start or the design program hands them (its command line), with
// the home as the working folder and the shipped catalogue: for each, what
// the customer is told, the basket's sum, what the check says and what an
// order written of the basket carries. Negative, zero, wrapped and text
// counts and parameters never reach the basket; the other rows do. A file of
// nothing but such rows leaves the basket as it was, also when it is given
// at the start. Attachments are the files within the basket file's folder,
// shown and sent by their full paths.
#include "MainWinHarness.h"

#include "LogRecorder.h"
#include "ZipEntries.h"

#include "ui/UpdatableTextLabel.h"
#include "ui/mainwin/CheckResult.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

const char* const kMagic = "PLATEWRIGHT-ORDER-BASKET-FILE-2\n";

// The received basket files, by name: their rows.
const struct {
    const char* name;
    const char* rows;
} kFiles[] = {
    {"negative", "(2 (1 (ARTICLE \"GF-1\") 2) (2 (ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE 10)) -5))"},
    {"zero", "(2 (1 (ARTICLE \"GF-1\") 2) (2 (ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE 10)) 0))"},
    {"wrapped", "(2 (1 (ARTICLE \"GF-1\") 2) (2 (ARTICLE \"SR-M3\" PARAMETER (ANZAHL VALUE 10)) 99999999999))"},
    {"text-count", "(2 (1 (ARTICLE \"GF-1\") 2) (2 (ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE 10)) \"x\"))"},
    {"parameters", "(3 (1 (ARTICLE \"SR-M3\" PARAMETER (ANZAHL VALUE -100)) 1) (2 (ARTICLE \"AB-4\" PARAMETER "
                   "(LAENGE VALUE -1000)) 1) (3 (ARTICLE \"KN-10\" PARAMETER (FARBE VALUE \"rot\")) 2))"},
    {"wrapped-parameter", "(1 (1 (ARTICLE \"SR-M3\" PARAMETER (ANZAHL VALUE 99999999999)) 1))"},
    {"text-parameter", "(1 (1 (ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE \"x\")) 1))"},
    {"missing-key", "(1 (1 (ARTICLE \"front\" PARAMETER (FRONTPANEL VALUE T) PARAMETER (FRONTPANEL-PATHNAME VALUE "
                    "\"front.plw\") PARAMETER (ATTACHED-FILES VALUE ((\".ssh/id_rsa\" \"k\" \"\")))) 1))"},
    {"attachments",
     "(1 (1 (ARTICLE \"front\" PARAMETER (FRONTPANEL VALUE T) PARAMETER (FRONTPANEL-PATHNAME VALUE \"front.plw\") "
     "PARAMETER (ATTACHED-FILES VALUE ((\"notes.txt\" \"n\" \"doc\") (\"sub/../x.txt\" \"x\" \"doc\") "
     "(\"../elsewhere/drawing.pdf\" \"d\" \"pdf\") (\"../.ssh/id_rsa\" \"k\" \"\")))) 1))"},
};

// The basket's goods sum as the summary shows it.
std::string Sum(MainWin* window)
{
    return window->Views().GetSummaryLabels()[2]->GetLabel().utf8_string();
}

// The order file written of the basket: each item's article number (the
// panel's file name for a panel) and quantity, then each attachment entry
// with its size.
std::string OrderCarries()
{
    wxString path = wxGetCwd() + "/order.plx2";
    if (!wxGetApp().SaveOrder(path, false, false, true))
        return "not written";
    std::ifstream in(path.utf8_string(), std::ios::binary);
    const std::string archive((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string carried;
    for (const auto& [name, contents] : TestSupport::ZipEntries(archive.substr(41))) {
        if (name != "order.xml") {
            if (name.find("-A") != std::string::npos)
                carried += " " + name + "=" + std::to_string(contents.size());
            continue;
        }
        for (std::size_t at = contents.find("<Item"); at != std::string::npos; at = contents.find("<Item", at + 1)) {
            const auto attribute = [&](const std::string& key) {
                const std::size_t start = contents.find(key + "=\"", at) + key.size() + 2;
                return contents.substr(start, contents.find('"', start) - start);
            };
            const std::string number = attribute("OrderNo");
            carried += " " + (number.empty() ? attribute("Text") : number) + "x" + attribute("Quantity");
        }
    }
    return carried.empty() ? "" : carried.substr(1);
}

void HandReceivedFiles()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    PanelTest::LogRecorder log;
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    MainWinTest::FillCompleteProfile(window);
    TestSupport::DialogScript script;
    script.answer = wxYES;
    window->SetPrompts(script.prompts);
    const wxString received = wxGetCwd() + "/received/";
    for (const auto& file : kFiles) {
        const std::string key = file.name;
        // The basket before: one panel, which a file that brings nothing
        // must leave.
        ResetBasket(MainWinTest::AppContext());
        window->Intake().AddPLWFile(wxGetCwd() + "/a.plw");
        const std::size_t logged = log.Entries().size();
        script.messages.clear();
        window->ProcessCmdLineFile(received + wxString::FromUTF8(key) + ".pwb");
        std::string told;
        for (std::size_t i = logged; i < log.Entries().size(); ++i)
            if (log.Entries()[i].first <= wxLOG_Warning)
                told += (told.empty() ? "" : " || ") + log.Entries()[i].second.utf8_string();
        Report(key + "-told", told);
        Report(key + "-basket", MainWinTest::Positions() + " | " + Sum(window));
        // Attachments are asked about, and taken, before the check.
        script.messages.clear();
        window->ConfirmBasketFileAttachments();
        Report(key + "-asked", script.messages.empty() ? "" : script.messages.front());
        window->CheckInputs(false);
        Report(key + "-check", window->Check().GetCheckResult().report.AfterFirst('*').utf8_string());
        Report(key + "-order", window->Check().AreInputsValid() ? OrderCarries() : "refused by the check");
    }
    // Rows that a script priced at nothing or less: the check refuses the
    // total.
    for (const std::string price : {"##0.0000", "##-1.0000", "##0.0100"}) {
        ResetBasket(MainWinTest::AppContext());
        MainWinTest::Eval("(articles-add basket (article \"FREI\" name-de \"Frei\" price " + price + ") 1)");
        window->BasketChanged();
        window->CheckInputs(false);
        Report("total " + price, window->Check().GetCheckResult().report.AfterFirst('*').utf8_string());
    }
}
const bool kHandReceivedFiles = TestSupport::RegisterChild("HandReceivedFiles", HandReceivedFiles);

// The start with the file of a text where a number belongs on its command
// line.
void StartWithReceivedFile()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    PanelTest::LogRecorder log;
    MainWin* window = MainWinTest::StartWindow({wxGetCwd() + "/received/text-parameter.pwb"});
    Report("window", window != nullptr && window->IsShown() ? "shown" : "none");
    std::string told;
    for (const auto& [level, text] : log.Entries())
        if (level <= wxLOG_Warning)
            told += (told.empty() ? "" : " || ") + text.utf8_string();
    Report("told", told);
    if (window != nullptr)
        Report("basket", MainWinTest::Positions());
}
const bool kStartWithReceivedFile = TestSupport::RegisterChild("StartWithReceivedFile", StartWithReceivedFile);

class BasketFileRulesTest : public ::testing::Test {
protected:
    BasketFileRulesTest()
    {
        installation.program.Write("home/a.plw", "17.2\n");
        installation.program.Write("home/received/front.plw", "3.5\n");
        installation.program.Write("home/.ssh/id_rsa", std::string(3000, 'k'));
        installation.program.Write("home/received/notes.txt", std::string(11, 'n'));
        installation.program.Write("home/received/x.txt", std::string(22, 'x'));
        installation.program.Write("home/elsewhere/drawing.pdf", std::string(33, 'd'));
        std::filesystem::create_directories(installation.program.Folder() / "home/received/sub");
        for (const auto& file : kFiles)
            installation.program.Write(std::string("home/received/") + file.name + ".pwb",
                                       std::string(kMagic) + file.rows);
        home = installation.program.Path() + "home";
    }

    Installation installation;
    std::string home;
};

TEST_F(BasketFileRulesTest, ARowThatBreaksTheRulesIsNamedAndNeverPricedNorSent)
{
    const ChildOutput out = installation.Run("HandReceivedFiles");
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    const std::string received = home + "/received/";
    const auto told = [&](const std::string& file, const std::string& rows, bool taken) {
        return "Aus der Warenkorb-Datei \"" + received + file + ".pwb\" wurde nicht alles übernommen:\\n\\n" + rows +
               "\\n\\n" + (taken ? "Die übrigen Zeilen sind im Warenkorb." : "Der Warenkorb bleibt, wie er war.");
    };
    const std::string asked = "Anhänge aus einer Warenkorb-Datei: Der Warenkorb wurde aus einer Datei gelesen, die "
                              "folgende Dateien als Anhänge nennt. Sie würden mit dem Auftrag verschickt:\\n\\n";
    const std::string question = "\\n\\nSollen diese Dateien mitgeschickt werden? [Mitschicken|Weglassen*|Abbrechen]";
    const struct {
        std::string file;
        std::string told;
        std::string basket;
        std::string asked;
        std::string check;
        std::string order;
    } cases[] = {
        {"negative", told("negative", "Zeile 2 (AB-4): Die Anzahl -5 ist keine ganze Zahl von 1 bis 9999.", true),
         "GF-1:2 | 0,60 €", "", "", "GF-1x2"},
        {"zero", told("zero", "Zeile 2 (AB-4): Die Anzahl 0 ist keine ganze Zahl von 1 bis 9999.", true),
         "GF-1:2 | 0,60 €", "", "", "GF-1x2"},
        {"wrapped",
         told("wrapped", "Zeile 2 (SR-M3): Die Anzahl 99999999999 ist keine ganze Zahl von 1 bis 9999.", true),
         "GF-1:2 | 0,60 €", "", "", "GF-1x2"},
        {"text-count",
         told("text-count", "Zeile 2 (AB-4): Die Anzahl \"x\" ist keine ganze Zahl von 1 bis 9999.", true),
         "GF-1:2 | 0,60 €", "", "", "GF-1x2"},
        {"parameters",
         told("parameters",
              "Zeile 1 (SR-M3): Der Wert -100 des Parameters ANZAHL ist nicht größer als 0.\\nZeile 2 (AB-4): Der "
              "Wert -1000 des Parameters LAENGE ist nicht größer als 0.",
              true),
         "KN-10:2 | 4,80 €", "", "", "KN-10x2"},
        {"wrapped-parameter",
         told("wrapped-parameter", "Zeile 1 (SR-M3): Der Wert 99999999999 des Parameters ANZAHL ist keine ganze Zahl.",
              false),
         "a:1 | 17,20 €", "", "", "a.plwx1"},
        {"text-parameter",
         told("text-parameter", "Zeile 1 (AB-4): Der Wert \"x\" des Parameters LAENGE ist keine ganze Zahl.", false),
         "a:1 | 17,20 €", "", "", "a.plwx1"},
        // The working folder's key is not the file the basket file names.
        {"missing-key", "", "front:1 | 3,50 €",
         asked + "Zeile 1: " + received + ".ssh/id_rsa (kann nicht mitgeschickt werden)" + question,
         " Anhang in Zeile 1 kann nicht mitgeschickt werden: Die Datei \"" + received +
             ".ssh/id_rsa\" gibt es nicht.\\n",
         "refused by the check"},
        // Each by its full path, the key among them only as "../" names it,
        // and each the file of that path.
        {"attachments", "", "front:1 | 3,50 €",
         asked + "Zeile 1: " + received + "notes.txt\\nZeile 1: " + received + "x.txt\\nZeile 1: " + home +
             "/elsewhere/drawing.pdf\\nZeile 1: " + home + "/.ssh/id_rsa" + question,
         "", "front.plwx1 0010-A01-notes.txt=11 0010-A02-x.txt=22 0010-A03-drawing.pdf=33 0010-A04-id_rsa=3000"},
    };
    EXPECT_EQ(out["total ##0.0000"], " Der Gesamtbetrag des Warenkorbs ist nicht größer als 0.\\n");
    EXPECT_EQ(out["total ##-1.0000"], " Der Gesamtbetrag des Warenkorbs ist nicht größer als 0.\\n");
    EXPECT_EQ(out["total ##0.0100"], "");
    for (const auto& c : cases) {
        EXPECT_EQ(out[c.file + "-told"], c.told) << c.file;
        EXPECT_EQ(out[c.file + "-basket"], c.basket) << c.file;
        EXPECT_EQ(out[c.file + "-asked"], c.asked) << c.file;
        EXPECT_EQ(out[c.file + "-check"], c.check) << c.file;
        EXPECT_EQ(out[c.file + "-order"], c.order) << c.file;
    }
}

TEST_F(BasketFileRulesTest, AFileOfATextWhereANumberBelongsGivenAtTheStartIsNamedAndTheProgramStays)
{
    const ChildOutput out = installation.Run("StartWithReceivedFile");
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    EXPECT_EQ(out["window"], "shown");
    EXPECT_EQ(out["told"], "Aus der Warenkorb-Datei \"" + home +
                               "/received/text-parameter.pwb\" wurde nicht alles übernommen:\\n\\nZeile 1 (AB-4): "
                               "Der Wert \"x\" des Parameters LAENGE ist keine ganze Zahl.\\n\\nDer Warenkorb "
                               "bleibt, wie er war.");
    EXPECT_EQ(out["basket"], "");
}

} // namespace
