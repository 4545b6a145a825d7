// The pocket (element type 5, "Planfläche"): a flat-bottomed recess of a
// depth milled into the top face, a circle or a rounded rectangle, optionally
// around an island, a circle or rounded rectangle left standing at full
// height. The reference point is the centre of the outer contour; the
// island's centre is offset from it in element coordinates.
//
// Shape values (PlaneShape): 0 circle, 1 rounded rectangle, 16 circle in
// circle, 17 circle in rectangle, 18 rectangle in circle, 19 rectangle in
// rectangle. 1, 17 and 19 have a rectangular outer contour, 16 to 19 an
// island; any other value behaves as a circle without island. For a round
// outer Height is the diameter, for a round island InnerH; Width, InnerW and
// InnerR only serve the rectangles.
#pragma once

#include "Panel/Elements/RoundRect.h"
#include "Surfaces/BoundedSurface.h"

#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

class Hole;
class RectHole;

namespace PlaneShape {
inline constexpr std::int32_t Circle = 0;
inline constexpr std::int32_t Rectangle = 1;
inline constexpr std::int32_t CircleInCircle = 16;
inline constexpr std::int32_t CircleInRectangle = 17;
inline constexpr std::int32_t RectangleInCircle = 18;
inline constexpr std::int32_t RectangleInRectangle = 19;

// 1, 17 and 19.
inline bool HasRectangularOuter(std::int32_t shape)
{
    return shape == Rectangle || shape == CircleInRectangle || shape == RectangleInRectangle;
}
// 0, 16 and 18: the shapes a drill hole can be made of.
inline bool HasRoundOuter(std::int32_t shape)
{
    return shape == Circle || shape == CircleInCircle || shape == RectangleInCircle;
}
// 16 and 17.
inline bool HasRoundIsland(std::int32_t shape)
{
    return shape == CircleInCircle || shape == CircleInRectangle;
}
// 18 and 19.
inline bool HasRectangularIsland(std::int32_t shape)
{
    return shape == RectangleInCircle || shape == RectangleInRectangle;
}
} // namespace PlaneShape

class Plane : public RoundRect {
public:
    // A new circular pocket of 10 mm (0.4 inch in inch units), depth 0,
    // island 5 mm, a 3 mm cutter chosen automatically (in a panel from its
    // tool table), CornerR half the tool, updated; with a source, a copy of
    // it.
    // Without a panel and source made for the record (null: the defaults,
    // Element::GetProgramSettings).
    explicit Plane(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr,
                   const GlobalSettingsRecord* settings = nullptr);
    // A pocket read from its record (the element base's Load).
    Plane(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);
    // A rectangular pocket (Shape 1) of the cut-out's size, corner radius,
    // place and angle, as deep as the panel is thick, with a cutter of twice
    // the corner radius (the automatic one when the cut-out's AutoTool is
    // on and it has a panel) and a copy of its active edge machining.
    // Throws ErrorReference of message 18 for a slanted or triangular
    // cut-out.
    explicit Plane(const RectHole& cutOut);
    // A circular pocket (Shape 0) of the hole's diameter and place, to the
    // blind depth of a blind hole or else as deep as the panel is thick,
    // with the automatic cutter (the hole's tool without panel) and a copy
    // of its active edge machining. Throws ErrorReference of message 19 for
    // a threaded hole, else of message 20 for a countersunk one.
    explicit Plane(const Hole& hole);

