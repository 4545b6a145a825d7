// The main window's build sequence: menus, toolbars, panes, status bar and
// notebook, each made by its part, then the objects other parts reach
// through the main window.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/ToolCursors.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/CommandObjects.h"
#include "MainWin/DocumentNotebook.h"
#include "MainWin/DocumentPages.h"
#include "MainWin/ErrorPane.h"
#include "MainWin/MainToolbars.h"
#include "MainWin/MeasurePane.h"
#include "MainWin/PdfLibraryCheck.h"
#include "MainWin/SidePanes.h"
#include "MainWin/StatusBar.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/SelectElementDlg.h"
#include "dlgOther/Options/OptionsElement.h"

#include "Other/GlobalSettings.h"

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sysopt.h>

namespace {

// While the controls are built: the PDF library loaded at run time must be
// the one the program was built with.
void CheckPdfLibrary()
{
    const wxString message = PdfLibraryVersionMessage(ExpectedPdfLibraryVersion(), LoadedPdfLibraryVersion());
    if (!message.empty())
        wxLogError("%s", message);
}

} // namespace

void MainFrame::CreateControls()
{
    wxSystemOptions::SetOption("msw.remap", 0);
    // The stored options: the presets of new panels, and the switches read
    // only here.
    if (settingsStore_ != nullptr)
        LoadProgramOptions(settings_, *settingsStore_, pages_->NewPanelPresets());
    aui_.SetManagedWindow(this);
    // A docked pane may take more than half the window's width (the
    // toolkit's default is a third), half its height: the property pane's
    // labels and values fit side by side also in the window of 900 pixels
    // the panes are first laid out in, which gives the docks their sizes.
    aui_.SetDockSizeConstraint(0.6, 0.5);

    menus_->Create();
    toolbars_->Create();
    // The macro side bar drags onto the window's active canvas.
    sidePanes_->Create(settings_, MacroFiles(), orderLines_, *this, aui_, Dialogs(),
                       [this]() -> MacroPlacementCanvas* { return ActiveCanvas(); });
    measurePane_->Create(*this, aui_);
    errorPane_->Create(*this, aui_);
    aui_.Update();
    measurePane_->SetLeastSize(aui_);
    toolbars_->PrepareEngravingTool();

    aui_.GetArtProvider()->SetFont(wxAUI_DOCKART_CAPTION_FONT, GetFont());

    statusBar_ = new StatusBar(*this, wxID_ANY);
    SetStatusBar(statusBar_);

    documents_->Create(*this, aui_);

    cursors_ = std::make_unique<ToolCursors>(settings_);
    menus_->MakeElementContextMenu();
    toolbars_->MakeEngravingShapeMenu();

    SetupAdminMenuItems();
    CollectPlainKeyShortcuts();

    UpdateErrorPane(nullptr);

    commands_->scripts.CreateButtons(*toolbars_->Script(), *bindings_);
    toolbars_->EndScriptButtons();
    UpdateCommandStates();

    new hvnSelectElementDlg(Dialogs(), this, WinId::SelectElementDialog,
                            _(wxString::FromUTF8("Welches Objekt auswählen?")), wxDefaultPosition, wxSize(400, 300),
                            wxCAPTION | wxSTAY_ON_TOP | wxSYSTEM_MENU | wxRESIZE_BORDER);

    aui_.GetPane("AuftragsdatenAuiPane").Show();
    aui_.Update();
    GetNotebook()->SetFocus();

    LoadRecentFiles();

    SetFrameTitle(wxString());
    CheckPdfLibrary();
    pages_->ReadHiddenOptions();
    DragAcceptFiles(true);
    sidePanes_->IntroduceMacros(*this);
}
