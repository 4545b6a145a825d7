// The panel outline (element type 2): the blank of the panel and what
// belongs to the panel as a whole. Its shape is a rectangle with four corner
// radii, an ellipse, or the first contour of an imported DXF file placed by
// a reference point; it carries the material with its colour and thickness,
// the panel-wide engraving and print options, the brushing direction, edge
// grinding, customer material, a remark and the serial-number information.
// The panel keeps exactly one outline, the first of its elements.
//
// Lengths are micrometres, angles 1/1000 degree. Material, colour and
// thickness are numbers of the material configuration, resolved by
// UpdateMat (which every Update runs) against the shared list of
// GetOutlineMaterialList.
#pragma once

#include "Panel/Elements/CachedEdgeElement.h"
#include "Panel/Elements/RefPointChanger.h"
#include "Panel/Model/PanelFileWriter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <wx/string.h>

class hvnContour;
class wxWindow;

namespace Halvorn::PWCore {

class ElementPanel;

class MaterialList;
struct MaterialColor;
struct MaterialInfo;
struct MaterialThickness;

// The edge-cache key of an outline: edge width, shape, width, height, the
// four corner radii (the values each shape looks at, zeros elsewhere) and
// the instance identity of the contour file (0 for none).
using BorderEdgeKey = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                 std::int32_t, std::int32_t, std::uint64_t>;

namespace BorderShape {
inline constexpr std::int32_t Rectangle = 0;
inline constexpr std::int32_t Ellipse = 1;
inline constexpr std::int32_t Contour = 100;
} // namespace BorderShape

class Border : public CachedEdgeElement<BorderEdgeKey>, public RefPointChanger {
public:
    // A new outline of 100 x 100 mm (101.6 mm in inch units), material 1
    // colour 1, updated (which resolves the material); with a source, a copy
    // of it (the element base's CopyFrom).
    explicit Border(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr);
    // An outline read from its record (the element base's Load).
    Border(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);
    ~Border() override;

    // False and nothing changed for another type; else the stored fields
    // (not the serial information, the replaced names nor the textures),
    // UpdateMat (-1, -1) and a copy of the source's edge cache.
    bool CopyData(const Element& source) override;
    // The 351-byte block, the remark (UTF-8 after a byte-order mark, or the
    // Windows-1252 bytes), with mode 1 the 669-byte panel-info block (the
    // panel's, or zeros without panel, with the outline's options), and the
    // serial information in UTF-8 with a zero byte. Names are cut to 127
    // bytes and the remark part to 32767 bytes, each at a character
    // boundary.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // Reads what DoSave wrote (the colour number from the 32-bit field from
    // file version 70 on, else the 16-bit one), finds the contour file by
    // its reference, then UpdateMat, Update and SetPosition. TLoadError 10
    // when the data ends early; UpdateMat's errors pass.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    // Exactly the bytes DoSave writes.
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override;
    // Negates MirrorSign.
    void MirrorX() override { MirrorSign = -MirrorSign; }
    // The turned box, the outline length, the shape's size and reference
    // offsets, the 19-inch classification, UpdateMat, the edge machining,
    // the bound rectangle, the snap points, the edge cache and the
    // textures.
    void Update() override;
    // 101600 in inch units, else 100000, for width and height.
    void SetDefaultSize() override;
    bool SetProperty(const PropertyInfo& descriptor) override;
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    std::int32_t GetDepth() const override { return 0; }
    // False for customer material outside administrator mode.
    bool CanEdgeMachining() const override;
    // The base's record with bit 0x10 for flood white, layer 1.
    DisplayFlags GetDisplayFlags() const override;
    // Kind 2 also "plw.panel" = "true" unless present.
    Attributes GetAttributes(std::int32_t kind) const override;
    // The checks of thickness, corner radii, size, file, colour warning and
    // print options (messages 5 to 14); on a coated (15) or anodised (16)
    // panel whose engravings are milled partly before and partly after the
    // surface treatment, one message about those against the usual order,
    // with the subject "Gravuren".
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // The thickness as the shape's leading value.
    void AdjustEdge(ElementShape& shape) const override;
    // The one surface of the blank in millimetres: the rectangle (clockwise,
    // from the top edge) or the ellipse in (0, 0)-(Width, Height), mirrored
    // in x with MirrorSign -1; the file's first contour (or its derived
    // contour) moved by RefOffset and mirrored; empty without file.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    // Along which the edge bands run: the surfaces for rectangle and
    // ellipse, the file's derived contour unplaced for a contour outline.
    // Throws Halvorn::Error for another shape.
    std::vector<Halvorn::SurfaceUnion> GetOutline() const override;
    // The base's width negated: the bands lie inside the blank.
    std::int32_t GetBevelDepth(bool back) const override;
    const MessageDefs& GetMessageDefs() const override;
    // Throws Halvorn::Error for a shape without edge machining.
    BorderEdgeKey GetEdgeCacheKey(std::int32_t width) const override;
    // Contour outlines: the move by RefOffset and the x scale MirrorSign;
    // rectangles and ellipses are mirrored by GetSurfaces already: the
    // identity.
    Halvorn::Placement GetEdgeCacheDeformation() const override;
    // The colour of the material, with flood white 0xF7F7F7 in front, or
    // with the textures; empty without panel.
    ElementDecoration GetDecoration() const override;
    // Skipped (none) on a panel of customer material; else the milled
    // length (the outline length of a contour outline, else twice width
    // plus height) at Rahmen per metre with the 2-5 mm cutter's factor at
    // the panel's thickness, and RahmenBasis. "PrintFloodWhite" requests
    // printing.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // The outline's sum and count.
    PriceShare GetPriceShare() const override;
    // "Rahmen" with the contour length, or with height and width.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;

