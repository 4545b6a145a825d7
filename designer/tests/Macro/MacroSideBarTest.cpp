// The macro side bar on copies of the shipped libraries: the standard
// library refused, deleting a branch, importing an old container file, the
// preview and the selected macro, label editing, refreshing one library,
// the standard library made writable, and a picture with a macro in the
// preview.
#include "SideBarFixture.h"

#include "Canvas/CanvasPlatte.h"
#include "Macro/ChosenMacro.h"
#include "Macro/SelectedMacro.h"
#include "dlgOther/Common/SelectCategory.h"

#include "FileChooserSpy.h"
#include "LogRecorder.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"

#include "Macro/MacroDatabase.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <wx/frame.h>
#include <wx/textctrl.h>

using TestSupport::ModalRuns;

namespace {

using MacroSideBar = TestSupport::SideBarTest;

// Sends commands, keys and tree events to the side bar and compares the tree, the library files
// read by SQL, and what was logged or asked. Item finds a tree node by library, record ID and
// kind, and Select makes it the one the next command works on. ModalRuns answers boxes and dialogs
// and LogRecorder collects messages, so both have to be set up before the command they observe.
// The side bar's SelectedMacro carries the choice on to the preview and to the canvases that
// insert it.
const char* const StandardRefused =
    "Die standard Makrobibliothek kann nicht verändert werden. Bitte verwenden Sie die Benutzerbibliothek.";

TEST_F(MacroSideBar, TheTreeHoldsBothLibrariesWithTheirMacros)
{
    // An ID alone is not enough to find a node: both libraries have a category 1, and the user
    // library has a macro 1 besides its category 1.
    EXPECT_TRUE(Item(Standard(), 1, MacroItemKindCategory).IsOk());
    EXPECT_TRUE(Item(Standard(), 6, MacroItemKindMacro).IsOk());
    EXPECT_TRUE(Item(User(), 11, MacroItemKindCategory).IsOk());
    EXPECT_TRUE(Item(User(), 5, MacroItemKindMacro).IsOk());
    EXPECT_EQ(Tree().GetItemText(Item(User(), 10, MacroItemKindCategory)), "Eigene");
}

TEST_F(MacroSideBar, TheStandardLibraryRefusesMenuEditAndDelete)
{
    PanelTest::LogRecorder log;
    ModalRuns runs;
    const wxTreeItemId item = Item(Standard(), 2, MacroItemKindCategory);
    wxTreeEvent menu(wxEVT_TREE_ITEM_MENU, &Tree(), item);
    sideBar->OnSbmTreCategoriesItemMenu(menu);
    // The menu request selects its item even though the menu is refused, and the two commands
    // below work on that selection.
    EXPECT_EQ(Tree().GetSelection(), item);
    Command(Cmd::EditCategory);
    Command(Cmd::DeleteCategory);
    const std::vector<std::string> errors = log.Errors();
    // One refusal each for the menu, the edit and the deletion.
    ASSERT_EQ(errors.size(), 3u);
    for (const std::string& error : errors)
        EXPECT_EQ(error, StandardRefused);
    // The refusal comes before any question, so nobody is asked to confirm something that cannot
    // be done.
    EXPECT_TRUE(runs.dialogs.empty());
    EXPECT_TRUE(runs.boxes.empty());
    EXPECT_TRUE(Item(Standard(), 2, MacroItemKindCategory).IsOk());
}

TEST_F(MacroSideBar, DeletingACategoryAsksOnceAndRemovesTheBranch)
{
    ModalRuns runs;
    // Has to be set before the command, which waits for the box's answer.
    runs.boxAnswer = wxID_YES;
    Select(User(), 10, MacroItemKindCategory);
    Command(Cmd::DeleteCategory);
    ASSERT_EQ(runs.boxes.size(), 1u);
    EXPECT_NE(runs.boxes[0].message.Find("'Eigene'"), wxNOT_FOUND);
    EXPECT_EQ(runs.boxes[0].caption, wxString::FromUTF8("Kategorie löschen"));
    // Two queries in one call, their results one after the other. The first shows that the
    // subcategory 11 went with 10; the second counts the whole table, so the macros of the branch
    // are gone as well.
    EXPECT_EQ(MacroTest::Sql(userPath, "SELECT count(*) FROM Categories WHERE ID IN (10, 11);"
                                       "SELECT count(*) FROM Objects;"),
              "0\n0\n");
    EXPECT_FALSE(Item(User(), 11, MacroItemKindCategory).IsOk());
    EXPECT_FALSE(Item(User(), 5, MacroItemKindMacro).IsOk());
    // The selection moves to the parent of the deleted category, 10 having been in 1.
    EXPECT_EQ(Tree().GetSelection(), Item(User(), 1, MacroItemKindCategory));
}

TEST_F(MacroSideBar, NoToADeletionChangesNothingAndTheTopCategoryIsRefused)
{
    PanelTest::LogRecorder log;
    ModalRuns runs;
    runs.boxAnswer = wxID_NO;
    Select(User(), 5, MacroItemKindMacro);
    Key(WXK_DELETE);
    ASSERT_EQ(runs.boxes.size(), 1u);
    EXPECT_EQ(runs.boxes[0].caption, wxString::FromUTF8("Makroelement löschen"));
    EXPECT_TRUE(Item(User(), 5, MacroItemKindMacro).IsOk());
    // Delete with Shift held is not the command.
    Key(WXK_DELETE, wxMOD_SHIFT);
    // Still the one box from before, so the key with Shift did not ask.
    EXPECT_EQ(runs.boxes.size(), 1u);
    Select(User(), 1, MacroItemKindCategory);
    Key(WXK_DELETE);
    // The top category is refused without a question; the count stays at 1.
    EXPECT_EQ(runs.boxes.size(), 1u);
    // The log covers the whole test, so the single error also shows that neither the answer No nor
    // Shift with Delete logged anything.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Die Wurzelkategorie einer Makrodatei kann nicht gelöscht werden!");
}

TEST_F(MacroSideBar, ImportingAContainerMakesASubcategoryNamedLikeTheFile)
{
    const std::filesystem::path container = folder.path() / "Alte Teile.pwm";
    // Copied under a new name because the name of the category is taken from the file: "Alte
    // Teile.pwm" gives "Alte Teile".
    std::filesystem::copy_file(MacroTest::ShippedData / "PTLib" / "LibMacros.pwm", container);
    PanelTest::FileChooserSpy chooser;
    // Set before either command, so the first one would have found a file had it opened the
    // chooser.
    chooser.chosen.Add(wxString::FromUTF8(container.string()));
    // With a macro element selected the command does nothing.
    Select(User(), 5, MacroItemKindMacro);
    Command(Cmd::ImportOldMacroFile);
    // An empty title shows that the chooser was not opened.
    EXPECT_EQ(chooser.title, "");
    Select(User(), 10, MacroItemKindCategory);
    Command(Cmd::ImportOldMacroFile);
    EXPECT_EQ(chooser.title, "PTL-Import");
    EXPECT_EQ(chooser.filter, "Makrodateien Version <= 3.X (*.pwm)|*.pwm|Alle Dateien (*.*)|*");
    // Looks for name and parent together: a category of that name elsewhere in the library would
    // give an empty result.
    const std::string made =
        MacroTest::Sql(userPath, "SELECT c.ID FROM Categories c JOIN Categories_trns t ON t.idDataset = c.ID"
                                 " WHERE c.ParentID = 10 AND t.Name = 'Alte Teile';");
    // std::stoi below throws on an empty string, so the test stops here with a plain failure
    // instead.
    ASSERT_FALSE(made.empty());
    const std::int32_t id = std::stoi(made);
    EXPECT_NE(MacroTest::Sql(userPath, "SELECT count(*) FROM Objects WHERE Category = " + std::to_string(id) + ";"),
              "0\n");
    // The library holds the category; this checks that the tree shows it too, without a refill by
    // the test.
    const wxTreeItemId item = Item(User(), id, MacroItemKindCategory);
    ASSERT_TRUE(item.IsOk());
    EXPECT_EQ(Tree().GetItemParent(item), Item(User(), 10, MacroItemKindCategory));
}

// A new category goes below the selected category, or below the category
// of the selected macro element.
TEST_F(MacroSideBar, ANewCategoryGoesBelowTheSelectedCategory)
{
    const struct {
        std::int32_t id, kind, parent;
        // Category 11 becomes the parent itself, while macro 5 passes on the category it lies in,
        // 10.
        const char* name;
    } cases[] = {{11, MacroItemKindCategory, 11, "Neu"}, {5, MacroItemKindMacro, 10, "Daneben"}};
    for (const auto& c : cases) {
        Select(User(), c.id, c.kind);
        // Made anew in each round, so the count of dialogs below is that of one command.
        ModalRuns runs([&c](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Neue Kategorie erstellen");
            auto& name = TestSupport::ControlOf<wxTextCtrl>(dialog, 10002);
            name.ChangeValue(c.name);
            TestSupport::SendFrom(name, wxEVT_TEXT);
            TestSupport::Press(dialog, wxID_OK);
        });
        Command(Cmd::AddCategory);
        ASSERT_EQ(runs.dialogs.size(), 1u);
        const std::string made = MacroTest::Sql(
            userPath, std::string("SELECT c.ID, c.ParentID FROM Categories c JOIN Categories_trns t ON t.idDataset = "
                                  "c.ID WHERE t.Name = '") +
                          c.name + "';");
        ASSERT_FALSE(made.empty()) << c.name;
        // The row reads "ID|ParentID", and std::stoi stops at the '|', which leaves the new ID.
        const std::int32_t id = std::stoi(made);
        EXPECT_EQ(made, std::to_string(id) + "|" + std::to_string(c.parent) + "\n");
        // The new category is selected at once, so a following command would work on it.
        EXPECT_EQ(Tree().GetSelection(), Item(User(), id, MacroItemKindCategory));
    }
}

// The picker of a new category offers every writable library: the
// category goes to the library of the parent picked.
TEST_F(MacroSideBar, ANewCategoryGoesToTheLibraryOfThePickedParent)
{
    const std::filesystem::path second = folder.path() / "Zweite.pml";
    std::filesystem::copy_file(MacroTest::ShippedData / "UserMacros.pml", second);
    // The lists of the tree and the picker now have a third library to offer, at index 2 after the
    // standard and the user library.
    files->Add(Path(second), false);
    MacroDatabase& other = (*files)[2];
    // The tree does not hold the added library until it is filled again.
    sideBar->FillWholeTree();
    Select(User(), 11, MacroItemKindCategory);
    ModalRuns runs([&other](wxDialog& dialog) {
        auto& picker = TestSupport::ControlOf<hvnSelectCategory>(dialog, 10001);
        // The picker starts on the category selected in the tree, 11 of the user library, before
        // the step changes it.
        ASSERT_NE(picker.GetSelectedItemData(), nullptr);
        EXPECT_EQ(picker.GetSelectedIndex(), 11);
        // Both libraries have a category 1; the one of the other is picked.
        picker.SetPreferredDatabase(&other);
        picker.SelectIndex(1);
        // Both libraries are copies with equal IDs, so the index 1 alone would not tell which one
        // was picked.
        EXPECT_EQ(picker.GetSelectedItemData()->database, &other);
        TestSupport::SendFrom(picker, wxEVT_COMBOBOX);
        auto& name = TestSupport::ControlOf<wxTextCtrl>(dialog, 10002);
        name.ChangeValue("Fremd");
        TestSupport::SendFrom(name, wxEVT_TEXT);
        TestSupport::Press(dialog, wxID_OK);
    });
    Command(Cmd::AddCategory);
    const std::string query = "SELECT c.ParentID FROM Categories c JOIN Categories_trns t ON t.idDataset = c.ID"
                              " WHERE t.Name = 'Fremd';";
    // The category is in the second library below its category 1, and the user library, where the
    // selection was, has none of that name.
    EXPECT_EQ(MacroTest::Sql(second, query), "1\n");
    EXPECT_EQ(MacroTest::Sql(userPath, query), "");
}

TEST_F(MacroSideBar, EachMacroSelectionLoadsTheMacroAnew)
{
    hvnMacroPreviewPanel& preview = *sideBar->GetPreview();
    Select(User(), 1, MacroItemKindMacro);
    // Holding the first document keeps its memory in use. Otherwise the new one could be given the
    // same address and the comparison below would fail by chance.
    const std::shared_ptr<Halvorn::PWCore::Platte> first = preview.GetDocument();
    ASSERT_TRUE(first);
    EXPECT_NE(preview.GetShownMacro(), nullptr);
    EXPECT_EQ(sideBar->SelectedMacro().database, &User());
    EXPECT_EQ(sideBar->SelectedMacro().objectId, 1);

    Select(User(), 10, MacroItemKindCategory);
    EXPECT_FALSE(preview.GetDocument());
    // Selecting a category clears only the library; the macro's ID stays behind at 1. Whether a
    // macro is selected is thus told by the database, not by the ID.
    EXPECT_EQ(sideBar->SelectedMacro().database, nullptr);
    EXPECT_EQ(sideBar->SelectedMacro().objectId, 1);

    Select(User(), 1, MacroItemKindMacro);
    ASSERT_TRUE(preview.GetDocument());
    // The same macro gives a different document, so it was loaded again and not taken from the
    // earlier selection.
    EXPECT_NE(preview.GetDocument(), first);
    EXPECT_NE(preview.GetShownMacro(), nullptr);
    EXPECT_EQ(sideBar->SelectedMacro().database, &User());
}

TEST_F(MacroSideBar, TheSelectedMacroIsInsertedAndForgottenWithItsLibrary)
{
    Select(User(), 5, MacroItemKindMacro);
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    bool chosen = false;
    Halvorn::PWCore::Element* inserted =
        InsertChosenMacro(&sideBar->SelectedMacro(), *panel, Halvorn::Point<long, 3u>(30000, 20000), chosen);
    // Tells whether a macro was selected at all, apart from the element returned.
    EXPECT_TRUE(chosen);
    ASSERT_NE(inserted, nullptr);
    // The panel was empty, so the inserted element has to be its first.
    EXPECT_EQ(panel->GetFirstElement(), inserted);

    // The library is closed (the macro files dialog removed it): none is
    // selected any more.
    Tree().DeleteAllItems();
    // The tree was emptied first, as its items' data point to the library that goes away here.
    // Index 1 is the user library.
    files->RemoveAt(1);
    // Asks for the library by way of the open ones, so the selection made before the removal no
    // longer counts.
    EXPECT_EQ(sideBar->SelectedMacro().OpenDatabase(), nullptr);
    InsertChosenMacro(&sideBar->SelectedMacro(), *panel, Halvorn::Point<long, 3u>(30000, 20000), chosen);
    EXPECT_FALSE(chosen);
}

TEST_F(MacroSideBar, ACanvasInsertsTheMacroOfTheSideBarInItsWindowOnly)
{
    Select(User(), 5, MacroItemKindMacro);
    // Each canvas gets a panel of its own and belongs to the given parent window, which also
    // decides whether a side bar is found.
    const auto canvasIn = [this](wxWindow* parent, const std::shared_ptr<Halvorn::PWCore::Platte>& panel) {
        return new hvnCanvasPlatte(parent, wxDefaultPosition, wxSize(200, 150),
                                   Halvorn::PWCore::PanelDisplayManager::Create(panel, "m.plw"), Dialogs());
    };
    const auto withSideBar = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    hvnCanvasPlatte* canvas = canvasIn(frame, withSideBar);
    // A window of its own, without a side bar: no macro is chosen there.
    auto* elsewhere = new wxFrame(nullptr, wxID_ANY, "ohne Seitenleiste");
    const auto alone = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    hvnCanvasPlatte* lone = canvasIn(elsewhere, alone);
    PanelTest::LogRecorder log;
    canvas->InsertSelectedMacro(Halvorn::Point<long, 3u>(30000, 20000));
    // Checked before the second insertion, so that the one error counted below can only come from
    // the canvas without a side bar.
    EXPECT_TRUE(log.Errors().empty());
    // The inserted macro is left selected on its panel.
    EXPECT_EQ(withSideBar->GetSelectionCount(), 1);
    lone->InsertSelectedMacro(Halvorn::Point<long, 3u>(30000, 20000));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              "Bitte wählen Sie das Makroelement das Sie einfügen möchten in der Makro-Seitenleiste aus.");
    EXPECT_EQ(alone->GetSelectionCount(), 0);
    // The fixture's frame lives on, so its canvas is destroyed singly; the other canvas goes with
    // its own window.
    canvas->Destroy();
    elsewhere->Destroy();
    TestSupport::Settle();
}

