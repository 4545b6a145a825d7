// Step 8: the panel goes to the ordering program and the order reaches the
// order server. The test starts the order server on 127.0.0.1 (HTTPS with
// the certificate of the ordering program's installation for the tour),
// tells the ordering program where it is through the user's own start-up
// file, makes the tour's ordering program the installation's, and posts the
// order command of the main window as its menu does. The design program
// starts the ordering program with the panel file; that program goes
// through the order on its own (order/tests/Tour) and writes what became of
// it. Then the test decrypts the archive the server received with the
// private key of the installation's upload certificate and finds the panel
// file in it, byte for byte.
#include "Tour.h"
#include "TourCommands.h"
#include "TourProgram.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Options/EditOptionsDlg.h"

#include "Messaging/InstanceIPC.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"

#include "FakeServer.h"
#include "GuiTestSupport.h"

#include "ZipEntries.h"

#include "Scripting/McpTestServer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glib.h>

#include <wx/checkbox.h>
#include <wx/notebook.h>

namespace fs = std::filesystem;

namespace {

// The reference number the order server gives every order.
constexpr const char* kReference = "000000004711";

// Extracts the order archive with the private key of the installation's
// upload certificate, as the maker's order server does: the zip archive's
// bytes, or a failure of the test and nothing. The extraction runs as a
// program of the ordering program's layer, with its arguments as a vector.
std::string Extracted(const fs::path& archive, const fs::path& folder)
{
    const std::string program = PW_ORDER_TOUR_EXTRACT;
    const std::string keys = PW_ORDER_TOUR_KEYS;
    const std::string archivePath = archive.string();
    const std::string folderPath = folder.string();
    gchar* argv[] = {const_cast<gchar*>(program.c_str()), const_cast<gchar*>(archivePath.c_str()),
                     const_cast<gchar*>(keys.c_str()), const_cast<gchar*>(folderPath.c_str()), nullptr};
    gchar* out = nullptr;
    gchar* err = nullptr;
    gint status = 0;
    GError* error = nullptr;
    const bool ran =
        g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, &out, &err, &status, &error) != FALSE;
    std::string zipPath = out != nullptr ? out : "";
    const std::string reason = ran ? (err != nullptr ? err : "") : (error != nullptr ? error->message : "");
    g_free(out);
    g_free(err);
    if (error != nullptr)
        g_error_free(error);
    if (ran && g_spawn_check_wait_status(status, nullptr)) {
        while (!zipPath.empty() && zipPath.back() == '\n')
            zipPath.pop_back();
        return McpTest::ReadText(zipPath);
    }
    ADD_FAILURE() << "the order archive could not be extracted with the tour's key: " << reason;
    return {};
}

// Whether an ordering program of this user runs: the process whose number
// its single-instance lock file holds is alive (asked without taking the
// lock, which would make a starting program hand its file on and end).
bool OrderProgramRuns()
{
    const fs::path lock = fs::path(UserDataFolderOf("Platewright").utf8_string()) / OrderServiceName;
    long pid = 0;
    if (!(std::ifstream(lock) >> pid) || pid <= 0)
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    // The state follows the name in parentheses; an ended child not yet
    // reaped is a zombie ("Z").
    std::getline(stat, number, '(');
    std::getline(stat, name, ')');
    stat >> state;
    return stat && state != "Z" && state != "X";
}

// The options dialog as a person opens it from the menu: on its page with
// the choice between the web shop and the ordering program, that choice
// cleared, the dialog confirmed with OK. Whether the choice was shown.
bool OrderThroughTheOrderingProgram(Tour::Road& road)
{
    bool shown = false;
    Tour::DialogSteps runs([&](wxDialog& dialog) {
        auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(OptionsDialogId::UseWebshop));
        if (box == nullptr)
            return;
        // Its page of the notebook, turned to as its tab is clicked.
        for (wxWindow* page = box->GetParent(); page != nullptr && page != &dialog; page = page->GetParent()) {
            if (auto* notebook = dynamic_cast<wxNotebook*>(page->GetParent())) {
                notebook->SetSelection(static_cast<std::size_t>(notebook->FindPage(page)));
                break;
            }
        }
        // The page drawn before its picture is taken.
        dialog.Refresh();
        Tour::Pause(std::chrono::milliseconds(300));
        shown = box->IsShownOnScreen();
        if (box->GetValue()) {
            box->SetValue(false);
            wxCommandEvent cleared(wxEVT_CHECKBOX, box->GetId());
            cleared.SetEventObject(box);
            cleared.SetInt(0);
            box->ProcessWindowEvent(cleared);
        }
        Tour::Picture(road, 8, "order-options", &dialog);
        Tour::PressButton(dialog, wxID_OK);
    });
    Tour::MenuCommand(*road.frame, Cmd::Options);
    return shown;
}

