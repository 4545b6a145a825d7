// The drawing device of the 2D output. Callers speak integer micrometres,
// y up; every point passes the area's transform (pre-offset, then scale,
// shear and rotation, then post-offset) before it is recorded. The base area
// draws nothing itself: it keeps two extent boxes (the points drawn and the
// same grown by half the line width), can measure the length drawn and the
// signed areas of closed sub-paths, and collects the drawn geometry as
// sub-paths of pen parts between BeginPath and FlushPath. Derived areas turn
// the collected sub-paths into output; most operations are virtual so that a
// device can take arcs and curves natively.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Paths/PenPartList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

class wxImage;

namespace Halvorn {
class Path;
struct PenSplineData;
class DeformationInfo;
class Transformation;
namespace Mirel {
class BezierTemplate;
}
namespace PWCore {
struct DecorationGraphic;
}
} // namespace Halvorn

class TDrawArea {
public:
    using Point = Halvorn::Point<long, 3u>;
    // Red, green, blue, alpha.
    using Color = std::array<std::uint8_t, 4>;
    using DashPattern = std::vector<std::int8_t>;
    // (source, target, colour key): writes the converted colour into target.
    using ColorConverter = std::function<void(const Color&, Color&, const Color&)>;
    using SubPaths = std::list<Halvorn::PenStroke>;
    // Fill pattern images by resolution (micrometres per pixel).
    using PatternImages = std::map<std::int32_t, wxImage>;

    // Toolkit pen and brush style numbers the areas use.
    static constexpr std::int32_t StyleSolid = 100;
    static constexpr std::int32_t StyleUserDash = 105;
    static constexpr std::int32_t StyleTransparent = 106;
    static constexpr std::int32_t StyleCrossDiagHatch = 112;

    // Empty boxes, identity transform, no path, device scale 84.
    TDrawArea();
    // Flushes an open path (areas computed when switched on) unless output
    // is suspended.
    virtual ~TDrawArea();

    // Flushes an open path and restores the defaults between two drawings:
    // offsets 0, outline width -1, line colour 0, fill colour and line style
    // and dash pattern the defaults, fill style 100, line width 100, the
    // identity transform. Extents, measuring, areas, flags, the colour key
    // and the converter stay.
    virtual void Reset();
    // Empties both extent boxes.
    virtual void ResetExtents();

    // Arc from the current point P: centre P - radius (cos a1, sin a1), end
    // centre + radius (cos a2, sin a2) (both truncated), by Arc.
    virtual void ArcByAngles(double a1, double a2, std::int32_t radius, std::int32_t direction);
    // MoveTo the point at angle a1 around the centre, then a counter-clockwise
    // ArcByAngles to a2.
    virtual void ArcAround(const Point& centre, std::int32_t radius, double a1, double a2);
    // A full circle starting and ending at its leftmost point.
    virtual void Circle(const Point& centre, std::int32_t radius);
    // Arc from the current point to the target: radius 0 is a line, a target
    // at the current point draws nothing; the centre lies left of the chord
    // for a positive radius (counter-clockwise), right for a negative one
    // (clockwise); a radius under half the chord puts it on the chord.
    virtual void ArcTo(const Point& target, std::int32_t signedRadius);
    // The arc from the current point to the target around the centre:
    // direction 1 or 0 counter-clockwise, -1 clockwise; 0 with the target at
    // the current point is a full circle. Native on an open path of an area
    // that takes curves, otherwise lines.
    virtual void Arc(const Point& target, const Point& centre, std::int32_t direction);
    virtual void ArcToRelative(const Point& offset, std::int32_t signedRadius);
    // Closed outline of the box with rounded corners, clockwise from the
    // right edge; the corners in either order.
    virtual void Rectangle(const Point& a, const Point& b, std::int32_t radius);
    // Sets the current point. On an open stroked path it starts a new
    // sub-path; on an open filled path with parts it continues the contour
    // as LineTo.
    virtual void MoveTo(const Point& point);
    virtual void MoveRelative(const Point& offset);
    // A line from the current point: both boxes take it, the length (while
    // measuring) its transformed length, an open path a line part.
    virtual void LineTo(const Point& point);
    virtual void LineRelative(const Point& offset);
    virtual void QuadraticBezier(const Point& target, const Point& control);
    virtual void CubicBezier(const Point& target, const Point& control1, const Point& control2);
    // A spline ending at the target.
    virtual void PathAddCurve(const Point& target, const std::shared_ptr<Halvorn::PenSplineData>& spline);
    virtual void BeginOutput() {}
    // Forwards to PDFPut.
    virtual void PDFPutForward(const Halvorn::PWCore::DecorationGraphic& picture,
                               const Halvorn::Transformation& placement, std::int32_t flags, std::int32_t mode);
    // Places a printed graphic's page at the placement's translation (mm)
    // with the display flags and drawing type; nothing on the base area.
    virtual void PDFPut(const Halvorn::PWCore::DecorationGraphic&, const Halvorn::Transformation&, std::int32_t,
                        std::int32_t)
    {
    }

