// The dialog of a panel's HPGL and DXF files and of the macro databases, on
// the test display: the delete button guards files in use, deleting and
// adding change the lists at once, and a picture of the macro databases.
#include "FileChooserSpy.h"
#include "ProcessFolder.h"
#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"
#include "Support/WindowLayout.h"

#include "Macro/MacroFileList.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/Platte.h"
#include "TestSettings.h"
#include "dlgOther/Options/EditHPGLFilesDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <wx/button.h>
#include <wx/listbox.h>

namespace {

using TestSupport::ModalRuns;

// Both tests start from the same window and title; setting it up for macro files replaces the
// title and button labels. The caller has to call Destroy() on the result.
hvnEditHPGLFilesDlg* MakeDialog(DialogHost& host)
{
    return new hvnEditHPGLFilesDlg(
        host, nullptr, 10198, wxString::FromUTF8("HPGL-Dateien einlesen/löschen"), wxDefaultPosition, wxSize(266, 184),
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
}

// Selects the row as a click does.
void Select(hvnEditHPGLFilesDlg& dialog, int row)
{
    // Setting the selection in code raises no event, so the list box event is sent as well;
    // without it the dialog would not update its delete button. ProcessEvent() runs the handlers
    // before returning, so callers can check the result straight away.
    dialog.GetFileList()->SetSelection(row);
    wxCommandEvent event(wxEVT_LISTBOX, dialog.GetFileList()->GetId());
    event.SetInt(row);
    event.SetEventObject(dialog.GetFileList());
    dialog.GetFileList()->GetEventHandler()->ProcessEvent(event);
}

// The event goes to the handlers even if the button is disabled, so a test that cares about the
// enabled state has to check it separately.
void Click(hvnEditHPGLFilesDlg& dialog, wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

TEST(EditHPGLFilesDlg, DeletesOnlyFilesNoElementUses)
{
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    THPGLFile* used = nullptr;
    for (const char* name : {"used.plt", "spare.plt"}) {
        auto file = std::make_unique<THPGLFile>();
        file->Name = name;
        // The count is read before the file is added, so the ids are 1 for used.plt and 2 for
        // spare.plt.
        file->FileId = static_cast<std::uint32_t>(panel->GetHPGLFiles().GetCount()) + 1;
        // Keeps the address of the first file; moving the unique_ptr into the list below changes
        // the owner, not the object.
        if (!used)
            used = file.get();
        panel->GetHPGLFiles().Add(std::move(file));
    }
    auto engraving = std::make_unique<Halvorn::PWCore::HPGLGravur>(panel);
    engraving->SetFile(used);
    panel->AppendElement(std::move(engraving));
    // A refresh of the selection's files alone leaves the used file unmarked.
    panel->MarkFilesInUse(true, false);
    // The dialog has to work out for itself that the file is in use. Were the flag already set
    // here, the disabled delete button below would prove nothing about that.
    ASSERT_FALSE(used->InUse);

    TestSupport::StoreDialogHost host(nullptr);
    hvnEditHPGLFilesDlg* dialog = MakeDialog(host);
    // Must exist before SetupForPanelFiles(), which shows the dialog and returns after these steps
    // have run.
    ModalRuns runs([](wxDialog& shown) {
        auto& files = static_cast<hvnEditHPGLFilesDlg&>(shown);
        EXPECT_EQ(files.GetTitle(), wxString::FromUTF8("HPGL-Dateien einlesen/löschen"));
        ASSERT_EQ(files.GetFileList()->GetCount(), 2u);
        EXPECT_EQ(files.GetFileList()->GetSelection(), wxNOT_FOUND);
        EXPECT_FALSE(files.GetDeleteButton()->IsEnabled());
        // Row 0 is the file the engraving uses, so selecting it must leave deletion disabled; row
        // 1 is free.
        Select(files, 0);
        EXPECT_FALSE(files.GetDeleteButton()->IsEnabled());
        Select(files, 1);
        EXPECT_TRUE(files.GetDeleteButton()->IsEnabled());
        Click(files, files.GetDeleteButton());
        ASSERT_EQ(files.GetFileList()->GetCount(), 1u);
        EXPECT_EQ(files.GetFileList()->GetString(0), "used.plt");
        // Deleting also drops the selection, so the button cannot act on the remaining row until
        // one is selected again.
        EXPECT_EQ(files.GetFileList()->GetSelection(), wxNOT_FOUND);
        EXPECT_FALSE(files.GetDeleteButton()->IsEnabled());
    });
    dialog->SetupForPanelFiles(panel, 0);
    dialog->Destroy();
    EXPECT_EQ(runs.dialogs.size(), 1u);
    // The panel's own list is checked too, not just the rows shown; no OK was needed for the
    // deletion to reach it.
    EXPECT_EQ(panel->GetHPGLFiles().GetCount(), 1);
}

TEST(EditHPGLFilesDlg, ManagesTheMacroDatabases)
{
    const PanelTest::ProcessFolder folder("pw-macro-dialog-");
    const std::filesystem::path data = PW_MACRO_DATA_DIR;
    std::filesystem::copy_file(data / "Macros.pml", folder.path() / "Macros.pml");
    std::filesystem::copy_file(data / "UserMacros.pml", folder.path() / "Eigene.pml");
    const wxString dataPath = PanelTest::TestSettings().DataPath;
    // The settings object is shared, so the path is swapped only while the macro list is
    // constructed and then put back for other tests. The trailing slash is needed because file
    // names are appended directly.
    PanelTest::TestSettings().DataPath = wxString::FromUTF8(folder.path().string() + "/");
    MacroFileList macros(PanelTest::TestSettings(), nullptr);
    // Has to be built before the old path is restored. A row shows the full path followed by the
    // read-only note.
    const wxString standard = PanelTest::TestSettings().DataPath + "Macros.pml (Nur lesen)";
    PanelTest::TestSettings().DataPath = dataPath;
    const wxString own = wxString::FromUTF8((folder.path() / "Eigene.pml").string());

    // With nothing in chosen the spy acts as a cancelled file dialog; the steps add a path later
    // to make it answer.
    PanelTest::FileChooserSpy chooser;
    TestSupport::StoreDialogHost host(nullptr);
    hvnEditHPGLFilesDlg* dialog = MakeDialog(host);
    ModalRuns runs([&](wxDialog& shown) {
        auto& files = static_cast<hvnEditHPGLFilesDlg&>(shown);
        EXPECT_EQ(files.GetTitle(), "Eingebundene Makrodateien verwalten");
        EXPECT_EQ(files.GetAddButton()->GetLabel(), wxString::FromUTF8("Hin&zufügen..."));
        EXPECT_EQ(files.GetDeleteButton()->GetLabel(), "&Entfernen");
        // Cancelling the file dialog changes nothing.
        Click(files, files.GetAddButton());
        EXPECT_FALSE(files.m_macrosChanged);
        chooser.chosen.Add(own);
        Click(files, files.GetAddButton());
        EXPECT_EQ(chooser.title, wxString::FromUTF8("Makrodatei hinzufügen"));
        EXPECT_EQ(chooser.filter, "Makrodateien (*.pml)|*.pml|Alle Dateien (*.*)|*");
        EXPECT_TRUE(files.m_macrosChanged);
        ASSERT_EQ(files.GetFileList()->GetCount(), 2u);
        EXPECT_EQ(files.GetFileList()->GetString(0), standard);
        EXPECT_EQ(files.GetFileList()->GetString(1), own + " (Nur lesen)");
        // Adding a file does not select it, so there is nothing to remove yet.
        EXPECT_FALSE(files.GetDeleteButton()->IsEnabled());
        files.SetSize(wxSize(640, 240));
        EXPECT_TRUE(TestSupport::WaitForLayout(&files));
        std::filesystem::create_directories(PW_SCREENSHOT_DIR);
        EXPECT_TRUE(TestSupport::SaveWindowPicture(&files, std::string(PW_SCREENSHOT_DIR) + "/macro-files-dialog.png"));
        // The standard database can be removed like any other entry, although it is marked
        // read-only.
        Select(files, 0);
        EXPECT_TRUE(files.GetDeleteButton()->IsEnabled());
        Click(files, files.GetDeleteButton());
        ASSERT_EQ(files.GetFileList()->GetCount(), 1u);
        EXPECT_EQ(files.GetFileList()->GetString(0), own + " (Nur lesen)");
        EXPECT_FALSE(files.GetDeleteButton()->IsEnabled());
    });
    // Adding a database brings up a yes/no box; the answer must be set before the dialog runs.
    runs.boxAnswer = wxID_YES;
    dialog->SetupForMacroFiles(macros);
    dialog->Destroy();
    // One box for the whole run: neither the cancelled file dialog nor the removal raised another.
    ASSERT_EQ(runs.boxes.size(), 1u);
    EXPECT_EQ(runs.boxes[0].caption, wxString::FromUTF8("Makrodatei hinzufügen"));
    EXPECT_NE(runs.boxes[0].style & wxYES_NO, 0);
    // The list passed in is changed directly. GetPath() gives the bare path, without the note the
    // row adds to it.
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0].GetPath(), own);
    EXPECT_TRUE(macros[0].IsReadOnly());
}

} // namespace
