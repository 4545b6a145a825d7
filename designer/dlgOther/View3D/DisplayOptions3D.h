// The panel in which the user edits one set of 3D display options: the two
// background colours, the gradient, anti-aliasing and the projection, with
// a live preview of a sample frame in a small 3D canvas. It changes no open
// 3D view and stores nothing: its dialog sets the values before showing it
// and reads them back when confirmed.
#pragma once

#include "dlgOther/Common/AbstractWxWindow.h"
#include "dlgOther/View3D/Win3DOptionsModel.h"

#include <memory>

namespace Halvorn {
class OciCanvas;
}

namespace Halvorn::PWCore {

// Posted to the panel after its first paint: the preview is built then.
wxDECLARE_EVENT(EVT_OPTIONS3D_BUILD_PREVIEW, wxCommandEvent);

class DisplayOptions3D : public AbstractWxWindow<Win3DOptions> {
public:
    // The model with the built-in defaults, no controls (for Create).
    DisplayOptions3D();
    DisplayOptions3D(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~DisplayOptions3D() override;

    // Creates the panel with its controls, sized by its sizer and centred;
    // true.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // The controls and their layout; the choices filled.
    void CreateControls();

    // Shows a record (values outside the lists take the lists' fallbacks).
    // Throws " AbstractWxWindow: Item not found!" before CreateControls.
    void SetValues(const Win3DOptions& record);
    // The values shown.
    Win3DOptions GetValues() const { return model_->GetValues(); }

    // Sets up the preview's viewer and shows the sample frame in it.
    void BuildPreview();
    // The preview canvas; null before CreateControls.
    Halvorn::OciCanvas* Preview() const { return preview_; }
    // How often the preview was built (once at most).
    int PreviewBuilds() const { return previewBuilds_; }

    // The colour dialog, modal, with the data; the colour of its data when it
    // closes, whichever button closed it.
    wxColour ChooseColour(wxColourData& data) override;
    // Applies the values to the preview with a fit margin of 0.4 once it has
    // a view.
    void ValuesChanged(const Win3DOptions& values) override;

private:
    void OnFirstPaint(wxPaintEvent& event);
    void OnNoGradient(wxCommandEvent& event);
    void OnGradientChoice(wxCommandEvent& event);
    void OnAntiAliasChoice(wxCommandEvent& event);
    void OnProjectionChoice(wxCommandEvent& event);
    void OnBuildPreview(wxCommandEvent& event);
    void OnColour1Click(wxMouseEvent& event);
    void OnSwapColours(wxMouseEvent& event);
    void OnColour2Click(wxMouseEvent& event);

    Halvorn::OciCanvas* preview_ = nullptr;
    bool firstPaint_ = true;
    int previewBuilds_ = 0;
    std::unique_ptr<Win3DOptionsModel> model_;

    wxDECLARE_DYNAMIC_CLASS(DisplayOptions3D);
    wxDECLARE_EVENT_TABLE();
};

} // namespace Halvorn::PWCore
