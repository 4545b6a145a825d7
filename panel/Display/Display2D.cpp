/*
 * Collects one drawing pass and plays it back onto the area in a fixed order. Put empties the kept
 * outlines, elements and markers and stores the first outline; PutEdge and Create then add to
 * them, and the stored geometry reaches the area only in Finalize. There the outlines come first,
 * then the elements in the sequence DrawOrder gives, then the outline strokes and the markers, so
 * what comes later lies on top. Finalize leaves the stored items in place, and it reads the
 * drawing type and the border switches at that moment, not when an item is stored.
 */
#include "Display/Display2D.h"

#include "Display/ColourMixing.h"
#include "Display/DisplayColours.h"

#include "Geometry/Transformation.h"
#include "Paths/Path.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceTransformation.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Halvorn {

namespace {

constexpr std::int32_t EngravingMode = 3;

bool Printed(const PWCore::ElementDrawInfo& e)
{
    return (e.displayFlags.bits & PWCore::DisplayFlagBits::Printed) != 0;
}

// A placed picture: a printed graphic's page or a placed image.
bool PlacedPicture(const PWCore::ElementDrawInfo& e)
{
    return std::holds_alternative<PWCore::DecorationGraphic>(e.decoration) ||
           std::holds_alternative<PWCore::DecorationImage>(e.decoration);
}

// Writes a caught Goof to the log with its texts one per line, so that Finalize can go on or end
// without throwing. The function name is given by hand because the entry is made in this helper.
void LogDrawingError(const char* what, const Goof& error)
{
    wxLogger(wxLOG_Error, __FILE__, __LINE__, "Finalize", wxLOG_COMPONENT)
        .Log("Some elements may not show correctly: %s Error: %s", what, JoinTexts(error, "\n"));
}

} // namespace

// Each test decides only when the two elements differ in it, otherwise the next one is asked. The
// multiset needs a strict ordering, so two elements equal in every test must give false both ways
// round; they then stay in arrival order.
bool DrawOrder::operator()(const PWCore::ElementDrawInfo& a, const PWCore::ElementDrawInfo& b) const
{
    const bool helpA = (a.displayFlags.bits & PWCore::DisplayFlagBits::HelpElement) != 0;
    const bool helpB = (b.displayFlags.bits & PWCore::DisplayFlagBits::HelpElement) != 0;
    if (helpA != helpB)
        return helpA;
    const std::int32_t depthA = a.shape.depth;
    const std::int32_t depthB = b.shape.depth;
    // Must come before the final depth test, where -1 < 500 would put a through element first.
    // Depths 500 and -1 give true here, while -1 and -2 give false both ways and so count as
    // equal.
    if (depthA < 0 || depthB < 0)
        return depthA >= 0 && depthB < 0;
    const bool graphicA = Printed(a) && a.displayFlags.layer != EngravingMode;
    const bool graphicB = Printed(b) && b.displayFlags.layer != EngravingMode;
    if (graphicA != graphicB)
        return graphicA;
    if (a.displayFlags.side != b.displayFlags.side)
        return a.displayFlags.side == 0;
    // A pair that still differs here is a printed engraving against an element that is not
    // printed, because other prints were already separated above.
    if (Printed(a) != Printed(b))
        return Printed(a);
    if (Printed(a)) {
        const bool pictureA = PlacedPicture(a);
        const bool pictureB = PlacedPicture(b);
        if (pictureA != pictureB)
            return pictureA;
    }
    return depthA < depthB;
}

Display2D::Display2D(TDrawArea& area, const GlobalSettingsRecord& settings, void* owner, void* pictureCache)
    : area_(&area), settings_(&settings)
{
    // The area's address is kept, so the area has to outlive the display. The null checks on area_
    // in other methods serve displays built with the protected default constructor.
    area.SetColorConverter(MixColorConverter);
    area.owner = owner;
    area.pictureCache = pictureCache;
}

PWCore::MintTypes Display2D::GetMintTypes() const
{
    static constexpr PWCore::MintTypes byType[] = {{0, 0, 1}, {0, 0, 1}, {1, 0, 1}, {0, 0, 1},
                                                   {0, 0, 1}, {2, 0, 3}, {0, 0, 1}};
    // SetDrawingType stores any number, so the range is checked before it indexes the seven
    // entries.
    if (drawingType_ < 0 || drawingType_ > 6)
        throw ValueError(wxString::Format("Unknown drawing type: %d", drawingType_));
    return byType[drawingType_];
}

void Display2D::SetDrawingTypeFromView(std::int32_t view)
{
    switch (view) {
    case 1:
    case 2:
        // The member is set directly, so an override of SetDrawingType is not called from here.
        drawingType_ = 2;
        break;
    case 3:
        drawingType_ = 1;
        break;
    case 6:
        drawingType_ = 6;
        break;
    default:
        drawingType_ = 0;
        break;
    }
}

void Display2D::SetViewTransform(const Point<long, 3u>& offset, const Point<long, 3u>& origin,
                                 std::int32_t windowHeight, double scale)
{
    // The values are kept even without an area, so the getters also answer in a display that only
    // records.
    viewOffset_ = offset;
    viewOrigin_ = origin;
    windowHeight_ = windowHeight;
    viewScale_ = scale;
    if (area_)
        area_->SetViewTransform(offset, origin, windowHeight, scale);
}

void Display2D::SetConvertActive(bool on)
{
    convertActive_ = on;
    if (area_)
        area_->SetConvertActive(on);
}

void Display2D::Put(const PWCore::MintingObject& object, const PWCore::PanelMaterialInfo& material)
{
    borders_.clear();
    deferred_.clear();
    // Markers added before Put are lost here, so AddMarkers has to follow it within a pass.
    referencePoints_.clear();
    PutEdge(object, material);
}

