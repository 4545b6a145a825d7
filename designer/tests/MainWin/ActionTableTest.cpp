// The action table as the one source of the commands: every item of the
// menu bar, the element context menu, the status bar's menus, the engraving
// shapes' drop-down and the other windows' popup menus, every tool of the
// three toolbars and every plain key is its action's, in its layout's order;
// every check item of the main window has its check condition, and every
// command the main window carries out is bound once; no command takes its
// state from its item; and no menu label is written anywhere but in the
// table.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "Macro/MacroSideBar.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/Actions/ActionLayouts.h"
#include "MainWin/Actions/Actions.h"
#include "MainWin/StatusBar.h"
#include "View3D/View3DTools.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ContextMenus.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/MenuLabels.h"
#include "dlgOther/Options/OptionsElement.h"

#include "Support/Goof.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/menu.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// The recent files and the grid spacings are data, no commands.
bool IsDataItem(int id)
{
    return (id >= Cmd::RecentFileFirst && id <= Cmd::RecentFileLast) ||
           (id >= Cmd::GridPresetFirst && id < Cmd::GridUser);
}

// The item shows its action's label: the fixed one (with or without its
// plain key) or, for an action with a state label, the one of the state.
void ExpectLabelOf(const wxMenuItem& item, const Action& action, const PageState& state)
{
    const wxString label = action.stateLabel ? action.stateLabel(state) : ActionMenuLabel(action);
    const wxString shown = item.GetItemLabel();
    EXPECT_TRUE(shown == label || shown == wxStripMenuCodes(label, wxStrip_All))
        << action.id << ": " << shown << " for " << label;
}

// The menu holds exactly the layout's rows that it has (the administrator
// level removes some), in order, each with its action's kind and label; the
// data items are passed over.
void ExpectMenuOfRows(const wxMenu& menu, const std::vector<MenuEntry>& rows, const PageState& state)
{
    std::vector<const MenuEntry*> expected;
    for (const MenuEntry& row : rows)
        if (row.id == wxID_SEPARATOR || menu.FindChildItem(row.id) != nullptr)
            expected.push_back(&row);
    std::vector<const wxMenuItem*> built;
    for (const wxMenuItem* item : menu.GetMenuItems())
        if (!IsDataItem(item->GetId()))
            built.push_back(item);
    ASSERT_EQ(built.size(), expected.size()) << "an item that no row of the layout names";
    for (std::size_t i = 0; i < built.size(); ++i) {
        const MenuEntry& row = *expected[i];
        const wxMenuItem& item = *built[i];
        if (row.id == wxID_SEPARATOR) {
            EXPECT_TRUE(item.IsSeparator()) << "place " << i;
            continue;
        }
        ASSERT_EQ(item.GetId(), row.id) << "place " << i;
        const Action* action = FindAction(row.id);
        ASSERT_NE(action, nullptr) << row.id;
        ASSERT_NE(action->label, nullptr) << row.id;
        EXPECT_EQ(item.GetKind(), action->kind) << row.id;
        ExpectLabelOf(item, *action, state);
        ASSERT_EQ(item.IsSubMenu(), row.submenu) << row.id;
        if (row.submenu) {
            SCOPED_TRACE(row.id);
            ExpectMenuOfRows(*item.GetSubMenu(), row.sub, state);
        }
    }
}

void ExpectToolbarOfLayout(wxAuiToolBar& toolbar, const std::vector<int>& layout)
{
    ASSERT_EQ(toolbar.GetToolCount(), layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const wxAuiToolBarItem& tool = *toolbar.FindToolByIndex(static_cast<int>(i));
        if (layout[i] == wxID_SEPARATOR) {
            EXPECT_EQ(tool.GetKind(), wxITEM_SEPARATOR) << "place " << i;
            continue;
        }
        ASSERT_EQ(tool.GetId(), layout[i]) << "place " << i;
        const Action* action = FindAction(layout[i]);
        ASSERT_NE(action, nullptr) << layout[i];
        ASSERT_NE(action->icon, nullptr) << layout[i];
        EXPECT_EQ(tool.GetKind(), action->kind) << layout[i];
        EXPECT_EQ(tool.GetShortHelp(), wxGetTranslation(wxString::FromUTF8(action->help))) << layout[i];
    }
}

// The ids of the rows and of their submenus' rows, the submenus' own with
// them or not.
void CollectIds(const std::vector<MenuEntry>& rows, bool submenus, std::set<int>& ids)
{
    for (const MenuEntry& row : rows) {
        if (row.id == wxID_SEPARATOR)
            continue;
        if (!row.submenu || submenus)
            ids.insert(row.id);
        CollectIds(row.sub, submenus, ids);
    }
}

