// The drill hole (element type 3): a round hole of a diameter through the
// panel or, as a blind hole, to a depth; optionally countersunk for a screw
// or rivet of a standard (or with free countersink values), or threaded
// (standard sizes, or a free diameter and pitch). Its position is the centre
// of the hole; it keeps no angle and no tool of its own.
//
// Lengths are micrometres, the cone angle 1/1000 degree (90000 is 90
// degrees). At most one of Countersunk and Thread is set by the properties;
// a record may hold any value, and a kind without a size table (countersink
// kinds above 6, thread kinds above 5) uses no table row anywhere.
#pragma once

#include "Panel/Elements/Plane.h"
#include "Panel/Model/Element.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

class Hole : public Element {
public:
    // A new hole of 3 mm through the panel (blind depth 1 mm), updated; with
    // a source, a copy of it (the element base's CopyFrom).
    explicit Hole(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr);
    // A hole read from its record (the element base's Load).
    Hole(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);
    // A plain hole of the diameter and place of a pocket with a round outer
    // contour, in its panel, with blind depth 1 mm (not used: the hole goes
    // through) and a copy of its active edge machining; angle, tool and
    // depth are not taken. Throws Halvorn::RuntimeError "Need to check if
    // this is correct!" for any other pocket.
    explicit Hole(const Plane& pocket);

    // False for another type; else the twelve stored fields (not the
    // derived cone depth and core diameter).
    bool CopyData(const Element& source) override;
    // Two blocks of 27 and 30 bytes, little-endian, reserved bytes zero.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // Reads the blocks; the second only from file version 26 on (older
    // files get no free values, no pitch and countersink values 0, a cone
    // angle of 180 degrees when countersunk). A countersunk hole with cone
    // angle 0 gets 180 degrees (a flat counterbore); for files of version 41
    // that is logged as a warning in administrator mode. TLoadError 10 when
    // the data ends early.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override { return SaveSize; }
    // A round hole stays as it is.
    void MirrorY() override {}
    // Only a plain through hole, which the side does not change.
    bool CanReverseSide() const override;
    // Fills the countersink values from the table while HoleDia is 0, the
    // cone depth, the thread pitch from the table while Pitch is 0 and the
    // core diameter, then the element base's Update; the size becomes the
    // cone diameter (countersunk) or the diameter, square, with the
    // reference offset at its half, and the outline length round(Diameter
    // x pi). Every rounding saturates at the 32-bit range.
    void Update() override;
    // The point lies at most half the size from the centre.
    bool HitTest(const Position& point) const override;
    // 3.81 mm with 1.27 mm blind depth in inch units, else 3 mm and 1 mm.
    void SetDefaultSize() override;
    // The element base's comparison, then the diameter within the tolerance
    // and the same thread and countersink kinds; countersunk also the four
    // countersink values, threaded the pitch (the cone angle's 1/1000
    // degrees against the same tolerance).
    bool IsEqual(const Element& other, std::int32_t tolerance) const override;
    // The base's keys first, then the hole's own (see the key list). Values
    // are stored as given; Countersunk and Thread exclude each other, the
    // reverse-side flag is cleared when the hole becomes a plain through
    // hole, selecting a thread kind snaps the diameter to its nearest size
    // (logging "Durchmesser wurde an das nächstmögliche Gewinde angepasst!"
    // when that is more than 9 micrometres away), and a blind hole drops the
    // back edge machining. Runs no Update. True.
    bool SetProperty(const PropertyInfo& descriptor) override;
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    // Neither countersunk nor threaded.
    bool IsScalable() const override;
    bool IsFreelyScalable() const override { return false; }
    // The diameter times the mean of the factors, rounded.
    void Scale(double xFactor, double yFactor) override;
    // The blind depth while the panel exists and it is thinner than the
    // panel; otherwise -1 (through the panel).
    std::int32_t GetDepth() const override;
    // Neither countersunk nor threaded.
    bool CanEdgeMachining() const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    // The texts made straight from the fields, without descriptors; the
    // element base's way for a class derived from the hole and in a locale
    // whose decimal point is neither "." nor ",".
    void WriteExchangeTexts(ExchangeTextSink& sink) const override;
    // The fields set straight from the texts, in their order, with the
    // effects and messages of SetProperty; the element base's way for a
    // class derived from the hole and in a locale whose decimal point is
    // neither "." nor ",".
    void ReadExchangeTexts(ExchangeTextSource& source) override;
    // The thread tool (5, 6), the drill (7, 8), the countersink values (9
    // to 11) and a blind hole through the panel (12). A tool table without
    // tools counts as none: the tool checks are skipped.
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // Countersunk and with panel: the countersink's surface and front edge
    // (a CounterSinkEdge of the cone width that fits into the material).
    void AdjustEdge(ElementShape& shape) const override;
    // The circle of the diameter (the core diameter when threaded) around
    // the origin, starting at (-r, 0) counter-clockwise; none for a
    // diameter of 0 or less.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    // Countersunk: the circle of the drilled diameter, or of the opening the
    // cone leaves at the bottom of a thin panel when that is larger. Else
    // the surfaces.
    std::vector<Halvorn::SurfaceUnion> GetOutline() const override;
    // Countersunk: the countersink inset on either side; else the base's.
    std::int32_t GetBevelDepth(bool back) const override;
    const MessageDefs& GetMessageDefs() const override;

