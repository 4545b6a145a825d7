// The print dialog's preview: the sheets scaled into the preview window, the
// panel drawn where and how it prints, the sheet divisions and a red frame.
#include "dlgOther/Printing/PrintDlg.h"
#include "dlgOther/Printing/PrintPreviewPanel.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Platte.h"

#include <wx/checkbox.h>
#include <wx/dc.h>
#include <wx/stattext.h>

// Recomputes preview_ for a window of w x h pixels from the current page size, tiling and scale.
// DrawPreview calls it before it reads preview_, so the sheets follow a resized window or a
// changed scale on the next paint.
void CPrintDialog::UpdatePreviewScale(int w, int h)
{
    // At a scale of 0 and beyond the sheet bound the preview shows one
    // sheet's frame.
    const std::int64_t sheets = SheetCount();
    // Falling back to one sheet across and down matters for a count of 0: ComputePreviewScale
    // answers all zeros for no sheets, and the preview would then lose its frame too.
    const bool tiles = TilesOn() && sheets >= 1 && sheets <= PrintLayout::MaxSheets;
    preview_ = PrintLayout::ComputePreviewScale(w, h, pageWidth_, pageHeight_, tiles ? pagesAcross_ : 1,
                                                tiles ? pagesDown_ : 1, ScaleValue());
}

void CPrintDialog::DrawPreview(wxDC& dc)
{
    const wxSize client = previewPanel_ != nullptr ? previewPanel_->GetClientSize() : dc.GetSize();
    const bool tiles = TilesOn();
    const std::int64_t sheets = SheetCount();
    // Beyond the sheet bound the preview shows the frame alone.
    const bool tooMany = sheets > PrintLayout::MaxSheets;
    // Must stay the same test as in UpdatePreviewScale. The page size in preview_ was fitted for
    // that number of sheets, so multiplying it by a different across or down would give an area
    // that does not fit the window.
    const bool tiled = tiles && sheets >= 1 && !tooMany;
    const std::int64_t across = tiled ? pagesAcross_ : 1;
    const std::int64_t down = tiled ? pagesDown_ : 1;
    UpdatePreviewScale(client.GetWidth(), client.GetHeight());
    if (pageCount_ != nullptr)
        pageCount_->SetLabel(wxString::Format("%lld", static_cast<long long>(sheets)));

    dc.DestroyClippingRegion();
    dc.SetBackground(*wxLIGHT_GREY_BRUSH);
    dc.Clear();
    const std::int64_t areaWidth = static_cast<std::int64_t>(preview_.pageWidth) * across;
    const std::int64_t areaHeight = static_cast<std::int64_t>(preview_.pageHeight) * down;
    // preview_ is all zero for an empty page or a window of 6 pixels or less; the window then
    // stays plain grey.
    if (areaWidth <= 0 || areaHeight <= 0)
        return;
    const int left = static_cast<int>((client.GetWidth() - areaWidth) / 2);
    const int top = static_cast<int>((client.GetHeight() - areaHeight) / 2);
    // The extra pixel makes the last column and row of the frame fall on left + areaWidth and top
    // + areaHeight.
    const wxRect area(left, top, static_cast<int>(areaWidth) + 1, static_cast<int>(areaHeight) + 1);
    dc.SetClippingRegion(area);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(area);

    // The panel, unless the scale is 0 or there are too many sheets.
    if (panel_ && !tooMany && preview_.drawingScale > 0) {
        const double perPixel = preview_.paperPerPixel;
        // The offsets are micrometres of paper, so they are divided by paper per pixel, not by the
        // drawing scale: 20000 µm at 500 µm per pixel is 40 pixels. The x origin includes the left
        // margin, while top is subtracted from the y origin.
        const std::int64_t originX = left + PrintLayout::Round(static_cast<double>(offsetX_) / perPixel);
        const std::int64_t originY = PrintLayout::Round(static_cast<double>(offsetY_) / perPixel) - top;
        panel_->SetViewScale({static_cast<int>(areaWidth), static_cast<int>(areaHeight)},
                             PrintLayout::ClampToInt32(originX), PrintLayout::ClampToInt32(originY),
                             preview_.drawingScale);
        panel_->UpdateExtents(Halvorn::Box());
        panel_->DrawOnDC(dc, referencePoints_->GetValue(), outlinesOnly_->GetValue() ? 1 : 0, true, nullptr);
    }

    if (!tooMany) {
        dc.SetPen(cutMarks_->GetValue() ? *wxBLACK_PEN : *wxRED_PEN);
        // Starts at 1 because the outer edges belong to the frame; a single sheet gets no
        // division.
        for (std::int64_t i = 1; i < across; ++i) {
            const int x = left + static_cast<int>(i * preview_.pageWidth);
            dc.DrawLine(x, top, x, top + static_cast<int>(areaHeight));
        }
        for (std::int64_t j = 1; j < down; ++j) {
            const int y = top + static_cast<int>(j * preview_.pageHeight);
            dc.DrawLine(left, y, left + static_cast<int>(areaWidth), y);
        }
    }
    // Without the transparent brush the closing rectangle would paint over the panel. It comes
    // last so that the frame lies on top of the panel and the divisions.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(*wxRED_PEN);
    dc.DrawRectangle(area);
    dc.DestroyClippingRegion();
}
