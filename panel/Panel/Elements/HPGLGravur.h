// The HPGL engraving (element type 8): an imported HPGL drawing engraved or
// printed on the panel, every pen of the drawing with its own tool and
// engraving colour. The drawing belongs to the panel's HPGL file collection;
// the element refers to it and keeps one pen setting per pen of the file.
//
// A file point (x, y) in millimetres lands on (u (x + rx/1000), s (y +
// ry/1000)) in element coordinates, (rx, ry) being the reference offset in
// micrometres, s = Scale / 1000 and u = -s when mirrored, else s; the element
// base then turns it by the angle about the reference point.
#pragma once

#include "Panel/Elements/EngravedElement.h"
#include "Panel/Elements/RefPointChanger.h"
#include "Panel/Objects/HPGLFile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

class wxWindow;

namespace Halvorn::PWCore {

using HPGLPenSetting = HpglPenSetting;

class HPGLGravur;

// The track surfaces of the engraving's used pens, keyed by the pen's index
// in the element's pen table. Built lazily by the readers and kept until a
// change of the geometry marks it dirty; a change of colour keeps it.
class HPGLGravurCacheMap {
public:
    explicit HPGLGravurCacheMap(const HPGLGravur& owner) : owner_(owner) {}

    void MarkDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    // Rebuilds when dirty or empty; the surfaces by pen index.
    const std::map<std::int32_t, std::vector<Halvorn::SurfaceUnion>>& Pens();
    // Every used pen's paths as tracks of its tool width; the reference
    // cross is left out unless it is engraved. Empty without file.
    void Rebuild();
    // How often Rebuild ran.
    std::int32_t GetRebuildCount() const { return rebuilds_; }

private:
    const HPGLGravur& owner_;
    std::map<std::int32_t, std::vector<Halvorn::SurfaceUnion>> pens_;
    bool dirty_ = true;
    std::int32_t rebuilds_ = 0;
};

class HPGLGravur : public EngravedElement, public RefPointChanger {
public:
    // A new engraving without file, placed by the centre at 100 %, updated;
    // with a source, a copy of it.
    // Without a panel and source made for the record (null: the defaults,
    // Element::GetProgramSettings).
    explicit HPGLGravur(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr,
                        const GlobalSettingsRecord* settings = nullptr);
    // An engraving read from its record (the element base's Load).
    HPGLGravur(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);
    ~HPGLGravur() override;

    // One item per used pen, in pen order: the pen's surfaces, its colour
    // (none when the engravings are shown in the default colours) and the
    // attribute "plw:engraving_" with its template colour's ID (or
    // "plw:engraving").
    MintingList Mint(std::int32_t side, std::int32_t drawingType, std::int32_t attributeKind) const override;
    // False for another type; else the reference, scale, mirror, the file
    // (the same object) and the pen table.
    bool CopyData(const Element& source) override;
    // 63 bytes and 76 per pen setting; the file as its save number, else as
    // minus its index in the collection, 2147483647 without file.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // The record, the file looked up by its reference (none when nothing
    // answers it), colours from the template; then Update. TLoadError 10
    // for a negative pen count and for data that ends early.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override;
    // Toggles Mirror; the angle becomes 360 degrees less the angle.
    void MirrorX() override;
    // Reference pen, tool kinds, the pen keys when the file's pen numbers
    // changed, the reference offset, the material check and the element
    // base's size; a file without geometry counts as 1 x 1 mm.
    void Update() override;
    // Common keys, then "File", "RefPoint", "RefPen", "EngraveRefCross",
    // "Scale" (in 1/100 %), "Mirror" and the pen keys "Pen<n>/Tool" and
    // "Pen<n>/Color". True.
    bool SetProperty(const PropertyInfo& descriptor) override;
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    using Element::GetFileName;
    // For "File": the file the user picks (the chooser starting in the
    // folder) through the panel's collection becomes the element's, with a
    // copy of its pen settings; its name. Empty when cancelled, without
    // panel and for other keys.
    wxString GetFileName(const wxString& key, wxWindow* parent, const wxString& startFolder = wxString());
    // GetFileName of the key in the start folder.
    wxString ReadPropertyFile(const wxString& key, const wxString& startFolder) override;
    bool IsScalable() const override { return true; }
    bool IsFreelyScalable() const override { return false; }
    // Scale times the mean of the factors; a result beyond 32 bits keeps the
    // old scale.
    void Scale(double xFactor, double yFactor) override;
    // Flag 0x2000 for an engraving whose finest pen tool is at most 0.4 mm
    // on coated material; in administrator mode without force the panel
    // counts it instead.
    void UpdateForMaterial(bool force) override;
    // The file, marked as in use; null without file.
    THPGLFile* GetFileObject() const;
    // Marks the file as in use, for the panel's save.
    void GetFileObject(bool flag) override { GetFileObject(); }
    // Forgets the file when it is the one shown.
    void ForgetFile(const hvnFreeFormFile& file) override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    // One colour per surface; the default colour set when shown so.
    ElementDecoration GetDecoration() const override;
    // No file (12), a pen table that does not match the file (13), then the
    // printing checks.
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // The used pens' surfaces in pen order, from the cache.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    const MessageDefs& GetMessageDefs() const override;
    // 0 without file; else each pen's paths engraved with the pen's tool
    // and colour at the scale (the colour noted as used), or nothing and a
    // print requested when printed.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // An engraving; one without file is not counted.
    PriceShare GetPriceShare() const override;
    // "HPGL-Gravur" with the file's name, or "No file selected!".
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;
    // Over the whole pen table: any pen pure white; every pen pure white
    // (true for an empty table).
    bool UsesPureWhite() const override;
    bool OnlyPureWhite() const override;