TEST_F(MacroSideBar, LabelEditsRenameCategoriesAndRefuseEmptyMacroNames)
{
    PanelTest::LogRecorder log;
    // Plays the end of a label edit without opening an editor. A false result means the handler
    // vetoed, and the tree then keeps the old label.
    const auto endEdit = [this](const wxTreeItemId& item, const wxString& label) {
        wxTreeEvent event(wxEVT_TREE_END_LABEL_EDIT, &Tree(), item);
        event.SetLabel(label);
        sideBar->OnSbmTreCategoriesEndLabelEdit(event);
        return event.IsAllowed();
    };
    // A category may be left without a name, a macro may not: the same empty label is refused on
    // the next line.
    EXPECT_TRUE(endEdit(Item(User(), 11, MacroItemKindCategory), ""));
    EXPECT_FALSE(endEdit(Item(User(), 5, MacroItemKindMacro), ""));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Bitte wählen Sie einen Namen für das Makro aus.");
    EXPECT_TRUE(endEdit(Item(User(), 5, MacroItemKindMacro), wxString::FromUTF8("Kleiner Lüfter")));
    // The first line of the result is empty because category 11 now has the empty name; the second
    // is the renamed macro.
    EXPECT_EQ(MacroTest::Sql(userPath, "SELECT Name FROM Categories_trns WHERE idDataset = 11 AND Lang = 'DE';"
                                       "SELECT Name FROM Objects_trns WHERE idDataset = 5 AND Lang = 'DE';"),
              "\nKleiner Lüfter\n");
    // Label editing of the standard library is refused silently.
    wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, &Tree(), Item(Standard(), 2, MacroItemKindCategory));
    sideBar->OnSbmTreCategoriesBeginLabelEdit(begin);
    EXPECT_FALSE(begin.IsAllowed());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(MacroSideBar, ARefreshedLibraryComesLastWithItsCategoriesExpanded)
{
    // Expanded beforehand to have a state that the refresh must carry over to the new items.
    Tree().Expand(Item(Standard(), 1, MacroItemKindCategory));
    sideBar->RefreshDatabase(Standard());
    // The libraries are the children of the tree's root. The refreshed one is added again at the
    // end, so the standard library now stands after the user library.
    const wxTreeItemId last = Tree().GetLastChild(Tree().GetRootItem());
    EXPECT_EQ(last, Standard().GetTopTreeItem());
    // Looked up again, since the refresh replaced the items and an ID from before it would no
    // longer be valid.
    const wxTreeItemId connectors = Item(Standard(), 1, MacroItemKindCategory);
    ASSERT_TRUE(connectors.IsOk());
    EXPECT_TRUE(Tree().IsExpanded(connectors));
    // Was closed before the refresh and stays closed, so only the earlier state is restored and
    // not everything opened.
    EXPECT_FALSE(Tree().IsExpanded(Item(Standard(), 2, MacroItemKindCategory)));
}