    // Reference-point interface: the contour file, its bounds (shape 100;
    // "File is null!" without file) or (0, 0) and (Width, Height).
    const hvnFreeFormFile* GetRefFile() const override;
    Halvorn::Point<long, 3u> GetFileBoundsMin() const override;
    Halvorn::Point<long, 3u> GetFileBoundsMax() const override;
    // The contour's reference cross negated; (0, 0) otherwise.
    Halvorn::Point<long, 3u> GetFileOriginOffset() const override;

    // Resolves material m and colour k (values <= 0 keep the fields) against
    // the material list: by number, by stored name, or material 1; one step
    // of material replacement; a missing colour of the powder materials
    // added as a special colour, else the material's first colour; the
    // colour replacements followed (a cycle ends when a number comes back);
    // the colour's values copied; the thickness moved to the nearest one
    // offered. Warnings and errors go to the log. Throws Halvorn::KeyError
    // when no material, no replacement or no colour can be had.
    void UpdateMat(std::int32_t material, std::int32_t color);
    // The options of the panel-info block: byte 28 the engraving mode, 29
    // customer material, word 30 the print bits 0x10 white, 0x08 flood
    // white, 0x04 underprint white.
    void GetSurfaceFlags(PanelInfoBlock& block) const;
    void SetPanelFlags(const PanelInfoBlock& block);
    void SetSerialInfo(const wxString& info) { SerialInfo = info; }
    // Before a save: a contour outline marks its file as used and, unless
    // SkipDerivedContour, the file's derived contour of the outline too.
    void GetFileObject();
    void GetFileObject(bool flag) override { GetFileObject(); }
    using Element::GetFileName;
    // For "DXFFile": the file the user picks and loads through the panel's
    // contour-file collection becomes DXFFile and the outline is updated;
    // the file's name. Empty when cancelled, without panel and for other
    // keys.
    wxString GetFileName(const wxString& key, wxWindow* parent);
    // The special colours' candidate: the material colour.
    std::vector<std::uint32_t> GetUsedColors() const override { return {static_cast<std::uint32_t>(MatColor)}; }
    // Loads the textures of the material for the brushing direction from
    // the data folder's "mattexture"; nothing when name and direction are
    // those of the last load. Files that do not load are skipped.
    void LoadMaterialTextures();
    const std::map<std::int32_t, std::shared_ptr<const std::vector<std::uint8_t>>>& GetTextures() const
    {
        return textures_;
    }

    static constexpr std::uint32_t BlockSize = 351;

    std::int32_t Shape = BorderShape::Rectangle;
    hvnContour* DXFFile = nullptr;
    std::int32_t RefPoint = 0;
    Position RefOffset;
    std::int32_t Width = 100000;
    std::int32_t Height = 100000;
    std::int32_t CornerR = 0;
    std::int32_t CornerR2 = 0;
    std::int32_t CornerR3 = 0;
    std::int32_t CornerR4 = 0;
    bool CornerIdentical = true;
    wxString Remark;
    bool BemerkungUTF8 = true;
    std::int32_t Thickness = 0;
    std::int32_t Material = 1;
    std::int32_t MatColor = 1;
    std::int32_t Engraving = 1;
    bool CustomerMat = false;
    bool PrintWhite = false;
    bool PrintUPWhite = false;
    bool PrintFloodWhite = false;
    std::uint32_t ColorValue = 0xFFC0C0C0u; // alpha in the top byte, then red, green, blue
    std::int32_t PreisBasis = 0;
    std::int32_t PreisVolumen = 0;
    std::int32_t PreisFlaeche = 0;
    std::int32_t StoffValue = 0;
    MaterialList* Materials = nullptr;
    const MaterialThickness* ThicknessRecord = nullptr;
    wxString MaterialName;
    wxString ColorName;
    wxString ReplacedMaterialName;
    wxString ReplacedColorName;
    std::int32_t BrushDir = 0;
    std::int32_t System19Inch = 0;
    std::int32_t WidthUnits19Inch = 0;
    std::int32_t HeightUnits19Inch = 0;
    bool GrindEdges = false;
    std::int32_t MirrorSign = 1;
    bool SkipDerivedContour = false;
    wxString SerialInfo;
    // The document panel whose outline an outline dialog's work copy edits,
    // held while the dialog runs; empty otherwise. Never copied.
    std::shared_ptr<ElementPanel> EditedPanel;

private:
    // The current material and colour records; null when missing or before
    // the first UpdateMat.
    const MaterialInfo* CurrentMaterial() const;
    const MaterialColor* CurrentColor() const;
    bool MaterialPrintable() const;
    // The print options cleared where they cannot be had.
    void NormalisePrintOptions();
    // The file's first contour (outline mode 1) or derived contour.
    std::vector<Halvorn::SurfaceUnion> ContourSurfaces(bool firstContour) const;
    void Classify19Inch();
    // The remark's bytes as stored (with byte-order mark), at most 32767.
    std::string RemarkBytes() const;
    // The text as far as the 8-bit character set of records holds it.
    static wxString ThroughRecordCharset(const wxString& text);

    wxString textureKey_;
    std::map<std::int32_t, std::shared_ptr<const std::vector<std::uint8_t>>> textures_;
};

// The panel's settings and its outline's options written into the block:
// the panel information block as a save without conversion writes it.
void WritePanelInfo(const ElementPanel& panel, PanelInfoBlock& block);

// The display-flag bits of a print on the element's panel: white
// underprint when the outline has "PrintUPWhite" or "PrintFloodWhite" on,
// print white when it has "PrintWhite"; 0 without panel or outline.
std::int32_t PrintWhiteDisplayBits(const Element& element);

} // namespace Halvorn::PWCore
