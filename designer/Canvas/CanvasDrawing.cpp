// The canvas's picture: the panel with its white surroundings, the grid
// marks and the origin marker, kept as a picture of the visible area until
// the panel or the view changes; each paint combines a copy of it with the
// overlay (selection frame, rubber band, crosshair) pixel by pixel by
// exclusive-or, so drawing a piece twice leaves the picture as it was and
// mouse motion never draws the panel.
#include "Canvas/CanvasPlatte.h"

#include "Display/Display2D.h"
#include "Display/DrawAreaScreen.h"
#include "Display/GripList.h"
#include "Other/GlobalSettings.h"
#include "Other/ResourceImages.h"
#include "Other/TextLists.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/PanelDrawing.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/log.h>

namespace {

// Both coordinates pass through 32 bits, so a value beyond that range does not survive even where
// long is wider.
Halvorn::Point<long, 3u> At(long x, long y)
{
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

// The pixels of the visible area that the overlay pieces flip.
class XorMask {
public:
    // The mask keeps a reference and owns nothing: the image must outlive it and must cover
    // exactly the visible rectangle, which is given in virtual pixels.
    XorMask(wxImage& image, const wxRect& visible) : image_(image), visible_(visible) {}

    // Flips the virtual pixel by the colour; nothing outside the area.
    void Flip(int x, int y, const wxColour& colour)
    {
        const int ix = x - visible_.x;
        const int iy = y - visible_.y;
        // The test is against the image's own size, so callers may pass marks that lie partly or
        // wholly outside the view without clipping them first.
        if (ix < 0 || iy < 0 || ix >= image_.GetWidth() || iy >= image_.GetHeight())
            return;
        // Three bytes a pixel, row after row: in an image 800 wide, pixel (2, 1) starts at byte 3
        // * (1 * 800 + 2) = 2406. The cast comes before the product so that it is not computed in
        // int.
        unsigned char* p = image_.GetData() + 3 * (static_cast<std::size_t>(iy) * image_.GetWidth() + ix);
        p[0] ^= colour.Red();
        p[1] ^= colour.Green();
        p[2] ^= colour.Blue();
    }

    // A line of pixels from (x0, y0) to (x1, y1) with the dash pattern (on,
    // off; on 0 for a solid line).
    void Line(int x0, int y0, int x1, int y1, const wxColour& colour, int on = 0, int off = 0)
    {
        // Bresenham's method in whole numbers, with dy kept negative so that one error term serves
        // every direction. From (0, 0) to (3, 1) error starts at 2, and the pixels are (0, 0), (1,
        // 0), (2, 1), (3, 1).
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (int n = 0;; ++n) {
            // The pattern counts pixels from the line's start: with 10 on and 4 off, pixels 0 to 9
            // are flipped and 10 to 13 left. Testing on == 0 first keeps the default 0, 0 from
            // dividing by zero.
            if (on == 0 || n % (on + off) < on)
                Flip(x0, y0, colour);
            // The end is tested after the flip, so both end points belong to the line and a line
            // of one point flips that pixel once.
            if (x0 == x1 && y0 == y1)
                break;
            const int e2 = 2 * error;
            if (e2 >= dy) {
                error += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }

    // The outline of the rectangle, its corners each flipped once.
    void Rectangle(int x, int y, int w, int h, const wxColour& colour, int on = 0, int off = 0)
    {
        if (w <= 0 || h <= 0)
            return;
        // r and b are the last column and row inside the rectangle. Top and bottom run the full
        // width, while the sides start one pixel in, because a corner flipped by two lines would
        // disappear. The tests on h and w do the same for rectangles one or two pixels thin.
        const int r = x + w - 1;
        const int b = y + h - 1;
        Line(x, y, r, y, colour, on, off);
        if (h > 1)
            Line(r, b, x, b, colour, on, off);
        if (h > 2) {
            Line(r, y + 1, r, b - 1, colour, on, off);
            if (w > 1)
                Line(x, b - 1, x, y + 1, colour, on, off);
        }
    }

    // The ellipse inscribed in the rectangle, each pixel flipped once.
    void Ellipse(const wxRect& box, const wxColour& colour)
    {
        std::vector<wxPoint> points;
        const double a = box.width / 2.0;
        const double b = box.height / 2.0;
        const double cx = box.x + a;
        const double cy = box.y + b;
        // 4 * (a + b) is the perimeter of the box, which the ellipse's own never exceeds, so the
        // steps average at most one pixel: a box of 100 by 60 gives 320. Very small boxes still
        // get 16.
        const int steps = std::max(16, static_cast<int>(4 * (a + b)));
        for (int i = 0; i < steps; ++i) {
            const double t = 2.0 * M_PI * i / steps;
            const wxPoint p(static_cast<int>(std::lround(cx + a * std::cos(t))),
                            static_cast<int>(std::lround(cy + b * std::sin(t))));
            // Neighbouring angles often round to the same pixel, and flipping it twice would erase
            // it. The search is linear, so the cost grows with the square of the number of points.
            if (std::find(points.begin(), points.end(), p) == points.end())
                points.push_back(p);
        }
        for (const wxPoint& p : points)
            Flip(p.x, p.y, colour);
    }

private:
    wxImage& image_;
    wxRect visible_;
};

// Exclusive-or with 254 turns white (255) into 1 and black into 254, so the overlay stands out on
// both.
const wxColour OverlayColour(254, 254, 254);
// Flips red and green only: white becomes blue and black becomes yellow.
const wxColour MarkColour(255, 255, 0);

// The selection frame's rectangle, a negative extent made positive.
wxRect Normalised(const wxRect& box)
{
    // Boxes built from two panel corners have a negative height when the second corner is higher
    // on the screen. For example y 50 with height -20 becomes y 30 with height 20.
    wxRect r = box;
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

// The element's box: lower-left corner (position less reference offset)
// and upper-right corner (that plus the size).
std::pair<Halvorn::Point<long, 3u>, Halvorn::Point<long, 3u>> BoxOf(const Halvorn::PWCore::Element& element)
{
    const Halvorn::Point<long, 3u> p = element.GetPosition();
    const Halvorn::Point<long, 3u> r = element.GetRefOffset();
    const Halvorn::Point<long, 3u> s = element.GetSize();
    return {At(p.x - r.x, p.y - r.y), At(p.x - r.x + s.x, p.y - r.y + s.y)};
}

// The result is in virtual pixels, the same coordinates as the visible rectangle, and not in
// window coordinates; RefreshVirtual converts those.
wxPoint PixelOf(const Halvorn::PWCore::Platte& panel, const Halvorn::Point<long, 3u>& point)
{
    const Halvorn::Point<long, 3u> p = panel.ToScreen(point);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// Draws through the function, in white without anti-aliasing, onto a black
// scratch bitmap of the part of the visible area that the box covers, and
// flips the picture's pixels that it drew by the colour. The function
// draws in virtual pixels.
template <typename Draw>
void XorDrawn(wxImage& image, const wxRect& visible, const wxRect& box, const wxColour& colour, Draw&& draw)
{
    // Clipping first keeps the scratch bitmap no larger than the view. It also means that whatever
    // the function draws outside the box is lost, so the box must allow for pen widths and
    // overhang.
    const wxRect area = box.Intersect(visible);
    if (area.IsEmpty())
        return;
    // Painting on a scratch bitmap lets the strokes of one call overlap: a pixel painted twice is
    // still simply white and is flipped once, where flipping stroke by stroke would cancel it.
    wxBitmap scratch(area.width, area.height, 24);
    {
        // The device context lives in a block of its own so that it lets go of the bitmap before
        // the conversion to an image.
        wxMemoryDC dc(scratch);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        // Not every platform's memory context has a graphics context behind it; without one there
        // is nothing to switch off.
        if (wxGraphicsContext* gc = dc.GetGraphicsContext())
            gc->SetAntialiasMode(wxANTIALIAS_NONE);
        // The shift puts virtual pixel (area.x, area.y) on the scratch bitmap's pixel (0, 0).
        dc.SetDeviceOrigin(-area.x, -area.y);
        draw(dc);
    }
    const wxImage drawn = scratch.ConvertToImage();
    XorMask mask(image, visible);
    const unsigned char* q = drawn.GetData();
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x, q += 3)
            if (q[0] > 127 || q[1] > 127 || q[2] > 127)
                mask.Flip(area.x + x, area.y + y, colour);
}

// The rectangle between two pixel corners, grown by the margin.
wxRect Spanned(const wxPoint& a, const wxPoint& b, int margin)
{
    // A wxRect made from two points contains both, so equal points give a rectangle of 1 by 1, and
    // with a margin of 12 one of 25 by 25.
    return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)), wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)))
        .Inflate(margin, margin);
}