    // The diameter of the countersunk hole at depth z below the face.
    std::int32_t CountersinkDiameterAtDepth(std::int32_t z) const;
    // The hole's diameter at depth z: countersunk as above, threaded the
    // core diameter, else the diameter.
    std::int32_t DiameterAtDepth(std::int32_t z) const;
    // How far z (limited to a blind hole's depth) reaches below the flat
    // sink: z - SinkDepth inside the countersink, else the cone depth.
    std::int32_t DepthBelowCountersink(std::int32_t z) const;
    // The radial width of the countersink cone that fits into the material:
    // the full width without panel, 0 when the flat sink reaches through.
    std::int32_t CountersinkInset() const;
    // Fills HoleDia, ConeDia, SinkDepth and ConeAngle from the countersink
    // kind's table for the diameter (interpolated between rows). The row
    // index when the diameter is exactly a row's; -1 otherwise, and -1 with
    // nothing changed without countersink, for a kind without table and
    // below the first row.
    std::int32_t ApplyCountersinkTable();

    // Drawing mode 1 of a threaded hole: three quarters of the nominal
    // circle, from (r, 0) counter-clockwise to (0, -r); none otherwise.
    std::unique_ptr<ElementSymbol> GetSymbol(std::int32_t drawingType) const override;
    // The cross-section through the panel: both faces 5 mm beyond the hole
    // at the back, the bottom of a blind hole, the thread lines and the two
    // wall profiles with countersink and edge machining. No surfaces; an
    // empty drawing without panel.
    ElementDrawInfo GetTechnicalDrawInfo(std::int32_t side, std::int32_t drawingType) const override;
    // The countersink (a milled ring when it is wide for its cutter, else a
    // spiral), the thread, and the bore (a pocket when blind, else drilled
    // through), each at its price of the price base. Throws the tool
    // table's Halvorn::NotAvailableError when a countersink finds no cutter.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // Countersinks, else threads, else pockets when blind, else through.
    PriceShare GetPriceShare() const override;
    // "Bohrung" with the diameter at its depth, and the countersink or the
    // thread.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;

    static constexpr std::uint32_t SaveSize = 57;

    // The diameter (the nominal diameter when threaded).
    std::int32_t GetDiameter() const { return diameter_; }
    // Sets the diameter; the caller runs Update for what derives from it.
    void SetDiameter(std::int32_t diameter) { diameter_ = diameter; }
    // Whether the hole ends inside the panel, and the depth it then has
    // (kept while the hole goes through).
    bool IsBlindHole() const { return blindHole_; }
    std::int32_t GetBlindDepth() const { return depth_; }
    // Makes the hole blind to the depth, or through the panel (the depth
    // kept for a later blind hole).
    void SetBlindHole(bool blind, std::int32_t depth)
    {
        blindHole_ = blind;
        depth_ = depth;
    }

