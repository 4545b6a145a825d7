// The printed graphic (element type 15): an imported image or PDF page
// printed on the panel, placed by a corner or its centre, cropped on each
// side, scaled in x and y, turned and mirrored. The graphic lives in a
// graphics file of the panel, which several graphics may share; each
// graphic owns one page number (2 and up) of the file's document, under
// which the document keeps the page as this element shows it.
#pragma once

#include "Drawing/PdfDocument.h"
#include "Panel/Elements/PrintedElement.h"
#include "Panel/Objects/GraphFiles.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

class GraphItem : public PrintedElement {
public:
    // A new graphic without file: lower-left reference, 100 % in both
    // directions, no crops, not mirrored, not proportional, updated; with a
    // source, a copy of it.
    explicit GraphItem(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr);
    // A graphic read from its record (the element base's Load), not updated.
    GraphItem(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);
    // Gives the page back to the file.
    ~GraphItem() override;

    // False for another type; else the file (the same object), reference,
    // scales, crops, mirror, angle, position, flags, unit system and the
    // page snapshot; no page (the copy takes its own at its update).
    bool CopyData(const Element& source) override;
    // 96 bytes: the file as its save number, else minus its index in the
    // panel's collection, 2147483647 without file or without panel.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // The 96 bytes; the page goes back to the old file and the file is
    // looked up by its reference (none when nothing answers it). TLoadError
    // 10 when the record ends early.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t) const override { return SaveSize; }
    // The angle normalised once into -180000..180000.
    std::int32_t GetAngle() const override;
    // Without file size (0, 0). With a file: ScaleY follows ScaleX when
    // proportional, a page taken from the file when the element has none,
    // the page placement handed to the file's document (the snapshot copied
    // when it changed), the size it gives, CroppedSize and PlacementOffset:
    // the lower-left corner of the box of the graphic placed by its
    // reference point, mirrored and turned. A reference kind other than 0
    // to 4 and 10 keeps the previous PlacementOffset.
    void Update() override;
    // The placement of the element's page: crops in points, scales,
    // mirror and the angle in radians.
    Halvorn::PdfPlacement GetPagePlacement() const;
    bool SetProperty(const PropertyInfo& descriptor) override;
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    using Element::GetFileName;
    // The graphics file the user picks (in the start folder) through the
    // panel's collection becomes the element's, which is updated; its name.
    // Empty when cancelled or without panel.
    wxString GetFileName(const wxString& startFolder);
    // GetFileName with the folder, whatever the key.
    wxString ReadPropertyFile(const wxString& key, const wxString& startFolder) override;
    // Mirror toggled; the angle becomes minus the angle in 0..359999.
    void MirrorX() override;
    bool IsScalable() const override { return true; }
    // Scales the graphic so that its box takes the factors: at 0 and 180
    // degrees each scale by its factor; turned, the scales whose turned
    // graphic fills the scaled box (both by one factor near odd multiples
    // of 45 degrees, where that has no solution). Truncated toward zero. A
    // factor of 0 or less, a graphic cropped to nothing or a result that is
    // not finite or beyond 32 bits keeps both scales. Does not update.
    void Scale(double xFactor, double yFactor) override;
    // At a multiple of 90 degrees without proportional scaling.
    bool IsFreelyScalable() const override;
    std::int32_t GetDepth() const override { return 0; }
    // The file, marked as in use and for the separate archive when asked,
    // or when it was not loaded by reference and the panel keeps no
    // graphics in its file; null without file or panel.
    hvnGraphFile* GetGraphFileObject(bool archive) const;
    void GetFileObject(bool archive) override { GetGraphFileObject(archive); }
    // Forgets the file (without giving back a page: the file goes) when it
    // is the one shown.
    void ForgetFile(const hvnFreeFormFile& file) override;
    const MessageDefs& GetMessageDefs() const override;
    // Help element, printed, white underprint (the outline's "PrintUPWhite"
    // or "PrintFloodWhite") and the outline's "PrintWhite" (both 0 without
    // panel or outline); layer 0; the side by the reverse-side flag.
    DisplayFlags GetDisplayFlags() const override;
    // Without file the empty decoration; else the graphic decoration: the
    // file's document, the page snapshot, the element, its page, rotation,
    // size, placement offset, the file's content hash, and the image of
    // page 1 cropped to the crop window, scaled (the x scale negated when
    // mirrored) and moved so that the reference point is the origin.
    ElementDecoration GetDecoration() const override;
    // Requests printing; 0.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // Counted with the printings, no sum of its own.
    PriceShare GetPriceShare() const override;
    // "Druck-Element" with the file's name and the printed size.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;
    // Without file 5 only. Else, on a panel with outline, 6 for a material
    // that cannot be printed (not for help elements), else 7 for the
    // customer's material, and 13 for a colour that wants white underprint
    // while the outline prints none; 8 for fonts that are neither embedded
    // nor standard; 9 when the crops leave 1/72 inch or less of the width
    // or the height (summed in 64 bits); 10 for an angle beyond +-180
    // degrees; 11 for a scale of 0 or less; 12 with both resolutions when
    // either is above 0 and below 299.5 dots per inch at the scales.
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // Whether the placed page shows nothing: page 1 of the page snapshot
    // rendered as a small preview, every pixel with its blue byte 255 and
    // its red or green byte 255. False without page, and for a snapshot
    // that cannot be rendered.
    bool IsBlank() const;