// The commands of the items and tools the main window shows: the menu bar
// with the administrator items, the element context menu, the status bar's
// units menu (and its grid menu), the engraving shapes' drop-down and the
// two toolbars; the submenus left out.
std::set<int> MainWindowCommands(bool gridMenu)
{
    std::set<int> ids;
    for (const MenuBarMenu& menu : MenuBarLayout())
        CollectIds(menu.rows, false, ids);
    for (const std::vector<MenuEntry>* rows :
         {&AdminViewLayout(), &ElementContextLayout(), &UnitsMenuLayout(), &EngravingShapeLayout()})
        CollectIds(*rows, false, ids);
    if (gridMenu)
        CollectIds(GridMenuLayout(), false, ids);
    for (const std::vector<int>* tools : {&MainToolbarLayout(), &SnapToolbarLayout()})
        for (const int id : *tools)
            if (id != wxID_SEPARATOR)
                ids.insert(id);
    return ids;
}

TEST(ActionTable, EveryBuiltItemToolAndPlainKeyIsItsActions)
{
    // A user and an administrator with the exchange commands, each with a
    // document whose last step names the undo and repeat labels.
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        const TestSettingsStore store;
        const AdminLevel admin(level);
        const ShownMainFrame frame(store);
        hvnCanvasPlatte* canvas = TestSupport::AddPage(*frame.get(), "a.plw", true);
        frame->UpdateCommandStates();
        const PageState state = ReadPageState(canvas, static_cast<int>(frame->OpenCanvases().Count()));

        wxMenuBar& bar = *frame->GetMenuBar();
        const std::vector<MenuBarMenu>& menus = MenuBarLayout();
        ASSERT_EQ(bar.GetMenuCount(), menus.size());
        for (std::size_t i = 0; i < menus.size(); ++i) {
            SCOPED_TRACE(menus[i].title);
            EXPECT_EQ(bar.GetMenuLabel(i), TranslatedMenuLabel(wxString::FromUTF8(menus[i].title)));
            std::vector<MenuEntry> rows = menus[i].rows;
            // The administrator items close "&Ansicht".
            if (bar.GetMenu(i)->FindChildItem(Cmd::QuickOpen) != nullptr)
                rows.insert(rows.end(), AdminViewLayout().begin(), AdminViewLayout().end());
            ExpectMenuOfRows(*bar.GetMenu(i), rows, state);
        }
        {
            SCOPED_TRACE("element context menu");
            ExpectMenuOfRows(*frame->GetElementContextMenu(), ElementContextLayout(), state);
        }
        {
            SCOPED_TRACE("status bar");
            ExpectMenuOfRows(*frame->GetStatusBarOfFrame()->GetUnitsMenu(), UnitsMenuLayout(), state);
            ExpectMenuOfRows(*frame->GetStatusBarOfFrame()->GetGridMenu(), GridMenuLayout(), state);
        }
        {
            SCOPED_TRACE("macro side bar");
            ExpectMenuOfRows(*frame->GetMacroSideBar()->GetCategoryMenu(),
                             PopupMenuLayout(PopupMenuKind::MacroCategory), state);
            ExpectMenuOfRows(*frame->GetMacroSideBar()->GetMacroElementMenu(),
                             PopupMenuLayout(PopupMenuKind::MacroElement), state);
        }
        {
            SCOPED_TRACE("3D help menu");
            const std::unique_ptr<wxMenu> help(frame->Dialogs().CreatePopupMenu(PopupMenuKind::Help3D));
            ASSERT_NE(help, nullptr);
            ExpectMenuOfRows(*help, PopupMenuLayout(PopupMenuKind::Help3D), state);
        }
        {
            SCOPED_TRACE("engraving shapes");
            const wxMenuItemList& shapes = frame->GetEngravingShapeMenu()->GetMenuItems();
            const std::vector<MenuEntry>& rows = EngravingShapeLayout();
            ASSERT_EQ(shapes.size(), rows.size());
            std::size_t i = 0;
            for (const wxMenuItem* item : shapes) {
                const Action* action = FindAction(item->GetId());
                ASSERT_NE(action, nullptr);
                EXPECT_EQ(item->GetId(), rows[i++].id);
                EXPECT_EQ(item->GetItemLabel(), TranslatedMenuLabel(wxString::FromUTF8(action->shortLabel)));
                EXPECT_TRUE(item->GetBitmap().IsOk()) << item->GetId();
            }
        }
        {
            SCOPED_TRACE("main toolbar");
            ExpectToolbarOfLayout(*frame->GetMainToolbar(), MainToolbarLayout());
        }
        {
            SCOPED_TRACE("coordinate-input toolbar");
            ExpectToolbarOfLayout(*frame->GetSnapToolbar(), SnapToolbarLayout());
        }
        {
            SCOPED_TRACE("3D toolbar");
            auto* tools = new wxAuiToolBar(frame.get(), wxID_ANY);
            frame->Dialogs().AddView3DTools(*tools);
            ExpectToolbarOfLayout(*tools, View3DToolbarLayout());
            tools->Destroy();
        }
        const std::vector<PlainKeyShortcut>& keys = frame->GetPlainKeyShortcuts();
        ASSERT_FALSE(keys.empty());
        for (const PlainKeyShortcut& key : keys) {
            const Action* action = FindAction(key.id);
            ASSERT_NE(action, nullptr) << key.id;
            EXPECT_EQ(key.label, ActionMenuLabel(*action)) << key.id;
            EXPECT_EQ(key.kind, action->kind) << key.id;
        }
    }
}

