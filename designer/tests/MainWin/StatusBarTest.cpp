// The status bar on the test display: the grid and unit fields from the
// current panel, the grid menu's commands and the inactive bar before the
// first document; a picture with the grid menu open.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "MainWin/StatusBar.h"

#include "dlgOther/Common/CommandIds.h"

#include "Panel/Model/PanelSettings.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <utility>
#include <vector>

#include <wx/menu.h>
#include <gtk/gtk.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// Records which menu a click into the bar opens instead of popping it up,
// as long as it lives; then the bar has the toolkit's popup again.
struct RecordedPopups {
    explicit RecordedPopups(StatusBar& on) : bar(on)
    {
        // The lambda holds this, so the bar points back at this object until the destructor takes
        // the opener away.
        bar.SetMenuOpener([this](StatusBar&, wxMenu& menu, const wxPoint&) { opened.push_back(&menu); });
    }
    // The bar must still be alive here, so a recorder is declared after the window that owns the
    // bar.
    ~RecordedPopups() { bar.SetMenuOpener({}); }
    // A copy would leave the opener filling the first object's list, and its destructor would take
    // the opener away too early.
    RecordedPopups(const RecordedPopups&) = delete;
    RecordedPopups& operator=(const RecordedPopups&) = delete;
    StatusBar& bar;
    // The menus belong to the bar; the list only remembers which ones were asked for.
    std::vector<wxMenu*> opened;
};

// Looks at every entry from the first preset to "off", both included, and returns -1 when none is
// checked. A second checked entry fails the test instead of being hidden by the first.
int CheckedGridEntry(const StatusBar& bar)
{
    int checked = -1;
    for (int id = StatusBar::GridPresetFirst; id <= StatusBar::GridOff; ++id) {
        if (bar.GetGridMenu()->IsChecked(id)) {
            EXPECT_EQ(checked, -1) << "two entries checked";
            checked = id;
        }
    }
    return checked;
}

// One grid setting and what the bar must show for it. A null gridText means that the text is not
// compared.
struct GridCase {
    long sizeX, sizeY, offsetX;
    bool on;
    std::int32_t units;
    int checked;
    const char* gridText;
    const char* unitText;
};

TEST(StatusBar, TheGridFieldShowsThePresetThatMatchesBySpacingAlone)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    // The expected "0.50" needs a decimal point; a German locale would write "0,50".
    std::setlocale(LC_NUMERIC, "C");
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    StatusBar* bar = frame->GetStatusBarOfFrame();
    // Spacing is in thousandths of a millimetre: 500 / 1000 gives "0.50 mm". A preset needs equal
    // spacing both ways and no offset, so 500 x 1000 and an offset of 10 both fall to the user
    // entry, 20009. A grid that is switched off gets 20010, although its spacing of 500 would
    // match a preset.
    const GridCase cases[] = {
        {500, 500, 0, true, 0, 20001, "Gitter: 0.50 mm", "mm"},
        {500, 1000, 0, true, 0, 20009, "Gitter: Benutzer...", "mm"},
        {500, 500, 10, true, 0, 20009, "Gitter: Benutzer...", "mm"},
        {500, 500, 0, false, 1, 20010, "Gitter: Aus", " \""},
        {2540, 2540, 0, true, 0, 20008, nullptr, "mm"},
    };
    for (const GridCase& c : cases) {
        Halvorn::PWCore::PanelSettings& settings = canvas->GetPanel()->GetSettings();
        settings.GridSize.x = c.sizeX;
        settings.GridSize.y = c.sizeY;
        settings.GridOffset.x = c.offsetX;
        settings.GridOffset.y = 0;
        settings.GridOn = c.on;
        settings.Units = c.units;
        // The settings were written straight into the panel, so the bar learns of them only
        // through this refresh.
        frame->UpdateCommandStates();
        EXPECT_EQ(CheckedGridEntry(*bar), c.checked) << c.sizeX << " x " << c.sizeY;
        if (c.gridText != nullptr) {
            EXPECT_EQ(bar->GetStatusText(StatusBar::GridField), c.gridText);
        }
        EXPECT_EQ(bar->GetStatusText(StatusBar::UnitField), c.unitText);
        EXPECT_TRUE(bar->GetUnitsMenu()->IsChecked(c.units == 0 ? Cmd::UnitMillimetre : Cmd::UnitInch));
    }
}

