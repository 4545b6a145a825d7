// The free contour (element type 13): a shape of a DXF contour file of the
// panel, milled through along its outline or cleared as a cavity of a given
// depth. The file is placed by one of its reference points, scaled, mirrored
// in x when asked and turned by the element's angle.
//
// The milled region is a derived contour of the file, computed and kept by
// the file for the element's scale, tool, kind and inner corner radius. A
// derived point (x, y) in millimetres lands on (mx x + s mx ox/1000, y + s
// oy/1000) in element coordinates, s = Scale / 1000, mx = -1 when mirrored
// and (ox, oy) the reference offset in micrometres.
#pragma once

#include "Panel/Elements/CachedEdgeElement.h"
#include "Panel/Elements/RefPointChanger.h"
#include "Panel/Objects/Contour.h"

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include <wx/string.h>

class wxWindow;

namespace Halvorn::PWCore {

// Edge width, scale, tool diameter, kind, corner parameter, the file's
// identity.
using DXFContourEdgeKey =
    std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::uint64_t>;

class DXFContour : public CachedEdgeElement<DXFContourEdgeKey>, public RefPointChanger {
public:
    // A new contour without file: centre reference, 100 %, cut through,
    // cavity depth 1 mm, inner corners of the tool radius (1.5 mm), tool 3
    // mm, angle 0, size zero; with a source, a copy of it.
    explicit DXFContour(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr);
    // A contour read from its record (the element base's Load).
    DXFContour(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);

    // False for another type; else the reference kind, scale, file (the
    // same object), mirror, cavity values, corner values and the edge cache.
    bool CopyData(const Element& source) override;
    // Update, then the 57 bytes; the file as its save number, else as minus
    // its index in the panel's collection, 2147483647 without file or
    // without panel. The update makes the record current, so the element
    // is not const here in effect.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // The 57 bytes (kind -1 reads as 10), the file looked up by its
    // reference (none when nothing answers it), then Update. TLoadError 10
    // when the record ends early.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t) const override { return SaveSize; }
    // Toggles Mirror; the angle becomes 360 degrees less the angle.
    void MirrorX() override;
    bool CanReverseSide() const override { return false; }
    // Without file: contour count 0 and size zero. With a file: its contour
    // count, the reference offset, the inner corner radius of the tool when
    // it follows the tool, the element base's Update and the edge cache.
    // Throws the reference-point errors for an unknown kind.
    void Update() override;
    bool SetProperty(const PropertyInfo& descriptor) override;
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    using Element::GetFileName;
    // For "DXFFile": the file the user picks through the panel's collection
    // becomes the element's, which is updated; its name. Empty when
    // cancelled, without panel and for other keys.
    wxString GetFileName(const wxString& key, wxWindow* parent);
    bool IsScalable() const override { return true; }
    bool IsFreelyScalable() const override { return false; }
    // Scale times the mean of the factors, rounded; a result that is not
    // finite or beyond 32 bits keeps the old scale.
    void Scale(double xFactor, double yFactor) override;
    // The cavity depth as a cavity; -1 (through) otherwise.
    std::int32_t GetDepth() const override { return asCavity_ ? depth_ : -1; }
    bool CanEdgeMachining() const override { return true; }
    // The file's derived contour for the element's values (looked up, not
    // computed), file and entry marked as in use; null without either.
    DerivedContour* GetFileObject() const;
    // Whether the file has, or can compute, the derived contour of the
    // element's values (its surfaces may be empty); false without file.
    bool HasDerivedContour() const { return FindDerived(true) != nullptr; }
    void GetFileObject(bool) override { GetFileObject(); }
    // Forgets the file when it is the one shown.
    void ForgetFile(const hvnFreeFormFile& file) override;
    // No file (5); for a cavity a depth of 0 or less (6) or above the panel
    // thickness (7); an existing derived contour without surfaces (8).
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // The milled region: GetSurfaces(0).
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override { return GetSurfaces(0); }
    // Empty without file. Mode 0: the outline (GetOutline). Any other mode:
    // the file's own loops, every loop of each layer for a cavity, the outer
    // of the first loop of each layer otherwise, scaled about the file's
    // origin. Both placed by GetEdgeCacheDeformation.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces(std::int32_t mode) const;
    // The derived contour's surfaces (unplaced), outer outlines
    // counter-clockwise; empty without file or derived contour.
    std::vector<Halvorn::SurfaceUnion> GetOutline() const override;
    // The width with the element's derived-contour values and file while
    // the file has that derived contour; the width and zeros otherwise.
    DXFContourEdgeKey GetEdgeCacheKey(std::int32_t width) const override;
    // Mirror in x and the reference offset scaled.
    Halvorn::Placement GetEdgeCacheDeformation() const override;
    const MessageDefs& GetMessageDefs() const override;
    // The element base's drawing, then every outline and hole path of the
    // file's loops (GetSurfaces(1)) as a styled path in the drawing symbol.
    ElementDrawInfo GetTechnicalDrawInfo(std::int32_t side, std::int32_t drawingType) const override;
    // FreikonturBasis per closed contour of the file, and its length at the
    // scale at Freikontur per metre through the panel, or as a cavity the
    // rim at PlanflaecheRand and the area at Planflaeche as a pocket's, each
    // with its tool's multi-pass factor.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // Pockets as a cavity, else through.
    PriceShare GetPriceShare() const override;
    // "Freikontur" with the kind and the file's name.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;

