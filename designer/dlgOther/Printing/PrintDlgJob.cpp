// The print job of the print dialog: one printout page per sheet through the
// toolkit's printer without a prompt to the selected printer, or one page
// per sheet of the paper's size into a PDF print file (cairo).
#include "dlgOther/Printing/PrintDlg.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Platte.h"

#include <cmath>

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/paper.h>
#include <wx/print.h>

namespace {

// The panel's sheets as the pages of a printout.
class PanelPrintout : public wxPrintout {
public:
    // The dialog is held by reference and asked for its layout on every call, so it must outlive
    // the printout and keep its settings while printing; the paper is a copy.
    PanelPrintout(CPrintDialog& dialog, const std::optional<PrinterPaper>& paper)
        : wxPrintout("PLW"), dialog_(dialog), paper_(paper)
    {
    }

    // Toolkit pages count from 1, sheets from 0. A layout that can't be printed has 0 sheets, so
    // no page number passes.
    bool HasPage(int page) override { return page >= 1 && page <= dialog_.JobSheets(); }

    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override
    {
        const int pages = static_cast<int>(dialog_.JobSheets());
        *minPage = 1;
        *maxPage = pages;
        *pageFrom = 1;
        *pageTo = pages;
    }

    bool OnPrintPage(int page) override
    {
        // Returning false here or below makes the toolkit stop the whole job, not just skip this
        // page.
        wxDC* dc = GetDC();
        if (dc == nullptr)
            return false;
        int ppi = 0;
        int ppiY = 0;
        GetPPIPrinter(&ppi, &ppiY);
        if (ppi <= 0)
            return false;
        // Microns per device pixel: at 300 ppi 1000 / 300 * 25.4 = 84.67, so a printable width of
        // 190000 becomes 2244 pixels.
        const double u = 1000.0 / ppi * 25.4;
        // The device context starts at the paper's corner; the layout at the
        // printable area's.
        const std::int64_t left = paper_ ? paper_->left : 0;
        const std::int64_t top = paper_ ? paper_->top : 0;
        dc->SetDeviceOrigin(static_cast<int>(PrintLayout::Round(left / u)),
                            static_cast<int>(PrintLayout::Round(top / u)));
        const wxSize pixels(static_cast<int>(PrintLayout::Round(dialog_.GetPageWidth() / u)),
                            static_cast<int>(PrintLayout::Round(dialog_.GetPageHeight() / u)));
        dialog_.PrintSheet(*dc, ppi, pixels, page - 1);
        return true;
    }

private:
    CPrintDialog& dialog_;
    std::optional<PrinterPaper> paper_;
};

// The paper of the job: the selected printer's when known.
void SetJobPaper(wxPrintData& data, const std::optional<PrinterPaper>& paper)
{
    if (!paper)
        return;
    // The swap works on a copy, so the dialog's paper keeps its sides: under landscape, 297000 x
    // 210000 microns is looked up as 210000 x 297000.
    PrinterPaper sheet = *paper;
    if (data.GetOrientation() == wxLANDSCAPE)
        std::swap(sheet.width, sheet.height);
    // The paper database compares tenths of a millimetre: 210000 microns give 2100. SetPaperSize
    // below wants whole millimetres, hence the further division by 10.
    const wxSize tenths(static_cast<int>(sheet.width / 100), static_cast<int>(sheet.height / 100));
    const wxPaperSize id = wxThePrintPaperDatabase != nullptr ? wxThePrintPaperDatabase->GetSize(tenths) : wxPAPER_NONE;
    data.SetPaperId(id);
    if (id == wxPAPER_NONE)
        data.SetPaperSize(wxSize(tenths.GetWidth() / 10, tenths.GetHeight() / 10));
}

} // namespace

std::int64_t CPrintDialog::JobSheets() const
{
    return IsPrintable() ? SheetCount() : 0;
}