TEST(StatusBar, APresetResetsTheOffsetsAndOffTwiceGivesTheGridBack)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    StatusBar* bar = frame->GetStatusBarOfFrame();
    // A reference, so the checks below read the panel's live values after each command.
    Halvorn::PWCore::PanelSettings& settings = canvas->GetPanel()->GetSettings();
    // Spacing, offsets and the switch all differ from what the preset should leave behind, so each
    // of the checks below needs a real change.
    settings.GridSize.x = 700;
    settings.GridSize.y = 900;
    settings.GridOffset.x = 30;
    settings.GridOffset.y = 40;
    settings.GridOn = false;

    bar->ApplyGridCommand(StatusBar::GridPresetFirst + 3);
    EXPECT_EQ(settings.GridSize.x, 2000);
    EXPECT_EQ(settings.GridSize.y, 2000);
    EXPECT_EQ(settings.GridOffset.x, 0);
    EXPECT_EQ(settings.GridOffset.y, 0);
    EXPECT_TRUE(settings.GridOn);
    EXPECT_EQ(CheckedGridEntry(*bar), StatusBar::GridPresetFirst + 3);

    // Switching off keeps the spacing. That is what lets the same command, given again, bring back
    // the grid of 2000 with its preset checked.
    bar->ApplyGridCommand(StatusBar::GridOff);
    EXPECT_FALSE(settings.GridOn);
    EXPECT_EQ(CheckedGridEntry(*bar), StatusBar::GridOff);
    bar->ApplyGridCommand(StatusBar::GridOff);
    EXPECT_TRUE(settings.GridOn);
    EXPECT_EQ(settings.GridSize.x, 2000);
    EXPECT_EQ(CheckedGridEntry(*bar), StatusBar::GridPresetFirst + 3);
    // Three grid commands went through the panel's settings, and none of them counts as an unsaved
    // change.
    EXPECT_FALSE(canvas->GetPanel()->IsModified());
}

TEST(StatusBar, BeforeAnyDocumentTheFieldsAreEmptyAndClicksOpenNothing)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    StatusBar* bar = frame->GetStatusBarOfFrame();
    // In place before the first click, so that a menu opened by mistake is recorded and does not
    // wait on the screen.
    RecordedPopups popups(*bar);
    EXPECT_TRUE(bar->IsInactive());
    EXPECT_EQ(bar->GetStatusText(StatusBar::GridField), "");
    EXPECT_EQ(bar->GetStatusText(StatusBar::UnitField), "");
    bar->ClickField(StatusBar::GridField);
    bar->ClickField(StatusBar::UnitField);
    EXPECT_TRUE(popups.opened.empty());

    AddPage(*frame.get(), "a.plw", false);
    frame->UpdateCommandStates();
    EXPECT_FALSE(bar->IsInactive());
    bar->ClickField(StatusBar::GridField);
    bar->ClickField(StatusBar::UnitField);
    bar->ClickField(StatusBar::ExtentField);
    // Three clicks but two menus: the extent field has none.
    EXPECT_EQ(popups.opened, (std::vector<wxMenu*>{bar->GetGridMenu(), bar->GetUnitsMenu()}));
    // Clicking a field does not raise it; only HighlightField does.
    EXPECT_EQ(bar->GetHighlightedField(), -1);

    // A picture of the bar with its grid field raised, as under the pointer.
    bar->HighlightField(StatusBar::GridField);
    TestSupport::Settle();
    EXPECT_TRUE(TestSupport::SaveWindowPicture(bar, std::string(PW_SCREENSHOT_DIR) + "/designer-status-bar.png"));
    bar->HighlightField(-1);

    frame->ClosePage(frame->ActiveCanvas());
    frame->UpdateCommandStates();
    EXPECT_TRUE(bar->IsInactive());
    // After the last page is closed the label "Gitter: " stays without a value, whereas before the
    // first document the field was empty.
    EXPECT_EQ(bar->GetStatusText(StatusBar::GridField), "Gitter: ");
    EXPECT_EQ(bar->GetStatusText(StatusBar::UnitField), "");
}