    // Steps the tool down while the milled shape, turned by the angle, is
    // narrower than the tool: 0 when it was wide enough (nothing changed);
    // 1 when a smaller milling tool of the table that reaches GetDepth fits
    // the shape milled with it (the tool is then that one); 2 when the
    // table has no smaller such tool (the last one tried stays). Does not
    // update; after 1 the caller runs Update.
    std::int32_t FitTool(const ToolTable& tools);

    // The negated reference cross of the file; (0, 0) without file.
    Halvorn::Point<long, 3u> GetFileOriginOffset() const override;
    const hvnFreeFormFile* GetRefFile() const override { return file_; }

    // 2 for a cavity, 1 cut through.
    std::int32_t GetKind() const { return asCavity_ ? 2 : 1; }
    // -1 while the inner corners follow the tool, else their radius.
    std::int32_t GetCornerParameter() const { return useToolR4InnerR_ ? -1 : innerCornerR_; }

    static constexpr std::uint32_t SaveSize = 57;
    // The file reference of a contour without file.
    static constexpr std::int32_t NoFile = 2147483647;

    // The contour file the shape comes from (null for none) and the kind of
    // its point that lands on the reference point (RefPointKind); the
    // caller runs Update.
    hvnContour* GetFile() const { return file_; }
    void SetFile(hvnContour* file) { file_ = file; }
    std::int32_t GetRefPoint() const { return refPoint_; }
    void SetRefPoint(std::int32_t kind) { refPoint_ = kind; }
    // The scale per mille (1000 is actual size) and whether the file is
    // mirrored in x; the caller runs Update.
    std::int32_t GetScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(std::int32_t scale) { scaleFactor_ = scale; }
    bool IsMirrored() const { return mirror_; }
    void SetMirrored(bool mirrored) { mirror_ = mirrored; }
    // Whether the shape is cleared as a cavity rather than cut through, and
    // the cavity's depth (kept while cut through); the caller runs Update.
    bool IsCavity() const { return asCavity_; }
    std::int32_t GetCavityDepth() const { return depth_; }
    void SetCavity(bool asCavity, std::int32_t depth)
    {
        asCavity_ = asCavity;
        depth_ = depth;
    }
    // Whether the inner corners follow the tool's radius (Update then sets
    // the radius to it), and the inner corners' radius.
    bool IsInnerCornerOfTool() const { return useToolR4InnerR_; }
    std::int32_t GetInnerCornerR() const { return innerCornerR_; }
    void SetInnerCornerR(std::int32_t radius) { innerCornerR_ = radius; }

    // Derived by Update: the file's move by the reference point kind, and
    // the file's contour count.
    const Halvorn::Point<long, 3u>& GetContourOffset() const { return contourOffset_; }
    std::int32_t GetContourCount() const { return contourCount_; }

private:
    // The derived contour of the element's values, computed when asked and
    // missing; null without file or entry.
    DerivedContour* FindDerived(bool create) const;
    // The element's file reference for the panel file being written.
    std::int32_t FileReference() const;
    // Kind 15 falls back to the centre when the file has no cross.
    void CheckCrossKind();

    hvnContour* file_ = nullptr;
    std::int32_t refPoint_ = RefPointKind::Centre;
    std::int32_t scaleFactor_ = 1000;
    bool mirror_ = false;
    std::int32_t depth_ = 1000;
    bool asCavity_ = false;
    bool useToolR4InnerR_ = true;
    std::int32_t innerCornerR_ = 1500;
    Halvorn::Point<long, 3u> contourOffset_;
    std::int32_t contourCount_ = 0;
};

} // namespace Halvorn::PWCore
