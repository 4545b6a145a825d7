// The main window's build sequence: menus, toolbars, panes, status bar and
// notebook, then the objects other parts reach through the main window.
#include "MainWin/MainWin.h"

#include "Canvas/ToolCursors.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/Actions/ActionLayouts.h"
#include "MainWin/Actions/ActionMenus.h"
#include "MainWin/CommandObjects.h"
#include "MainWin/NotebookEvtHandler.h"
#include "MainWin/PdfLibraryCheck.h"
#include "MainWin/StatusBar.h"

#include "Macro/MacroSideBar.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"
#include "dlgOther/Common/SelectElementDlg.h"
#include "dlgOther/Options/OptionsElement.h"
#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/Panes/OrderDataPane.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementProperties.h"

#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/sysopt.h>
#include <wx/textctrl.h>

namespace {

// The property pane's least width at the first start, in pixels at 96 dpi.
constexpr int PropertyPaneWidth = 420;

// The property pane's width at the first start: at least the least one,
// and wide enough for the longest labels of the common elements beside
// their widest values in the program's language ("Weiß vollflächig
// unterdrucken", "Werkzeug automatisch wählen"; "Rechteckige Grundplatte",
// "globale Einstellung verwenden"), with the grid's indent, the value
// cell's margins and a scroll bar.
int PropertyPaneStartWidth(const wxWindow& grid)
{
    using Halvorn::PWCore::GetPropertyDisplayName;
    int label = 0;
    for (const char* key : {"PrintFloodWhite", "AutoTool", "MillAfterwards", "UseToolR4InnerR"})
        label = std::max(label, grid.GetTextExtent(GetPropertyDisplayName(key)).x);
    int value = 0;
    for (const char* key : {"BorderShape", "ElemEngraveType"})
        value = std::max(value, grid.GetTextExtent(GetPropertyDisplayName(key).BeforeFirst('\n')).x);
    constexpr int Indent = 30;
    constexpr int ValueMargins = 32;
    constexpr int ScrollBar = 24;
    return std::max(grid.FromDIP(PropertyPaneWidth), label + Indent + value + ValueMargins + ScrollBar);
}

} // namespace

void MainFrame::CreateControls()
{
    wxSystemOptions::SetOption("msw.remap", 0);
    // The stored options: the presets of new panels, and the switches read
    // only here.
    if (SettingsStore != nullptr)
        LoadProgramOptions(*SettingsStore, presets_);
    aui_.SetManagedWindow(this);
    // A docked pane may take more than half the window's width (the
    // toolkit's default is a third), half its height: the property pane's
    // labels and values fit side by side also in the window of 900 pixels
    // the panes are first laid out in, which gives the docks their sizes.
    aui_.SetDockSizeConstraint(0.6, 0.5);

    CreateMenuBar();
    CreateToolbars();
    CreatePanes();
    aui_.Update();
    // The pane's least size is the laid-out measure grid with a margin.
    aui_.GetPane("MeasureValues").MinSize(measureGrid_->GetMinSize() + wxSize(20, 20));

    if (!IsAdminMode()) {
        RemoveMenuItem(viewMenu_, Cmd::EngravingCheck);
        RemoveMenuItem(viewMenu_, Cmd::ClearDxfPreviewCache);
    }

    // The toolkit gives a drop-down arrow to normal tools only: the
    // engraving tool is one while it gets its arrow, then a check tool again.
    if (wxAuiToolBarItem* tool = mainToolbar_->FindTool(Cmd::ToolEngravingElement)) {
        tool->SetKind(wxITEM_NORMAL);
        tool->SetHasDropDown(true);
        tool->SetKind(wxITEM_CHECK);
    }
    mainToolbar_->Realize();
    LoadEngravingBitmaps();
    engravingShape_ = 3;

    aui_.GetArtProvider()->SetFont(wxAUI_DOCKART_CAPTION_FONT, GetFont());

    statusBar_ = new StatusBar(this, wxID_ANY);
    SetStatusBar(statusBar_);
    TheStatusBar = statusBar_;

    notebook_ = new wxAuiNotebook(this, WinId::DocumentNotebook);
    aui_.AddPane(notebook_, wxAuiPaneInfo().Name("aui_notebook").CenterPane().PaneBorder(false));
    notebookHandler_ = new NotebookEvtHandler(this, notebook_);
    notebook_->PushEventHandler(notebookHandler_);
    notebook_->Show();

    LoadToolCursors();
    ElementContextMenu = BuildActionMenu(ElementContextLayout());
    engravingShapeMenu_ = BuildIconMenu(EngravingShapeLayout());

    SetupAdminMenuItems();
    CollectPlainKeyShortcuts();

    UpdateErrorPane(nullptr);

    commands_->scripts.CreateButtons(*scriptToolbar_, *bindings_);
    scriptToolbar_->AddSeparator();
    scriptToolbar_->Realize();
    UpdateCommandStates();

    new hvnSelectElementDlg(this, WinId::SelectElementDialog, _(wxString::FromUTF8("Welches Objekt auswählen?")),
                            wxDefaultPosition, wxSize(400, 300),
                            wxCAPTION | wxSTAY_ON_TOP | wxSYSTEM_MENU | wxRESIZE_BORDER);

    aui_.GetPane("AuftragsdatenAuiPane").Show();
    aui_.Update();
    notebook_->SetFocus();

    LoadRecentFiles();

    SetFrameTitle(wxString());
    CheckPdfLibrary();
    hideLoadProgressBar_ = false;
    if (SettingsStore != nullptr)
        SettingsStore->Read(SettingsRoot + "/HiddenOptions/HideLoadProgressBar", &hideLoadProgressBar_, false);
    DragAcceptFiles(true);
    macros_->SetMainWindow(this);
}