// Puts the outlines of the element into the display: a group's members in
// order, nested groups entered; graphic items are left out.
void DrawElementOutline(Halvorn::Display2D& display, const Halvorn::PWCore::Element& element)
{
    namespace Types = Halvorn::PWCore::ElementTypeNumber;
    if (element.GetType() == Types::GraphItem)
        return;
    if (const auto* group = dynamic_cast<const Halvorn::PWCore::Group*>(&element)) {
        group->ForEachDirectMember(
            [&](const Halvorn::PWCore::Element& member) { DrawElementOutline(display, member); });
        return;
    }
    display.DrawDecorations(element.GetDrawInfo(0, display.GetDrawingType()));
}

} // namespace

Halvorn::Point<long, 3u> hvnCanvasPlatte::GridMarkStep(const Halvorn::Point<long, 3u>& spacing,
                                                       const Halvorn::Point<long, 3u>& distance)
{
    // A panel file's spacing is read unchecked: a negative one counts as 0.
    const auto step = [](long s, long d) {
        // Without a spacing the distance itself is the step. Otherwise the result is the smallest
        // multiple of the spacing that is greater than the distance: spacing 5 and distance 12
        // give 15, and distance 10 gives 15 as well. The distance must not be negative;
        // DrawGridMarks passes absolute values.
        if (s < 1)
            return d;
        return s * (d / s + 1);
    };
    return At(step(spacing.x, distance.x), step(spacing.y, distance.y));
}

void hvnCanvasPlatte::OnDraw(wxDC& dc)
{
    // A Goof is caught here so that it does not leave the paint handler. Its messages are joined
    // line by line into one log entry; other exceptions pass through.
    try {
        DrawPanel(dc);
    } catch (const Halvorn::Goof& goof) {
        wxString text;
        for (const wxString& message : goof.Messages()) {
            if (!text.empty())
                text += "\n";
            text += message;
        }
        // The text goes in as an argument because a percent sign in a message would otherwise be
        // read as a format.
        wxLogError("%s", text);
    }
}