void CPrintDialog::PrintSheet(wxDC& dc, int ppi, const wxSize& pixels, std::int64_t sheet)
{
    if (!panel_)
        return;
    const bool tiles = TilesOn();
    const std::int64_t across = tiles ? pagesAcross_ : 1;
    const std::int64_t down = tiles ? pagesDown_ : 1;
    if (across <= 0 || down <= 0 || sheet < 0 || sheet >= across * down)
        return;
    // Splits the number into column i and row j. With 3 across and 2 down, sheet 3 is column 3 / 2
    // = 1, row 3 % 2 = 1.
    const std::int64_t i = sheet / down;
    const std::int64_t j = sheet % down;
    const PrintLayout::DeviceSteps steps =
        PrintLayout::ComputeDeviceSteps(ppi, offsetX_, offsetY_, pageWidth_, pageHeight_, ScaleValue());
    if (steps.viewScale <= 0)
        return;
    const int w = pixels.GetWidth();
    const int h = pixels.GetHeight();
    // The panel is moved back by whole steps, so that this sheet's part of it lands on the page.
    // The products are computed in wider types and clamped, as far sheets at a large scale could
    // leave the 32-bit range.
    panel_->SetViewScale({w, h}, PrintLayout::ClampToInt32(steps.originX - i * steps.stepAcross),
                         PrintLayout::ClampToInt32(steps.originY - j * steps.stepDown), steps.viewScale);
    panel_->UpdateExtents(Halvorn::Box());
    const bool referencePoints = referencePoints_->GetValue();
    const int mode = outlinesOnly_->GetValue() ? 1 : 5;
    const double perQuarterMillimetre = ppi * 0.25 / 25.4;
    const int stepAcross = static_cast<int>(steps.stepAcross);
    const int stepDown = static_cast<int>(steps.stepDown);
    // A graphics context of a PDF page has no size: removing its clipping
    // would clip it to nothing, and a new page has none.
    const bool sized = dc.GetSize().GetWidth() > 0;
    if (sized)
        dc.DestroyClippingRegion();
    // Everything that follows, the bitmap and the cut marks included, is cut off after one step,
    // even where the page has more room.
    dc.SetClippingRegion(0, 0, stepAcross, stepDown);

    bool direct = !bitmap_->GetValue();
    if (!direct) {
        wxBitmap picture;
        if (w > 0 && h > 0)
            picture.Create(w, h, 24);
        if (!picture.IsOk()) {
            wxLogWarning(wxGetTranslation("Die Seite wird direkt gedruckt: das Bitmap von %i x %i Punkten konnte nicht "
                                          "angelegt werden."),
                         w, h);
            direct = true;
        } else {
            // A new bitmap has undefined contents, so it is filled with white before the panel is
            // drawn. It must be deselected from the memory context before it can be drawn onto the
            // page.
            wxMemoryDC memory(picture);
            memory.SetBrush(*wxWHITE_BRUSH);
            memory.SetPen(*wxWHITE_PEN);
            memory.DrawRectangle(0, 0, w, h);
            panel_->DrawOnDC2(memory, referencePoints, mode, perQuarterMillimetre);
            memory.SelectObject(wxNullBitmap);
            dc.DrawBitmap(picture, 0, 0, false);
        }
    }
    // Reached without the bitmap option and also after a failed bitmap, so the sheet is drawn
    // exactly once either way.
    if (direct)
        panel_->DrawOnDC2(dc, referencePoints, mode, perQuarterMillimetre);

    // The marks come after the picture because an opaque bitmap would cover them.
    if (cutMarks_->GetValue()) {
        dc.SetPen(wxPen(*wxBLACK, 2, wxPENSTYLE_SOLID));
        const PrintLayout::CutMarks marks =
            PrintLayout::SheetCutMarks(i, j, across, down, steps.stepAcross, steps.stepDown, steps.markLength);
        for (int k = 0; k < marks.count; ++k) {
            const PrintLayout::MarkLine& line = marks.lines[k];
            dc.DrawLine(static_cast<int>(line.x1), static_cast<int>(line.y1), static_cast<int>(line.x2),
                        static_cast<int>(line.y2));
        }
    }
    if (sized)
        dc.DestroyClippingRegion();
}

bool CPrintDialog::PrintToPdfFile(const wxString& path)
{
    const wxPrintData& data = PrintSettings().GetPrintData();
    // The device resolution: the print quality's when it names one.
    const int ppi = data.GetQuality() > 1 ? data.GetQuality() : 300;
    // Without a known paper the PDF page is the printable area itself with no margins, so the
    // device origin below stays at 0, 0.
    const PrinterPaper paper = paper_ ? *paper_ : PrinterPaper{pageWidth_, pageHeight_, 0, 0, 0, 0};
    // PDF sizes are in points, 72 to the inch of 25400 microns: a width of 210000 becomes 595.3
    // points.
    constexpr double pointsPerMicron = 72.0 / 25400.0;
    cairo_surface_t* surface =
        cairo_pdf_surface_create(path.utf8_str(), paper.width * pointsPerMicron, paper.height * pointsPerMicron);
    // cairo reports failure through the status and never returns null; even a failed surface is
    // released with destroy.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        wxLogError(wxGetTranslation("Die Druckdatei \"%s\" konnte nicht geschrieben werden."), path);
        return false;
    }
    cairo_t* context = cairo_create(surface);
    // Device pixels at ppi dots per inch.
    cairo_scale(context, 72.0 / ppi, 72.0 / ppi);
    const double u = 1000.0 / ppi * 25.4;
    const wxSize pixels(static_cast<int>(PrintLayout::Round(pageWidth_ / u)),
                        static_cast<int>(PrintLayout::Round(pageHeight_ / u)));
    const std::int64_t sheets = JobSheets();
    for (std::int64_t sheet = 0; sheet < sheets; ++sheet) {
        {
            // The wxGCDC takes ownership of this context and deletes it at the end of the inner
            // block. So it is flushed while the block is still open, and the page is emitted only
            // after the drawing is complete.
            wxGraphicsContext* graphics =
                wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(context);
            wxGCDC dc(graphics);
            dc.SetDeviceOrigin(static_cast<int>(PrintLayout::Round(paper.left / u)),
                               static_cast<int>(PrintLayout::Round(paper.top / u)));
            PrintSheet(dc, ppi, pixels, sheet);
            graphics->Flush();
        }
        cairo_show_page(context);
    }
    cairo_destroy(context);
    // Finishing writes out the rest of the file, so a write error may show only now. The status
    // has to be read after this call and before the surface is destroyed.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written)
        wxLogError(wxGetTranslation("Die Druckdatei \"%s\" konnte nicht geschrieben werden."), path);
    return written;
}

bool CPrintDialog::RunPrintJob()
{
    if (printToFile_->GetValue())
        return PrintToPdfFile(PrintSettings().GetPrintData().GetFilename());
    // The job works on a copy, so the paper set for it does not reach the host's print settings.
    wxPrintDialogData job(PrintSettings());
    wxPrintData& data = job.GetPrintData();
    // The dialog data and the print data inside it each hold a copy count; the user's number is
    // carried over to the inner one.
    data.SetNoCopies(PrintSettings().GetNoCopies());
    SetJobPaper(data, paper_);
    // wxPrinter copies the data it is given, so copies and paper must be set before this line.
    wxPrinter printer(&job);
    PanelPrintout printout(*this, paper_);
    return printer.Print(this, &printout, false);
}