void Display2D::PutEdge(const PWCore::MintingObject& object, const PWCore::PanelMaterialInfo& material)
{
    // The material colour has red in its lowest byte.
    const Color key = DisplayColours::FromStyleWord(static_cast<std::uint32_t>(material.colourValue));
    borders_.emplace_back(object.drawInfo, key);
}

void Display2D::Create(const PWCore::MintingObject& object)
{
    deferred_.insert(object.drawInfo);
}

void Display2D::SetFillStyleFor(std::int32_t type)
{
    static constexpr std::int32_t styles[] = {TDrawArea::StyleSolid, TDrawArea::StyleTransparent,
                                              TDrawArea::StyleCrossDiagHatch};
    if (area_ && type >= 0 && type <= 2)
        area_->SetFillStyle(styles[type]);
}

void Display2D::SetLineStyleFor(std::int32_t type)
{
    if (!area_)
        return;
    switch (type) {
    case 0:
        area_->SetLineStyle(TDrawArea::StyleSolid);
        break;
    case 1:
        area_->SetLineStyle(TDrawArea::StyleUserDash);
        area_->SetDashPattern({3, 3});
        break;
    case 2:
        area_->SetLineStyle(TDrawArea::StyleTransparent);
        break;
    case 4:
        area_->SetLineStyle(TDrawArea::StyleCrossDiagHatch);
        break;
    default:
        break;
    }
}

void Display2D::FillGradient(const Rect<double, 0u>& rect, const Point<double, 0u>& centre, double strength)
{
    // Needs an area, unlike the style setters above. A strength of 0.45 with a shade factor of 0.5
    // arrives as 0.225.
    area_->FillGradient(rect, centre, strength * shadeFactor);
}

void Display2D::DrawMarker(const Marker& marker)
{
    if (!showReferencePoints_)
        return;
    const bool help = (marker.flags.bits & PWCore::DisplayFlagBits::HelpElement) != 0;
    // A help marker depends on showHelp_ alone, and any other marker is left out only while
    // onlyHelp_ is set.
    if (help ? !showHelp_ : onlyHelp_)
        return;
    area_->SetLineWidth(0);
    area_->SetOutlineWidth(0);
    // The remainder is compared with 0 rather than 1 because -1 % 2 is -1 in C++, so a negative
    // odd depth is green too.
    const Color line = marker.depth == 0       ? Color{255, 0, 0, 255}
                       : marker.depth % 2 != 0 ? Color{0, 208, 0, 255}
                                               : Color{128, 128, 128, 255};
    ApplyStyle({255, 255, 255, 0}, line, 0, 0, nullptr, 0.0);
    // The centre is rounded to whole micrometres: x = 12.3456 mm becomes 12346, and a half size of
    // 1000 gives an arm from 11.346 to 13.346 mm.
    const long x = Detail::RoundToInt32(marker.point.x * 1000.0);
    const long y = Detail::RoundToInt32(marker.point.y * 1000.0);
    const double h = markerHalfSize_;
    std::vector<Path> cross;
    Path horizontal(Point<double, 0u>((x - h) / 1000.0, y / 1000.0));
    horizontal.AddPolyline({Point<double, 0u>((x + h) / 1000.0, y / 1000.0)});
    Path vertical(Point<double, 0u>(x / 1000.0, (y - h) / 1000.0));
    vertical.AddPolyline({Point<double, 0u>(x / 1000.0, (y + h) / 1000.0)});
    cross.push_back(std::move(horizontal));
    cross.push_back(std::move(vertical));
    area_->SetWeighMode(100);
    area_->DrawPrintable(cross, DeformationInfo(), false);
}

void Display2D::Finalize()
{
    if (!area_)
        return;
    try {
        area_->CloseDocument();
        for (const auto& [info, key] : borders_) {
            area_->SetColorKey(key);
            if (drawingType_ == 6 && info.displayFlags.side == 1 && !fillBackBorders) {
                // With bordersLast the strokes follow after the elements anyway, so this unfilled
                // back outline draws nothing yet.
                if (!bordersLast)
                    DrawBorderStrokes(info);
            } else {
                // Mode 2 only fills and leaves the strokes to the loop after the elements; mode 3
                // does both at once.
                DrawBorder(info, bordersLast ? 2 : 3);
            }
            if (shadeBorder)
                FillGradient(TransformedSurfacesBoundingBox(info.shape.surfaces, info.deformation),
                             Point<double, 0u>(0.0, 0.0), 0.45);
        }
        for (const PWCore::ElementDrawInfo& info : deferred_) {
            const bool picture = DrawingPointCount(info) >= LargeDrawingPoints;
            // The inner try keeps a Goof from ending the loop, so the remaining elements are still
            // drawn. Exceptions of other types pass both handlers and leave Finalize.
            try {
                if (picture)
                    area_->BeginElementPicture();
                DrawDecorations(info);
                if (picture)
                    area_->EndElementPicture();
            } catch (const Goof& error) {
                // What the element drew before the error shows.
                if (picture)
                    area_->EndElementPicture();
                LogDrawingError("Error while drawing item.", error);
            }
        }
        area_->ResetLineWidth();
        // Stroked after the elements so that an element reaching over the panel's edge does not
        // cover the outline.
        if (bordersLast)
            for (const auto& entry : borders_)
                DrawBorderStrokes(entry.first);
        for (const Marker& marker : referencePoints_)
            DrawMarker(marker);
        area_->EndDrawingPass();
    } catch (const Goof& error) {
        LogDrawingError("Error while finalizing display.", error);
    }
}

} // namespace Halvorn
