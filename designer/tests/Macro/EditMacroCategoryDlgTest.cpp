// The macro category dialog on copies of the shipped libraries: the rules
// of a category's parent and name with OK disabled, a cell typed into and
// OK pressed without leaving it, the name field and the grid following each
// other, and a macro element's entry, of which only category and names
// change.
#include "Macro/EditMacroCategoryDlg.h"

#include "Macro/TransGrid.h"
#include "dlgOther/Common/SelectCategory.h"

#include "Support/ElementDialogSteps.h"
#include "Support/MacroLibraries.h"
#include "Support/ModalRuns.h"

#include "Macro/MacroItemData.h"

#include <gtest/gtest.h>

#include <wx/collpane.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using TestSupport::ModalRuns;
namespace Mc = MacroCategoryDialogId;

namespace {

// Opens the dialog on one record of the user library, works its controls from inside the modal run
// and then reads the library file back. Each test hands Edit a step, which ModalRuns carries out
// on the shown dialog and which ends with a press of OK or Cancel. The helpers set a control's
// value and send the matching event themselves, so the dialog reacts as it would to input.
constexpr long Style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;

class MacroCategoryDialog : public TestSupport::MacroLibraries {
protected:
    // Runs EditItem of a new dialog on the item with the step.
    void Edit(hvnMacroItemData& item, const ModalRuns::Step& step)
    {
        // Has to exist before EditItem, which comes back only after the dialog has closed; the
        // step is what closes it.
        ModalRuns runs(step);
        hvnEditMacroCategoryDlg dialog(Dialogs(), nullptr, Mc::Dialog, "Kategorie bearbeiten", wxDefaultPosition,
                                       wxSize(266, 184), Style);
        // 1 is expected after Cancel as well as after OK, so the result says nothing about
        // storing. The tests that care query the library instead.
        EXPECT_EQ(dialog.EditItem(&item), 1);
        // Without a shown dialog the step, and with it the checks inside it, would not have run.
        ASSERT_EQ(runs.dialogs.size(), 1u);
    }

    // The message line as a person reads it: a long message wraps within
    // the line's room, each break where a blank was.
    static wxString MessageLine(wxDialog& dialog)
    {
        wxString text = TestSupport::ControlOf<wxStaticText>(dialog, ElementDialogId::MessageLine).GetLabel();
        text.Replace("\n", " ");
        return text;
    }
    static bool OkEnabled(wxDialog& dialog) { return dialog.FindWindow(wxID_OK)->IsEnabled(); }
    static void ChooseParent(wxDialog& dialog, int id)
    {
        auto& picker = TestSupport::ControlOf<hvnSelectCategory>(dialog, Mc::Category);
        // Takes a category's ID, not a row of the list: 10 stands for "Eigene" wherever it is
        // shown.
        picker.SelectIndex(id);
        TestSupport::SendFrom(picker, wxEVT_COMBOBOX);
    }
    static void TypeName(wxDialog& dialog, const wxString& name)
    {
        auto& field = TestSupport::ControlOf<wxTextCtrl>(dialog, Mc::Name);
        // ChangeValue sends no event, unlike SetValue, so the dialog sees exactly the one sent
        // below.
        field.ChangeValue(name);
        TestSupport::SendFrom(field, wxEVT_TEXT);
    }

