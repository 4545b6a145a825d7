// The program's main window as a new user meets it on this folder's small
// screen. Include it last: the X library's names (from the window manager's
// helpers) clash with those of the program's headers.
#pragma once

#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/ProgramLanguage.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"
#include "Price/PriceFrame.h"
#include "dlgOther/Common/CommandIds.h"

#include "Panel/Platte.h"

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/intl.h>
#include <wx/weakref.h>

#include "SmallScreen.h"

namespace TestSupport {

// The program's main window in the language, made as the start-up makes it
// on a first start (nothing stored) and maximised by the window manager,
// with a page of a panel with a hole, the hole selected.
class ProgramWindow {
public:
    explicit ProgramWindow(bool english) : language_(english)
    {
        WindowManager::WaitForFrame(*frame_.get());
        WindowManager::WaitFor([&] { return frame_->IsMaximized() && frame_->GetSize().x > 100; });
        canvas_ = AddPage(*frame_.get(), "keys.plw", false);
        Panel().SetSelection({Panel().GetFirstElement()->GetNext()});
        Settle();
    }

    // The main window, its page's canvas and the page's panel.
    MainFrame& Frame() { return *frame_.get(); }
    hvnCanvasPlatte& Canvas() { return *canvas_; }
    Halvorn::PWCore::Platte& Panel() { return *canvas_->GetPanel(); }

    // Gives the menu command, as a click on its menu item gives it, and
    // lets the window do what follows.
    void Command(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame_.get());
        frame_->ProcessWindowEvent(command);
        Settle();
    }

private:
    const ProgramLanguage language_;
    const TestSettingsStore store_;
    const AdminLevel admin_{0};
    ShownMainFrame frame_{store_};
    hvnCanvasPlatte* canvas_ = nullptr;
};

// The program's price window owned by the main window, made hidden as the
// start-up makes it, for the object's lifetime.
class StartUpPriceWindow {
public:
    explicit StartUpPriceWindow(ProgramWindow& program)
    {
        window_ = new hvnPriceFrame(
            &program.Frame(), WinId::PriceFrame, _("Preisberechnung"), wxDefaultPosition, wxSize(700, 500),
            wxCAPTION | wxRAISED_BORDER | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
    }
    ~StartUpPriceWindow()
    {
        if (window_)
            window_->Destroy();
        Settle();
    }
    StartUpPriceWindow(const StartUpPriceWindow&) = delete;
    StartUpPriceWindow& operator=(const StartUpPriceWindow&) = delete;

private:
    wxWeakRef<hvnPriceFrame> window_;
};

} // namespace TestSupport
