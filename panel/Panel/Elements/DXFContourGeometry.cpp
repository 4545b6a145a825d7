// The free contour's geometry: its derived contour, surfaces, outline, edge
// cache key and placement, and its checks.
#include "Panel/Elements/DXFContour.h"

#include "Drawing/FancyPath.h"
#include "IO/ToolTable.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementShape.h"
#include "Panel/Model/RotatedBounds.h"
#include "Panel/Model/SurfaceOutlines.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceTransformation.h"
#include "Surfaces/SurfaceVar.h"

#include <algorithm>
#include <cmath>

namespace Halvorn::PWCore {

namespace {

// The last two values are the shift; leaving them out gives none, as the pure scaling in
// GetSurfaces needs.
Halvorn::Transformation Linear(double a, double b, double c, double d, double e = 0.0, double f = 0.0)
{
    return Halvorn::Transformation::FromAffine(a, b, c, d, e, f);
}

// The smaller side of the element's milled shape turned by its angle,
// micrometres.
std::int32_t SmallerTurnedSide(const Element& element)
{
    const Halvorn::Box box = GetRotatedBounds(element.GetShape(), element.GetAngle());
    // The bounds are in millimetres and tool diameters in micrometres, so the sides are converted
    // and rounded before the two are compared: 12.3456 becomes 12346.
    const double w = std::round(std::fabs(box.Right() - box.Left()) * 1000.0);
    const double h = std::round(std::fabs(box.Top() - box.Bottom()) * 1000.0);
    return static_cast<std::int32_t>(std::min(w, h));
}

} // namespace

// A derived contour is looked up by tool diameter, kind, scale and corner parameter together, so a
// change to one of them asks for another contour. Only GetOutline passes create; the other callers
// must cope with null when nothing has been derived yet.
DerivedContour* DXFContour::FindDerived(bool create) const
{
    if (!file_)
        return nullptr;
    return file_->FindCachedContour(create, toolDiameter_, GetKind(), scaleFactor_, GetCornerParameter());
}

DerivedContour* DXFContour::GetFileObject() const
{
    if (!file_)
        return nullptr;
    // The file is marked even when no contour is derived for the present settings and the result
    // is null.
    file_->InUse = true;
    DerivedContour* derived = FindDerived(false);
    if (derived)
        derived->InUse = true;
    return derived;
}

DXFContourEdgeKey DXFContour::GetEdgeCacheKey(std::int32_t width) const
{
    // Without a derived contour only the width is left to tell keys apart.
    if (!FindDerived(false))
        return {width, 0, 0, 0, 0, 0};
    return {width, scaleFactor_, toolDiameter_, GetKind(), GetCornerParameter(), FileIdentity(file_)};
}

// Holds the mirroring and the shift but not the scale, which the surfaces must already carry. With
// scaleFactor_ 2000, contourOffset_.x 500 and mirroring, the x shift is 2.0 * -1.0 * 500 / 1000 =
// -1.0.
Halvorn::Placement DXFContour::GetEdgeCacheDeformation() const
{
    const double s = scaleFactor_ / 1000.0;
    const double mx = mirror_ ? -1.0 : 1.0;
    return Linear(mx, 0.0, 0.0, 1.0, s * mx * contourOffset_.x / 1000.0, s * contourOffset_.y / 1000.0);
}

std::vector<Halvorn::SurfaceUnion> DXFContour::GetOutline() const
{
    const DerivedContour* derived = FindDerived(true);
    if (!derived)
        return {};
    // A copy, because orienting works in place and the derived contour belongs to the file's
    // cache.
    std::vector<Halvorn::SurfaceUnion> outline = derived->Surfaces;
    OrientSurfaceOutlines(outline, true);
    return outline;
}

std::vector<Halvorn::SurfaceUnion> DXFContour::GetSurfaces(std::int32_t mode) const
{
    if (!file_)
        return {};
    std::vector<Halvorn::SurfaceUnion> result;
    if (mode == 0) {
        result = GetOutline();
    } else {
        // The derived outline was looked up with the scale factor, but the file's own contours are
        // unscaled, so this branch applies it before the common placement.
        const double s = scaleFactor_ / 1000.0;
        const Halvorn::Transformation scale = Linear(s, 0.0, 0.0, s);
        for (const hvnContour::Layer& layer : file_->Contours) {
            if (asCavity_) {
                for (const Halvorn::SurfaceUnion& loop : layer)
                    result.push_back(Halvorn::TransformSurface(scale, loop));
            } else if (!layer.empty()) {
                // A cut through the panel takes just the outer boundary of the layer's first loop,
                // while a cavity needs the layer's other loops too.
                const Halvorn::CompositeSurface first(layer.front());
                result.push_back(Halvorn::TransformSurface(scale, Halvorn::AsSurface(first.Outer())));
            }
        }
    }
    const Halvorn::Placement placement = GetEdgeCacheDeformation();
    for (Halvorn::SurfaceUnion& surface : result)
        surface = Halvorn::TransformSurface(placement, surface);
    return result;
}

// Returns 0 when the present tool already fits, 1 when a smaller one was chosen and 2 when no
// cutter is left for the depth. The upper limit is one micrometre below the last diameter tried,
// so a 3000 tool that is too wide is followed by a search up to 2999.
std::int32_t DXFContour::FitTool(const ToolTable& tools)
{
    if (SmallerTurnedSide(*this) >= toolDiameter_)
        return 0;
    for (;;) {
        const std::int32_t found = tools.FindTool(1, toolDiameter_ - 1, ToolKind::Cutter, GetDepth());
        if (found < 0)
            return 2;
        toolDiameter_ = tools.GetTool(found).Durchmesser;
        if (SmallerTurnedSide(*this) >= toolDiameter_)
            return 1;
    }
}

ElementDrawInfo DXFContour::GetTechnicalDrawInfo(std::int32_t side, std::int32_t drawingType) const
{
    ElementDrawInfo info = Element::GetTechnicalDrawInfo(side, drawingType);
    const Halvorn::FancyPath::Style style{1, 1, 4278190335u, 16777215u, -1.0};
    const Halvorn::Transformation identity;
    std::vector<Halvorn::DrawingItem> items;
    // Mode 1 draws the file's contours as placed, so drawing does not cause a contour to be
    // derived.
    for (Halvorn::Path& path : Halvorn::SurfacesToPaths(GetSurfaces(1)))
        items.emplace_back(Halvorn::FancyPath({std::move(path)}, style, identity));
    AppendToDrawingSymbol(info, std::move(items));
    return info;
}

MessageList DXFContour::DoValidate(const ToolTable&, bool commit)
{
    if (!file_) {
        RaiseMessage(5);
        // The checks below read file_, so a missing file ends the validation here.
        return EndValidation(commit);
    }
    if (asCavity_) {
        if (depth_ <= 0)
            RaiseMessage(6);
        const std::shared_ptr<ElementPanel> panel = GetPanel();
        if (panel && depth_ > panel->GetThickness())
            RaiseMessage(7);
    }
    // The lookup does not create: a contour not derived yet raises nothing, and message 8 is kept
    // for a derivation that turned non-empty file contours into no surfaces.
    if (!file_->Contours.empty())
        if (const DerivedContour* derived = FindDerived(false); derived && derived->Surfaces.empty())
            RaiseMessage(8);
    return EndValidation(commit);
}

} // namespace Halvorn::PWCore
