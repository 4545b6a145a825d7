// The preview below the macro tree: the macro element selected in the tree,
// loaded from its database into a private panel document and drawn fitted
// into the preview's area. Its mouse events belong to the drag of a macro
// onto the canvas, which the side bar runs.
#pragma once

#include <memory>

#include <wx/panel.h>

struct GlobalSettingsRecord;

namespace Halvorn::PWCore {
class Element;
class Platte;
} // namespace Halvorn::PWCore

class hvnSdbMacros;

class hvnMacroPreviewPanel : public wxPanel {
public:
    hvnMacroPreviewPanel() = default;
    // The panel window ("panel") with a white background; its documents are
    // made on the program's settings record (which must outlive it).
    hvnMacroPreviewPanel(const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id,
                         const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxTAB_TRAVERSAL);
    ~hvnMacroPreviewPanel() override;

    // Clears the document's modified flag (not marking it saved); then with
    // create a new empty document, without it none.
    void ResetPanel(bool create);
    // The document; null while none is shown.
    const std::shared_ptr<Halvorn::PWCore::Platte>& GetDocument() const { return document_; }
    // The first element of the document: the macro shown; null without.
    Halvorn::PWCore::Element* GetShownMacro() const;

    // The side bar the mouse events go to; null until set.
    void SetSideBar(hvnSdbMacros* sideBar) { sideBar_ = sideBar; }
    // The main window; set once its panes exist.
    void SetMainWindow(wxWindow* mainWindow) { mainWindow_ = mainWindow; }
    wxWindow* GetMainWindow() const { return mainWindow_; }

    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);

private:
    std::shared_ptr<Halvorn::PWCore::Platte> document_;
    // The program's record; null only while the window is made in two steps.
    const GlobalSettingsRecord* settings_ = nullptr;
    wxWindow* mainWindow_ = nullptr;
    hvnSdbMacros* sideBar_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnMacroPreviewPanel);
    wxDECLARE_EVENT_TABLE();
};