void MainFrame::CreatePanes()
{
    macros_ = new hvnSdbMacros(this, WinId::MacroSideBar, wxDefaultPosition, wxDefaultSize, wxSP_3DSASH | wxNO_BORDER);
    aui_.AddPane(macros_, wxAuiPaneInfo()
                              .Name("Macros")
                              .Caption(_("Makroelemente"))
                              .Right()
                              .Layer(2)
                              .Row(0)
                              .Position(0)
                              .BestSize(150, -1)
                              .TopDockable(false)
                              .BottomDockable(false)
                              .DestroyOnClose(false)
                              .Resizable(true));

    orderData_ = new hvnAuftragsdaten(this, WinId::OrderData, wxDefaultPosition, wxDefaultSize,
                                      wxSP_3DBORDER | wxSP_3DSASH | wxNO_BORDER);
    aui_.AddPane(orderData_, wxAuiPaneInfo()
                                 .Name("AuftragsdatenAuiPane")
                                 .Caption(_("Auftragsdaten"))
                                 .Top()
                                 .Layer(1)
                                 .Row(0)
                                 .Position(0)
                                 .BestSize(-1, 100)
                                 .DestroyOnClose(false)
                                 .Resizable(true)
                                 .Hide());

    properties_ = new hvnPanelProperty(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    const int paneWidth = PropertyPaneStartWidth(*properties_->GetGrid());
    aui_.AddPane(properties_, wxAuiPaneInfo()
                                  .Name("Properties")
                                  .Caption(_("Elementeigenschaften"))
                                  .Left()
                                  .Layer(3)
                                  .Row(0)
                                  .Position(1)
                                  // Wide enough for the labels and values
                                  // side by side.
                                  .BestSize(wxSize(paneWidth, FromDIP(200)))
                                  .MaxSize(wxSize(paneWidth, FromDIP(200)))
                                  .DestroyOnClose(false)
                                  .Resizable(true));

    CreateMeasurePane();
    wxAuiPaneInfo measure = wxAuiPaneInfo()
                                .Name("MeasureValues")
                                .Caption(_("Messwert"))
                                .Left()
                                .Layer(10)
                                .Row(0)
                                .Position(2)
                                .FloatingSize(200, 150)
                                .DestroyOnClose(false)
                                .Resizable(true)
                                .Hide();
    measure.dock_proportion = 1;
    aui_.AddPane(measureSplitter_, measure);

    errorList_ = new ErrorListCtrl(this, WinId::ErrorList, wxDefaultPosition, FromDIP(wxSize(-1, 75)), wxLC_REPORT);
    aui_.AddPane(errorList_, wxAuiPaneInfo()
                                 .Name("ErrorListCtrl")
                                 .Caption(_("Meldungen"))
                                 .Bottom()
                                 .Layer(1)
                                 .Row(0)
                                 .Position(0)
                                 .LeftDockable(false)
                                 .RightDockable(false)
                                 .DestroyOnClose(false)
                                 .Resizable(true)
                                 .Hide());
}

void MainFrame::CreateMeasurePane()
{
    measureSplitter_ = new wxSplitterWindow(this, WinId::MeasureSplitter, wxDefaultPosition, wxDefaultSize,
                                            wxSP_3DBORDER | wxSP_3DSASH | wxNO_BORDER, "splitter");
    measurePanel_ = new wxPanel(measureSplitter_, WinId::MeasurePanel);
    measureGrid_ = new wxFlexGridSizer(4, 3, 2, 4);
    measureGrid_->AddGrowableCol(1);
    const wxString labels[4] = {_("Abstand:"), _("Winkel:"), _("DX:"), _("DY:")};
    for (int row = 0; row < 4; ++row) {
        measureLabels_[row] = new wxStaticText(measurePanel_, wxID_ANY, labels[row]);
        measureValues_[row] = new wxTextCtrl(measurePanel_, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                             wxTE_READONLY | wxTE_RIGHT);
        measureUnits_[row] = new wxStaticText(measurePanel_, wxID_ANY, row == 1 ? wxString::FromUTF8("°") : "mm");
        measureGrid_->Add(measureLabels_[row], 0, wxALIGN_CENTER_VERTICAL);
        measureGrid_->Add(measureValues_[row], 1, wxEXPAND);
        measureGrid_->Add(measureUnits_[row], 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* border = new wxBoxSizer(wxVERTICAL);
    border->Add(measureGrid_, 1, wxEXPAND | wxALL, 4);
    measurePanel_->SetSizerAndFit(border);
    measureSplitter_->Initialize(measurePanel_);
}

void MainFrame::LoadEngravingBitmaps()
{
    const char* const names[6] = {
        "Images/Toolbar/ToolEngLine.png",   "Images/Toolbar/ToolEngRect.png",   "Images/Toolbar/ToolEngCircle.png",
        "Images/Toolbar/ToolEngLine_D.png", "Images/Toolbar/ToolEngRect_D.png", "Images/Toolbar/ToolEngCircle_D.png",
    };
    for (int i = 0; i < 6; ++i)
        engravingBitmaps_[i] = LoadResourceBitmap(names[i]);
}

void MainFrame::SetPaneCaptions(const wxString& measureCaption)
{
    aui_.GetPane("AuftragsdatenAuiPane").Caption(_("Auftragsdaten"));
    aui_.GetPane("Macros").Caption(_("Makroelemente"));
    aui_.GetPane("Properties").Caption(_("Elementeigenschaften"));
    aui_.GetPane("MeasureValues").Caption(measureCaption);
}

void MainFrame::CheckPdfLibrary()
{
    const wxString message = PdfLibraryVersionMessage(ExpectedPdfLibraryVersion(), LoadedPdfLibraryVersion());
    if (!message.empty())
        wxLogError("%s", message);
}