TEST(StatusBar, EachBarOpensItsMenusThroughItsOwnOpener)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "a.plw", false);
    frame->UpdateCommandStates();
    StatusBar* bar = frame->GetStatusBarOfFrame();
    // The frame is its parent, so the bar is ended with Destroy and not with delete.
    auto* other = new StatusBar(*frame.get(), wxID_ANY);
    const Halvorn::PWCore::PanelSettings view;
    // Without settings the new bar would have no document to show; with them its unit field can
    // open a menu.
    other->UpdateGridAndUnit(&view);
    {
        // Both recorders live at the same time. An opener shared between the bars would put both
        // menus into one list.
        RecordedPopups onBar(*bar);
        RecordedPopups onOther(*other);
        bar->ClickField(StatusBar::GridField);
        other->ClickField(StatusBar::UnitField);
        EXPECT_EQ(onBar.opened, std::vector<wxMenu*>{bar->GetGridMenu()});
        EXPECT_EQ(onOther.opened, std::vector<wxMenu*>{other->GetUnitsMenu()});
    }
    // Only after the block, because the recorder's destructor still reaches into this bar.
    other->Destroy();
    TestSupport::Settle();

    // Without an opener of its own again the bar pops the menu up itself;
    // it is closed once it shows.
    struct Shown {
        // Carries the menu to the timer and the result back. The callback is a plain C function
        // pointer and cannot capture anything, so all of it travels through the data pointer.
        wxMenu* menu;
        bool seen = false;
        bool visible = false;
    } shown{bar->GetGridMenu()};
    // Started before the click, because the popup does not return until the menu is closed.
    // Nothing after the click could close it.
    const guint timeout = g_timeout_add(
        400,
        [](gpointer data) -> gboolean {
            auto* popup = static_cast<Shown*>(data);
            popup->seen = true;
            popup->visible = gtk_widget_get_visible(popup->menu->m_menu);
            // Closing the menu ends the wait inside ClickField and lets the test go on.
            gtk_menu_popdown(GTK_MENU(popup->menu->m_menu));
            return G_SOURCE_REMOVE;
        },
        &shown);
    bar->ClickField(StatusBar::GridField);
    // A timer that has not run must be removed, since it points at a local variable. One that has
    // run is already gone, and removing it again would be an error to GLib.
    if (!shown.seen)
        g_source_remove(timeout);
    EXPECT_TRUE(shown.seen) << "no menu popped up";
    EXPECT_TRUE(shown.visible);
}

TEST(StatusBar, HighlightingRaisesOnlyTheUnitAndGridFields)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    StatusBar* bar = frame->GetStatusBarOfFrame();
    // Only fields 1 and 3 can be raised. Asking for 0, 2 or 4 gives -1 and lowers the field raised
    // before, and the last pair shows that -1 does the same.
    for (const auto& [field, highlighted] : {std::pair{1, 1}, {3, 3}, {0, -1}, {2, -1}, {4, -1}, {3, 3}, {-1, -1}}) {
        bar->HighlightField(field);
        EXPECT_EQ(bar->GetHighlightedField(), highlighted) << field;
        // Checks all five fields each time, so one left raised from an earlier round is noticed.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(bar->GetStatusStyle(i), i == highlighted ? wxSB_RAISED : wxSB_NORMAL) << field << " " << i;
    }
}

