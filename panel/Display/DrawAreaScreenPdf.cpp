// Printed graphics on the window areas: the visible part of the placed PDF
// page from the view's bitmap cache or rendered directly, or the marked
// placeholder of a graphic whose render was stopped at a bound.
#include "Display/DrawAreaScreen.h"

#include "Display/DisplayColours.h"
#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/PdfPageArea.h"
#include "DynaPdfWrapper/PdfRasterizer.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "DynaPdfWrapper/RefusedGraphics.h"
#include "Geometry/Transformation.h"
#include "Panel/Model/ElementDecoration.h"
#include "Support/Goof.h"
#include "Support/ImageConversion.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/log.h>
#include <wx/pen.h>
#include <wx/window.h>

namespace {

using namespace Halvorn;

// Logged when PDFPut ends in a standard exception, and also the text of the error thrown for a
// page without a positive placed size.
const wchar_t* const NotRendered = L"Grafikelement konnte nicht gerendert werden, da die PDF-Datei Fehler enthält "
                                   L"oder nicht genügend Hauptspeicher verfügbar ist.";
const wchar_t* const NoMemory =
    L"Grafikelement konnte nicht gerendert werden, da nicht genügend Hauptspeicher verfügbar ist.";

// The visible part of the picture: cuts and edges in picture pixels, counted
// upwards from its bottom row.
struct VisiblePart {
    // The cuts are the first visible column and row, the edges lie one past the last: bottomCut 51
    // with topEdge 201 shows rows 51 to 200, which is 150 rows.
    std::int32_t width = 0, height = 0; // the picture raster W x H
    std::int32_t leftCut = 0, rightEdge = 0, bottomCut = 0, topEdge = 0;
    std::int32_t VisibleWidth() const { return rightEdge - leftCut; }
    std::int32_t VisibleHeight() const { return topEdge - bottomCut; }
};

// The picture's raster placed with its bottom-left pixel at the device
// point, cut to the context's clipping box (none: all of it).
VisiblePart Visible(const wxDC* dc, const wxPoint& corner, std::int32_t width, std::int32_t height)
{
    VisiblePart part{width, height, 0, width, 0, height};
    wxRect clip;
    if (dc)
        dc->GetClippingBox(clip);
    // A box without area counts as no clipping, so the whole picture stays visible.
    if (clip.width < 1 || clip.height < 1)
        return part;
    // With the corner at x 50, a picture 200 wide and a box from x 80 that is 100 wide, leftCut is
    // 30 and rightEdge 130. A picture wholly beside the box gives a width or height below 1, which
    // the caller has to test.
    part.leftCut = std::max(0, clip.x - corner.x);
    part.rightEdge = std::min(width, clip.x + clip.width - corner.x);
    // Picture row r lies on device row corner.y - r.
    part.bottomCut = std::max(0, corner.y - (clip.y + clip.height - 1));
    // With corner.y 300 and a box over device rows 100 to 249, bottomCut is 51 and topEdge 201 if
    // the picture is that high. The + 1 keeps the box's top row, since the edge is exclusive.
    part.topEdge = std::min(height, corner.y - clip.y + 1);
    return part;
}

// The placeholder of a graphic refused at a bound over its picture placed
// with its bottom-left pixel at the device point: its frame with both
// diagonals in red and the placeholder's text in its middle on white where
// it fits. The refusal is told once.
void DrawRefused(wxDC* dc, const wxPoint& corner, const VisiblePart& part, const PdfDocument::Buffer& bytes)
{
    // Comes before the test of the context, so the refusal is told even when nothing can be drawn.
    TellRefusalOnce(bytes);
    if (!dc)
        return;
    // Spans the whole picture and not just its visible part, so frame, diagonals and text keep
    // their place while the view scrolls. The corner is the bottom row, hence the top lies height
    // - 1 rows above it.
    const wxRect frame(corner.x, corner.y - part.height + 1, part.width, part.height);
    const int line = std::max(1, std::min(frame.width, frame.height) / 100);
    const wxColour red(204, 0, 0);
    dc->SetPen(wxPen(red, line));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawRectangle(frame);
    // GetRight and GetBottom are the last pixels inside the frame and DrawLine leaves out its end
    // point, so the ends go one pixel further.
    dc->DrawLine(frame.GetLeft(), frame.GetTop(), frame.GetRight() + 1, frame.GetBottom() + 1);
    dc->DrawLine(frame.GetRight() + 1, frame.GetTop(), frame.GetLeft(), frame.GetBottom() + 1);
    const wxString text = PdfPlaceholderText();
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).Bold());
    dc->SetFont(font);
    const wxSize measured = dc->GetTextExtent(text);
    // Both measures are divisors below.
    if (measured.x <= 0 || measured.y <= 0)
        return;
    // The factor from the 10-point trial size to a text of at most 80 % of the frame's width and a
    // fifth of its height. A frame of 400 x 300 and a trial text of 200 x 16 give min(1.6, 3.75),
    // so 16 points.
    const double grow = std::min(frame.width * 0.8 / measured.x, frame.height / 5.0 / measured.y);
    const int points = static_cast<int>(10 * grow);
    if (points < 6)
        return;
    font.SetPointSize(std::min(points, 200));
    dc->SetFont(font);
    // Measured anew at the final size, because text extents need not grow exactly with the point
    // size.
    const wxSize size = dc->GetTextExtent(text);
    const wxPoint at(frame.x + (frame.width - size.x) / 2, frame.y + (frame.height - size.y) / 2);
    const int margin = size.y / 4;
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->DrawRectangle(at.x - margin, at.y - margin, size.x + 2 * margin, size.y + 2 * margin);
    dc->SetTextForeground(red);
    dc->DrawText(text, at);
}

} // namespace

