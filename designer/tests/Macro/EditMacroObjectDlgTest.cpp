// The macro element dialog on a panel without outline, with four holes and
// a group of two, storing into a copy of the shipped user library: several
// selected elements stored as one group in selection order and selected
// again afterwards, one element stored as it is, a selected group keeping
// the reference point picked in the preview, Cancel storing nothing, a
// write the panel writer refuses storing nothing and restoring the
// selection, and the side bar showing the new macro; with its picture
// (dialog-macro-element.png).
#include "Macro/EditMacroObjectDlg.h"

#include "dlgOther/Common/SelectCategory.h"

#include "LogRecorder.h"
#include "SideBarFixture.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"

#include "Macro/MacroDatabase.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/ElementProperties.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <wx/stattext.h>
#include <wx/textctrl.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::GetPropertyInt;
using Halvorn::PWCore::Group;
using Halvorn::PWCore::Hole;
using TestSupport::ModalRuns;
namespace Mo = MacroObjectDialogId;

namespace {

constexpr long Style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;

// A dialog whose buffer for the selection's data is too small, so that the
// panel writer refuses the write.
class ShortBufferDialog : public hvnEditMacroObjectDlg {
public:
    using hvnEditMacroObjectDlg::hvnEditMacroObjectDlg;

protected:
    std::int32_t SelectionDataSize(Halvorn::PWCore::Platte&) override { return 40; }
};

// The host of the dialogs with the side bar's tree and list as the main
// window's.
class SideBarHost : public TestSupport::TestDialogHost {
public:
    wxTreeCtrl* MacroTree() const override { return tree; }
    MacroFileList* MacroFiles() const override { return macroFiles; }
    wxTreeCtrl* tree = nullptr;
    MacroFileList* macroFiles = nullptr;
};

class MacroElementDialog : public TestSupport::SideBarTest {
protected:
    MacroElementDialog()
    {
        host.panel = panel;
        host.tree = sideBar->GetTree();
        host.macroFiles = files.get();
        // Holes at x = 10, 30, 50, 70 mm and a group of two at y = 10 mm.
        for (int i = 0; i < 4; ++i)
            holes.push_back(AddHole(10000 + 20000 * i, 35000));
        std::vector<std::unique_ptr<Element>> members;
        for (int i = 0; i < 2; ++i)
            members.push_back(MakeHole(20000 + 40000 * i, 10000));
        auto made = std::make_unique<Group>(panel);
        made->SetMembers(std::move(members));
        group = static_cast<Group*>(panel->AppendElement(std::move(made)));
        group->Update();
    }

    std::unique_ptr<Element> MakeHole(long x, long y)
    {
        auto hole = std::make_unique<Hole>(panel);
        hole->SetUnitSystem(0);
        hole->SetPosition(Element::Position(x, y));
        hole->Update();
        return hole;
    }
    Element* AddHole(long x, long y) { return panel->AppendElement(MakeHole(x, y)); }

