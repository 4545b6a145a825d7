// The system holes dialog on a real panel with system files the test
// writes: the listing with the first note, the size section chosen without
// a question, the earlier system holes kept or removed by the choice, a
// blocking pattern in the element error dialog, and files the INI reader
// cannot read reported instead of ending the program; a picture of it.
#include "dlgOther/Tools/InsertSpezial.h"

#include "ProcessFolder.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"

#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementFlags.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace Is = InsertSpezialId;
using Halvorn::PWCore::ElementFlags::SystemHole;

namespace {

struct SystemHolesDialog : testing::Test, TestSupport::HolePanel {
    SystemHolesDialog()
    {
        host.panel = panel;
        saved = PanelTest::TestSettings().SpecialPath;
        std::filesystem::create_directories(folder.path() / "special");
        PanelTest::TestSettings().SpecialPath = wxString::FromUTF8((folder.path() / "special").string() + "/");
    }
    ~SystemHolesDialog() override { PanelTest::TestSettings().SpecialPath = saved; }

    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder.path() / "special" / name, std::ios::binary) << text;
    }

    // Opens the dialog, runs the step in it (which may choose a system and
    // press OK) and gives back the message boxes shown.
    std::vector<TestSupport::ModalRuns::Box> Run(TestSupport::ModalRuns::Step step)
    {
        TestSupport::ModalRuns runs(std::move(step));
        hvnInsertSpezialDlg dialog(host, nullptr, 10185, wxString::FromUTF8("Systembohrungen einfügen"),
                                   wxDefaultPosition, wxSize(400, 300),
                                   wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
        dialog.ShowModal();
        return runs.boxes;
    }

    std::vector<Halvorn::PWCore::Element*> Placed() const
    {
        std::vector<Halvorn::PWCore::Element*> found;
        for (Halvorn::PWCore::Element* e = panel->GetFirstElement(); e != nullptr; e = e->GetNext())
            if (e->GetFlags() & SystemHole)
                found.push_back(e);
        return found;
    }

    TestSupport::TestDialogHost host;
    PanelTest::ProcessFolder folder{"pw-system-holes-"};
    wxString saved;
};

// Chooses the system (a double click inserts it and ends the dialog).
void ChooseAndConfirm(wxDialog& dialog, int system, int existing)
{
    auto& choices = TestSupport::ControlOf<wxRadioBox>(dialog, Is::Existing);
    choices.SetSelection(existing);
    auto& systems = TestSupport::ControlOf<wxListBox>(dialog, Is::Systems);
    systems.SetSelection(system);
    TestSupport::SendFrom(systems, wxEVT_LISTBOX, system);
    TestSupport::SendFrom(systems, wxEVT_LISTBOX_DCLICK, system);
}

wxString NoteOf(wxDialog& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel() != "System:")
            return text->IsShown() ? text->GetLabel() : wxString();
    return {};
}

} // namespace

TEST_F(SystemHolesDialog, TheNearestSizeIsInsertedWithoutAQuestion)
{
    Write("a.ini", "[Main]\nName=Alpha\nHinweis=Erst entgraten\n[100x50]\nL1=B,10,10,3;B,-10,-10,3;\n"
                   "[120x60]\nL1=B,5,5,3;\n");
    Write("b.ini", "[Main]\nName=Beta\n[100x50]\nL1=B,50,25,3;\n");
    const std::int32_t steps = panel->GetUndoCount();
    const auto boxes = Run([](wxDialog& dialog) {
        auto& systems = TestSupport::ControlOf<wxListBox>(dialog, Is::Systems);
        ASSERT_EQ(systems.GetCount(), 2u);
        EXPECT_EQ(systems.GetString(0), "Alpha");
        EXPECT_EQ(NoteOf(dialog), "Hinweis: Erst entgraten");
        EXPECT_FALSE(dialog.FindWindow(Is::Existing)->IsEnabled()) << "no system holes yet";
        EXPECT_TRUE(TestSupport::KeepDialogPicture(dialog, "dialog-system-holes.png"));
        ChooseAndConfirm(dialog, 0, 0);
    });
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(Placed().size(), 2u);
    EXPECT_EQ(Placed()[1]->GetPosition().x, 90000);
    EXPECT_EQ(panel->GetUndoCount(), steps + 1);
}

TEST_F(SystemHolesDialog, TheSecondChoiceKeepsAMovedSystemHole)
{
    Write("a.ini", "[Main]\nName=Alpha\n[100x50]\nL1=B,10,10,3;B,30,10,3;\n");
    Run([](wxDialog& dialog) { ChooseAndConfirm(dialog, 0, 0); });
    ASSERT_EQ(Placed().size(), 2u);
    Halvorn::PWCore::Element* moved = Placed()[0];
    moved->SetFlags(Halvorn::PWCore::ElementFlags::Changed, Halvorn::PWCore::ElementFlags::Changed);
    Run([](wxDialog& dialog) {
        EXPECT_TRUE(dialog.FindWindow(Is::Existing)->IsEnabled());
        ChooseAndConfirm(dialog, 0, 1);
    });
    const std::vector<Halvorn::PWCore::Element*> now = Placed();
    ASSERT_EQ(now.size(), 3u) << "the moved hole and the two new ones";
    EXPECT_EQ(now[0], moved);
}

TEST_F(SystemHolesDialog, ABlockingPatternIsListedAndNothingInserted)
{
    // No tool drills 0.5 mm.
    Write("a.ini", "[Main]\nName=Alpha\n[100x50]\nL1=B,10,10,3;B,30,10,0.5;\n");
    std::vector<wxWindowID> shown;
    Run([&shown](wxDialog& dialog) {
        shown.push_back(dialog.GetId());
        if (dialog.GetId() == 10238) {
            dialog.EndModal(wxID_OK);
            return;
        }
        ChooseAndConfirm(dialog, 0, 0);
    });
    EXPECT_EQ(shown, (std::vector<wxWindowID>{10185, 10238}));
    EXPECT_TRUE(Placed().empty());
}

TEST_F(SystemHolesDialog, FilesTheReaderCannotReadAreReported)
{
    // Listing: the dialog opens as without files, with the reader's text.
    Write("a.ini", "[Main]\nName=Alpha\nthis is no line of an INI file\n");
    Run([](wxDialog& dialog) {
        EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
        EXPECT_FALSE(dialog.FindWindow(Is::Systems)->IsEnabled());
        EXPECT_NE(NoteOf(dialog).find("Invalid line"), wxString::npos) << NoteOf(dialog);
        dialog.EndModal(wxID_CANCEL);
    });
    // Inserting: a file broken after the listing is reported in a box and
    // the panel stays as it was.
    Write("a.ini", "[Main]\nName=Alpha\n[100x50]\nL1=B,10,10,3;\n");
    const std::int32_t steps = panel->GetUndoCount();
    const auto boxes = Run([this](wxDialog& dialog) {
        Write("a.ini", "[Main]\nName=Alpha\nbroken\n");
        ChooseAndConfirm(dialog, 0, 0);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].message.find("Invalid line"), wxString::npos);
    EXPECT_EQ(panel->GetUndoCount(), steps);
    // Without any file the error of the missing configuration.
    std::filesystem::remove(folder.path() / "special" / "a.ini");
    Run([](wxDialog& dialog) {
        EXPECT_EQ(NoteOf(dialog),
                  wxString::FromUTF8("Fehler: Die benötigten Konfigurationsdateien konnten nicht geladen werden."));
        dialog.EndModal(wxID_CANCEL);
    });
}