TEST(ActionTable, EachCommandIdHasOneAction)
{
    // A second action of an id would bind its command twice and be found
    // by no lookup.
    std::set<int> ids;
    for (const Action& action : AllActions()) {
        EXPECT_TRUE(ids.insert(action.id).second) << action.id;
        EXPECT_EQ(FindAction(action.id), &action) << action.id;
    }
    EXPECT_EQ(FindAction(Cmd::RecentFileFirst), nullptr);
}

TEST(ActionTable, EveryCheckItemOfTheMainWindowHasItsCheckCondition)
{
    // The refresh sets every check and radio item from its condition; the 3D
    // window presses its projection tools by its camera (View3DTest).
    for (const int id : MainWindowCommands(true)) {
        const Action& action = *FindAction(id);
        if (action.kind == wxITEM_CHECK || action.kind == wxITEM_RADIO)
            EXPECT_TRUE(action.checked) << id;
    }
}

TEST(ActionTable, TheMainWindowBindsEveryCommandItShowsOnce)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // The grid menu's commands are the status bar's; the other windows'
    // are theirs, but for the 3D window's "FAQ", which "&Hilfe" has too.
    EXPECT_EQ(frame->GetBoundActions(), MainWindowCommands(false));
}

TEST(ActionBindings, AnActionIsBoundOnceAndOnlyAnAction)
{
    wxEvtHandler window;
    ActionBindings bindings(window);
    int runs = 0;
    bindings.Bind(Cmd::Group, [&runs](wxCommandEvent&) { ++runs; });
    EXPECT_THROW(bindings.Bind(Cmd::Group, [&runs](wxCommandEvent&) { runs += 10; }), Halvorn::Bug);
    EXPECT_THROW(bindings.Bind(Cmd::RecentFileFirst, [](wxCommandEvent&) {}), Halvorn::Bug);
    wxCommandEvent group(wxEVT_MENU, Cmd::Group);
    window.ProcessEvent(group);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bindings.BoundActions(), std::set<int>{Cmd::Group});
}

TEST(ActionTable, ASwitchTakesItsStateFromItsCommandNotFromItsItem)
{
    const TestSettingsStore store;
    const AdminLevel admin(1);
    struct KeepAntiAlias {
        bool kept = PanelTest::TestSettings().AntiAlias;
        ~KeepAntiAlias() { PanelTest::TestSettings().AntiAlias = kept; }
    } keep;
    const ShownMainFrame frame(store);
    TestSupport::AddPage(*frame.get(), "a.plw", false);
    wxMenuBar& bar = *frame->GetMenuBar();
    for (const int id : {Cmd::ShowReferencePoints, Cmd::OutlineMode, Cmd::ShowHelpElements, Cmd::ShowOnlyHelpElements,
                         Cmd::AntiAlias, Cmd::EngravingCheck, Cmd::SnapToGrid, Cmd::ShowGrid, Cmd::TogglePropertyPane,
                         Cmd::ToggleMacroPane, Cmd::ToggleOrderData}) {
        for (const bool on : {true, false}) {
            // The item shows the other state, as one not yet refreshed does.
            bar.Check(id, !on);
            wxCommandEvent command(wxEVT_MENU, id);
            command.SetInt(on ? 1 : 0);
            frame->ProcessWindowEvent(command);
            frame->UpdateCommandStates();
            EXPECT_EQ(FindAction(id)->checked(frame->CommandState()), std::optional<bool>(on)) << id << " " << on;
            EXPECT_EQ(bar.IsChecked(id), on) << id << " " << on;
        }
    }
}