    std::int32_t GetRotation() const { return rotation_; }
    std::int32_t GetShear() const { return shear_; }
    std::int32_t GetScaleX() const { return scaleX_; }
    std::int32_t GetScaleY() const { return scaleY_; }
    virtual void SetOffsets(const Point& pre, const Point& post);
    virtual void SetPreOffset(const Point& pre) { preOffset_ = pre; }
    virtual void SetPostOffset(const Point& post) { postOffset_ = post; }
    virtual void ResetLineWidth() { SetLineWidth(0); }
    virtual void SetLineWidth(std::int32_t width) { lineWidth_ = width; }
    virtual void SetOutlineWidth(std::int32_t width) { outlineWidth_ = width; }
    virtual void SetLineColor(const Color& colour) { lineColour_ = colour; }
    virtual void SetFillColor(const Color& colour) { fillColour_ = colour; }
    virtual std::int32_t GetFillStyle() const { return fillStyle_; }
    virtual void SetFillStyle(std::int32_t style) { fillStyle_ = style; }
    virtual void SetLineStyle(std::int32_t style) { lineStyle_ = style; }
    virtual void SetDashPattern(const DashPattern& dashes) { dashes_ = dashes; }
    virtual void SetDefaultLineStyle(std::int32_t style) { defaultLineStyle_ = style; }
    virtual void SetDefaultDashPattern(const DashPattern& dashes) { defaultDashes_ = dashes; }
    virtual void SetDefaultFillColor(const Color& colour) { defaultFillColour_ = colour; }
    // Rotation in 1/1000 degree, counter-clockwise.
    virtual void SetRotation(std::int32_t millidegrees);
    // Shear factor x 1000: x grows by shear times the scaled y.
    virtual void SetShear(std::int32_t thousandths);
    // Scales x 1000.
    virtual void SetScale(std::int32_t x, std::int32_t y);
    virtual void SetWeighMode(std::int32_t mode) { weighMode_ = mode; }
    virtual void SetDepth(std::int32_t depth) { depth_ = depth; }

