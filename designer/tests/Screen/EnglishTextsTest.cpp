// The program in English as a new user meets it on a screen of 1024 x 768:
// the property pane of every kind of element shows its rows in English and
// whole beside each other, the price sheet's header and footer from the
// price base and the About box's phone and fax lines are English, its
// address in China drawn in Chinese glyphs; the status line's fields and a
// long hint stay inside the window, and the View menu shows the keys of the
// German one.
#include "Support/ModalRuns.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/StatusBar.h"
#include "Price/PriceFrame.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Elements/ElementDialogTable.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include "UserInput.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/dcclient.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

// Last: the X library's names clash with those of the headers above.
#include "ProgramWindow.h"

using TestSupport::ProgramWindow;

namespace {

struct Row {
    std::string label;
    std::string value;
};

// The rows the pane shows for the element, by key, after the pane has
// taken the selection; with each row that its width cuts (a label wider
// than its column as the grid measures its labels, or a value wider than
// its column less the cell's margins).
std::map<std::string, Row> PaneRows(ProgramWindow& program, Halvorn::PWCore::Element* element, std::string& cut)
{
    program.Panel().SetSelection({element});
    program.Canvas().UpdatePropertyPane(true);
    TestSupport::Settle();
    wxPropertyGrid& grid = *program.Frame().GetPropertyPane()->GetGrid();
    std::map<std::string, Row> rows;
    const int splitter = grid.GetSplitterPosition();
    const int width = grid.GetClientSize().x;
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
        const wxPGProperty& row = **it;
        rows[row.GetName().utf8_string()] = {row.GetLabel().utf8_string(), row.GetValueAsString().utf8_string()};
        if (!row.IsCategory() && grid.GetTextExtent(row.GetValueAsString()).x + 8 > width - splitter)
            cut += "value '" + row.GetValueAsString().utf8_string() + "' of " + row.GetLabel().utf8_string() + "; ";
    }
    // Where the grid puts the splitter for its longest label.
    grid.SetSplitterLeft(false);
    if (grid.GetSplitterPosition() > splitter)
        cut += "labels need " + std::to_string(grid.GetSplitterPosition()) + " of " + std::to_string(splitter) + "; ";
    grid.SetSplitterPosition(splitter);
    return rows;
}

// How many characters of the label's text its fonts cannot draw (shown as
// boxes).
int UnknownGlyphs(wxStaticText& text)
{
    GtkWidget* widget = text.GetHandle();
    if (!GTK_IS_LABEL(widget))
        return -1;
    return pango_layout_get_unknown_glyphs_count(gtk_label_get_layout(GTK_LABEL(widget)));
}

// Whether a menu of the program is open on the screen.
bool AMenuIsOpen()
{
    bool open = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
        GtkWidget* window = GTK_WIDGET(w->data);
        GtkWidget* child = GTK_IS_BIN(window) ? gtk_bin_get_child(GTK_BIN(window)) : nullptr;
        if (gtk_widget_get_mapped(window) && child != nullptr && GTK_IS_MENU(child))
            open = true;
    }
    g_list_free(windows);
    return open;
}

} // namespace

TEST(EnglishTexts, ThePropertyPaneOfEveryElementIsEnglishAndWhole)
{
    // The labels and values that are the same in both languages.
    const std::set<std::string> neutral = {"X",      "Y",    "ObjectID",           "",   "Horizontal", "Proportional",
                                           "Normal", "Text", "Platewright Stroke", "M3", "Material"};
    std::map<std::uint32_t, std::map<std::string, Row>> byLanguage[2];
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "de");
        ProgramWindow program(english);
        const std::shared_ptr<Halvorn::PWCore::Platte> panel = program.Canvas().GetPanel();
        for (const ElementDialogRow& dialog : ElementDialogRows()) {
            if (dialog.type == Halvorn::PWCore::ElementTypeNumber::Bevel)
                continue;
            Halvorn::PWCore::Element* element = dialog.type == 2
                                                    ? panel->GetFirstElement()
                                                    : panel->CreateElement(dialog.type, 0, {30000, 20000}, false);
            ASSERT_NE(element, nullptr) << dialog.type;
            std::string cut;
            byLanguage[english][dialog.type] = PaneRows(program, element, cut);
            EXPECT_EQ(cut, "") << "type " << dialog.type;
        }
    }
    for (const auto& [type, german] : byLanguage[0]) {
        const std::map<std::string, Row>& english = byLanguage[1][type];
        for (const auto& [key, row] : german) {
            const auto found = english.find(key);
            ASSERT_NE(found, english.end()) << key;
            if (row.label == found->second.label)
                EXPECT_TRUE(neutral.count(row.label) != 0)
                    << "type " << type << ": the label of " << key << " is '" << row.label << "' in English too";
            if (row.value == found->second.value && row.value.find_first_of("0123456789") == std::string::npos)
                EXPECT_TRUE(neutral.count(row.value) != 0)
                    << "type " << type << ": the value of " << key << " is '" << row.value << "' in English too";
        }
    }
}

