// The drawing areas of windows: TDrawAreaScreen draws the 2D output on a
// device context, TDrawAreaCTX anti-aliased through the graphics context of
// a wxGCDC, taking arcs and Bezier curves as such. Both map the area's
// micrometres to pixels (y down), turn the pen, brush and dash state into
// the toolkit's pens and brushes and draw the collected sub-paths at
// FlushPath: filled paths as odd-even polygons, so holes stay open.
// Printed graphics are drawn by PDFPut from the page bitmap caches the area
// is given, or rendered directly without them.
#pragma once

#include "Display/BitmapBlitScale.h"
#include "Display/DrawArea.h"
#include "Display/ElementPictures.h"
#include "Drawing/BitmapCacheBase.h"
#include "Drawing/DynaPDFDocPrintable.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <map>
#include <memory>
#include <vector>

class wxWindow;

// The bitmap cache of one printable PDF page and the caches of a view by
// the printables' hashes.
using PageBitmapCache =
    Halvorn::BitmapCacheBase<Halvorn::DynaPDFDocPrintable, wxBitmap, Halvorn::BitmapBlitScale<wxBitmap>>;
using PageBitmapCaches = std::map<std::uint64_t, PageBitmapCache>;

class TDrawAreaScreen : public TDrawArea {
public:
    // No context (the area only computes), device scale 1000 micrometres per
    // pixel, view height 100, a black 1-pixel solid default pen and a white
    // solid default brush.
    TDrawAreaScreen();
    ~TDrawAreaScreen() override;

    void Reset() override;
    // A framed rectangle (filled band of the line width) when the outline
    // width is set and smaller than the line width - 10; else the base
    // outline.
    void Rectangle(const Point& a, const Point& b, std::int32_t radius) override;
    // Flushes an open stroked path first: a window draws outlines one at a
    // time.
    void MoveTo(const Point& point) override;
    // A wide line with an outline width is drawn as a filled band; outside a
    // path the line is drawn at once.
    void LineTo(const Point& point) override;
    // Pen width round(width / device scale), at least 1 pixel.
    void SetLineWidth(std::int32_t width) override;
    void SetLineColor(const Color& colour) override;
    void SetFillColor(const Color& colour) override;
    void SetFillStyle(std::int32_t style) override;
    void SetLineStyle(std::int32_t style) override;
    // The pen dashes become the first two entries (kept by the area, which
    // outlives the pen's use of them).
    void SetDashPattern(const DashPattern& dashes) override;
    void SetDefaultLineStyle(std::int32_t style) override;
    void SetDefaultDashPattern(const DashPattern& dashes) override;
    void SetDefaultFillColor(const Color& colour) override;
    // Draws the collected sub-paths: filled as odd-even polygons, stroked as
    // lines.
    void FlushPath() override;
    // Paths in millimetres, linearised and placed.
    void DrawPrintable(const std::vector<Halvorn::Path>& paths, const Halvorn::DeformationInfo& deformation,
                       bool fill) override;
    void SetViewTransform(const Point& pixelOffset, const Point& origin, std::int32_t viewHeight,
                          double deviceScale) override;
    // A white radial shade over the rectangle (mm), only on a wxGCDC.
    void FillGradient(const Halvorn::Rect<double, 0u>& rect, const Halvorn::Point<double, 0u>& offset,
                      double intensity) override;
    // At an angle of whole quarter turns the context's brush becomes the
    // pattern of the largest resolution key below the device scale (else
    // the smallest key), scaled by key / device scale (at most 1.5), tinted
    // with the colour key and turned with the angle; at any other angle, or
    // without patterns or with an empty image, a solid brush of the current
    // brush colour. Nothing without a context or under the style lock.
    void SetPatternFill(const PatternImages& patterns, double angle) override;

    // Where a picture of the size (micrometres) at the position plus the
    // offset lies against the context's clipping box: whether it lies fully
    // inside and whether it meets it. Both stay true without a context or
    // clipping box; else the four edges become -1 and, for a picture of at
    // least one pixel, the box's edges relative to the position in pixels,
    // widened by 2 to the right and the top.
    virtual void TestClip(const Point& size, const Point& position, const Point& offset, bool& fullyInside,
                          bool& intersects, std::int32_t& left, std::int32_t& right, std::int32_t& top,
                          std::int32_t& bottom) const;
    // Binds the context and resets the area.
    virtual void AttachDC(wxDC* dc);
    // The window the area draws into: finished tiles of the caches ask it to
    // repaint (hvnEVT_CACHE_REFRESH) until it or the area goes. Null: none.
    void SetWindow(wxWindow* window);
    wxWindow* GetWindow() const { return window_; }
    // The view's page bitmap caches (shared with the view's other areas);
    // null: printed graphics are rendered directly on every draw.
    void SetBitmapCaches(std::shared_ptr<PageBitmapCaches> caches) { caches_ = std::move(caches); }
    const std::shared_ptr<PageBitmapCaches>& GetBitmapCaches() const { return caches_; }
    // Draws the visible part of the printed graphic at the placement's
    // translation (mm) plus its offset: from the bitmap cache of its
    // printable (made with a base bitmap of the whole page on first use; the
    // missing detail tiles are requested and the window told when they are
    // there), or rendered directly without caches. Flag bit value 4: no
    // print colour and the anti-aliased edges kept; 8: white kept. With
    // drawing type 2 directly rendered pictures have 30 % of their alpha. A
    // graphic that cannot be rendered is logged as an error and skipped.
    void PDFPut(const Halvorn::PWCore::DecorationGraphic& picture, const Halvorn::Transformation& placement,
                std::int32_t flags, std::int32_t mode) override;
    virtual wxDC* GetDC() const { return dc_; }
    // Odd-even filled polygons, one count per polygon.
    virtual void FillPolygons(int count, const int* counts, const wxPoint* points);

