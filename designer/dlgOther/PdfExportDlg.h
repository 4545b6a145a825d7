// The options of a PDF export of the panel: whether graphics are rasterised
// for a realistic colour display (10004), the resolution (10002, 1 to 1000
// dpi) and whether the reference points are exported (10005). Its full form
// comes with the printing; this one has these controls and OK (5100).
#pragma once

#include <cstdint>

#include <wx/dialog.h>

class wxCheckBox;
class wxSpinCtrl;

class PdfExportDlg : public wxDialog {
public:
    PdfExportDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style);

    static constexpr int OkId = 5100;
    static constexpr int RasteriseId = 10004;
    static constexpr int ResolutionId = 10002;
    static constexpr int ReferencePointsId = 10005;

    // The resolution in dots per inch, 1 to 1000 (300 at first).
    std::int32_t GetResolution() const;
    void SetResolution(std::int32_t dotsPerInch);
    bool GetRasterise() const;
    void SetRasterise(bool rasterise);
    bool GetReferencePoints() const;
    void SetReferencePoints(bool export_);

private:
    wxCheckBox* rasterise_ = nullptr;
    wxSpinCtrl* resolution_ = nullptr;
    wxCheckBox* referencePoints_ = nullptr;
};
