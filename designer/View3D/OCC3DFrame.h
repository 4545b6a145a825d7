// The window that shows the 3D model of one panel: a toolbar (refresh, the
// six standard views, the initial view, the two projections, help and the
// display options), the 3D canvas, a progress pane (a gauge and
// "Abbrechen") while the model grows, and a status bar of two fields
// (progress, the panel's name). Its controller fills the canvas with the builder's
// scenes; the window turns the camera, rebuilds the model on F5 and edits
// its own display options.
#pragma once

#include "dlgOther/View3D/OciCanvas.h"

#include <cstdint>
#include <memory>

#include <wx/aui/aui.h>
#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/timer.h>

class DialogHost;
class hvnMessageDlg;
class wxButton;
class wxGauge;
class wxPanel;
class wxStatusBar;

namespace Halvorn::PWCore {

struct ViewContext;

class OCC3DFrame : public wxFrame {
public:
    OCC3DFrame();
    // The window on the dialogs' host (which must outlive it), whose record
    // its tools' images, whose store its hints and options and whose help
    // its help use.
    OCC3DFrame(DialogHost& dialogs, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
               const wxSize& size, long style);
    // Takes the view off its panel view and the list of open views (saving
    // its window state there).
    ~OCC3DFrame() override;

    // Creates the hidden window with its icon and controls, centred.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Keeps the context, sets up the canvas's viewer with the context's
    // options and shows the window. A failure destroys the children and throws
    // Halvorn::Error "Model3dWindow: Error in initialization".
    void SetViewContext(std::shared_ptr<ViewContext> context);

    // The canvas drops every presentation.
    void RemoveShapes();
    // The canvas updates and redraws its viewer.
    void UpdateViewer();
    // The two projection tools mirror the canvas's camera.
    void UpdateProjectionTools();
    // The busy cursor, the model expected (ExpectModel), and the panel
    // minted again into the view's builder.
    void RefreshModel();
    // A model is being built: unless ShowProgress or HideProgress comes
    // first, the progress pane shows after half a second, its gauge pulsing.
    // A model built sooner thus never resizes the canvas.
    void ExpectModel();
    // Shows the progress pane below the canvas at once: the gauge at done
    // of total, pulsing while the total is 0.
    void ShowProgress(std::uint32_t done, std::uint32_t total);
    // Hides the progress pane (nothing when it is hidden) and expects no
    // model any more.
    void HideProgress();
    // Whether the progress pane is shown.
    bool ProgressShown() const;
    // The quick-info hint 10011 beside the window; with force also after the
    // user switched it off (its box then shown ticked).
    void ShowQuickInfo(bool force);

    OciCanvas* Canvas() const { return canvas_; }
    wxAuiToolBar* ToolBar() const { return toolbar_; }
    hvnMessageDlg* QuickInfo() const { return hint_; }
    wxGauge* ProgressGauge() const { return gauge_; }
    wxButton* CancelButton() const { return cancel_; }

private:
    void OnRefresh(wxCommandEvent& event);
    void OnCancelBuild(wxCommandEvent& event);
    void OnProgressTimer(wxTimerEvent& event);
    void OnStandardView(wxCommandEvent& event);
    void OnInitialView(wxCommandEvent& event);
    void OnProjection(wxCommandEvent& event);
    void OnHelpMenu(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnQuickInfo(wxCommandEvent& event);
    void OnFaq(wxCommandEvent& event);
    void OnSettings(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnClose(wxCloseEvent& event);

    hvnMessageDlg* hint_ = nullptr;
    std::shared_ptr<ViewContext> context_;
    DialogHost* dialogs_ = nullptr;
    wxAuiManager* manager_ = nullptr;
    wxAuiToolBar* toolbar_ = nullptr;
    OciCanvas* canvas_ = nullptr;
    wxMenu* helpMenu_ = nullptr;
    wxStatusBar* statusBar_ = nullptr;
    wxPanel* progressPane_ = nullptr;
    wxGauge* gauge_ = nullptr;
    wxButton* cancel_ = nullptr;
    // Ticks of 100 ms while a model is expected; the total of the last
    // progress shown (0: pulsing).
    wxTimer progressTimer_;
    int ticks_ = 0;
    std::uint32_t total_ = 0;

    wxDECLARE_CLASS(OCC3DFrame);
    wxDECLARE_EVENT_TABLE();
};

} // namespace Halvorn::PWCore