void hvnCanvasPlatte::DrawPanel(wxDC& dc)
{
    if (updatesSuppressed_)
        return;
    const wxSize client = GetClientSize();
    // An empty window cannot have a bitmap, and the zoom factor is a divisor in the grid and drag
    // code, so values near zero stop here.
    if (client.GetWidth() <= 0 || client.GetHeight() <= 0 || zoom_.GetFactor() < 0.01)
        return;
    const wxRect visible(CalcUnscrolledPosition(wxPoint(0, 0)), client);
    // The kept picture is reused while the visible rectangle and the zoom factor match; scrolling,
    // resizing or zooming therefore leads to a rebuild.
    if (!picture_.Shows(visible, zoom_.GetFactor()))
        BuildPanelPicture(visible);
    // A real copy is needed: assigning a wxImage shares its pixels, and XorMask writes straight
    // into them, so the overlay would end up in the kept picture.
    wxImage image = picture_.GetImage().Copy();
    CombineOverlay(image, visible);
    // The scrolled window has already shifted the device context for OnDraw, so the bitmap is
    // placed in virtual pixels.
    dc.DrawBitmap(wxBitmap(image), visible.GetTopLeft());
}

const Halvorn::ElementPictures& hvnCanvasPlatte::GetElementPictures() const
{
    return screenArea_->Pictures();
}

// Builds the picture in layers: the panel, then the origin marker, both through device contexts,
// then the grid and the order data marks by flipping pixels of the finished image. All of them
// belong to the kept picture and not to the overlay.
void hvnCanvasPlatte::BuildPanelPicture(const wxRect& visible)
{
    // The local shared pointer keeps the panel alive until the picture is finished.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    ApplyViewScale();
    wxBitmap bitmap(visible.width, visible.height, 24);
    {
        // This context must be gone before the bitmap is converted to an image below, hence the
        // block.
        wxMemoryDC memory(bitmap);
        memory.SetDeviceOrigin(-visible.x, -visible.y);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        const Halvorn::PWCore::PanelSettings& settings = panel->GetSettings();
        // CheckEngrave wins when both settings are on. Type 2, the wire view, also selects output
        // layer 1 below.
        const std::int32_t drawingType = settings.CheckEngrave ? 1 : settings.WireMode ? 2 : 0;
        memory.SetPen(wxPen(*wxBLACK, 2, wxPENSTYLE_LONG_DASH));
        {
            // The panel through the canvas's own display, smoothed as the
            // program-wide setting says.
            wxGCDC smooth(memory);
            if (wxGraphicsContext* gc = smooth.GetGraphicsContext())
                gc->SetAntialiasMode(ProgramSettings().AntiAlias ? wxANTIALIAS_DEFAULT : wxANTIALIAS_NONE);
            screenArea_->AttachDC(&smooth);
            screenArea_->Reset();
            screenArea_->SetOutputLayer(drawingType == 2 ? 1 : 0);
            Halvorn::PWCore::KeyAreaToPanelColour(*screenArea_, *panel);
            display2D_->SetDrawingType(drawingType);
            // screenArea_ outlives this call but smooth does not, so the area must let go of the
            // context on both ways out, or it would keep a pointer to a destroyed object.
            try {
                view_->Redraw(*display2D_);
            } catch (...) {
                screenArea_->AttachDC(nullptr);
                throw;
            }
            screenArea_->AttachDC(nullptr);
        }
        const wxBitmap marker = GetResourceBitmap(panel->GetProgramSettings().DataPath, "Origin.png");
        // Without a loadable marker picture the panel is simply shown without it. The offset of 10
        // puts the picture's pixel (10, 10) on the origin.
        if (marker.IsOk()) {
            const Halvorn::Point<long, 3u> origin = panel->ToScreen(settings.Origin);
            memory.DrawBitmap(marker, static_cast<int>(origin.x) - 10, static_cast<int>(origin.y) - 10, true);
        }
    }
    wxImage picture = bitmap.ConvertToImage();
    if (panel->GetSettings().GridView)
        DrawGridMarks(picture, visible);
    CombineOrderDataMarks(picture, visible);
    // Keeping the picture is the last step, so an exception on the way leaves nothing half drawn
    // stored as current. The rectangle and zoom factor given here are what DrawPanel compares on
    // the next paint.
    picture_.Keep(std::move(picture), visible, zoom_.GetFactor());
}