    // The negated cross centre of the reference pen; (0, 0) without file or
    // when RefPen names no pen of the file.
    Halvorn::Point<long, 3u> GetFileOriginOffset() const override;
    const hvnFreeFormFile* GetRefFile() const override { return file_; }

    // The smaller of the file's pen count and the pen table's length; 0
    // without file.
    std::int32_t UsedPenCount() const;
    // Marks the pen surfaces for rebuilding.
    void MarkCacheDirty() const { cache_->MarkDirty(); }
    HPGLGravurCacheMap& GetCache() const { return *cache_; }

    static constexpr std::uint32_t HeadSize = 63;
    static constexpr std::uint32_t PenSize = 76;
    // The file reference of an engraving without file.
    static constexpr std::int32_t NoFile = 2147483647;

    // The HPGL file engraved (null for none) and the kind of its point that
    // lands on the reference point (RefPointKind); the caller runs Update.
    THPGLFile* GetFile() const { return file_; }
    void SetFile(THPGLFile* file) { file_ = file; }
    std::int32_t GetRefPoint() const { return refPoint_; }
    void SetRefPoint(std::int32_t kind) { refPoint_ = kind; }
    // The scale in 1/1000 (1000 is 100 %) and whether the file is mirrored
    // in x; the caller runs Update.
    std::int32_t GetScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(std::int32_t scale) { scaleFactor_ = scale; }
    bool IsMirrored() const { return mirror_; }
    void SetMirrored(bool mirrored) { mirror_ = mirrored; }
    // Whether the reference pen's cross is engraved too.
    bool IsEngraveRefCross() const { return engraveRefCross_; }
    void SetEngraveRefCross(bool engrave) { engraveRefCross_ = engrave; }
    // The tool and colour of each pen of the file, in pen order; the caller
    // marks the cache dirty where the tools change.
    const std::vector<HPGLPenSetting>& GetPens() const { return pens_; }
    void SetPens(std::vector<HPGLPenSetting> pens) { pens_ = std::move(pens); }

    // The reference pen (the pen whose cross kind 15 places the file by),
    // as set here or chosen by the property "RefPen" and by Update, and
    // whether that pen carries a cross (derived by Update and the property).
    std::int32_t GetRefPen() const { return refPen_; }
    void SetRefPen(std::int32_t pen) { refPen_ = pen; }
    bool IsRefPenValid() const { return refPenValid_; }
    // The file's move by the reference point kind, derived by Update.
    const Halvorn::Point<long, 3u>& GetFileOffset() const { return fileOffset_; }

private:
    // The pen index a pen key addresses, -1 for none; the sub-key after the
    // first "/".
    std::int32_t PenOfKey(const wxString& key, wxString& subKey) const;
    // The first pen below the limit that carries a cross; -1 when none.
    std::int32_t FirstCrossPen(std::int32_t limit) const;
    bool PenHasCross(std::int32_t index) const;
    void RebuildPropertyNames();

    std::unique_ptr<HPGLGravurCacheMap> cache_;
    std::vector<std::wstring> penNameTexts_;
    std::vector<const wchar_t*> propertyNameList_;
    wxString penNumbers_ = L"invalid";
    std::int32_t refPoint_ = RefPointKind::Centre;
    Halvorn::Point<long, 3u> fileOffset_;
    THPGLFile* file_ = nullptr;
    std::int32_t refPen_ = 0;
    bool refPenValid_ = false;
    bool engraveRefCross_ = false;
    std::vector<HPGLPenSetting> pens_;
    std::int32_t scaleFactor_ = 1000;
    bool mirror_ = false;
};

} // namespace Halvorn::PWCore