TEST_F(MacroSideBar, F12InAdministratorModeMakesTheStandardLibraryWritable)
{
    // The settings are shared by reference with the other tests, so the flags have to be put back.
    const std::int32_t savedFlags = PanelTest::TestSettings().AdminFlags;
    Select(Standard(), 1, MacroItemKindMacro);
    PanelTest::TestSettings().AdminFlags = 0;
    Key(WXK_F12);
    // With the flags at 0 the key changes nothing.
    EXPECT_TRUE(Standard().IsReadOnly());
    PanelTest::TestSettings().AdminFlags = 0x01;
    // Starts after the first key press, so the one message expected below belongs to the second.
    PanelTest::LogRecorder log;
    Key(WXK_F12);
    // Restored before the checks, because a failing ASSERT leaves the test at once.
    PanelTest::TestSettings().AdminFlags = savedFlags;
    EXPECT_FALSE(Standard().IsReadOnly());
    // The macro selected before the key press is still selected and its library still counts as
    // open.
    EXPECT_EQ(sideBar->SelectedMacro().database, &Standard());
    EXPECT_EQ(sideBar->SelectedMacro().OpenDatabase(), &Standard());
    const std::vector<wxString> infos = log.At(wxLOG_Info);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0], "Standard-Makros nun bearbeitbar");
    const wxTreeItemId item = Item(Standard(), 2, MacroItemKindCategory);
    ASSERT_TRUE(item.IsOk());
    EXPECT_TRUE(sideBar->CheckItemChangeable(dynamic_cast<hvnMacroItemData*>(Tree().GetItemData(item)), true));
}

TEST_F(MacroSideBar, PictureWithAMacroInThePreview)
{
    Tree().ExpandAll();
    Select(Standard(), 6, MacroItemKindMacro);
    sideBar->GetPreview()->Refresh();
    // The preview has to be laid out and painted before the window is copied, or the picture could
    // lack the macro.
    TestSupport::WaitForLayout(sideBar->GetPreview());
    TestSupport::Settle();
    // Does nothing if the folder is already there.
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    EXPECT_TRUE(TestSupport::SaveWindowPicture(frame, std::string(PW_SCREENSHOT_DIR) + "/macro-side-bar.png"));
}

} // namespace
