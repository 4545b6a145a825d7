// The macro side bar of a test: on the libraries of MacroLibraries, in a
// frame of its own on the test display, with helpers that find and select
// tree items by their record.
#pragma once

#include "Macro/MacroPreviewPanel.h"
#include "Macro/MacroSideBar.h"
#include "dlgOther/Common/CommandIds.h"

#include "Support/MacroLibraries.h"
#include "Support/WindowLayout.h"
#include "UiTestSupport.h"

#include "Macro/MacroItemData.h"
#include "TestSettings.h"

#include <wx/frame.h>

namespace TestSupport {

class SideBarTest : public MacroLibraries {
protected:
    SideBarTest()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Makroelemente", wxDefaultPosition, wxSize(260, 520));
        sideBar = new hvnSdbMacros(
            PanelTest::TestSettings(), files, Dialogs(),
            [this]() -> MacroPlacementCanvas* { return placementCanvas ? placementCanvas() : nullptr; }, frame,
            WinId::MacroSideBar, wxDefaultPosition, wxDefaultSize, wxSP_3DSASH | wxNO_BORDER);
        frame->Show();
        WaitForLayout(sideBar);
    }
    ~SideBarTest() override
    {
        frame->Destroy();
        Settle();
    }

    wxTreeCtrl& Tree() const { return *sideBar->GetTree(); }
    // The item of the record; invalid when the tree has none.
    wxTreeItemId Item(MacroDatabase& database, std::int32_t id, std::int32_t kind) const
    {
        return sideBar->FindItem(Tree().GetRootItem(), hvnMacroItemData(id, &database, kind));
    }
    // Selects the record's item as the user does.
    void Select(MacroDatabase& database, std::int32_t id, std::int32_t kind)
    {
        const wxTreeItemId item = Item(database, id, kind);
        ASSERT_TRUE(item.IsOk()) << id;
        Tree().SelectItem(item);
        Settle();
    }
    // Sends the side bar's command as a menu or tool does.
    void Command(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        sideBar->GetEventHandler()->ProcessEvent(command);
        Settle();
    }
    void Key(int code, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        key.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        key.SetEventObject(&Tree());
        sideBar->OnKeyDown(key);
        Settle();
    }

    wxFrame* frame = nullptr;
    hvnSdbMacros* sideBar = nullptr;
    // The side bar's finder of the canvas it drags onto; none unless set.
    PlacementCanvasFinder placementCanvas;
};

} // namespace TestSupport