    // The pixel of a device-space point, rounded.
    wxPoint ToDevice(const Point& p) const
    {
        const wxPoint2DDouble d = ToDeviceDouble(static_cast<double>(p.x), static_cast<double>(p.y));
        return wxPoint(Halvorn::Detail::RoundToInt32(d.m_x), Halvorn::Detail::RoundToInt32(d.m_y));
    }
    // The same in doubles.
    wxPoint2DDouble ToDeviceDouble(double x, double y) const
    {
        return wxPoint2DDouble((x - origin_.x) / deviceScale_ + pixelOffset_.x,
                               viewHeight_ - (y - origin_.y) / deviceScale_ - pixelOffset_.y);
    }

protected:
    wxDC* dc_ = nullptr;
    wxWindow* window_ = nullptr;
    std::shared_ptr<Halvorn::WindowToken> windowToken_;
    std::shared_ptr<PageBitmapCaches> caches_;
    Point pixelOffset_;
    Point origin_;
    std::int32_t viewHeight_ = 100;
    wxPen defaultPen_;
    wxBrush defaultBrush_;
    // The dashes the pens point at.
    std::vector<wxDash> dashes_;
    std::vector<wxDash> defaultDashes_;

    // Whether pen and brush changes reach the context.
    bool Styling() const { return dc_ && !GetStyleLock(); }
    // Called before anything is drawn otherwise than by taking an element's
    // strokes: the strokes taken so far are drawn first (in their order).
    virtual void EndPictureBeforeDrawing() {}
    // The plain flush: polygons or lines, then the base flush.
    void ScreenFlush();
    // Closes a filled path and drops an empty last sub-path.
    void PrepareFlush();
};

class TDrawAreaCTX : public TDrawAreaScreen {
public:
    // Bound to the context with its graphics context; native curves on,
    // native splines off.
    explicit TDrawAreaCTX(wxDC* dc = nullptr);
    ~TDrawAreaCTX() override;

    // Draws the sub-paths through one graphics path: filled (odd-even) and
    // stroked, or stroked.
    void FlushPath() override;
    // Binds the context and takes its graphics context; no reset.
    void AttachDC(wxDC* dc) override;
    // One graphics path of all paths: filled (odd-even) and stroked, or
    // stroked. Without a graphics context as the plain area. While an
    // element's picture is taken, stroked paths of a solid round pen are
    // taken as its strokes instead.
    void DrawPrintable(const std::vector<Halvorn::Path>& paths, const Halvorn::DeformationInfo& deformation,
                       bool fill) override;
    // Takes the element's strokes when the context is anti-aliased and
    // placed by whole pixels without scaling; else draws as it goes.
    void BeginElementPicture() override;
    // Draws the picture of the strokes taken (kept or made) into the
    // context's clipping box.
    void EndElementPicture() override;
    void EndDrawingPass() override;
    // The kept element pictures.
    const Halvorn::ElementPictures& Pictures() const { return pictures_; }

    // The path (mm) under the deformation as a graphics path in pixels:
    // lines, arcs, circles and Bezier curves as such, NURBS as lines and
    // arcs, elliptical arcs as lines; a path shorter than 0.001 mm gets a
    // line of that length so that a dot shows. While only stroking, a line
    // that doubles back over the previous one starts anew (no join).
    // Throws Halvorn::Error "Unsupported Unipath-Type" for a segment of no
    // kind; the area is left as it was.
    wxGraphicsPath GraphicsPathFromShape(const Halvorn::Path& path, const Halvorn::DeformationInfo& deformation) const;

protected:
    void EndPictureBeforeDrawing() override;

private:
    wxGraphicsContext* gc_ = nullptr;
    // Set while the paths of a stroked printable are converted.
    bool strokeOnly_ = false;
    Halvorn::ElementPictures pictures_;
};
