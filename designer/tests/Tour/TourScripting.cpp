// The road's seventh step, on the panel imported in the sixth: a script
// (data/add-hole.pwjs) added to the user's scripts in the script manager
// and run from it, which puts a hole of 8 mm into the panel; then the tool
// server called by a client in a process of its own (data/tool-client.py:
// "initialize", then "tools/call" of get_state), whose list of the
// panel's elements must be the panel's. At the end the imported document
// is closed without saving and the first panel's page is shown again.
#include "Tour.h"

#include "OutsideReaders.h"
#include "PanelMeasures.h"
#include "TourCommands.h"
#include "TourProgram.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"
#include "Scripting/ScriptingFrame.h"
#include "Scripting/ScriptingFrameIds.h"
#include "dlgOther/Common/CommandIds.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include "Scripting/McpTestServer.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

using namespace std::chrono_literals;
namespace Ids = ScriptManagerIds;

const char* const ScriptName = "add-hole.pwjs";

// The script manager's tree item of the label, or an invalid one.
wxTreeItemId FindScriptItem(ScriptingFrame& manager, const wxString& label)
{
    wxTreeCtrl* tree = manager.GetTree();
    for (const wxTreeItemId& item : manager.GetScriptItems())
        if (item.IsOk() && tree->GetItemText(item) == label)
            return item;
    return wxTreeItemId();
}

// Adds the script through the manager's "Add" button and its file dialog,
// selects it in the tree and starts it; the manager is pictured after the
// run and closed.
void RunTheScriptFromTheManager(Tour::Road& road)
{
    const std::filesystem::path script = road.files / ScriptName;
    std::filesystem::copy_file(std::filesystem::path(PW_TEST_DATA_DIR) / ScriptName, script,
                               std::filesystem::copy_options::overwrite_existing);
    Tour::MenuCommand(*road.frame, Cmd::Scripts);
    auto* manager = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(WinId::ScriptManager));
    ASSERT_NE(manager, nullptr) << "the script command opened no script manager";
    Tour::Pause(200ms);

    int fileDialogs = 0;
    {
        Tour::DialogSteps steps([&](wxDialog& dialog) {
            ++fileDialogs;
            EXPECT_TRUE(Tour::AnswerFileDialog(dialog, script)) << "the script dialog did not take " << script;
        });
        Tour::PressButton(*manager, Ids::Add);
        EXPECT_TRUE(steps.boxes.empty()) << steps.boxes.front().utf8_string();
    }
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Tour::ProgramSettings().UserScriptPath.utf8_string()) /
                                        ScriptName))
        << "the script was not copied into the user's scripts";
    const wxTreeItemId item = FindScriptItem(*manager, ScriptName);
    ASSERT_TRUE(item.IsOk()) << "the script manager does not list " << ScriptName;
    manager->GetTree()->SelectItem(item);
    TestSupport::Settle();
    ASSERT_EQ(manager->GetCurrentScript().GetFullName(), ScriptName) << "selecting the script did not load it";
    // The description in the program's language.
    EXPECT_TRUE(manager->GetDescription()->GetValue().StartsWith("Setzt eine Bohrung von 8 mm"))
        << manager->GetDescription()->GetValue().utf8_string();

    Tour::PressButton(*manager, Ids::Start);
    EXPECT_TRUE(Tour::WaitFor([&] { return !manager->IsRunning(); }, 30s)) << "the script never ended";
    const wxString output = manager->GetOutput()->GetValue();
    EXPECT_TRUE(output.Contains(wxString::FromUTF8("Führe Skript add-hole.pwjs aus...\n"))) << output.utf8_string();
    EXPECT_TRUE(output.EndsWith("Skript erfolgreich beendet.\n")) << output.utf8_string();
    Tour::Picture(road, 7, "script-manager-run", static_cast<wxWindow*>(manager));
    manager->Close();
    TestSupport::Settle();
}

// What the tool server listed, parsed: the reply bodies the client printed.
std::vector<std::string> Replies(const std::string& output)
{
    std::vector<std::string> replies;
    std::size_t at = 0;
    while ((at = output.find("REPLY ", at)) != std::string::npos) {
        const std::size_t end = output.find('\n', at);
        replies.push_back(output.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6));
        at = end;
    }
    return replies;
}

