// The bolt (element type 14): a catalogue fastener on the panel, a threaded
// stud, a standoff or a press nut. The element stores which catalogue bolt
// it uses, its length, a depth offset and the preferred system; everything
// else (sizes, symbols, checks) it takes from the bolt catalogue.
//
// A nut type is a catalogue type whose id has N as its second-to-last
// character; it goes through the panel. The press-in system "PIF" ignores
// the depth offset. "GLUE" stands as preferred system where the type's
// product line is offered in one system only.
#pragma once

#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/Element.h"
#include "Paths/PenPartList.h"

#include <cstdint>
#include <memory>

class TDrawArea;

namespace Halvorn::PWCore {

struct BoltInfo;
struct BoltType;

// The 2D symbol: the circles of the fastener and its attribute text.
class BoltSymbol : public DrawingSymbol {
public:
    using DrawingSymbol::DrawingSymbol;
    std::unique_ptr<ElementSymbol> Clone() const override { return std::make_unique<BoltSymbol>(*this); }
};

class Bolt : public Element {
public:
    // With a template, a copy of it; without, the catalogue bolt "GU30" on
    // the rear side, with its type's system preferred, unit 0, depth offset
    // 0 and its first length; updated.
    // Without a panel and source made for the record (null: the defaults,
    // Element::GetProgramSettings).
    explicit Bolt(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr,
                  const GlobalSettingsRecord* settings = nullptr);
    // A bolt read from its record (the element base's Load).
    Bolt(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);
    ~Bolt() override;

    // Kind 1 adds "plw:bolt" = "<bolt id> <length>".
    Attributes GetAttributes(std::int32_t kind) const override;
    // False for another type; else reference point, flags, unit, preferred
    // system, the type (SetType; in administrator mode the source's
    // mill-afterwards flag again), bolt id, length and depth offset, then
    // Update.
    bool CopyData(const Element& source) override;
    // The 73-byte record: position, flags, unit, the system (the preferred
    // one in a snapshot, else the type's), type and bolt ids as UTF-8 of at
    // most 7 bytes, length and depth offset, 28 zero bytes.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // Reads that record, takes the type (SetType; in administrator mode the
    // record's mill-afterwards flag), then Update.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t) const override { return SaveSize; }
    // True for nut types.
    bool CanReverseSide() const override;
    // Applies a pending system change, fits the bolt to the type (raising
    // Halvorn::ValueError "Bolzen mit unbekannten Typ verwendet." for an
    // unknown bolt or type), chooses the nearest length, caches the sizes,
    // makes the element square around the fastener and rebuilds the
    // surfaces and the pen drawings.
    void Update() override;
    // The element base's comparison, the same bolt id and the same length.
    bool IsEqual(const Element& other, std::int32_t tolerance) const override;
    bool SetProperty(const PropertyInfo& descriptor) override;
    // "BoltType", "BoltSystem", "BoltThread", "BoltLength" (any key ending
    // in "Length") and "DepthOffset"; others the base's.
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    // -1 for nut types; else the socket height and, outside "PIF", the
    // depth offset.
    std::int32_t GetDepth() const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    // Kind 1: the circles of the 2D symbol; kind 0: the 3D symbol, the sizes
    // of the solid (BoltSolidSymbol: length, P1, plate and core radii and
    // socket height, and for a stud or standoff the depth offset where the
    // system uses one and whether its type is a standoff); other kinds none.
    std::unique_ptr<ElementSymbol> GetSymbol(std::int32_t drawingType) const override;
    // The side view of technical drawings: no edges or surfaces, a drawing of
    // the panel, main and dotted pen drawings (the dotted one dashed), all
    // black and unfilled. A rear-side bolt is placed upright at (w / 2,
    // h - t), a front-side one turned half a turn at (w / 2, t), with w, h
    // the drawing's box and t the panel thickness (mm; 0 without a panel).
    ElementDrawInfo GetTechnicalDrawInfo(std::int32_t side, std::int32_t drawingType) const override;
    // Moves by the translation only, rounded to micrometres; false, and
    // nothing changed, when that is nothing.
    bool Transform(const Halvorn::Placement& placement) override;
    // Messages 5 (material refuses bolts), 6 (panel too thin), 7 (negative
    // depth offset), 8 and 9 (little material left); nothing without panel
    // or outline.
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // The plate circle around the reference point.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    const MessageDefs& GetMessageDefs() const override;
    // The price of its type in the catalogue with the price factor, and
    // where the depth offset applies a counterbore for its plate as a
    // pocket; 0 for a bolt the catalogue does not hold.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // Bolts.
    PriceShare GetPriceShare() const override;
    // The type's name with system, thread and length; the bolt id alone
    // for a bolt the catalogue does not hold.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;
    // The base's piece, milled after the finishing only on coated material,
    // and on the back work on the back only when the bolt cannot be set
    // from the back (CanReverseSide).
    std::vector<SideWork> GetSideWork() const override;