    void SelectInOrder(const std::vector<Element*>& elements)
    {
        panel->ClearSelection(0);
        for (Element* element : elements)
            panel->SelectElement(element, false, true, false);
    }
    std::vector<std::uint32_t> SelectedIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const Element* element : panel->GetSelection())
            ids.push_back(element->GetId());
        return ids;
    }
    std::size_t ElementCount() const
    {
        std::size_t count = 0;
        for (const Element* e = panel->GetFirstElement(); e != nullptr; e = e->GetNext())
            ++count;
        return count;
    }

    // Runs the store of the selection on a new dialog with the step.
    template <typename Dialog = hvnEditMacroObjectDlg>
    int Store(const ModalRuns::Step& step)
    {
        ModalRuns runs(step);
        Dialog dialog(host, nullptr, Mo::Dialog, "Eigenschaften des Macroelements", wxDefaultPosition, wxSize(118, 69),
                      Style);
        const int result = dialog.EditSelectionAsMacro(panel);
        EXPECT_EQ(runs.dialogs.size(), 1u);
        return result;
    }

    static void ChooseCategory(wxDialog& dialog, int id)
    {
        auto& picker = TestSupport::ControlOf<hvnSelectCategory>(dialog, Mo::Category);
        picker.SelectIndex(id);
        TestSupport::SendFrom(picker, wxEVT_COMBOBOX);
    }
    static void TypeName(wxDialog& dialog, const wxString& name)
    {
        auto& field = TestSupport::ControlOf<wxTextCtrl>(dialog, Mo::Name);
        field.ChangeValue(name);
        TestSupport::SendFrom(field, wxEVT_TEXT);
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
    // Names and files the macro in category 10 "Eigene".
    static void Fill(wxDialog& dialog)
    {
        ChooseCategory(dialog, 10);
        TypeName(dialog, "Lochreihe");
    }
    // The work group's member under a left press at its centre.
    static void ClickMember(wxDialog& dialog, int index)
    {
        auto& macro = dynamic_cast<hvnEditMacroObjectDlg&>(dialog);
        const auto& work = *static_cast<Group*>(macro.GetWorkElement());
        const Element* member = work.GetAllMembers(false)[static_cast<std::size_t>(index)];
        const auto pixel = macro.GetPreviewPanel()->ToScreen(member->GetPosition());
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.m_x = pixel.x;
        press.m_y = pixel.y;
        macro.OnPreviewMouse(press);
    }

    std::string Objects() { return MacroTest::Sql(userPath, "SELECT ID, Category FROM Objects ORDER BY ID;"); }
    // The stored macro read back as the caller's element.
    std::unique_ptr<Element> Reopened(std::int32_t id)
    {
        auto other = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
        return std::unique_ptr<Element>(User().InsertMacro(id, other, std::nullopt, false));
    }

    SideBarHost host;
    // No outline: its material list lies in the program's data folder,
    // which the libraries' scratch folder replaces.
    std::shared_ptr<Halvorn::PWCore::Platte> panel =
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    std::vector<Element*> holes;
    Group* group = nullptr;
};