// The client process against the program's tool server, while the program
// serves in its main loop; the elements get_state lists must be the
// panel's.
void AskTheToolServer(Tour::Road& road, const Halvorn::PWCore::Platte& panel)
{
    const std::filesystem::path portFile = Tour::ToolServerPortFile();
    ASSERT_TRUE(Tour::WaitFor([&] { return !McpTest::ReadText(portFile).empty(); }, 20s))
        << "the tool server wrote no port into " << portFile;
    const std::string port = std::to_string(std::stoi(McpTest::ReadText(portFile)));
    Tour::CommandResult client;
    McpTest::RunMainLoopWhile([&] {
        client = Tour::RunCommand("/usr/bin/python3 " +
                                  Tour::ShellWord(std::filesystem::path(PW_TEST_DATA_DIR) / "tool-client.py") + " " +
                                  port + " get_state");
    });
    ASSERT_EQ(client.status, 0) << client.output;
    const std::vector<std::string> replies = Replies(client.output);
    ASSERT_EQ(replies.size(), 2u) << client.output;

    rapidjson::Document initialize;
    initialize.Parse(replies[0].c_str());
    ASSERT_TRUE(initialize.IsObject() && initialize.HasMember("result")) << replies[0];
    EXPECT_STREQ(initialize["result"]["serverInfo"]["name"].GetString(), "PLW-MCP");

    rapidjson::Document call;
    call.Parse(replies[1].c_str());
    ASSERT_TRUE(call.IsObject() && call.HasMember("result")) << replies[1];
    const rapidjson::Value& result = call["result"];
    ASSERT_TRUE(result.HasMember("isError") && !result["isError"].GetBool()) << replies[1];
    ASSERT_TRUE(result.HasMember("structuredContent")) << replies[1];
    const rapidjson::Value& state = result["structuredContent"];
    ASSERT_TRUE(state.HasMember("elements") && state["elements"].IsArray()) << replies[1];
    EXPECT_NEAR(state["width"].GetDouble(), panel.GetBorder()->GetWidth() / 1000.0, 0.001);
    EXPECT_NEAR(state["height"].GetDouble(), panel.GetBorder()->GetHeight() / 1000.0, 0.001);

    // Each element of the panel listed once at its position, nothing else.
    std::vector<std::pair<long, long>> listed;
    for (const rapidjson::Value& element : state["elements"].GetArray())
        listed.emplace_back(std::lround(element["x"].GetDouble() * 1000), std::lround(element["y"].GetDouble() * 1000));
    std::vector<std::pair<long, long>> elements;
    for (const Halvorn::PWCore::Element* element : Halvorn::PWCore::CollectElements(&panel, false, false))
        elements.emplace_back(element->GetPosition().x, element->GetPosition().y);
    std::sort(listed.begin(), listed.end());
    std::sort(elements.begin(), elements.end());
    EXPECT_EQ(listed, elements) << "get_state lists other elements than the panel has: " << replies[1];
}

// Closes the imported document as a person does, not saving it, and shows
// the first panel's page again.
void CloseTheImportedDocument(Tour::Road& road)
{
    wxAuiNotebook* pages = road.frame->GetNotebook();
    ASSERT_TRUE(Tour::ShowPage(*road.frame, *road.importedCanvas)) << "the imported document has no page";
    {
        Tour::DialogSteps steps({});
        steps.boxAnswer = wxID_NO;
        Tour::MenuCommand(*road.frame, wxID_CLOSE);
        EXPECT_EQ(steps.boxes.size(), 1u) << "closing the modified document asked nothing";
    }
    EXPECT_EQ(pages->GetPageIndex(road.importedCanvas), wxNOT_FOUND) << "the imported document is still open";
    road.importedCanvas = nullptr;
    ASSERT_TRUE(Tour::ShowPage(*road.frame, *road.canvas)) << "the first panel's page is gone";
}

} // namespace

void Tour::ScriptAndToolServer(Road& road)
{
    ASSERT_NE(road.importedCanvas, nullptr) << "no imported panel to work on";
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = road.importedCanvas->GetPanel();
    std::vector<std::tuple<long, long, long>> expected = RoundHoles(*panel);
    // The script's hole: 8 mm, 20 mm from the right and the lower edge.
    expected.emplace_back(8000, panel->GetBorder()->GetWidth() - 20000, 20000);
    std::sort(expected.begin(), expected.end());

    RunTheScriptFromTheManager(road);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_EQ(RoundHoles(*panel), expected) << "the script's hole is not in the panel";
    Picture(road, 7, "script-hole");

    AskTheToolServer(road, *panel);
    if (::testing::Test::HasFatalFailure())
        return;
    CloseTheImportedDocument(road);
}
