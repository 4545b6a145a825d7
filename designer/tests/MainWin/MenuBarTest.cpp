// The menu bar by administrator level, the accelerators of its German labels
// and the plain-key shortcut list.
#include "Support/MainFrameHarness.h"

#include "TestSettings.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MenuLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <wx/accel.h>
#include <wx/menu.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// The menu bar's search also covers submenus, so a test needs only the command's id and not the
// menu it sits in.
bool Has(wxMenuBar* bar, int id)
{
    return bar->FindItem(id) != nullptr;
}

TEST(MenuBar, AdministratorLevelsAddAndRemoveTheirItems)
{
    // These items come and go together: the loop below expects each of them exactly where the case
    // says admin, so an item tied to another level does not belong in this list.
    const int adminItems[] = {Cmd::HpglFiles,
                              Cmd::DxfFiles,
                              Cmd::SpecialProcessings,
                              Cmd::ProductionFlags,
                              Cmd::EngravingCheck,
                              Cmd::ClearDxfPreviewCache,
                              Cmd::ForceStandardView,
                              Cmd::ToggleOrderData,
                              Cmd::QuickOpen,
                              Cmd::TiledView,
                              Cmd::ProductionHelper,
                              Cmd::ProductionHelperEngraving,
                              Cmd::ProductionHelperBolts};
    // The levels act as bits. Level 2 alone adds the two XML commands and no administrator items,
    // 1, 4, 8 and 0x40 each add the administrator items without XML, and 3, being 1 and 2
    // together, gives both sets.
    const struct {
        int level;
        bool admin;
        bool xml;
    } cases[] = {{0, false, false}, {2, false, true},    {1, true, false}, {4, true, false},
                 {8, true, false},  {0x40, true, false}, {3, true, true}};
    for (const auto& c : cases) {
        const TestSettingsStore store;
        // The level has to be in force before the window is built, because nothing after the
        // construction asks for new menus. Each pass makes its own store, level and window, which
        // go again in reverse order before the next level starts.
        const AdminLevel level(c.level);
        const ShownMainFrame frame(store);
        wxMenuBar* bar = frame->GetMenuBar();
        // The expectations print only a command id, which is the same at every level; the trace
        // adds the level that failed.
        SCOPED_TRACE(c.level);
        for (int id : adminItems)
            EXPECT_EQ(Has(bar, id), c.admin) << id;
        EXPECT_EQ(Has(bar, Cmd::ExportXml), c.xml);
        EXPECT_EQ(Has(bar, Cmd::OpenXml), c.xml);
        // The element context menu is built apart from the menu bar, so the same rule is checked
        // there for the one administrator command this test looks up in it.
        EXPECT_EQ(frame->GetElementContextMenu()->FindItem(Cmd::ProductionFlags) != nullptr, c.admin);
        // The order data: shown and checked for administrators only.
        EXPECT_EQ(frame->GetAuiManager().GetPane("AuftragsdatenAuiPane").IsShown(), c.admin);
        // The check state can only be asked of an item that exists, and this one is absent without
        // administrator rights. The toolkit treats a query for an unknown id as a programming
        // error.
        if (c.admin) {
            EXPECT_TRUE(bar->IsChecked(Cmd::ToggleOrderData));
        }
        // The items every level has, with their first states.
        for (int id : {int{wxID_NEW}, Cmd::Export, int{wxID_EXIT}, Cmd::Options, Cmd::EditSelection, Cmd::View3D,
                       Cmd::InsertSystemHoles, Cmd::OrderAllPanels, int{wxID_ABOUT}})
            EXPECT_TRUE(Has(bar, id)) << id;
        // No canvas page has been added, so commands that need a document are present but
        // disabled.
        EXPECT_FALSE(bar->IsEnabled(Cmd::CombineWithOutline));
        EXPECT_FALSE(bar->IsEnabled(Cmd::RefreshWarnings));
        // Without a document the view switches show no check mark.
        EXPECT_FALSE(bar->IsChecked(Cmd::ShowHelpElements));
        EXPECT_FALSE(bar->IsChecked(Cmd::ShowOnlyHelpElements));
    }
}

