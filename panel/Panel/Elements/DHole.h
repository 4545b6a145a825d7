// The D-hole (element type 9): a round hole through the panel with one, two
// or four straight flats, milled with one cutter. The reference point is
// the centre of the circle; the flats are perpendicular to the x axis (four
// flats also to the y axis), and every corner where a flat meets the circle
// is rounded with the tool radius.
//
// Shape 0 has one flat at x = Width - Diameter / 2 (Width runs from the flat
// to the far side of the circle); shape 1 two flats Width apart; shape 3
// also two flats Height apart across y. Height follows Width for shapes 0
// and 1. Other shape values are kept and drawn as the full circle.
#pragma once

#include "Panel/Model/Element.h"

#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

class DHole : public Element {
public:
    // A new D-hole of 10 mm with one flat at Width 8 mm (0.4 and 0.3 inch in
    // inch units), a 3 mm cutter chosen automatically, updated; with a
    // source, a copy of it.
    explicit DHole(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr);
    // A D-hole read from its record (the element base's Load).
    DHole(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);

    // False for another type; else Diameter, Width, Height, Shape and
    // AutoTool.
    bool CopyData(const Element& source) override;
    // 39 bytes; bit 0x100 of the flags written is AutoTool (and the element
    // keeps the flags so written); reserved bytes are zero.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // The 39 bytes (the Shape byte sign-extended), then Update. TLoadError
    // 10 when they end early.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override { return SaveSize; }
    // The angle becomes 180 degrees less the angle.
    void MirrorX() override;
    // UpdateForTool, then the element base's Update.
    void Update() override;
    // The first milling cutter in table order that reaches the depth, up to
    // 3, 2.5 or 2 mm as the flats leave more or less of the circle (3 mm
    // whenever the narrowest measure is above 8 mm), at most that measure;
    // -1 when none does or the diameter is 0.
    std::int32_t FindAutoTool(const ToolTable& tools) const override;
    // The unit's diameter and width.
    void SetDefaultSize() override;
    // The element base's comparison, the same Shape, Width, Diameter and tool
    // within the tolerance, and the angles' difference reduced by the
    // shape's symmetry (half turns for two and four flats, whole turns for
    // one).
    bool IsEqual(const Element& other, std::int32_t tolerance) const override;
    // Stores the value; while AutoTool is on in a panel the tool is chosen
    // again after every key. True.
    bool SetProperty(const PropertyInfo& descriptor) override;
    // Height is read-only for shapes 0 and 1, Tool while AutoTool is on.
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    bool IsScalable() const override { return true; }
    // At a multiple of 90 degrees Width by the factor across the flats and
    // Diameter (shape 3: Height, Diameter by the mean) by the other,
    // exchanged at quarter turns; otherwise everything by the mean.
    void Scale(double xFactor, double yFactor) override;
    bool CanEdgeMachining() const override { return true; }
    // Width (6), Height (7) and Diameter (5) against the tool, the round-hole
    // (8) and the cut-out equivalent (9).
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // The flats' corner points, the tool radius and the two equivalence
    // flags. A figure the cutter cannot mill as flats (Width below the
    // tool, a tool as wide as the circle, flats too close for the cutter) is
    // the round-hole equivalent with the points kept.
    void UpdateForTool() override;
    // One bounded surface, counter-clockwise: the full circle for the
    // round-hole equivalent and unknown shapes, the rounded rectangle of
    // Width x Height with the tool radius for the cut-out equivalent, else
    // the D outline.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    const MessageDefs& GetMessageDefs() const override;
    // The circumference of the diameter at D-Bohrung per metre with its
    // tool's factor at the panel's thickness, and D-BohrungBasis.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // Through.
    PriceShare GetPriceShare() const override;
    // "D-Bohrung" with the single, double or four-fold sizes.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;

    static constexpr std::uint32_t SaveSize = 39;

    // The circle's diameter, the width across the flats (the height across
    // the upper and lower ones) and the shape (the number of flats); the
    // caller runs Update.
    std::int32_t GetDiameter() const { return diameter_; }
    void SetDiameter(std::int32_t diameter) { diameter_ = diameter; }
    std::int32_t GetWidth() const { return width_; }
    void SetWidth(std::int32_t width) { width_ = width; }
    std::int32_t GetHeight() const { return height_; }
    void SetHeight(std::int32_t height) { height_ = height; }
    std::int32_t GetDHoleShape() const { return shape_; }
    void SetDHoleShape(std::int32_t shape) { shape_ = shape; }

    // Derived by UpdateForTool, micrometres: P1 where the upper rounding of
    // the right flat meets the circle, P2 where it meets the flat; P3 and P4
    // the same for the right end of the upper flat (four flats); the tool's
    // radius, and whether the hole is milled as a round hole or a cut-out.
    const Position& GetP1() const { return p1_; }
    const Position& GetP2() const { return p2_; }
    const Position& GetP3() const { return p3_; }
    const Position& GetP4() const { return p4_; }
    std::int32_t GetToolRadius() const { return toolRadius_; }
    bool IsRoundHoleEquivalent() const { return roundHoleEquivalent_; }
    bool IsCutOutEquivalent() const { return cutOutEquivalent_; }

private:
    std::int32_t diameter_ = 0;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t shape_ = 0;
    Position p1_, p2_, p3_, p4_;
    std::int32_t toolRadius_ = 0;
    bool roundHoleEquivalent_ = false;
    bool cutOutEquivalent_ = false;
};

} // namespace Halvorn::PWCore
