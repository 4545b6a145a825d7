// The edge machining of an element: the chamfer or rounding milled along the
// front and the back edge of its owner's contours. It is an element of type
// 60 that the owner holds; it never has an edge machining of its own and is
// active only while its owner carries edge machining and one of its two
// shape codes is not 0.
//
// Shape codes, the same on both sides: 0 no machining; 1 to 99 a chamfer of
// that many degrees; 100 and above a rounding of radius (code - 100) / 10 mm,
// whose depth is that radius.
#pragma once

#include "Panel/Model/Element.h"

#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

// The horizontal width in whole micrometres of one side's treatment: 0 for
// shape 0, the depth for shape 45 and for roundings (above 100), otherwise
// depth / tan(shape degrees), rounded half away from zero.
std::int32_t BevelWidthFromDepth(std::int32_t shape, std::int32_t depth);

// The five values of an edge machining, with which the panel carries edge
// machining over when it combines elements.
struct BevelSettings {
    std::int32_t frontShape = 0;
    std::int32_t backShape = 0;
    std::int32_t frontDepth = 0;
    std::int32_t backDepth = 0;
    bool outerContourOnly = false;

    // Any of the shape codes or depths differ; the switch is not compared.
    bool operator!=(const BevelSettings& other) const
    {
        return frontShape != other.frontShape || backShape != other.backShape || frontDepth != other.frontDepth ||
               backDepth != other.backDepth;
    }
};

class Bevel : public Element {
public:
    // An edge machining of the panel for the owner (which may be absent).
    // With a source it becomes a copy of it (CopyFrom); without, both shape
    // codes and depths are 0 and the outer-contour switch is off. Both
    // change counters start at -1.
    Bevel(std::weak_ptr<ElementPanel> panel, Element* owner, const Bevel* source);
    // An edge machining of the panel for the owner with the five values of
    // the settings, updated.
    Bevel(std::weak_ptr<ElementPanel> panel, Element* owner, const BevelSettings& settings);
    ~Bevel() override;

    // False for a source of another kind. Otherwise takes the source's owner
    // when it has none itself, copies the shape codes, depths and switch,
    // and updates.
    bool CopyData(const Element& source) override;
    // The 49-byte record part: flags, unit system, the two shape codes, the
    // two depths, the switch and 31 reserved zero bytes.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // Reads that part (TLoadError 10 when the data ends early); a shape code
    // 105 becomes a 45-degree chamfer of 300 micrometres. Then updates.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override { return SaveSize; }
    void MirrorY() override {}
    // Without owner, or with both shape codes 0, nothing. Otherwise: the
    // unit system from the owner when not set, a side without machining gets
    // depth 0 and a rounding its radius as depth, reference point and angle
    // follow the owner, and the machined edge length is measured along the
    // owner's surfaces (outlines only with the outer-contour switch).
    // Throws Halvorn::Error "Length should currently not be calculated from
    // TrackSurface" for a track surface; the length then stays.
    void Update() override;
    // (front depth + back depth) / 4, truncated toward zero.
    std::int32_t GetDepth() const override;
    // NoEdge for shape 0; a LinearEdge for chamfers; a CircularEdge of the
    // radius for roundings. Contours 1 with the outer-contour switch, else 3.
    EdgeKind GetFrontEdge() const override;
    EdgeKind GetBackEdge() const override;
    const MessageDefs& GetMessageDefs() const override;