TEST(MenuBar, WithoutAdministratorTheContextMenuEndsWithItsProperties)
{
    const TestSettingsStore store;
    const AdminLevel level(0);
    const ShownMainFrame frame(store);
    const wxMenuItemList& items = frame->GetElementContextMenu()->GetMenuItems();
    // The steps below walk back over three entries, so a shorter menu has to end the test here and
    // not run past the start of the list.
    ASSERT_GE(items.size(), 3u);
    // The iterator is moved inside the expectations themselves, so their order counts: the last
    // entry first, then the separator before it, then the deletion as third from the end.
    auto last = items.rbegin();
    EXPECT_EQ((*last)->GetId(), Cmd::EditSelection);
    EXPECT_TRUE((*++last)->IsSeparator());
    EXPECT_EQ((*++last)->GetId(), Cmd::DeleteSelection);
}

TEST(MenuBar, GermanAcceleratorsReachTheToolkitAsItsKeys)
{
    const TestSettingsStore store;
    // One of the cases is the order data switch, which exists only for administrators. At level 0
    // its lookup would give a null pointer, and the loop dereferences the item at once.
    const AdminLevel level(1);
    const ShownMainFrame frame(store);
    wxMenuBar* bar = frame->GetMenuBar();
    // Flags and key are given as the toolkit's own constants, so a German key name that was not
    // understood shows up as a missing accelerator or a wrong code. Space with Ctrl and space
    // alone are separate commands here and must not be mixed up.
    const struct {
        int id;
        int flags;
        int key;
    } cases[] = {
        {wxID_NEW, wxACCEL_CTRL, 'N'},
        {wxID_CLOSE_ALL, wxACCEL_CTRL | wxACCEL_SHIFT, 'W'},
        {wxID_SAVEAS, wxACCEL_CTRL | wxACCEL_SHIFT, 'S'},
        {Cmd::SelectionMode, 0, WXK_SPACE},
        {Cmd::DeleteSelection, 0, WXK_DELETE},
        {Cmd::Priority1, wxACCEL_CTRL | wxACCEL_ALT, '1'},
        {Cmd::ToggleOrderData, wxACCEL_CTRL, WXK_SPACE},
        {Cmd::EditSelection, wxACCEL_ALT, WXK_RETURN},
        {Cmd::Help, 0, WXK_F1},
    };
    for (const auto& c : cases) {
        // The toolkit hands out a new entry that the caller has to delete, or null if the label
        // carries no usable accelerator. The assertion therefore comes before the first access.
        const std::unique_ptr<wxAcceleratorEntry> accel(bar->FindItem(c.id)->GetAccel());
        ASSERT_TRUE(accel) << c.id;
        EXPECT_EQ(accel->GetFlags(), c.flags) << c.id;
        EXPECT_EQ(accel->GetKeyCode(), c.key) << c.id;
    }
}