    // Reads the file itself, so it shows what was stored and not what the dialog holds. Rows end
    // in a newline and columns are parted by '|'.
    std::string UserSql(const std::string& sql) { return MacroTest::Sql(userPath, sql); }
};

// Category 10 "Eigene" lies in category 1 and has 11 below it. Parent 10 would therefore make it
// its own parent, and parent 11 would close a circle 10, 11, 10.
TEST_F(MacroCategoryDialog, TheRulesOfParentAndNameDisableOk)
{
    // The message doubles as the expected state of OK: an empty one means that OK stays enabled.
    const struct {
        int parent;
        const char* name;
        const char* message;
    } cases[] = {
        {10, "Eigene", "Fehler: Eine Kategorie kann nicht in sich selbst sein."},
        {11, "Eigene", "Fehler: Die übergeorde Kategorie kann nicht eine Untergeordnete sein."},
        {1, "", "Bitte wählen Sie einen Namen für das Makro aus."},
        {1, "Anders", ""},
    };
    for (const auto& c : cases) {
        // A new item for each row, so every dialog starts from parent 1 and "Eigene" again.
        hvnMacroItemData item(10, &User(), MacroItemKindCategory);
        Edit(item, [&c](wxDialog& dialog) {
            EXPECT_EQ(TestSupport::ControlOf<hvnSelectCategory>(dialog, Mc::Category).GetSelectedIndex(), 1);
            EXPECT_EQ(TestSupport::ControlOf<wxTextCtrl>(dialog, Mc::Name).GetValue(), "Eigene");
            EXPECT_TRUE(OkEnabled(dialog));
            ChooseParent(dialog, c.parent);
            TypeName(dialog, wxString::FromUTF8(c.name));
            EXPECT_EQ(MessageLine(dialog).utf8_string().find(c.message) != std::string::npos, true)
                << MessageLine(dialog);
            EXPECT_EQ(OkEnabled(dialog), *c.message == '\0') << c.message;
            TestSupport::Press(dialog, wxID_CANCEL);
        });
    }
    // All four rows end in Cancel, so even the valid last one must leave the parent at 1.
    EXPECT_EQ(UserSql("SELECT ParentID FROM Categories WHERE ID = 10;"), "1\n");
}

TEST_F(MacroCategoryDialog, TextTypedIntoACellIsStoredByOk)
{
    hvnMacroItemData item(10, &User(), MacroItemKindCategory);
    Edit(item, [](wxDialog& dialog) {
        auto& pane = TestSupport::ControlOf<wxCollapsiblePane>(dialog, Mc::Translations);
        // The cell editor is to be shown, so the pane holding the grid is opened first.
        pane.Expand();
        TestSupport::Settle();
        auto& grid = TestSupport::ControlOf<hvnTransGrid>(dialog, Mc::Grid);
        ASSERT_EQ(grid.GetNumberRows(), 6);
        EXPECT_EQ(grid.GetRowLabelValue(0), "Deutsch");
        EXPECT_EQ(grid.GetRowLabelValue(1), "Englisch");
        EXPECT_EQ(grid.GetCellValue(0, 0), "Eigene");
        // The name field shows the German name, the grid follows it.
        TypeName(dialog, "Meine");
        EXPECT_EQ(grid.GetCellValue(0, 0), "Meine");
        grid.SetGridCursor(1, 0);
        // Opens the editor of the cell under the grid cursor, hence the cursor is set first.
        grid.EnableCellEditControl();
        ASSERT_TRUE(grid.IsCellEditControlShown());
        wxGridCellEditor* editor = grid.GetCellEditor(1, 0);
        auto* text = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        // GetCellEditor hands out a counted reference, which the caller gives back. The grid keeps
        // its own, so the text control stays usable.
        editor->DecRef();
        ASSERT_NE(text, nullptr);
        // The text is now only in the open editor; the cell gets it when OK ends the edit.
        text->ChangeValue("Mine");
        TestSupport::Press(dialog, wxID_OK);
    });
    // Only the two languages with a name have a row; the other four grid rows leave none.
    EXPECT_EQ(UserSql("SELECT Lang, Name FROM Categories_trns WHERE idDataset = 10 ORDER BY Lang;"),
              "DE|Meine\nEN|Mine\n");
}

TEST_F(MacroCategoryDialog, EditingTheGridRowChangesTheNameField)
{
    hvnMacroItemData item(10, &User(), MacroItemKindCategory);
    Edit(item, [](wxDialog& dialog) {
        auto& grid = TestSupport::ControlOf<hvnTransGrid>(dialog, Mc::Grid);
        grid.SetCellValue(0, 0, "Andere");
        grid.SetGridCursor(0, 0);
        // SetCellValue sends no event, so the change a user's edit would report is built by hand
        // for row 0, column 0.
        wxGridEvent changed(Mc::Grid, wxEVT_GRID_CELL_CHANGED, &grid, 0, 0);
        grid.GetEventHandler()->ProcessEvent(changed);
        EXPECT_EQ(TestSupport::ControlOf<wxTextCtrl>(dialog, Mc::Name).GetValue(), "Andere");
        TestSupport::Press(dialog, wxID_CANCEL);
    });
}

TEST_F(MacroCategoryDialog, AMacroEntryChangesOnlyCategoryAndNames)
{
    const std::string data = UserSql("SELECT hex(ObjectData) FROM Objects WHERE ID = 5;");
    // An empty query result would make the later comparison of the data pass without proving
    // anything.
    ASSERT_GT(data.size(), 10u);
    hvnMacroItemData item(5, &User(), MacroItemKindMacro);
    Edit(item, [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Makroelement bearbeiten");
        EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(dialog, Mc::CategoryLabel).GetLabel(), "Kategorie:");
        EXPECT_EQ(TestSupport::ControlOf<hvnSelectCategory>(dialog, Mc::Category).GetSelectedIndex(), 10);
        // A macro may lie in any category: no category rule applies.
        ChooseParent(dialog, 11);
        TypeName(dialog, wxString::FromUTF8("Lüfter klein"));
        EXPECT_TRUE(OkEnabled(dialog));
        TestSupport::Press(dialog, wxID_OK);
    });
    EXPECT_EQ(UserSql("SELECT Category FROM Objects WHERE ID = 5;"), "11\n");
    EXPECT_EQ(UserSql("SELECT hex(ObjectData) FROM Objects WHERE ID = 5;"), data);
    EXPECT_EQ(UserSql("SELECT Name FROM Objects_trns WHERE idDataset = 5 AND Lang = 'DE';"), "Lüfter klein\n");
}

} // namespace