TEST(EnglishTexts, ThePriceSheetAndTheAboutBox)
{
    ProgramWindow program(true);
    const TestSupport::StartUpPriceWindow priceWindow(program);
    std::string sheet;
    std::string about;
    int unknownGlyphs = -1;
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        if (auto* price = dynamic_cast<hvnPriceFrame*>(&dialog)) {
            sheet = price->GetHtmlView()->ToText().utf8_string();
            return;
        }
        for (wxWindow* child : dialog.GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child)) {
                about += text->GetLabel().utf8_string() + "\n";
                if (text->GetLabel().Contains(wxString::FromUTF8("中国")))
                    unknownGlyphs = UnknownGlyphs(*text);
            }
        TestSupport::SaveWindowPicture(&dialog, PW_SCREENSHOT_DIR "/screen-en-about-box.png");
    });
    for (const int command : {Cmd::CalculatePrice, int(wxID_ABOUT)})
        program.Command(command);
    EXPECT_NE(sheet.find("All prices are for one front panel."), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Prices are ex works, plus shipping."), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("Preise"), std::string::npos) << sheet;
    EXPECT_NE(about.find("Phone: +49 000 000000\n"), std::string::npos) << about;
    EXPECT_NE(about.find("Phone: +86 000 0000000\nFax: +86 000 0000001\n"), std::string::npos) << about;
    EXPECT_EQ(about.find("Telefon"), std::string::npos) << about;
    // The address in China drawn in its script, not as boxes.
    EXPECT_EQ(unknownGlyphs, 0) << about;
}

// The status line on the screen of 1024 wide in English: the set-origin
// tool's hint, which is wider than its field, ends in an ellipsis inside
// the field (the whole hint its tip), and the grid field shows its text
// whole.
TEST(EnglishTexts, TheStatusLineFitsItsFields)
{
    ProgramWindow program(true);
    TestSupport::PressKey(&program.Canvas(), GDK_KEY_n);
    auto* bar = dynamic_cast<StatusBar*>(program.Frame().GetStatusBar());
    ASSERT_NE(bar, nullptr);
    wxStaticText& hint = *bar->GetHintLabel();
    const std::string whole = "Set the new origin (M: manual, numeric keypad digit: the corresponding corner)";
    EXPECT_EQ(hint.GetLabel().utf8_string(), whole);
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(StatusBar::HintField, field));
    EXPECT_TRUE(field.Contains(hint.GetRect())) << "hint at " << hint.GetRect().x << "+" << hint.GetRect().width
                                                << " in the field " << field.x << "+" << field.width;
    ASSERT_TRUE(GTK_IS_LABEL(hint.GetHandle()));
    EXPECT_TRUE(pango_layout_is_ellipsized(gtk_label_get_layout(GTK_LABEL(hint.GetHandle()))));
    ASSERT_NE(hint.GetToolTip(), nullptr);
    EXPECT_EQ(hint.GetToolTip()->GetTip().utf8_string(), whole);
    ASSERT_TRUE(bar->GetFieldRect(StatusBar::GridField, field));
    EXPECT_EQ(bar->GetStatusText(StatusBar::GridField), "Grid: Off");
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    for (const char* text : {"Grid: Custom...", "Grid: Off", "Grid: 0.25 mm"})
        EXPECT_LE(dc.GetTextExtent(text).x, field.width) << text;
    const wxRect line = bar->GetScreenRect();
    TestSupport::WindowManager::SaveScreenPicture(
        wxRect(0, line.y - 20, TestSupport::SmallScreenWidth, line.height + 20),
        PW_SCREENSHOT_DIR "/screen-en-status-line.png");
}

// The View menu in English carries the keys the German one shows, the
// single keys among them, opened by Alt+V as a person opens it while the
// page has the keyboard.
TEST(EnglishTexts, TheViewMenuShowsTheKeysOfTheGermanOne)
{
    std::map<int, std::string> keys[2];
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "de");
        ProgramWindow program(english);
        TestSupport::PressKey(&program.Canvas(), english ? GDK_KEY_v : GDK_KEY_a, GDK_MOD1_MASK);
        wxMenuBar* bar = program.Frame().GetMenuBar();
        const int index = bar->FindMenu(english ? "View" : "Ansicht");
        ASSERT_NE(index, wxNOT_FOUND);
        EXPECT_TRUE(TestSupport::WindowManager::WaitFor(AMenuIsOpen)) << "Alt+V opened no menu";
        TestSupport::Settle();
        TestSupport::WindowManager::SaveScreenPicture(
            wxRect(0, 0, TestSupport::SmallScreenWidth, TestSupport::SmallScreenHeight),
            std::string(PW_SCREENSHOT_DIR "/screen-") + (english ? "en" : "de") + "-view-menu.png");
        for (const wxMenuItem* item : bar->GetMenu(index)->GetMenuItems())
            if (!item->IsSeparator())
                keys[english][item->GetId()] = item->GetItemLabel().AfterFirst('\t').utf8_string();
        TestSupport::PressKey(&program.Canvas(), GDK_KEY_Escape);
    }
    EXPECT_EQ(keys[1], keys[0]);
    for (const int id : {Cmd::ZoomMode, Cmd::ShowReferencePoints, Cmd::SnapToGrid, Cmd::SetOrigin, Cmd::Measure})
        EXPECT_EQ(keys[1][id].size(), 1u) << id << " '" << keys[1][id] << "'";
}