TEST(MenuBar, ThePlainKeyListHoldsTheKeysWithoutCtrlOrAlt)
{
    const TestSettingsStore store;
    const AdminLevel level(0);
    const ShownMainFrame frame(store);
    const std::vector<PlainKeyShortcut>& keys = frame->GetPlainKeyShortcuts();
    const auto listed = [&keys](int id) {
        return std::any_of(keys.begin(), keys.end(), [id](const PlainKeyShortcut& k) { return k.id == id; });
    };
    // A key belongs in the list if it needs neither Ctrl nor Alt; besides letters that includes
    // space, Delete and F1.
    for (int id : {Cmd::SelectionMode, Cmd::DeleteSelection, Cmd::Measure, Cmd::Help, Cmd::ShowOnlyHelpElements,
                   Cmd::InsertEngravedLine, Cmd::InsertHole, Cmd::InsertSystemHoles})
        EXPECT_TRUE(listed(id)) << id;
    // Priority1 has Ctrl+Alt and EditSelection has Alt+Return, as the accelerator test shows, so
    // neither may appear among the plain keys.
    for (int id : {int{wxID_NEW}, Cmd::ShowHelpElements, Cmd::Priority1, Cmd::EngravingElement, Cmd::EditSelection})
        EXPECT_FALSE(listed(id)) << id;
    const auto text = std::find_if(keys.begin(), keys.end(),
                                   [](const PlainKeyShortcut& k) { return k.id == Cmd::InsertTextEngraving; });
    // The entry is dereferenced next, which the end iterator would not allow. The letter is kept
    // as a capital 'T' although no Shift is meant: the flags are 0.
    ASSERT_NE(text, keys.end());
    EXPECT_EQ(text->plainLabel, "Textgravur");
    EXPECT_EQ(text->keyCode, 'T');
    EXPECT_EQ(text->flags, 0);
}

TEST(MenuLabels, OnlyTheWordsOfTheAcceleratorAreMapped)
{
    // Only whole words after the tab are replaced, and their order and separators stay.
    // "Umschalt+Strg+S" becomes "Shift+Ctrl+S", and "Alt-1" keeps its hyphen. "Strg und Leer"
    // stands before the tab and "StrgX" is no whole key name, so both stay as they are.
    const struct {
        const char* label;
        const char* toolkit;
    } cases[] = {
        {"&Neu\tStrg+N", "&Neu\tCtrl+N"},
        {"Speichern &unter...\tUmschalt+Strg+S", "Speichern &unter...\tShift+Ctrl+S"},
        {"Priorität 1\tStrg+Alt-1", "Priorität 1\tCtrl+Alt-1"},
        {"Auswahl&modus\tLeer", "Auswahl&modus\tSpace"},
        {"&Löschen\tEntf", "&Löschen\tDel"},
        {"Strg und Leer\tF1", "Strg und Leer\tF1"},
        {"Kanten glätten", "Kanten glätten"},
        {"Leertaste\tStrgX", "Leertaste\tStrgX"},
    };
    // Several labels contain umlauts, so both sides are converted from UTF-8 explicitly and do not
    // depend on the locale of the test run.
    for (const auto& c : cases)
        EXPECT_EQ(ToolkitMenuLabel(wxString::FromUTF8(c.label)), wxString::FromUTF8(c.toolkit)) << c.label;
}

TEST(MenuBar, TheOrderingCommandFollowsWebshopMode)
{
    const TestSettingsStore store;
    const AdminLevel level(0);
    const bool previous = PanelTest::TestSettings().UseWebshop;
    const ShownMainFrame frame(store);
    wxMenuBar* bar = frame->GetMenuBar();
    // Both modes run on the same window, so the second pass also shows that a label once changed
    // can be changed back.
    for (bool webshop : {true, false}) {
        PanelTest::TestSettings().UseWebshop = webshop;
        // Assigning the setting is a plain write that tells the window nothing; the label follows
        // with this call.
        frame->UpdateOrderCommandLabel();
        const wxMenuItem* item = bar->FindItem(Cmd::StartOrdering);
        EXPECT_EQ(item->GetItemLabelText(),
                  webshop ? wxString::FromUTF8("Webshop im Browser öffnen") : wxString("Bestellprogramm starten"));
        // The toolkit keeps the accelerator as part of the item's label, so a new text set without
        // its key part would lose the shortcut. It has to be there after each change.
        const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        ASSERT_TRUE(accel);
        // The raw form is not translated, so the comparison holds whatever language the toolkit
        // runs in.
        EXPECT_EQ(accel->ToRawString(), "Ctrl+B");
    }
    PanelTest::TestSettings().UseWebshop = previous;
}

} // namespace