TEST_F(MacroElementDialog, SeveralElementsBecomeOneStoredGroupInSelectionOrder)
{
    SelectInOrder({holes[2], holes[0], holes[3]});
    const std::vector<std::uint32_t> before = SelectedIds();
    const std::size_t count = ElementCount();
    const std::string objects = Objects();
    EXPECT_EQ(Store([&](wxDialog& dialog) {
                  EXPECT_EQ(MessageLine(dialog), wxString::FromUTF8("Bitte wählen Sie eine Kategorie aus."));
                  EXPECT_FALSE(OkEnabled(dialog));
                  // While the dialog runs the panel shows the group alone.
                  ASSERT_EQ(panel->GetSelection().size(), 1u);
                  EXPECT_NE(dynamic_cast<Group*>(panel->GetSelection().front()), nullptr);
                  ChooseCategory(dialog, 10);
                  EXPECT_EQ(MessageLine(dialog), wxString::FromUTF8("Bitte wählen Sie einen Namen für das Makro aus."));
                  EXPECT_FALSE(OkEnabled(dialog));
                  TypeName(dialog, "Lochreihe");
                  EXPECT_TRUE(OkEnabled(dialog));
                  TestSupport::Settle();
                  EXPECT_TRUE(TestSupport::SaveWindowPicture(&dialog, std::string(PW_SCREENSHOT_DIR) +
                                                                          "/dialog-macro-element.png"));
              }),
              wxID_OK);

    EXPECT_EQ(SelectedIds(), before);
    EXPECT_EQ(ElementCount(), count);
    const std::string after = Objects();
    ASSERT_EQ(after.size() > objects.size(), true) << after;
    const std::int32_t id = std::stoi(after.substr(after.rfind('\n', after.size() - 2) + 1));
    EXPECT_EQ(after, objects + std::to_string(id) + "|10\n");
    EXPECT_EQ(
        MacroTest::Sql(userPath, "SELECT Lang, Name FROM Objects_trns WHERE idDataset = " + std::to_string(id) + ";"),
        "DE|Lochreihe\n");

    const std::unique_ptr<Element> stored = Reopened(id);
    const Group* storedGroup = dynamic_cast<const Group*>(stored.get());
    ASSERT_NE(storedGroup, nullptr);
    const std::vector<Element*> members = storedGroup->GetAllMembers(false);
    ASSERT_EQ(members.size(), 3u);
    // In selection order: the holes at 50, 10 and 70 mm.
    const long offsets[] = {0, -40000, 20000};
    for (std::size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(members[i]->GetPosition().x - members[0]->GetPosition().x, offsets[i]) << i;

    // The side bar reloaded the user library with the new macro in it.
    EXPECT_TRUE(Item(User(), id, MacroItemKindMacro).IsOk());
}

TEST_F(MacroElementDialog, ASelectedGroupKeepsTheReferencePointPickedInThePreview)
{
    SelectInOrder({group});
    EXPECT_EQ(Store([&](wxDialog& dialog) {
                  Fill(dialog);
                  ClickMember(dialog, 1);
                  const auto& work = *dynamic_cast<hvnEditMacroObjectDlg&>(dialog).GetWorkElement();
                  EXPECT_EQ(GetPropertyInt(work, "RefPoint"), 20);
                  EXPECT_EQ(GetPropertyInt(work, "RefObjNo"), 1);
                  TestSupport::Press(dialog, wxID_OK);
              }),
              wxID_OK);
    ASSERT_EQ(panel->GetSelection().size(), 1u);
    EXPECT_EQ(panel->GetSelection().front(), group);
    EXPECT_EQ(GetPropertyInt(*group, "RefPoint"), 20);
    EXPECT_EQ(GetPropertyInt(*group, "RefObjNo"), 1);
    const std::string after = Objects();
    const std::int32_t id = std::stoi(after.substr(after.rfind('\n', after.size() - 2) + 1));
    const std::unique_ptr<Element> stored = Reopened(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(GetPropertyInt(*stored, "RefPoint"), 20);
    EXPECT_EQ(GetPropertyInt(*stored, "RefObjNo"), 1);
}

TEST_F(MacroElementDialog, OneSelectedElementIsStoredAsItIs)
{
    SelectInOrder({holes[1]});
    EXPECT_EQ(Store([&](wxDialog& dialog) {
                  // The dialog edits a group of the one element.
                  const auto* work = dynamic_cast<hvnEditMacroObjectDlg&>(dialog).GetWorkElement();
                  ASSERT_NE(dynamic_cast<const Group*>(work), nullptr);
                  EXPECT_EQ(static_cast<const Group*>(work)->GetMemberCount(), 1);
                  EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{holes[1]});
                  Fill(dialog);
                  TestSupport::Press(dialog, wxID_OK);
              }),
              wxID_OK);
    EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{holes[1]});
    const std::string after = Objects();
    const std::int32_t id = std::stoi(after.substr(after.rfind('\n', after.size() - 2) + 1));
    const std::unique_ptr<Element> stored = Reopened(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(dynamic_cast<const Group*>(stored.get()), nullptr);
    EXPECT_NE(dynamic_cast<const Hole*>(stored.get()), nullptr);
}

TEST_F(MacroElementDialog, CancelAndARefusedWriteStoreNothingAndKeepTheSelection)
{
    const std::string objects = Objects();
    for (const bool refused : {false, true}) {
        SelectInOrder({holes[1], holes[0]});
        const std::vector<std::uint32_t> before = SelectedIds();
        const std::size_t count = ElementCount();
        PanelTest::LogRecorder log;
        if (refused) {
            EXPECT_EQ(Store<ShortBufferDialog>([](wxDialog& dialog) {
                          Fill(dialog);
                          TestSupport::Press(dialog, wxID_OK);
                      }),
                      wxID_OK);
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_EQ(log.Errors().front(), "Fehler beim Speichern");
        } else {
            EXPECT_EQ(Store([](wxDialog& dialog) {
                          Fill(dialog);
                          dialog.EndModal(wxID_CANCEL);
                      }),
                      wxID_CANCEL);
            EXPECT_TRUE(log.Errors().empty());
        }
        EXPECT_EQ(Objects(), objects) << refused;
        EXPECT_EQ(SelectedIds(), before) << refused;
        EXPECT_EQ(ElementCount(), count) << refused;
        // The members went back to the panel alive.
        EXPECT_EQ(holes[0]->GetPosition().x, 10000);
        EXPECT_EQ(holes[1]->GetPosition().x, 30000);
    }
}

TEST_F(MacroElementDialog, NoSelectionShowsNoDialog)
{
    panel->ClearSelection(0);
    ModalRuns runs;
    hvnEditMacroObjectDlg dialog(host, nullptr, Mo::Dialog, "Eigenschaften des Macroelements", wxDefaultPosition,
                                 wxSize(118, 69), Style);
    EXPECT_EQ(dialog.EditSelectionAsMacro(panel), 0);
    EXPECT_TRUE(runs.dialogs.empty());
}

} // namespace