    // Makes the file (or none) the element's: the page goes back to the old
    // file and the element has none until its next update. Neither adds the
    // file to the panel nor updates.
    void SetGraphFile(hvnGraphFile* file);

    static constexpr std::uint32_t SaveSize = 96;
    // The file reference of a graphic without file.
    static constexpr std::int32_t NoFile = 2147483647;

    // The imported file the graphic shows (null for none).
    hvnGraphFile* GetGraphFile() const { return file_; }
    // Points the graphic at the file without giving its page back to the
    // old one: for an old file that is moved away or about to go.
    void RepointGraphFile(hvnGraphFile* file) { file_ = file; }
    // The reference point kind the graphic is placed by.
    std::int32_t GetRefPoint() const { return refPoint_; }
    void SetRefPoint(std::int32_t kind) { refPoint_ = kind; }
    // Whether x and y scale together, and the scales in 1/10000 (10000 is
    // 100 %); the caller runs Update.
    bool IsScalePP() const { return scalePP_; }
    void SetScalePP(bool together) { scalePP_ = together; }
    std::int32_t GetScaleX() const { return scaleX_; }
    std::int32_t GetScaleY() const { return scaleY_; }
    void SetScale(std::int32_t x, std::int32_t y)
    {
        scaleX_ = x;
        scaleY_ = y;
    }
    // What is cut off the graphic at each side, unscaled; the caller runs
    // Update.
    std::int32_t GetCropTop() const { return cropTop_; }
    std::int32_t GetCropRight() const { return cropRight_; }
    std::int32_t GetCropLeft() const { return cropLeft_; }
    std::int32_t GetCropBottom() const { return cropBottom_; }
    void SetCropTop(std::int32_t crop) { cropTop_ = crop; }
    void SetCropRight(std::int32_t crop) { cropRight_ = crop; }
    void SetCropLeft(std::int32_t crop) { cropLeft_ = crop; }
    void SetCropBottom(std::int32_t crop) { cropBottom_ = crop; }
    // Whether the graphic is mirrored.
    bool IsMirrored() const { return mirror_; }
    void SetMirrored(bool mirrored) { mirror_ = mirrored; }
    // Derived by Update: the imported graphic less the crops, unscaled, and
    // the lower-left corner of the element's box from its position.
    const Halvorn::Point<long, 3u>& GetCroppedSize() const { return croppedSize_; }
    const Halvorn::Point<long, 3u>& GetPlacementOffset() const { return placementOffset_; }
    // The element's page of the file's document (0 none yet) and its copy
    // of the file's document.
    std::int32_t GetPage() const { return page_; }
    const Halvorn::PdfDocument& GetPageSnapshot() const { return pageSnapshot_; }

private:
    // Gives the page back to the file when it is one an element owns.
    void ReturnPage();

    hvnGraphFile* file_ = nullptr;
    std::int32_t refPoint_ = 0;
    bool scalePP_ = false;
    std::int32_t scaleX_ = 10000;
    std::int32_t scaleY_ = 10000;
    std::int32_t cropTop_ = 0;
    std::int32_t cropRight_ = 0;
    std::int32_t cropLeft_ = 0;
    std::int32_t cropBottom_ = 0;
    bool mirror_ = false;
    Halvorn::Point<long, 3u> croppedSize_;
    Halvorn::Point<long, 3u> placementOffset_;
    std::int32_t page_ = 0;
    Halvorn::PdfDocument pageSnapshot_;
};

} // namespace Halvorn::PWCore
