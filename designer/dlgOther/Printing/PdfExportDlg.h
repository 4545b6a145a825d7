// The options of a PDF export of the panel: whether graphics are rasterised
// for a realistic colour display (10004), the resolution of that raster
// (10002, 1 to 1000 dpi, in the row 10003 that shows only while rasterising)
// and whether the reference points are exported (10005). It remembers
// nothing: the caller presets it for every export.
#pragma once

#include <cstdint>

#include <wx/dialog.h>

class wxCheckBox;
class wxPanel;
class wxSpinCtrl;

class PdfExportDlg : public wxDialog {
public:
    PdfExportDlg() = default;
    PdfExportDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style);
    // Creates the window named "dialog" with its controls (both boxes
    // clear, 300 dpi, the resolution row hidden), fitted and centred; true.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    static constexpr int OkId = wxID_OK;
    static constexpr int RasteriseId = 10004;
    static constexpr int ResolutionPanelId = 10003;
    static constexpr int ResolutionId = 10002;
    static constexpr int ReferencePointsId = 10005;

    // Ticks or clears the raster box, shows the resolution row exactly when
    // it is ticked and fits the dialog; the dialog itself, for chaining.
    PdfExportDlg& SetRaster(bool raster);

    // The resolution in dots per inch, 1 to 1000 (300 at first).
    std::int32_t GetResolution() const;
    void SetResolution(std::int32_t dotsPerInch);
    bool GetRasterise() const;
    bool GetReferencePoints() const;
    void SetReferencePoints(bool export_);
    // Whether the resolution row is shown.
    bool IsResolutionShown() const;

    bool ShowToolTips() { return true; }

private:
    void CreateControls();
    void ShowResolution();
    void OnRasterClicked(wxCommandEvent& event);

    wxCheckBox* rasterise_ = nullptr;
    wxPanel* resolutionPanel_ = nullptr;
    wxSpinCtrl* resolution_ = nullptr;
    wxCheckBox* referencePoints_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(PdfExportDlg);
    wxDECLARE_EVENT_TABLE();
};