// The amount of a price as a window shows it ("17.20 €", "1.234,50 €"):
// the digits, the last separator before two of them the decimal point.
double Amount(const std::string& text)
{
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits += c;
        else if ((c == '.' || c == ',') && i + 3 <= text.size() &&
                 std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                 std::isdigit(static_cast<unsigned char>(text[i + 2])) &&
                 (i + 3 == text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 3]))))
            digits += '.';
    }
    return digits.empty() ? -1 : std::stod(digits);
}

// The text after "<key>: " on its line of the result; empty when none.
std::string Seen(const std::string& result, const std::string& key)
{
    const std::size_t at = result.find("\n" + key + ": ");
    if (at == std::string::npos)
        return {};
    const std::size_t begin = at + key.size() + 3;
    return result.substr(begin, result.find('\n', begin) - begin);
}

// At its end, waits (20 s at most) for the ordering program to end, however
// the step ends.
class AwaitTheOrderingProgramsEnd {
public:
    AwaitTheOrderingProgramsEnd() = default;
    ~AwaitTheOrderingProgramsEnd()
    {
        Tour::WaitFor([] { return !OrderProgramRuns(); }, std::chrono::seconds(20));
    }
    AwaitTheOrderingProgramsEnd(const AwaitTheOrderingProgramsEnd&) = delete;
    AwaitTheOrderingProgramsEnd& operator=(const AwaitTheOrderingProgramsEnd&) = delete;
};

// The lines of the ordering program's result after its first.
std::string Details(const std::string& result)
{
    const std::size_t end = result.find('\n');
    return end == std::string::npos ? std::string() : result.substr(end + 1);
}

} // namespace