    // The countersink kind (0 none, 1 to 6 the standards), whether its
    // values are free, and the values: the drilled diameter, the cone's
    // diameter at the face, the flat sink's depth and the cone angle.
    std::uint16_t GetCountersunk() const { return countersunk_; }
    bool IsFreeSunk() const { return freeSunk_; }
    std::int32_t GetHoleDia() const { return holeDia_; }
    std::int32_t GetConeDia() const { return coneDia_; }
    std::int32_t GetSinkDepth() const { return sinkDepth_; }
    std::int32_t GetConeAngle() const { return coneAngle_; }
    // The countersink's values as one record.
    struct CountersinkValues {
        std::int32_t holeDia = 0;
        std::int32_t coneDia = 0;
        std::int32_t sinkDepth = 0;
        std::int32_t coneAngle = 0;
    };
    CountersinkValues GetCountersinkValues() const { return {holeDia_, coneDia_, sinkDepth_, coneAngle_}; }
    // Sets the countersink kind (0 for none), keeping its values; the
    // caller runs Update.
    void SetCountersunk(std::uint16_t kind) { countersunk_ = kind; }
    // Sets whether the countersink's values are free, and the values (a
    // drilled diameter of 0 lets Update fill them from the kind's table);
    // the caller runs Update.
    void SetCountersinkValues(bool free, const CountersinkValues& values);

    // The thread kind (0 none, 1 to 5 the standards), whether its size is
    // free, and the pitch.
    std::uint16_t GetThread() const { return thread_; }
    bool IsFreeThread() const { return freeThread_; }
    std::int32_t GetPitch() const { return pitch_; }
    // Sets the thread kind (0 for none), keeping its size; the caller runs
    // Update.
    void SetThread(std::uint16_t kind) { thread_ = kind; }
    // Sets whether the thread's size is free, and the pitch (0 lets Update
    // take it from the kind's table); the caller runs Update.
    void SetThreadSize(bool free, std::int32_t pitch)
    {
        freeThread_ = free;
        pitch_ = pitch;
    }

    // Derived by Update, never stored: the depth of the countersink's cone
    // and the core diameter of the thread.
    std::int32_t GetConeDepth() const { return coneDepth_; }
    std::int32_t GetCoreDiameter() const { return coreDiameter_; }

private:
    std::int32_t diameter_ = 3000;
    std::int32_t pitch_ = 0;
    std::int32_t holeDia_ = 0;
    std::int32_t coneDia_ = 0;
    std::int32_t sinkDepth_ = 0;
    std::int32_t coneAngle_ = 0;
    std::int32_t depth_ = 1000;
    std::uint16_t countersunk_ = 0;
    std::uint16_t thread_ = 0;
    bool freeSunk_ = false;
    bool freeThread_ = false;
    bool blindHole_ = false;
    std::int32_t coneDepth_ = 0;
    std::int32_t coreDiameter_ = 0;

    // The unit lengths are shown in: the element's, else the panel's, else
    // millimetres.
    std::int32_t LengthUnitOf() const;
    // The thickness of the panel, none without panel.
    std::optional<std::int32_t> Thickness() const;
    // The cone wall against the face, radians; 0 for cone angle 0.
    double WallAngle() const;
    // The part of the cone width that fits into the material from the flat
    // sink down: floor(h / tan(wall angle)) with h the depth below the flat
    // sink (0 when negative); none when the wall angle is not between 0 and
    // 90 degrees.
    std::optional<std::int32_t> FittingConeWidth(std::int32_t thickness) const;
    void SnapToThread();
    // The effects of setting the hole's own key at the position of its key
    // list (Diameter to Pitch) to the value, as SetProperty has them.
    void SetOwnValue(std::size_t key, std::int32_t value);
};

} // namespace Halvorn::PWCore