    // False for another type; else the sizes, the island, Depth, Shape and
    // AutoTool.
    bool CopyData(const Element& source) override;
    // Blocks of 47 and 44 bytes; bit 0x100 of the flags written is AutoTool
    // (and the element keeps the flags so written); the 32 reserved bytes of
    // the second block are zero.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // The first block; the second from file version 40 on. Older files have
    // no island corner radius or offset: for a rectangular island their
    // CornerR is the island's radius and the outer corners are the cutter's.
    // Then Update. TLoadError 10 when the data ends early.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override { return SaveSize; }
    // The angle becomes 360 degrees less the angle; InnerX changes sign.
    void MirrorX() override;
    // The angle becomes 360 degrees less the angle; InnerY changes sign.
    void MirrorY() override;
    bool CanReverseSide() const override { return false; }
    // A rectangular outer: the rounded-rectangle base's Update. Otherwise the
    // element base's Update of the circle of diameter Height.
    void Update() override;
    // The first milling cutter in table order, up to the largest diameter
    // the pocket admits with 0.3 mm to spare (MaxToolDiameter (300)) but at
    // least the smallest cutter, that reaches the depth; -1 when none does.
    std::int32_t FindAutoTool(const ToolTable& tools) const override;
    // The unit's sizes, depth 0, in a panel the automatic tool, CornerR half
    // the tool.
    void SetDefaultSize() override;
    // The element base's comparison, then Shape, Depth, Height, the sizes
    // the shape uses, CornerR, InnerR and tool within the tolerance, and the
    // angles' difference reduced by half turns. InnerX and InnerY are not
    // compared.
    bool IsEqual(const Element& other, std::int32_t tolerance) const override;
    // Stores the value as given. A new depth with a manual tool that no
    // longer reaches it takes the smallest cutter of at least the tool's
    // diameter that does, and logs it (the tool stays when no cutter
    // reaches the depth); while AutoTool is on in a panel the tool is chosen
    // again after every key. True.
    bool SetProperty(const PropertyInfo& descriptor) override;
    // The pocket's keys; those its Shape does not use are read-only.
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    bool IsScalable() const override { return true; }
    // At a multiple of 90 degrees with Shape 1 or 19.
    bool IsFreelyScalable() const override;
    // Height and width (and, unless in administrator mode, the island) by
    // the factors, exchanged at quarter turns, when freely scalable; else by
    // their mean.
    void Scale(double xFactor, double yFactor) override;
    // In administrator mode the island keeps its place on the panel; then
    // the position.
    void MoveTo(const Position& point) override;
    // Depth while it is below the panel's thickness (always without panel);
    // -1, through the panel, from the thickness on.
    std::int32_t GetDepth() const override;
    bool CanEdgeMachining() const override { return true; }
    // Corner radii against the sizes (5 to 8), sizes against the tool (9,
    // 10), the island against the outer contour (11 to 15), the depth (16)
    // and a depth through the panel (17).
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // One surface: the outer contour with the island as its hole.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    // While edge machining is active: the ring around the outer contour
    // (for a rectangle the base's, for contour codes 1 and 3 only; for a
    // circle for every code), and for an island, unless only outer contours
    // are machined, the band inside the island's edge.
    std::vector<Halvorn::SurfaceUnion> GetBevelSurfaces(std::int32_t side, std::int32_t contours) const override;
    const MessageDefs& GetMessageDefs() const override;
    // The rim (and the island's rim at ZwPlanenFaktor) at PlanflaecheRand
    // and the area at Planflaeche with the tool's area factor, each with its
    // tool's multi-pass factor at the depth (round ones times
    // PlanflaecheRundFaktor), and PlanflaecheBasis.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // Pockets.
    PriceShare GetPriceShare() const override;
    // "Planfläche" with the island, the outer shape and the depth.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;

    // The free distance between the outermost corner rounding of a
    // rectangular island and the outer contour; 10000 when no corner
    // reaches past the outer rounding's centre (or lies on an axis), 100000
    // for the shapes without a rectangular island.
    std::int32_t CornerClearance() const;
    // The largest cutter diameter the pocket admits, the margin kept free
    // beside an island and at the island's corners.
    std::int32_t MaxToolDiameter(std::int32_t margin) const;

    static constexpr std::uint32_t FirstBlockSize = 47;
    static constexpr std::uint32_t SecondBlockSize = 44;
    static constexpr std::uint32_t SaveSize = FirstBlockSize + SecondBlockSize;
    // The second block exists from this file version on.
    static constexpr std::int32_t SecondBlockVersion = 40;

    // The shape (PlaneShape) and the depth as set (GetDepth says whether it
    // goes through the panel); the caller runs Update.
    std::int32_t GetPocketShape() const { return shape_; }
    void SetPocketShape(std::int32_t shape) { shape_ = shape; }
    std::int32_t GetPocketDepth() const { return depth_; }
    void SetPocketDepth(std::int32_t depth) { depth_ = depth; }

    // The island's height (a round island's diameter), width, corner radius
    // and offset from the reference point; the caller runs Update.
    std::int32_t GetInnerH() const { return innerH_; }
    std::int32_t GetInnerW() const { return innerW_; }
    void SetIslandSize(std::int32_t width, std::int32_t height)
    {
        innerW_ = width;
        innerH_ = height;
    }
    std::int32_t GetInnerR() const { return innerR_; }
    void SetIslandCornerR(std::int32_t radius) { innerR_ = radius; }
    std::int32_t GetInnerX() const { return innerX_; }
    std::int32_t GetInnerY() const { return innerY_; }
    void SetIslandOffset(std::int32_t x, std::int32_t y)
    {
        innerX_ = x;
        innerY_ = y;
    }

private:
    // The island's surface whatever its sizes: the circle of diameter
    // InnerH about (InnerX, InnerY) for 16 and 17, the rectangle of InnerW x
    // InnerH with InnerR about it for 18 and 19; a surface without outline
    // for any other shape.
    Halvorn::BoundedSurface IslandSurface() const;
    // The band inside the island's edge of the edge width: the island with
    // the island shrunk by the width as its hole, or the whole island when
    // the width reaches half its smaller side.
    Halvorn::SurfaceUnion IslandBevelSurface(std::int32_t width) const;

    std::int32_t shape_ = PlaneShape::Circle;
    std::int32_t depth_ = 0;
    std::int32_t innerH_ = 5000;
    std::int32_t innerW_ = 5000;
    std::int32_t innerR_ = 0;
    std::int32_t innerX_ = 0;
    std::int32_t innerY_ = 0;
};

} // namespace Halvorn::PWCore
