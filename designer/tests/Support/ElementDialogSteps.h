// Driving an element dialog as the user does: a change of a control sent
// as its event through the control, the buttons pressed; a test host in
// place of the program's; and the panel of the dialog tests.
#pragma once

#include "DxfImport/DxfImportController.h"

#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Elements/EditElementDlg.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include "TestSettings.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/utils.h>

namespace TestSupport {

// The dialogs' host for a test: the test's panel as the current canvas's,
// and a count of the error pane's refreshes, on the test program's settings
// record and the settings store handed in (null: none), which the test
// hands to the dialogs it makes.
class TestDialogHost : public DialogHost {
public:
    explicit TestDialogHost(wxConfigBase* store = nullptr) : DialogHost(PanelTest::TestSettings(), store) {}
    TestDialogHost(const TestDialogHost&) = delete;
    TestDialogHost& operator=(const TestDialogHost&) = delete;

    std::shared_ptr<Halvorn::PWCore::Platte> CurrentPanel() const override { return panel; }
    bool CanvasHasFocus() const override { return false; }
    void FocusCanvas() override {}
    void RefreshOrderDataPane() override { ++orderDataRefreshes; }
    void RefreshErrorPane() override { ++errorPaneRefreshes; }
    void SetAcceleratorsWanted(bool wanted) override { acceleratorsWanted = wanted; }
    // The program's import, without main window.
    void ImportDxfOutline(hvnEditElementDlg& dialog) override
    {
        DxfImportController import(*this, nullptr, {DxfImportController::OutlineOfDialog, &dialog}, {0, 0});
        import.Run();
    }
    wxWindow* MainWindow() const override { return nullptr; }
    wxString RememberedFolder(int slot) const override
    {
        const auto found = folders.find(slot);
        return found != folders.end() ? found->second : wxString();
    }
    void RememberFolder(int slot, const wxString& folder) override { folders[slot] = folder; }

    std::shared_ptr<Halvorn::PWCore::Platte> panel;
    int errorPaneRefreshes = 0;
    int orderDataRefreshes = 0;
    bool acceleratorsWanted = true;
    // The remembered folders by slot.
    std::map<int, wxString> folders;
};

// A panel of 100 x 50 mm, 2.5 mm thick, with a 3 mm hole at (20, 20) mm,
// saved.
struct HolePanel {
    HolePanel()
    {
        auto* made = static_cast<Halvorn::PWCore::Border*>(
            panel->AppendElement(std::make_unique<Halvorn::PWCore::Border>(panel)));
        made->SetSize(100000, 50000);
        made->SetThickness(2500);
        made->SetUnitSystem(0);
        made->Update();
        outline = made;
        auto drilled = std::make_unique<Halvorn::PWCore::Hole>(panel);
        drilled->SetUnitSystem(0);
        drilled->SetPosition({20000, 20000});
        drilled->Update();
        hole = static_cast<Halvorn::PWCore::Hole*>(panel->AppendElement(std::move(drilled)));
        panel->UpdateExtents(Halvorn::Box());
        panel->ClearModified(true);
    }

    std::shared_ptr<Halvorn::PWCore::Platte> panel =
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    Halvorn::PWCore::Border* outline = nullptr;
    Halvorn::PWCore::Hole* hole = nullptr;
};

inline hvnEditElementDlg& ElementDialog(wxDialog& dialog)
{
    auto* element = dynamic_cast<hvnEditElementDlg*>(&dialog);
    EXPECT_NE(element, nullptr);
    return *element;
}

template <class Control>
Control& ControlOf(wxWindow& dialog, int id)
{
    auto* control = dynamic_cast<Control*>(dialog.FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return *control;
}

// Sends the event of the type from the control, as the toolkit does.
inline void SendFrom(wxWindow& control, wxEventType type, int value = 0)
{
    wxCommandEvent event(type, control.GetId());
    event.SetEventObject(&control);
    event.SetInt(value);
    control.GetEventHandler()->ProcessEvent(event);
}

// The user types the value into the number field (the field reports the
// change with its spin event).
inline void EnterNumber(wxWindow& dialog, int id, double value)
{
    auto& field = ControlOf<wxSpinCtrlDbl>(dialog, id);
    field.SetValue(value);
    field.SendChangeEvent();
}

// The user picks the entry of the combo box.
inline void Choose(wxWindow& dialog, int id, int index)
{
    auto& box = ControlOf<wxComboBox>(dialog, id);
    box.SetSelection(index);
    SendFrom(box, wxEVT_COMBOBOX, index);
}

// The user ticks or clears the check box.
inline void Tick(wxWindow& dialog, int id, bool on)
{
    auto& box = ControlOf<wxCheckBox>(dialog, id);
    box.SetValue(on);
    SendFrom(box, wxEVT_CHECKBOX, on ? 1 : 0);
}

// The user presses the button (OK runs the dialog's transfer and ends it).
inline void Press(wxWindow& dialog, int id)
{
    SendFrom(ControlOf<wxButton>(dialog, id), wxEVT_BUTTON);
}

// Saves the picture of the dialog as it stands, under the name, in the
// test build's screenshot folder: first lets the toolkit lay out and draw
// what the last changes asked for (GTK does that on its frame clock).
inline bool KeepDialogPicture(wxWindow& dialog, const std::string& name)
{
    for (int i = 0; i < 20; ++i) {
        Settle();
        wxMilliSleep(10);
    }
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    return SaveWindowPicture(&dialog, std::string(PW_SCREENSHOT_DIR) + "/" + name);
}

} // namespace TestSupport