// Pops the bar's menus up for real and, once one is on the screen, saves a
// picture of the whole screen to the path and closes the menu again, as
// long as it lives; then the bar has the toolkit's popup again.
struct PicturedPopups {
    PicturedPopups(StatusBar& on, std::string picture) : bar(on), path(std::move(picture))
    {
        bar.SetMenuOpener([this](StatusBar& on, wxMenu& menu, const wxPoint& where) {
            shown = false;
            // The member is written as this->menu because the lambda's parameter has the same
            // name.
            this->menu = &menu;
            // The timer has to run before PopupMenu is called, as that call returns only when the
            // menu is closed.
            const guint timeout = g_timeout_add(400, &PicturedPopups::Capture, this);
            on.PopupMenu(&menu, where);
            // If Capture did not run, the timer is still pending and would later use this object,
            // perhaps after its end.
            if (!captured)
                g_source_remove(timeout);
        });
    }
    // Static, because GLib calls a plain function; the object comes in through the data pointer.
    static gboolean Capture(gpointer data)
    {
        auto* self = static_cast<PicturedPopups*>(data);
        wxMenu* menu = self->menu;
        // Tells the opener that the timer has run and ends itself, so it must not be removed
        // again.
        self->captured = true;
        self->shown = gtk_widget_get_visible(menu->m_menu);
        // The main window and the menu beside or over it.
        wxWindow* main =
            menu->GetInvokingWindow() != nullptr ? wxGetTopLevelParent(menu->GetInvokingWindow()) : nullptr;
        wxRect area = main != nullptr ? main->GetScreenRect() : wxRect();
        // The menu has a top-level window of its own, which can reach beyond the main window; its
        // rectangle is joined to the area.
        if (GdkWindow* popup = gtk_widget_get_window(gtk_widget_get_toplevel(menu->m_menu))) {
            int x = 0;
            int y = 0;
            gdk_window_get_origin(popup, &x, &y);
            area.Union(wxRect(x, y, gdk_window_get_width(popup), gdk_window_get_height(popup)));
        }
        GdkWindow* root = gdk_get_default_root_window();
        // Cuts off whatever lies outside the screen, where the root window has no pixels to copy.
        area.Intersect(wxRect(0, 0, gdk_window_get_width(root), gdk_window_get_height(root)));
        GdkPixbuf* picture = gdk_pixbuf_get_from_window(root, area.x, area.y, area.width, area.height);
        // A failed capture gives null; the && then skips the saving and leaves saved false.
        self->saved = picture != nullptr && gdk_pixbuf_save(picture, self->path.c_str(), "png", nullptr, nullptr);
        if (picture != nullptr)
            g_object_unref(picture);
        // Comes after the picture is taken, as the menu has to be on the screen for it. Closing it
        // lets PopupMenu return.
        gtk_menu_popdown(GTK_MENU(menu->m_menu));
        return G_SOURCE_REMOVE;
    }
    ~PicturedPopups() { bar.SetMenuOpener({}); }
    PicturedPopups(const PicturedPopups&) = delete;
    PicturedPopups& operator=(const PicturedPopups&) = delete;
    StatusBar& bar;
    std::string path;
    wxMenu* menu = nullptr;
    bool captured = false;
    bool shown = false;
    bool saved = false;
};

TEST(StatusBar, APictureOfTheGridMenuOpenAboveTheBar)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "a.plw", false);
    frame->UpdateCommandStates();
    TestSupport::Settle();
    // Declared after the frame and so destroyed before it, while the bar still exists.
    PicturedPopups popups(*frame->GetStatusBarOfFrame(),
                          std::string(PW_SCREENSHOT_DIR) + "/designer-status-bar-grid-menu.png");
    // Returns only once the menu is closed again, so the three results are final when they are
    // read.
    frame->GetStatusBarOfFrame()->ClickField(StatusBar::GridField);
    // The three flags tell the failures apart: the timer never ran, the menu was not visible, or
    // the picture was not written.
    EXPECT_TRUE(popups.captured);
    EXPECT_TRUE(popups.shown);
    EXPECT_TRUE(popups.saved);
}

} // namespace