// The program-wide switches are those of the window's own record: a window
// on a record of its own shows and sets that record's, and the test
// program's record stays as it was. The window starts from the stored
// options, so its record's are stored first.
TEST(ActionTable, TheProgramWideSwitchesAreThoseOfTheWindowsRecord)
{
    const TestSettingsStore store;
    const AdminLevel admin(1);
    const GlobalSettingsRecord before = PanelTest::TestSettings();
    GlobalSettingsRecord own = before;
    own.AntiAlias = !before.AntiAlias;
    own.StandardView = !before.StandardView;
    ASSERT_NE(store.get(), nullptr);
    SaveProgramOptions(own, *store, Halvorn::PWCore::PanelSettings());
    const ShownMainFrame frame(own);
    wxMenuBar& bar = *frame->GetMenuBar();
    frame->UpdateCommandStates();
    EXPECT_EQ(bar.IsChecked(Cmd::AntiAlias), own.AntiAlias);
    EXPECT_EQ(bar.IsChecked(Cmd::ForceStandardView), own.StandardView);
    for (const int id : {Cmd::AntiAlias, Cmd::ForceStandardView}) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetInt(bar.IsChecked(id) ? 0 : 1);
        frame->ProcessWindowEvent(command);
    }
    frame->UpdateCommandStates();
    EXPECT_EQ(own.AntiAlias, before.AntiAlias);
    EXPECT_EQ(own.StandardView, before.StandardView);
    EXPECT_EQ(bar.IsChecked(Cmd::AntiAlias), own.AntiAlias);
    EXPECT_EQ(bar.IsChecked(Cmd::ForceStandardView), own.StandardView);
    EXPECT_EQ(PanelTest::TestSettings().AntiAlias, before.AntiAlias);
    EXPECT_EQ(PanelTest::TestSettings().StandardView, before.StandardView);
}

// --- The labels in the sources ------------------------------------------------

// The text without its comments; string and character literals are kept
// whole (a "//" in a literal is no comment).
std::string WithoutComments(const std::string& text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
        } else if (text[i] == '"' || text[i] == '\'') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != text[i])
                end += text[end] == '\\' ? 2 : 1;
            kept.append(text, i, end + 1 - i);
            i = end + 1;
        } else {
            kept += text[i++];
        }
    }
    return kept;
}

// The label as a C++ string literal, quotes included.
std::string Literal(const char* label)
{
    std::string literal = "\"";
    for (const char* c = label; *c != '\0'; ++c) {
        if (*c == '\t')
            literal += "\\t";
        else if (*c == '"' || *c == '\\')
            literal += std::string("\\") + *c;
        else
            literal += *c;
    }
    return literal + "\"";
}

// Whether the statement around the place makes or labels a menu item: the
// same words may name a button, a check box or a dialog elsewhere.
bool InMenuStatement(const std::string& text, std::size_t place)
{
    const std::size_t begin = text.find_last_of(";{}", place);
    const std::size_t end = text.find(';', place);
    const std::string statement =
        text.substr(begin == std::string::npos ? 0 : begin, end == std::string::npos ? std::string::npos : end - begin);
    for (const char* call :
         {"Append(", "Prepend(", "Insert(", "wxMenuItem(", "SetLabel(", "SetItemLabel(", "Item(", "Sub("})
        if (statement.find(call) != std::string::npos)
            return true;
    return false;
}

struct Source {
    std::filesystem::path path; // below designer/
    std::string text;           // without comments
    bool table = false;         // a file of the action table
    bool mainWindow = false;    // a file of the main window or its table
};

std::vector<Source> DesignerSources()
{
    const std::filesystem::path root(PW_DESIGNER_SOURCES);
    std::vector<Source> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path relative = entry.path().lexically_relative(root);
        if (!entry.is_regular_file() || *relative.begin() == "tests")
            continue;
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        sources.push_back({relative, WithoutComments(text.str()), relative.parent_path() == "MainWin/Actions",
                           *relative.begin() == "MainWin"});
    }
    return sources;
}