    // Starts a sub-path to be filled or stroked. On an open filled path it
    // closes the contour first (an empty sub-path is reused); a change of
    // mode flushes the open path.
    virtual void BeginPath(bool fill);
    // Outputs (derived areas) and clears the collected path; computes the
    // sub-path areas when switched on. Nothing while output is suspended.
    virtual void FlushPath();
    // Forwards to DrawPrintable; the attribute texts are dropped.
    virtual void DrawPrintableForward(const std::vector<Halvorn::Path>& paths,
                                      const Halvorn::DeformationInfo& deformation,
                                      const std::vector<std::wstring>& attributes, bool fill);
    // Paths in millimetres under the deformation; drawn by the window areas.
    virtual void DrawPrintable(const std::vector<Halvorn::Path>&, const Halvorn::DeformationInfo&, bool) {}
    // Around the drawing of one element of many points: a window area may
    // take its strokes and draw them at the end from a kept picture
    // (Display/ElementPictures.h); the base area draws as it goes.
    virtual void BeginElementPicture() {}
    virtual void EndElementPicture() {}
    // The end of one pass of a display over a panel: a window area drops
    // the element pictures the pass did not use; nothing on the base area.
    virtual void EndDrawingPass() {}
    // Adds a line back to the sub-path's start unless it ends there.
    virtual void ClosePath();
    // Discards every sub-path and the cumulative lengths.
    virtual void ClearPaths();
    virtual void SuspendOutput() { suspended_ = true; }
    // Ends the suspension and flushes.
    virtual void ResumeOutput();
    // The page rectangle of page-based areas; nothing on the base area.
    virtual void SetPageRect(const Halvorn::Rect<double, 0u>&) {}
    virtual void SetDeviceScale(double scale) { deviceScale_ = scale; }
    double GetDeviceScale() const { return deviceScale_; }
    virtual void BeginPage() {}
    virtual void EndPage() {}
    // Switches length measuring and sets the measured length to 0.
    virtual void SetMeasureLength(bool on);
    virtual double GetMeasuredLength() const { return measuredLength_; }
    virtual void SetComputeAreas(bool on) { computeAreas_ = on; }
    // The signed area (mm², counter-clockwise positive) of sub-path index
    // of the last flush that computed areas; 0 outside them.
    virtual double GetSubpathArea(std::int32_t index) const;
    // The current point as the caller gave it.
    virtual Point GetCurrentPoint() const { return userCurrent_; }
    // The current point after the transform.
    virtual Point GetDeviceCurrentPoint() const { return deviceCurrent_; }
    virtual Color GetLineColor() const { return lineColour_; }
    virtual Color GetFillColor() const { return fillColour_; }
    virtual Point GetPreOffset() const { return preOffset_; }
    virtual Point GetPostOffset() const { return postOffset_; }
    virtual void SetStyleLock(bool on) { styleLock_ = on; }
    // Pixel offset, origin, window height in pixels, micrometres per pixel.
    virtual void SetViewTransform(const Point&, const Point&, std::int32_t, double) {}
    // While measuring: the point at the length along the current sub-path.
    // Past the last length the last vertex; with no length or no vertex the
    // device current point.
    virtual Point PointAtLength(std::uint32_t length) const;
    // Whether the current sub-path's part targets run clockwise; false
    // without a sub-path or with one part.
    virtual bool IsClockwise() const;
    virtual Point GetExtentMax() const { return extentMax_; }
    virtual Point GetExtentMin() const { return extentMin_; }
    virtual void SetExtentMax(const Point& p) { extentMax_ = p; }
    virtual void SetExtentMin(const Point& p) { extentMin_ = p; }
    virtual Point GetStrokeExtentMax() const { return strokeMax_; }
    virtual Point GetStrokeExtentMin() const { return strokeMin_; }
    virtual void SetStrokeExtentMax(const Point& p) { strokeMax_ = p; }
    virtual void SetStrokeExtentMin(const Point& p) { strokeMin_ = p; }
    virtual void SetColorKey(const Color& key) { colourKey_ = key; }
    virtual Color GetColorKey() const { return colourKey_; }
    // The layer the following output goes to (0 unless set).
    virtual void SetOutputLayer(std::int32_t layer) { outputLayer_ = layer; }
    virtual std::int32_t GetOutputLayer() const { return outputLayer_; }
    virtual void SetColorConverter(ColorConverter converter) { converter_ = std::move(converter); }
    // With conversion enabled and active the converter maps source into
    // target under the colour key; otherwise red, green and blue are copied
    // and the target's alpha stays.
    virtual void ConvertColor(const Color& source, Color& target) const;
    virtual bool GetConvertEnabled() const { return convertEnabled_; }
    virtual bool GetConvertActive() const { return convertActive_; }
    virtual void SetConvertEnabled(bool on) { convertEnabled_ = on; }
    virtual void SetConvertActive(bool on) { convertActive_ = on; }
    // A shade over the rectangle (mm) around the centre (mm); drawn by the
    // window areas.
    virtual void FillGradient(const Halvorn::Rect<double, 0u>&, const Halvorn::Point<double, 0u>&, double) {}
    // Fills with the pattern image that suits the resolution, turned by the
    // angle (radians); drawn by the window and PDF areas.
    virtual void SetPatternFill(const PatternImages&, double) {}
    virtual void CloseDocument() {}
    virtual void SetWeighSide(std::int32_t) {}
    // Turns to the other weighing side and gives it; 0 on the base area.
    virtual std::int32_t BeginWeigh() { return 0; }
    virtual double GetMaterialVolume() const { return 0.0; }
    // LineTo every point of the template, the first skipped when it is the
    // current point.
    virtual void DrawPolyline(const Halvorn::Mirel::BezierTemplate& points);
    virtual const SubPaths& GetPaths() const { return subPaths_; }
    virtual void SetFlags(std::uint8_t flags) { flags_ = flags; }
    virtual std::uint8_t GetFlags() const { return flags_; }