void Tour::OrderThePanel(Road& road)
{
    ASSERT_NE(road.frame, nullptr) << "no main window to order from";
    ASSERT_NE(road.canvas, nullptr) << "no panel to order";
    ASSERT_TRUE(fs::exists(road.panelFile)) << "the saved panel file is missing: " << road.panelFile;
    ASSERT_TRUE(ShowPage(*road.frame, *road.canvas) && road.frame->ActiveCanvas() == road.canvas)
        << "the panel's page cannot be made the current one";

    // The order server, with the certificate the ordering program's
    // installation trusts.
    const std::string keys = PW_ORDER_TOUR_KEYS;
    TestSupport::FakeServer server(keys + "/server.crt", keys + "/server.key", [](const TestSupport::RecordedRequest&) {
        return TestSupport::CannedReply{200, kReference};
    });
    ASSERT_GT(server.Port(), 0) << "the order server did not start";

    // The user's start-up file of the ordering program names the server.
    const fs::path orderFolder = fs::path(UserDataFolderOf("Platewright").utf8_string()) / "Order";
    fs::create_directories(orderFolder);
    fs::permissions(orderFolder, fs::perms::owner_all);
    std::ofstream(orderFolder / "user.lisp") << "; The order server of this computer.\n(set upload-url \"https://"
                                             << server.HostAndPath("/upload") << "\")\n";

    // This installation's ordering program is the tour's; the options send
    // the panel to it, not to the web shop.
    ProgramSettings().OrderProgram = wxString::FromUTF8("\"" + std::string(PW_ORDER_TOUR_DRIVER) + "\"");
    ASSERT_TRUE(OrderThroughTheOrderingProgram(road)) << "the options do not offer the ordering program";
    ASSERT_FALSE(ProgramSettings().UseWebshop) << "the options order through the web shop, not the ordering program";
    ASSERT_FALSE(OrderProgramRuns()) << "an ordering program runs already";

    const fs::path result = road.home / "order-result.txt";
    fs::remove(result);
    setenv("PW_TOUR_DIR", road.pictures.c_str(), 1);
    setenv("PW_TOUR_ORDER_RESULT", result.c_str(), 1);

    // The menu command "Aktuelle Frontplatte bestellen", posted as the menu
    // posts it. A panel changed since it was saved is saved first, once the
    // person has confirmed it in a message box.
    const auto started = std::chrono::steady_clock::now();
    const AwaitTheOrderingProgramsEnd awaitEnd;
    bool answered = false;
    {
        Tour::DialogSteps runs({});
        MenuCommand(*road.frame, Cmd::OrderCurrentPanel);
        // Until the result comes, or the program ends without one.
        bool seenRunning = false;
        auto lastSeen = std::chrono::steady_clock::now();
        Tour::WaitFor(
            [&] {
                if (fs::exists(result))
                    return true;
                if (OrderProgramRuns()) {
                    seenRunning = true;
                    lastSeen = std::chrono::steady_clock::now();
                }
                return seenRunning && std::chrono::steady_clock::now() - lastSeen > std::chrono::seconds(2);
            },
            std::chrono::seconds(150));
        answered = fs::exists(result);
        for (const wxString& box : runs.boxes)
            std::printf("the design program asked: %s\n", box.utf8_string().c_str());
        EXPECT_TRUE(runs.dialogs.empty()) << "the order command opened a dialog: " << runs.dialogs.size();
        EXPECT_LE(runs.boxes.size(), 1u) << "the order command asked more than whether to save the panel";
    }
    Picture(road, 8, "order");
    EXPECT_FALSE(road.canvas->GetPanel()->IsModified()) << "the ordered panel is not saved";
    const std::string panelBytes = McpTest::ReadText(road.panelFile);
    ASSERT_TRUE(answered) << "the ordering program gave no result within 150 s (or ended without one; its "
                             "output is above)";
    const std::string outcome = McpTest::ReadText(result);
    std::printf("the ordering program: %s (%.1f s)\n", outcome.c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    ASSERT_EQ(outcome.substr(0, outcome.find('\n')), "ok") << "the ordering program stopped: " << outcome;
    EXPECT_NE(Details(outcome).find(kReference), std::string::npos)
        << "the reference number was not shown: " << outcome;
    // The basket's price is the design program's price of the panel.
    const std::unique_ptr<Halvorn::PWCore::TPreis> price = road.canvas->GetPanel()->CalculatePrice(nullptr, wxString());
    ASSERT_NE(price, nullptr) << "the design program cannot price the panel";
    EXPECT_NEAR(Amount(Seen(outcome, "price")), price->PriceTotal, 0.005)
        << "the basket's price is not the design program's " << price->PriceTotal << ": " << outcome;

    // What the order server received: one upload with the customer's
    // address and the archive.
    const std::vector<TestSupport::RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u) << "the order server did not receive exactly one request";
    const TestSupport::RecordedRequest& upload = requests.front();
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.target, "/upload");
    EXPECT_EQ(upload.Part("EMAIL").content, "ada@example.com");
    EXPECT_EQ(upload.Part("quotation").content, "0");
    const std::string archive = upload.Part("file1").content;
    ASSERT_FALSE(archive.empty()) << "the upload held no order archive";
    EXPECT_EQ(archive.find("BF-RSA"), 33u) << "the archive is not encrypted for the upload certificate";

    const fs::path received = road.home / "received";
    fs::create_directories(received);
    std::ofstream(received / "order.plx2", std::ios::binary) << archive;
    const std::string zip = Extracted(received / "order.plx2", received);
    ASSERT_FALSE(zip.empty());
    std::string orderXml;
    std::vector<std::string> panelEntries;
    for (const auto& [name, contents] : TestSupport::ZipEntries(zip)) {
        if (name == "order.xml")
            orderXml = contents;
        else if (name.ends_with(".plw"))
            panelEntries.push_back(contents);
    }
    ASSERT_EQ(panelEntries.size(), 1u) << "the order does not hold exactly one panel file";
    EXPECT_TRUE(panelEntries.front() == panelBytes)
        << "the ordered panel file differs from " << road.panelFile << " (" << panelEntries.front().size()
        << " bytes against " << panelBytes.size() << ")";
    EXPECT_NE(orderXml.find(road.panelFile.filename().string()), std::string::npos) << orderXml;
    EXPECT_NE(orderXml.find("Tourist"), std::string::npos) << "the order lacks the billing address: " << orderXml;
    // The panel's position carries the design program's price, in cents.
    EXPECT_NE(orderXml.find("Price=\"" + std::to_string(std::llround(price->PriceTotal * 100)) + "\""),
              std::string::npos)
        << "the order's position lacks the panel's price " << price->PriceTotal << ": " << orderXml;

    // The ordering program ends on its own once it has written its result.
    EXPECT_TRUE(Tour::WaitFor([] { return !OrderProgramRuns(); }, std::chrono::seconds(20)))
        << "the ordering program did not end";
    unsetenv("PW_TOUR_DIR");
    unsetenv("PW_TOUR_ORDER_RESULT");
}