void hvnCanvasPlatte::DrawGridMarks(wxImage& image, const wxRect& visible) const
{
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const Halvorn::PWCore::PanelSettings& settings = panel.GetSettings();
    // The grid is anchored at the panel's origin plus the grid offset, so it moves along with the
    // origin.
    const Halvorn::Point<long, 3u> g =
        At(settings.GridOffset.x + settings.Origin.x, settings.GridOffset.y + settings.Origin.y);
    // A minimum distance below one pixel would let the loops below run
    // for ever: it counts as 2 pixels.
    const long m = settings.GridMinDiff < 1 ? 2 : settings.GridMinDiff;
    const Halvorn::Point<long, 3u> gp = panel.ToScreen(g);
    // Turns the minimum distance into panel units by going m pixels right and up and converting
    // back; y is reduced because screen rows count downwards. If a pixel is 100 units, 10 pixels
    // give 1000, and a grid size of 300 then gives a step of 1200.
    const Halvorn::Point<long, 3u> back = panel.ToPanel(At(gp.x + m, gp.y - m));
    const Halvorn::Point<long, 3u> step =
        GridMarkStep(settings.GridSize, At(std::labs(back.x - g.x), std::labs(back.y - g.y)));
    // Both steps are divisors just below.
    if (step.x <= 0 || step.y <= 0)
        return;
    const wxSize virtualSize = GetVirtualSize();
    // Pixel (0, virtual height) is the lower-left corner of the whole scrollable area, not of the
    // visible part, so the marks keep their places while scrolling.
    const Halvorn::Point<long, 3u> lowerLeft = panel.ToPanel(At(0, virtualSize.GetHeight()));
    // The division cuts towards zero, so a corner at or above zero needs one step more. With g at
    // 0 and a step of 1200, a corner at -5000 gives -4800 and one at 5000 gives 6000.
    const long firstX = g.x + step.x * ((lowerLeft.x - g.x) / step.x + (lowerLeft.x >= 0 ? 1 : 0));
    const long firstY = g.y + step.y * ((lowerLeft.y - g.y) / step.y + (lowerLeft.y >= 0 ? 1 : 0));
    const Halvorn::Point<long, 3u> first = panel.ToScreen(At(firstX, firstY));
    // The distance in pixels stays fractional and is rounded for each mark alone, so the error
    // does not add up: 12.4 gives 0, 12, 25, 37.
    const double cx = static_cast<double>(step.x) / zoom_.GetFactor();
    const double cy = static_cast<double>(step.y) / zoom_.GetFactor();
    // Written as a negation so that a value that is not a number is refused too; the loops below
    // end only if both distances are positive.
    if (!(cx > 0.0) || !(cy > 0.0))
        return;
    const int left = visible.x;
    const int top = visible.y;
    const int width = visible.width;
    const int height = visible.height;

    std::vector<int> columns;
    // x only grows, so columns left of the view are skipped and the first one right of it ends the
    // loop.
    for (double x = static_cast<double>(first.x); x < virtualSize.GetWidth(); x += cx) {
        const long r = std::lround(x);
        if (r < left)
            continue;
        if (r > left + width - 1)
            break;
        columns.push_back(static_cast<int>(r));
    }
    std::vector<int> rows;
    // Rows run from the bottom of the virtual area upwards. Those below the view are passed over,
    // and the first one above it ends the loop.
    for (double y = static_cast<double>(first.y); y > 0; y -= cy) {
        const long r = std::lround(y);
        if (r < top)
            break;
        if (r <= top + height - 1)
            rows.push_back(static_cast<int>(r));
    }
    // Each mark pixel is set once, then flipped once.
    const bool crosses = cy > 25.0;
    // Collecting the pixels first matters where crosses touch: with columns 2 pixels apart, the
    // right arm of one is the left arm of the next, and flipping it for each would erase it.
    std::vector<bool> marked(static_cast<std::size_t>(width) * height, false);
    const auto mark = [&](int x, int y) {
        const int ix = x - left;
        const int iy = y - top;
        // The arms of a mark at the edge of the view reach one pixel outside it, where the vector
        // has no place for them.
        if (ix >= 0 && iy >= 0 && ix < width && iy < height)
            marked[static_cast<std::size_t>(iy) * width + ix] = true;
    };
    for (const int y : rows) {
        for (const int x : columns) {
            mark(x, y);
            if (crosses) {
                mark(x, y - 1);
                mark(x, y + 1);
                mark(x - 1, y);
                mark(x + 1, y);
            }
        }
    }
    XorMask mask(image, visible);
    for (int iy = 0; iy < height; ++iy)
        for (int ix = 0; ix < width; ++ix)
            if (marked[static_cast<std::size_t>(iy) * width + ix])
                mask.Flip(left + ix, top + iy, MarkColour);
}