    // Stored context of the drawing (not owned, not used by the base).
    void* owner = nullptr;
    void* pictureCache = nullptr;

    bool GetPathOpen() const { return pathOpen_; }
    bool GetFillMode() const { return fillMode_; }
    bool GetIdentity() const { return identity_; }
    bool GetNonUniform() const { return nonUniform_; }
    std::int32_t GetLineWidth() const { return lineWidth_; }
    std::int32_t GetOutlineWidth() const { return outlineWidth_; }
    std::int32_t GetLineStyle() const { return lineStyle_; }
    const DashPattern& GetDashPattern() const { return dashes_; }
    std::int32_t GetWeighMode() const { return weighMode_; }
    std::int32_t GetDepth() const { return depth_; }
    bool GetStyleLock() const { return styleLock_; }
    bool GetOutputSuspended() const { return suspended_; }
    const std::vector<std::uint32_t>& GetCumulativeLengths() const { return cumulative_; }

    // The point after the transform (rounded half away from zero).
    Point TransformPoint(const Point& p) const;

protected:
    // Device capabilities, set by derived areas.
    bool nativeCurves_ = false;
    bool nativeSplines_ = true;
    bool deviceTransforms_ = false;

    Halvorn::PenStroke* Current() { return current_; }
    const Halvorn::PenStroke* Current() const { return current_; }
    // Whether an arc or curve goes to the open path as such.
    bool TakesNative() const { return pathOpen_ && nativeCurves_ && (!nonUniform_ || deviceTransforms_); }

    Color lineColour_{0, 0, 0, 0};
    Color fillColour_{0, 0, 0, 0};
    std::int32_t lineWidth_ = 0;
    std::int32_t outlineWidth_ = -1;
    std::int32_t lineStyle_ = StyleSolid;
    std::int32_t fillStyle_ = StyleSolid;
    DashPattern dashes_;
    bool styleLock_ = false;
    double deviceScale_ = 84.0;
    Color colourKey_{255, 255, 255, 0};
    double m11_ = 1.0, m12_ = 0.0, m21_ = 0.0, m22_ = 1.0;

    // The base flush: areas, clearing, the path closed.
    void BaseFlush();
    // Removes the current sub-path when it holds no parts.
    void DropEmptyLastSubPath();
    // Both current points, for areas that draw their primitives themselves.
    void SetCurrentPoints(const Point& user, const Point& device)
    {
        userCurrent_ = user;
        deviceCurrent_ = device;
    }

private:
    void RecomputeTransform();
    void GrowExtent(const Point& p);
    void GrowArcExtent(const Point& centre, double radius, double a0, double a1, std::int32_t direction, bool whole);
    void AppendPart(const Halvorn::PenPart& part);

    Point extentMax_{-2147483647, -2147483647};
    Point extentMin_{2147483647, 2147483647};
    Point strokeMax_{-2147483647, -2147483647};
    Point strokeMin_{2147483647, 2147483647};
    std::int32_t outputLayer_ = 0;
    ColorConverter converter_;
    bool convertEnabled_ = false;
    bool convertActive_ = false;
    bool measureLength_ = false;
    double measuredLength_ = 0.0;
    std::uint8_t flags_ = 0;
    bool computeAreas_ = false;
    std::vector<double> areas_;
    SubPaths subPaths_;
    Halvorn::PenStroke* current_ = nullptr;
    bool pathOpen_ = false;
    bool fillMode_ = false;
    bool identity_ = true;
    bool nonUniform_ = false;
    std::int32_t rotation_ = 0;
    std::int32_t scaleX_ = 1000;
    std::int32_t scaleY_ = 1000;
    std::int32_t shear_ = 0;
    Color defaultFillColour_{255, 255, 255, 0};
    std::int32_t defaultLineStyle_ = StyleSolid;
    std::int32_t weighMode_ = 0;
    Point deviceCurrent_;
    Point userCurrent_;
    Point preOffset_;
    Point postOffset_;
    std::int32_t depth_ = 0;
    bool suspended_ = false;
    DashPattern defaultDashes_;
    std::vector<std::uint32_t> cumulative_;
};