    // The type, its group key, the preferred system ("GLUE" for a product
    // line of one system, else the type's system) and the mill-afterwards
    // flag; an unknown type only sets the ids.
    void SetType(const wxString& typeId);
    // The group's type of the preferred system, else its first; nothing for
    // an unknown group.
    void SetTypeGroup(const wxString& groupKey);
    // Refills the pen drawings from the type's path texts.
    void RebuildPaths();
    // The preview of the bolt dialog, with the area's scale, origin and
    // axis set by the caller: the main and panel drawings filled light grey
    // without outline, then outlined solid, then the dotted drawing in short
    // dashes; both pens two device units wide.
    void DrawSideView(TDrawArea& area) const;
    // False only for a type of the system "PIF"; a type the catalogue does
    // not hold counts as one of no system.
    bool UsesDepthOffset() const;

    const wxString& GetBoltId() const { return boltId_; }
    void SetBoltId(const wxString& id) { boltId_ = id; }
    const wxString& GetTypeId() const { return typeId_; }
    const wxString& GetGroupKey() const { return groupKey_; }
    const wxString& GetPreferredSystem() const { return preferredSystem_; }
    bool IsSystemChangePending() const { return systemChangePending_; }
    std::int32_t GetLength() const { return length_; }
    void SetLength(std::int32_t length) { length_ = length; }
    std::int32_t GetThreadLength() const { return threadLength_; }
    std::int32_t GetDepthOffset() const { return depthOffset_; }
    void SetDepthOffset(std::int32_t offset) { depthOffset_ = offset; }
    std::int32_t GetPlateDiameter() const { return plateDiameter_; }
    std::int32_t GetThreadSize() const { return threadSize_; }
    std::int32_t GetSocketHeight() const { return socketHeight_; }
    const Halvorn::PenPartList& GetMainDrawing() const { return mainDrawing_; }
    const Halvorn::PenPartList& GetDottedDrawing() const { return dottedDrawing_; }
    const Halvorn::PenPartList& GetPanelDrawing() const { return panelDrawing_; }

    static constexpr std::uint32_t SaveSize = 73;

private:
    bool IsNut() const;
    const BoltType* Type() const;
    const BoltInfo* Info() const;
    void FitBoltToType();
    void ChooseLength(const BoltInfo& bolt);

    wxString boltId_;
    std::int32_t length_ = 0;
    std::int32_t threadLength_ = 0;
    std::int32_t plateDiameter_ = 0;
    std::int32_t threadSize_ = 0;
    std::int32_t socketHeight_ = 0;
    Halvorn::PenPartList mainDrawing_;
    Halvorn::PenPartList dottedDrawing_;
    Halvorn::PenPartList panelDrawing_;
    wxString typeId_;
    wxString groupKey_;
    std::int32_t depthOffset_ = 0;
    wxString preferredSystem_;
    bool systemChangePending_ = false;
};

} // namespace Halvorn::PWCore