void hvnCanvasPlatte::CombineOverlay(wxImage& image, const wxRect& visible) const
{
    // The helpers called below make masks of their own on the same image. Exclusive-or does not
    // depend on order, so the pieces can be combined in any sequence, but pixels shared by two
    // pieces flip back.
    XorMask mask(image, visible);
    if (selection_.IsDrawn()) {
        const wxRect frame = Normalised(selection_.GetFrame());
        // The frame's width is the difference of its corner pixels, so the outline lies one pixel
        // outside them: x 10 and width 20 give columns 9 to 31.
        mask.Rectangle(frame.x - 1, frame.y - 1, frame.width + 3, frame.height + 3, OverlayColour, 10, 4);
        const wxRect grip = Normalised(selection_.GetGripFrame());
        const int gx0 = grip.x;
        const int gy0 = grip.y;
        const int gx1 = grip.x + grip.width;
        const int gy1 = grip.y + grip.height;
        // A side of the grip frame is drawn only where it differs from the selection frame's side;
        // on the same line the two dash patterns would partly cancel each other. A grip frame
        // equal to the selection frame adds nothing.
        if (gx0 != frame.x)
            mask.Line(gx0 - 1, gy0 - 1, gx0 - 1, gy1 + 1, OverlayColour, 5, 4);
        if (gy0 != frame.y)
            mask.Line(gx0 - 1, gy0 - 1, gx1 + 1, gy0 - 1, OverlayColour, 5, 4);
        if (gx1 != frame.x + frame.width)
            mask.Line(gx1 + 1, gy0 - 1, gx1 + 1, gy1 + 1, OverlayColour, 5, 4);
        if (gy1 != frame.y + frame.height)
            mask.Line(gx0 - 1, gy1 + 1, gx1 + 1, gy1 + 1, OverlayColour, 5, 4);
        if (const GripList* grips = selection_.GetGrips(); grips != nullptr && grips->Size() > 0) {
            const Halvorn::PWCore::Platte& panel = *view_->panel;
            // The markers lie up to 11 pixels outside the grip frame, inside
            // the area that UpdateSelectionFrame repaints.
            XorDrawn(image, visible, Normalised(selection_.GetGripFrame()).Inflate(12, 12), *wxWHITE,
                     [&](wxDC& dc) { grips->Draw(panel, dc, selection_.IsNested()); });
        }
    }
    if (highlight_.IsDrawn()) {
        const wxRect frame = Normalised(highlight_.GetFrame());
        // Flipping green and blue shows red on a white ground.
        mask.Rectangle(frame.x - 1, frame.y - 1, frame.width + 3, frame.height + 3, wxColour(0, 255, 255));
    }
    if (move_.IsDrawn())
        CombineDragFeedback(image, visible);
    if (band_.IsDrawn()) {
        const Halvorn::PWCore::Platte& panel = *view_->panel;
        // The band's ends are stored in panel coordinates and converted at each paint, so it stays
        // in place on the panel when the view scrolls or zooms.
        const Halvorn::Point<long, 3u> a = panel.ToScreen(band_.GetDrawnFirst());
        const Halvorn::Point<long, 3u> b = panel.ToScreen(band_.GetEnd());
        // Solid for an element's box and a measuring line, dotted otherwise.
        const int on = band_.GetKind() == PlaceElement || band_.GetKind() == MeasureLine ? 0 : 1;
        if (band_.GetShape() == LineBox) {
            mask.Line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y),
                      OverlayColour, on, on);
        } else {
            // The corners are sorted because the band may be drawn in any direction, and the
            // rectangle includes both of them.
            const wxRect box(wxPoint(static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y))),
                             wxPoint(static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))));
            if (band_.GetShape() == EllipseBox)
                mask.Ellipse(box, OverlayColour);
            else
                mask.Rectangle(box.x, box.y, box.width, box.height, OverlayColour, on, on);
        }
    }
    if (snap_.IsMarkerDrawn())
        CombineSnapMarker(image, visible);
    if (highlight_.HasCrosshair() && view_->panel->GetSettings().CrossWire) {
        const wxPoint& crosshair = highlight_.GetCrosshair();
        mask.Line(crosshair.x, visible.y, crosshair.x, visible.y + visible.height - 1, *wxWHITE);
        mask.Line(visible.x, crosshair.y, visible.x + visible.width - 1, crosshair.y, *wxWHITE);
        // The crossing is flipped by both lines: flipped once more it shows.
        mask.Flip(crosshair.x, crosshair.y, *wxWHITE);
    }
}

namespace {

// The marker's label: the letter in yellow on black at 16 points, each
// pixel made pure yellow where its red exceeds 115 and black elsewhere.
wxImage SnapLabel(const wxString& letter)
{
    // A copy of the shared font: changing its size leaves wxNORMAL_FONT as it is.
    wxFont font = *wxNORMAL_FONT;
    font.SetPointSize(16);
    // Text can be measured only with a bitmap selected, and the right size is not known yet, so a
    // single pixel serves.
    wxBitmap measure(1, 1, 24);
    wxCoord tw = 0;
    wxCoord th = 0;
    {
        wxMemoryDC dc(measure);
        dc.SetFont(font);
        dc.GetTextExtent(letter, &tw, &th);
    }
    // Leaves two pixels free on each side, matching the text position (2, 2) below. A text
    // measuring 12 by 25 gets a bitmap of 16 by 29.
    wxBitmap bitmap(std::max<int>(tw, 1) + 4, std::max<int>(th, 1) + 4, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(wxColour(255, 255, 0));
        dc.DrawText(letter, 2, 2);
    }
    wxImage image = bitmap.ConvertToImage();
    unsigned char* p = image.GetData();
    const std::size_t n = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    for (std::size_t i = 0; i < n; ++i, p += 3) {
        // Smoothed letter edges become fully on or off, so that CombineSnapMarker can test red
        // against zero.
        const bool on = p[0] > 115;
        p[0] = on ? 255 : 0;
        p[1] = on ? 255 : 0;
        p[2] = 0;
    }
    return image;
}

// Where the label goes beside the point for its side (1 above, 2 right, 3
// below, 4 left): its top-left corner.
wxPoint LabelCorner(const wxPoint& point, int side, const wxSize& size)
{
    // For a label of 16 by 29 at point (100, 100), side 1 gives (92, 66), side 2 (108, 86), side 3
    // (92, 105) and side 4 (75, 86). An unknown side puts the corner on the point itself.
    switch (side) {
    case 1:
        return {point.x - size.GetWidth() / 2, point.y - 5 - size.GetHeight()};
    case 2:
        return {point.x + 8, point.y - size.GetHeight() / 2};
    case 3:
        return {point.x - size.GetWidth() / 2, point.y + 5};
    case 4:
        return {point.x - 9 - size.GetWidth(), point.y - size.GetHeight() / 2};
    default:
        return point;
    }
}

} // namespace