void TDrawAreaScreen::SetWindow(wxWindow* window)
{
    // Callbacks handed to the caches hold their own share of the token, so dropping the pointer
    // alone would leave them tied to the former window.
    if (windowToken_)
        windowToken_->Clear();
    windowToken_.reset();
    window_ = window;
    if (!window)
        return;
    windowToken_ = std::make_shared<WindowToken>(window);
    // Tiles may finish after the window is gone: it takes the token with it.
    window->Bind(wxEVT_DESTROY, [token = windowToken_, window](wxWindowDestroyEvent& event) {
        // Destroy events of child windows also propagate up to this handler; they must not cut off
        // the refreshes of a window that still lives.
        if (event.GetEventObject() == window)
            token->Clear();
        event.Skip();
    });
}

void TDrawAreaScreen::PDFPut(const PWCore::DecorationGraphic& picture, const Transformation& placement,
                             std::int32_t flags, std::int32_t mode)
{
    // Stands before every early return, so strokes taken earlier are drawn even when this graphic
    // is skipped.
    EndPictureBeforeDrawing();
    try {
        if (!picture.snapshot || !picture.document)
            return;
        const Halvorn::Point<double, 0u>& position = placement.Translation();
        const Point reference(static_cast<std::int32_t>(std::lround(position.x * 1000.0)),
                              static_cast<std::int32_t>(std::lround(position.y * 1000.0)));
        bool fullyInside = true, intersects = true;
        std::int32_t left = -1, right = -1, top = -1, bottom = -1;
        // Only the intersection is used here; the exact cut is computed in pixels by Visible.
        TestClip(picture.size, reference, picture.placementOffset, fullyInside, intersects, left, right, top, bottom);
        if (!intersects)
            return;
        const double scale = deviceScale_;
        const wxPoint corner =
            ToDevice(Point(reference.x + picture.placementOffset.x, reference.y + picture.placementOffset.y));
        // Truncated and raised by one, so even a picture smaller than a pixel has a raster of 1 x
        // 1: 25400 micrometres at scale 100 give 255 pixels.
        const VisiblePart part = Visible(dc_, corner, static_cast<std::int32_t>(picture.size.x / scale) + 1,
                                         static_cast<std::int32_t>(picture.size.y / scale) + 1);
        const std::int32_t w = part.VisibleWidth(), h = part.VisibleHeight();
        if (w < 1 || h < 1)
            return;
        const PdfDocument::Buffer& bytes = picture.snapshot->GetBuffer();
        // Asked before any rendering, so a graphic known to be refused costs no further attempt.
        if (RefusalOfGraphic(bytes)) {
            DrawRefused(dc_, corner, part, bytes);
            return;
        }
        // A missing entry makes at() throw, which ends in the handler at the bottom. The negated
        // comparisons also reject NaN.
        const Halvorn::Point<double, 0u> placed = picture.snapshot->PlacedSizes.at(1);
        if (!(placed.x > 0.0) || !(placed.y > 0.0))
            throw Error(NotRendered);
        // The cut as a share of the placed page, still counted from the bottom: leftCut 50 of 200
        // pixels on a page 100 wide gives 25.
        const Rect<double, 0u> visible(Halvorn::Point<double, 0u>(double(part.leftCut) / part.width * placed.x,
                                                                  double(part.bottomCut) / part.height * placed.y),
                                       Halvorn::Point<double, 0u>(double(part.rightEdge) / part.width * placed.x,
                                                                  double(part.topEdge) / part.height * placed.y));
        wxBitmap bitmap;
        if (caches_) {
            const DynaPDFDocPrintable printable(*picture.snapshot,
                                                (flags & 4) ? 0x00FFFFFFu : DisplayColours::StyleWord(GetColorKey()),
                                                (flags & 8) != 0, (flags & 4) != 0);
            // A cache is built only for a new hash, and only then does the set-up below run.
            // References to map entries stay valid when others are added.
            auto [entry, added] = caches_->try_emplace(printable.Hash(), printable, GetPdfRasterizer());
            PageBitmapCache& cache = entry->second;
            if (added) {
                cache.SetTiling(BitmapCache::TilingSettings{3, 256, 256, Halvorn::Point<double, 0u>(0, 0)});
                cache.SetTouchUsedTiles(true);
                const Halvorn::Point<long, 0u> base = BitmapCache::BaseBitmapSize(placed);
                cache.Acquire(Rect<double, 0u>(placed, Halvorn::Point<double, 0u>(0, 0)), base,
                              BitmapCache::Synchronous, BitmapCache::ScopeBase);
                // The base bitmap's pixels are added to the fixed allowance, so a large base
                // leaves the same room for detail tiles. The cast comes first because long may
                // have 32 bits and the product could overflow.
                cache.SetPixelBudget(static_cast<std::uint64_t>(base.x) * base.y + 26214400u);
            }
            // Pixels per unit of the placed page in each direction: 100 pixels over 50 units give
            // 2.
            const Halvorn::Point<double, 0u> density(w / (visible.second.x - visible.first.x),
                                                     h / (visible.second.y - visible.first.y));
            cache.Cancel(BitmapCache::PreferEqual, density, visible, false);
            PageBitmapCache::PixelCallback ready;
            // The callback holds the token and not the area, so a tile may finish after the area
            // is gone. Without a window it stays empty and the request is told so by its last
            // argument.
            if (windowToken_)
                ready = [token = windowToken_](const Rect<long, 0u>&) { PostRefreshEvent(token); };
            bitmap = cache
                         .RequestBitmap(visible, Halvorn::Point<long, 0u>(w, h), BitmapCache::PreferEqual, ready,
                                        static_cast<bool>(windowToken_))
                         .second;
            // Its first tiles may have been stopped at a bound just now.
            if (RefusalOfGraphic(bytes)) {
                DrawRefused(dc_, corner, part, bytes);
                return;
            }
        } else {
            DynaPDFInstance instance;
            OpenPdfDocumentForKey(instance, *picture.document, picture.page);
            PdfRasterPixels raster;
            try {
                // The raster size is that of the whole picture, which sets the scale; only the cut
                // is returned, as w x h pixels of four bytes.
                raster = RenderPdfPageArea(instance, Halvorn::Point<long, 0u>(part.width, part.height),
                                           Rect<long, 0u>(Halvorn::Point<long, 0u>(part.leftCut, part.bottomCut),
                                                          Halvorn::Point<long, 0u>(part.rightEdge, part.topEdge)),
                                           1);
            } catch (const PdfWorkBoundError& error) {
                // Noted under the same bytes that RefusalOfGraphic is asked about at the next
                // draw.
                NoteRefusedGraphic(bytes, error.Message());
                DrawRefused(dc_, corner, part, bytes);
                return;
            }
            const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
            std::vector<std::uint8_t> mask;
            wxImage image;
            try {
                mask.assign(count, 0);
                // Left uncleared: the loop sets the alpha of every pixel, and its colour except
                // where that alpha becomes 0.
                image.Create(w, h, false);
                image.InitAlpha();
            } catch (const std::bad_alloc&) {
                throw Error(NoMemory);
            }
            // wxImage reports a failed allocation through its state, not by an exception, so both
            // ways are checked.
            if (!image.IsOk())
                throw Error(NoMemory);
            const std::uint8_t* rgba = raster.pixels.get();
            if (flags & 4) {
                // At device scale 4 lowered is 0.5 and the threshold 252.5 is cut to 252; from
                // scale 8 on it is 253.
                const double lowered = (8.0 - scale) * 0.125;
                MarkAlphaEdges(rgba, mask.data(), w, h,
                               lowered > 0.0 ? static_cast<std::int32_t>(253.0 - lowered) : 253);
            } else {
                SetConvertEnabled(true);
            }
            const double k = mode == 2 ? 0.3 : 1.0;
            unsigned char* rgb = image.GetData();
            unsigned char* alpha = image.GetAlpha();
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint8_t* p = rgba + 4 * i;
                unsigned char* out = rgb + 3 * i;
                const bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
                if (white) {
                    out[0] = out[1] = out[2] = 255;
                } else if (flags & 4) {
                    if (mask[i]) {
                        std::copy(p, p + 3, out);
                    } else if (p[3] != 0) {
                        // Unmarked pixels are mixed with white here, since they become opaque
                        // below: colour 100 at alpha 51 gives about 224.
                        const float share = p[3] / 255.0f;
                        for (int c = 0; c < 3; ++c)
                            out[c] = static_cast<unsigned char>(p[c] * share + (1.0f - share) * 255.0f);
                    }
                } else {
                    Color converted{0, 0, 0, 255};
                    ConvertColor(Color{p[0], p[1], p[2], p[3]}, converted);
                    std::copy(converted.begin(), converted.begin() + 3, out);
                }
                // The colour already contains the mix with white, so keeping the partial alpha as
                // well would lighten the pixel twice.
                if ((flags & 4) && !mask[i])
                    alpha[i] = p[3] != 0 ? 255 : 0;
                else if (!(flags & 8) && p[0] > 253 && p[1] > 253 && p[2] > 253)
                    alpha[i] = 0;
                else
                    alpha[i] = static_cast<unsigned char>(p[3] * k);
            }
            bitmap = wxBitmap(image);
        }
        // DrawBitmap wants the top row: corner.y 300, bottomCut 51 and a bitmap 150 high give row
        // 100.
        if (bitmap.IsOk() && dc_)
            dc_->DrawBitmap(bitmap, corner.x + part.leftCut, corner.y - part.bottomCut + 1 - bitmap.GetHeight(), false);
    } catch (const Goof& error) {
        wxLogError("%s", JoinTexts(error, "\n"));
    } catch (const std::exception&) {
        wxLogError("%s", wxString(NotRendered));
    }
}