    // The base keys, then "Bevel/FrontShape" and "Bevel/RevShape" (choices
    // among the offered shape codes), "Bevel/FrontDepth" and "Bevel/RevDepth"
    // (lengths in the edge machining's unit) and "Bevel/OuterContourOnly",
    // compared exactly. Setting a chamfer or no machining on a side whose
    // depth is 0 gives it 1 mm (0.05 inch in inch units). Values are not
    // limited here: validation reports what cannot be made.
    bool SetProperty(const PropertyInfo& descriptor) override;
    // The five keys (compared without regard to case) with their read-only
    // rules: a depth while its side has no machining or a rounding, the back
    // shape of an owner that does not go through the panel (the outline
    // excepted), the outer-contour switch except for a pocket with an island
    // and a free contour with holes. Without owner or panel the back shape
    // and the switch are read-only. Other keys: the base's.
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    // The five keys, all of them exchanged.
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    // Checks against the owner and the panel (the tool table is not used):
    // 5 an outline of customer material; 6 and 7 a front or back depth
    // beyond the owner's depth or thickness, at most 4 mm, or a 30-degree
    // chamfer deeper than 2 mm; 8 both depths together beyond it; 9 less
    // than 0.6 mm left between the two sides of an outline. Nothing is
    // checked without owner or once the panel is gone.
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // The messages name the owner: its panel and id, the owner as subject.
    MessageList CollectMessages(const std::vector<MessageState>& states, std::int32_t minimumSeverity) const override;
    // Per machined side the machined length at KanteF (chamfers) or KanteR
    // (radii) with the edge tool's factor at the side's depth and KanteBasis
    // per surface of the owner; then the pre-milling at KanteVorfraesen with
    // the 2-5 mm cutter's factors of the back side and, for an outline, of
    // the front side.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // Edge machining.
    PriceShare GetPriceShare() const override;
    // "Kantenb." with the front and the back edge and the machined length,
    // in the owner's unit.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;
    // One piece per machined edge, along the owner's contours and so with
    // the owner's bounds: on the back when it is the back edge of an owner
    // that is not reversed or the front edge of a reversed one, milled after
    // the surface finishing as its owner is. Without owner never after the
    // finishing.
    std::vector<SideWork> GetSideWork() const override;

    BevelSettings GetSettings() const;

    // The labels of the offered shape codes, "\n" between them: "Keine
    // Bearbeitung", "Fase %d°" of each chamfer, "Radius %.1fmm" of each
    // rounding, translated. Built once and kept for every edge machining
    // until ResetShapeChoiceLabels.
    static wxString GetShapeChoiceLabels();
    // Forgets the kept labels: the next use builds them in the current
    // language.
    static void ResetShapeChoiceLabels();
    // The offered shape codes, in the order of their labels, ended by -1.
    static std::span<const std::int32_t> GetShapeCodes();

    // Raises both change counters by one, then updates.
    void Touch();

    std::int32_t GetFrontShape() const { return frontShape_; }
    void SetFrontShape(std::int32_t shape) { frontShape_ = shape; }
    std::int32_t GetBackShape() const { return backShape_; }
    void SetBackShape(std::int32_t shape) { backShape_ = shape; }
    std::int32_t GetFrontDepth() const { return frontDepth_; }
    void SetFrontDepth(std::int32_t depth) { frontDepth_ = depth; }
    std::int32_t GetBackDepth() const { return backDepth_; }
    void SetBackDepth(std::int32_t depth) { backDepth_ = depth; }
    bool IsOuterContourOnly() const { return outerContourOnly_; }
    void SetOuterContourOnly(bool only) { outerContourOnly_ = only; }

    Element* GetOwner() const { return owner_; }
    // The length of the machined edges in micrometres.
    double GetMachinedEdgeLength() const { return machinedLength_; }
    std::int32_t GetFirstChangeCounter() const { return changeCounters_[0]; }
    std::int32_t GetSecondChangeCounter() const { return changeCounters_[1]; }

    static constexpr std::uint32_t SaveSize = 49;

private:
    EdgeKind EdgeOf(std::int32_t shape, std::int32_t depth) const;

    std::int32_t frontShape_ = 0;
    std::int32_t backShape_ = 0;
    std::int32_t frontDepth_ = 0;
    std::int32_t backDepth_ = 0;
    bool outerContourOnly_ = false;
    Element* owner_ = nullptr;
    double machinedLength_ = 0.0;
    std::int32_t changeCounters_[2] = {-1, -1};
};

} // namespace Halvorn::PWCore