wxRect hvnCanvasPlatte::SnapMarkerArea() const
{
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const Halvorn::Point<long, 3u> a = panel.ToScreen(snap_.GetMarker().first);
    const Halvorn::Point<long, 3u> b = panel.ToScreen(snap_.GetMarker().second);
    const Halvorn::Point<long, 3u> p = panel.ToScreen(snap_.GetMarker().point);
    wxRect area(wxPoint(static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y))),
                wxPoint(static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))));
    // The dashed rectangle in CombineSnapMarker lies 2 pixels outside the box, so 4 covers it.
    // This area must be widened together with anything drawn there, or remains stay on the screen.
    area.Inflate(4, 4);
    // The square and the label, generously.
    area.Union(wxRect(static_cast<int>(p.x) - 60, static_cast<int>(p.y) - 60, 121, 121));
    return area;
}

void hvnCanvasPlatte::CombineSnapMarker(wxImage& image, const wxRect& visible) const
{
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const Halvorn::Point<long, 3u> a = panel.ToScreen(snap_.GetMarker().first);
    const Halvorn::Point<long, 3u> b = panel.ToScreen(snap_.GetMarker().second);
    const Halvorn::Point<long, 3u> p = panel.ToScreen(snap_.GetMarker().point);
    XorMask mask(image, visible);
    const int left = static_cast<int>(std::min(a.x, b.x));
    const int top = static_cast<int>(std::min(a.y, b.y));
    const int width = static_cast<int>(std::labs(b.x - a.x));
    const int height = static_cast<int>(std::labs(b.y - a.y));
    // Two pixels outside the box on every side; the 5 is made up of both margins and the box's own
    // last pixel.
    mask.Rectangle(left - 2, top - 2, width + 5, height + 5, MarkColour, 8, 3);
    const int px = static_cast<int>(p.x);
    const int py = static_cast<int>(p.y);
    // Eleven pixels from -5 to +5, so that the point is the exact centre.
    mask.Rectangle(px - 5, py - 5, 11, 11, MarkColour);
    const wxString letter = SnapKindLetter(snap_.GetMarker().kind);
    // A kind without a letter still shows its rectangle and square.
    if (letter.empty())
        return;
    const wxImage label = SnapLabel(letter);
    const wxPoint corner = LabelCorner(wxPoint(px, py), snap_.GetMarker().side, label.GetSize());
    const unsigned char* q = label.GetData();
    for (int y = 0; y < label.GetHeight(); ++y)
        for (int x = 0; x < label.GetWidth(); ++x, q += 3)
            if (q[0] != 0)
                mask.Flip(corner.x + x, corner.y + y, MarkColour);
}

void hvnCanvasPlatte::RefreshVirtual(const wxRect& box)
{
    // Works out the window position from the scrolled one. The background is not erased, since the
    // paint covers the whole view anyway, and erasing would flicker.
    const wxPoint topLeft = CalcScrolledPosition(box.GetTopLeft());
    RefreshRect(wxRect(topLeft, box.GetSize()), false);
}

void hvnCanvasPlatte::SetCrosshair(const wxPoint& virtualPixel)
{
    const wxRect visible(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize());
    const auto refreshLines = [&](const wxPoint& p) {
        // A negative x means that there is no crosshair and so no lines to repaint.
        if (p.x < 0)
            return;
        RefreshVirtual(wxRect(p.x, visible.y, 1, visible.height));
        RefreshVirtual(wxRect(visible.x, p.y, visible.width, 1));
    };
    // The position that MoveCrosshair returns is repainted as well as the new one, in strips one
    // pixel thick, so that moving the mouse invalidates little.
    refreshLines(highlight_.MoveCrosshair(virtualPixel));
    refreshLines(highlight_.GetCrosshair());
}

void hvnCanvasPlatte::UpdateSelectionFrame(bool noDraw)
{
    // The grips lie up to 10 pixels outside the frame.
    const auto area = [this] {
        return Normalised(selection_.GetFrame()).Union(Normalised(selection_.GetGripFrame())).Inflate(12, 12);
    };
    // The lambda reads the present state of selection_, so the old area must be taken before
    // anything is changed; the call at the end gives the new one.
    const wxRect old = area();
    const bool wasDrawn = selection_.IsDrawn();
    // This only marks the area for a later paint, which then sees the state set below. It
    // therefore also removes the frame when the selection has become empty.
    if (wasDrawn && !noDraw)
        RefreshVirtual(old);
    selection_.SetDrawn(false);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    if (panel->GetSelectionCount() == 0) {
        selection_.Clear();
        return;
    }
    const auto frameOf = [&panel](bool groupContext) {
        Halvorn::Point<long, 3u> first;
        Halvorn::Point<long, 3u> second;
        panel->GetSelectionBounds(first, second, groupContext);
        const wxPoint p1 = PixelOf(*panel, first);
        const wxPoint p2 = PixelOf(*panel, second);
        // The extents keep their sign: the second corner usually lies higher on the screen, making
        // the height negative. Users of the frame go through Normalised.
        return wxRect(p1.x, p1.y, p2.x - p1.x, p2.y - p1.y);
    };
    const wxRect secondBox = frameOf(true);
    const wxRect frame = frameOf(false);
    const bool nested = panel->SelectionHasNestedElements();
    auto grips = std::make_unique<GripList>(panel->GetSelectionGrips());
    const wxRect box = Normalised(frame);
    wxRect gripFrame = box;
    if (grips->Size() >= 3 && grips->At(0).Direction != hvnNode::ElementPoint) {
        // The grip box is the selection box.
        gripFrame = wxRect(box.GetTopLeft(), wxSize(box.width, box.height));
    }
    selection_.Set(frame, secondBox, nested, std::move(grips), gripFrame);
    if (noDraw)
        return;
    selection_.SetDrawn(true);
    RefreshVirtual(area());
}