TEST(ActionTable, EveryMenuLabelIsWrittenOnceInTheTableOnly)
{
    const std::vector<Source> sources = DesignerSources();
    ASSERT_FALSE(sources.empty()) << PW_DESIGNER_SOURCES;
    std::vector<const char*> labels;
    for (const Action& action : AllActions())
        for (const char* label : {action.label, action.shortLabel})
            if (label != nullptr)
                labels.push_back(label);
    for (const MenuBarMenu& menu : MenuBarLayout())
        labels.push_back(menu.title);

    for (const char* label : labels) {
        const std::string literal = Literal(label);
        std::set<std::string> tableFiles;
        std::set<std::string> elsewhere;
        for (const Source& source : sources) {
            for (std::size_t at = source.text.find(literal); at != std::string::npos;
                 at = source.text.find(literal, at + 1)) {
                if (source.table)
                    tableFiles.insert(source.path.string());
                else if (InMenuStatement(source.text, at))
                    elsewhere.insert(source.path.string());
            }
        }
        EXPECT_EQ(tableFiles.size(), 1u) << literal;
        EXPECT_TRUE(elsewhere.empty()) << literal << " in " << *elsewhere.begin();
    }
}

TEST(ActionTable, TheLabelCheckSeesAMenuItemOutsideTheTable)
{
    // The check's own parts on the forms the menus were once written in.
    const std::string literal = Literal("Gru&ppieren\tUmschalt+G");
    EXPECT_EQ(literal, "\"Gru&ppieren\\tUmschalt+G\"");
    const struct {
        const char* code;
        bool menu;
    } cases[] = {
        {"    Append(menu, Cmd::Group, \"Gru&ppieren\\tUmschalt+G\");\n", true},
        {"    menu = BuildMenu({\n        Item(Cmd::Group, \"Gru&ppieren\\tUmschalt+G\"),\n    });\n", true},
        {"    bar->SetLabel(Cmd::Group, TranslatedMenuLabel(\"Gru&ppieren\\tUmschalt+G\"));\n", true},
        {"    auto* box = new wxCheckBox(this, 1, _(\"Gru&ppieren\\tUmschalt+G\"));\n", false},
        {"    // Append(menu, Cmd::Group, \"Gru&ppieren\\tUmschalt+G\");\n    int x = 1;\n", false},
        {"    const char* url = \"https://x\"; Append(menu, 1, \"Gru&ppieren\\tUmschalt+G\");\n", true},
    };
    for (const auto& c : cases) {
        const std::string text = WithoutComments(c.code);
        const std::size_t at = text.find(literal);
        EXPECT_EQ(at != std::string::npos && InMenuStatement(text, at), c.menu) << c.code;
    }
}

// --- No command reads an item's state ----------------------------------------

// Where the text reads the check state of a menu item or a tool: every
// "IsChecked(" but a command event's ("event.IsChecked()"), every
// "GetToolToggled(".
std::vector<std::string> ItemStateReads(const std::string& text)
{
    static const std::regex read(R"((?:(\w+)\s*(?:\.|->)\s*)?\b(IsChecked|GetToolToggled)\s*\()");
    std::vector<std::string> reads;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), read); it != std::sregex_iterator(); ++it)
        if (!((*it)[2] == "IsChecked" && (*it)[1] == "event"))
            reads.push_back(it->str());
    return reads;
}

TEST(ActionTable, NoSourceOfTheMainWindowReadsTheStateOfAnItem)
{
    // A command takes its state from its event, a key from the condition of
    // its item's action; the refresh sets the items from the state.
    const std::vector<Source> sources = DesignerSources();
    ASSERT_FALSE(sources.empty()) << PW_DESIGNER_SOURCES;
    for (const Source& source : sources)
        if (source.mainWindow)
            EXPECT_EQ(ItemStateReads(source.text), std::vector<std::string>{}) << source.path;
}

TEST(ActionTable, TheItemStateCheckSeesTheFormsOfAReadBack)
{
    const struct {
        const char* code;
        bool read;
    } cases[] = {
        {"    settings->GridOn = GetMenuBar()->IsChecked(Cmd::SnapToGrid);\n", true},
        {"    settings.ViewOrg = IsChecked(GetMenuBar(), Cmd::ShowReferencePoints);\n", true},
        {"    item->Check(!item->IsChecked());\n", true},
        {"    const bool pressed = toolbar->GetToolToggled(Cmd::SnapMouse);\n", true},
        {"    settings->GridOn = event.IsChecked();\n", false},
        {"    // settings->GridOn = bar->IsChecked(Cmd::SnapToGrid);\n    int x = 1;\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!ItemStateReads(WithoutComments(c.code)).empty(), c.read) << c.code;
}

} // namespace