void hvnCanvasPlatte::SetHighlightedElement(int index)
{
    // An index outside the hit list, such as -1, is allowed: UpdateHighlight then takes the old
    // frame away and shows none.
    choice_.SetHighlighted(index);
    UpdateHighlight(false);
}

void hvnCanvasPlatte::UpdateHighlight(bool noDraw)
{
    // Without drawing (a new view) the frame is only recomputed: the next
    // repaint shows it where it now lies.
    const bool wasDrawn = highlight_.IsDrawn();
    // The old place must be marked before Place overwrites it.
    if (wasDrawn && !noDraw)
        RefreshVirtual(highlight_.GetArea());
    highlight_.SetDrawn(false);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const std::vector<Halvorn::PWCore::Element*>& candidates = panel->GetHitList();
    const int highlighted = choice_.GetHighlighted();
    // The hit list may have changed since the index was set, so the index is checked on every
    // call, and an empty entry counts as no highlight.
    if (highlighted < 0 || highlighted >= static_cast<int>(candidates.size()) || candidates[highlighted] == nullptr)
        return;
    const Halvorn::PWCore::Element& element = *candidates[static_cast<std::size_t>(highlighted)];
    const auto [low, high] = BoxOf(element);
    const wxPoint a = PixelOf(*panel, low);
    const wxPoint b = PixelOf(*panel, high);
    highlight_.Place(wxRect(a.x, a.y, b.x - a.x, b.y - a.y));
    if (noDraw) {
        highlight_.SetDrawn(wasDrawn);
        return;
    }
    highlight_.SetDrawn(true);
    RefreshVirtual(highlight_.GetArea());
}

void hvnCanvasPlatte::CombineOrderDataMarks(wxImage& image, const wxRect& visible) const
{
    if (orderData_.GetMode() == OrderDataFilter::EngravingColours)
        return;
    std::vector<wxString> parts;
    // The selection is read as an identifier and a length joined by '#': "AB#120" marks bolts with
    // the identifier AB and length 120. Nothing is marked if the second part is missing or not
    // entirely a number.
    SplitString(orderData_.GetSelection(), parts, '#');
    long length = 0;
    if (parts.size() < 2 || !parts[1].ToLong(&length))
        return;
    const wxString& id = parts[0];
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    std::vector<wxRect> frames;
    panel.ForEachElement(
        [&](Halvorn::PWCore::Element& element) {
            const auto* bolt = dynamic_cast<const Halvorn::PWCore::Bolt*>(&element);
            if (bolt == nullptr || bolt->GetBoltId() != id || bolt->GetLength() != length)
                return;
            const auto [low, high] = BoxOf(element);
            const wxPoint p1 = PixelOf(panel, low);
            const wxPoint p2 = PixelOf(panel, high);
            // y1 is the lower edge on the screen: a margin of 2 pixels round
            // the bolt.
            frames.emplace_back(p1.x - 2, p1.y + 3, p2.x - p1.x + 5, p2.y - p1.y - 5);
        },
        false);
    for (const wxRect& frame : frames)
        XorDrawn(image, visible, Normalised(frame).Inflate(3, 3), wxColour(0, 255, 255), [&](wxDC& dc) {
            dc.SetPen(wxPen(*wxWHITE, 2, wxPENSTYLE_SOLID));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(frame);
        });
}

wxRect hvnCanvasPlatte::DragFeedbackArea() const
{
    if (move_.GetKind() == NodeMove) {
        // The node's line runs from its grip to the target.
        const Halvorn::PWCore::Platte& panel = *view_->panel;
        // The same point twice gives a square of 25 pixels round the target, which stands alone
        // when the grip cannot be found.
        wxRect area = Spanned(PixelOf(panel, move_.GetResizeFirst()), PixelOf(panel, move_.GetResizeFirst()), 12);
        if (const hvnNode* grip = selection_.GripAt(move_.GetGrip()); grip != nullptr)
            area.Union(Spanned(PixelOf(panel, grip->Position), PixelOf(panel, move_.GetResizeFirst()), 12));
        return area.Union(Normalised(selection_.GetFrame()).Inflate(12, 12));
    }
    // The outlines of the moved elements may reach a little beyond their
    // boxes.
    return Spanned(move_.GetBoxFirst(), move_.GetBoxSecond(), 12);
}

void hvnCanvasPlatte::CombineDragFeedback(wxImage& image, const wxRect& visible) const
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    if (move_.GetKind() == NodeMove) {
        if (const hvnNode* dragged = selection_.GripAt(move_.GetGrip()); dragged != nullptr) {
            const hvnNode& grip = *dragged;
            // DragFeedbackArea is also the limit of the scratch bitmap, so the line is visible
            // only as far as that area reaches.
            XorDrawn(image, visible, DragFeedbackArea(), OverlayColour, [&](wxDC& dc) {
                dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                grip.Draw(move_.GetResizeFirst(), *panel, dc);
            });
        }
        return;
    }
    XorMask mask(image, visible);
    const int x1 = move_.GetBoxFirst().x;
    const int y1 = move_.GetBoxFirst().y;
    const int x2 = move_.GetBoxSecond().x;
    const int y2 = move_.GetBoxSecond().y;
    // The dotted box from (x1, y1 + 1), x2 - x1 + 1 wide, y2 - y1 - 1 high.
    const wxRect box = Normalised(wxRect(x1, y1 + 1, x2 - x1 + 1, y2 - y1 - 1));
    mask.Rectangle(box.x, box.y, box.width, box.height, OverlayColour, 1, 1);
    if (move_.GetKind() == GripResize)
        return;
    std::vector<const Halvorn::PWCore::Element*> moved;
    if (move_.GetKind() == PlaceMacro) {
        if (move_.GetPlacedElement() != nullptr)
            moved.push_back(move_.GetPlacedElement());
    } else {
        moved.assign(panel->GetSelection().begin(), panel->GetSelection().end());
    }
    if (moved.empty())
        return;
    // The outlines of the moved elements as they lay before the drag, drawn
    // once per drag: a mouse move only flips them where they lie now.
    std::vector<Halvorn::Point<long, 3u>> places;
    // A missing element still gets a place, so that both lists stay equally long and match index
    // by index.
    for (const Halvorn::PWCore::Element* element : moved)
        places.push_back(element != nullptr ? element->GetPosition() : Halvorn::Point<long, 3u>());
    // The drag offset is deliberately not part of the comparison: it changes with each mouse move
    // and is applied only when flipping. A different element, position or zoom factor makes a new
    // mask.
    if (!outlines_.Shows(moved, places, zoom_.GetFactor())) {
        // Their box before the move, as far as the outlines may reach beyond
        // it, and at most the visible area's size again round it.
        wxRect unmoved = DragFeedbackArea();
        // Takes the drag offset back out. Panel y runs upwards and pixel y downwards, hence the
        // opposite signs: at a factor of 100, an offset of (1000, 500) lies 10 pixels right and 5
        // up, so the area goes 10 left and 5 down.
        unmoved.Offset(-static_cast<int>(std::lround(move_.GetOffset().x / zoom_.GetFactor())),
                       static_cast<int>(std::lround(move_.GetOffset().y / zoom_.GetFactor())));
        wxRect around = visible;
        around.Inflate(visible.width, visible.height);
        outlines_.Begin(moved, places, zoom_.GetFactor(), unmoved.Intersect(around));
        const wxRect& outlineArea = outlines_.GetArea();
        if (outlineArea.IsEmpty())
            return;
        wxBitmap scratch(outlineArea.width, outlineArea.height, 24);
        {
            wxMemoryDC dc(scratch);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            if (wxGraphicsContext* gc = dc.GetGraphicsContext())
                gc->SetAntialiasMode(wxANTIALIAS_NONE);
            dc.SetDeviceOrigin(-outlineArea.x, -outlineArea.y);
            // An area of its own on the same device, keeping the device's
            // pen and brush: outlines only.
            TDrawAreaScreen area;
            area.AttachDC(&dc);
            dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            Halvorn::Display2D display(area, panel->GetProgramSettings());
            // The same number as the wire view in BuildPanelPicture; DrawElementOutline passes it
            // on to each element.
            display.SetDrawingType(2);
            panel->SetupDisplay2D(display, false);
            // Locked after the display is set up and before the first element is drawn. An
            // element's own dark pen would otherwise replace the white one, and its pixels would
            // fail the brightness test below.
            area.SetStyleLock(true);
            for (const Halvorn::PWCore::Element* element : moved)
                if (element != nullptr)
                    DrawElementOutline(display, *element);
            area.AttachDC(nullptr);
        }
        outlines_.KeepMask(scratch.ConvertToImage());
    }
    const wxImage& outlineMask = outlines_.GetMask();
    // There is no mask when the outlines' area came out empty; the dotted box has been drawn by
    // then.
    if (!outlineMask.IsOk())
        return;
    // Despite their names these are the mask's top-left corner at the present drag position. The
    // offset is rounded just as it was when the area was computed, so the outlines stay aligned
    // with the box.
    const int dx = outlines_.GetArea().x + static_cast<int>(std::lround(move_.GetOffset().x / zoom_.GetFactor()));
    const int dy = outlines_.GetArea().y - static_cast<int>(std::lround(move_.GetOffset().y / zoom_.GetFactor()));
    XorMask flips(image, visible);
    const unsigned char* q = outlineMask.GetData();
    for (int y = 0; y < outlineMask.GetHeight(); ++y)
        for (int x = 0; x < outlineMask.GetWidth(); ++x, q += 3)
            if (q[0] > 127 || q[1] > 127 || q[2] > 127)
                flips.Flip(dx + x, dy + y, OverlayColour);
}

void hvnCanvasPlatte::RedrawSelection(int mode)
{
    // Any mode but 0 recomputes the frame without drawing it.
    UpdateSelectionFrame(mode != 0);
}
