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
// GetOutlineMaterialList of its program settings.
#pragma once

#include "Panel/Elements/CachedEdgeElement.h"
#include "Panel/Elements/RefPointChanger.h"
#include "Panel/Model/PanelFileWriter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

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
    // Without a panel and source made for the record (null: the defaults,
    // Element::GetProgramSettings).
    explicit Border(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr,
                    const GlobalSettingsRecord* settings = nullptr);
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
    void MirrorX() override { mirrorSign_ = -mirrorSign_; }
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
    void SetSerialInfo(const wxString& info) { serialInfo_ = info; }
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
    std::vector<std::uint32_t> GetUsedColors() const override { return {static_cast<std::uint32_t>(matColor_)}; }
    // Loads the textures of the material for the brushing direction from
    // the data folder's "mattexture"; nothing when name and direction are
    // those of the last load. Files that do not load are skipped.
    void LoadMaterialTextures();
    const std::map<std::int32_t, std::shared_ptr<const std::vector<std::uint8_t>>>& GetTextures() const
    {
        return textures_;
    }

    static constexpr std::uint32_t BlockSize = 351;

    // The shape (BorderShape) and, for a contour outline, the contour file
    // it takes its first contour from (null for none), placed by the
    // reference point kind; the move of the file that the reference point
    // gives, derived by Update.
    std::int32_t GetBorderShape() const { return shape_; }
    void SetBorderShape(std::int32_t shape) { shape_ = shape; }
    hvnContour* GetDXFFile() const { return dxfFile_; }
    void SetDXFFile(hvnContour* file) { dxfFile_ = file; }
    std::int32_t GetRefPoint() const { return refPoint_; }
    void SetRefPoint(std::int32_t kind) { refPoint_ = kind; }
    const Position& GetContourOffset() const { return contourOffset_; }

    // Width and height of a rectangle or ellipse (a contour outline's are
    // derived from its file by Update); the caller runs Update.
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    void SetSize(std::int32_t width, std::int32_t height)
    {
        width_ = width;
        height_ = height;
    }

    // The corner radii, from the top left clockwise, and whether the first
    // stands for all four.
    std::int32_t GetCornerR() const { return cornerR_; }
    std::int32_t GetCornerR2() const { return cornerR2_; }
    std::int32_t GetCornerR3() const { return cornerR3_; }
    std::int32_t GetCornerR4() const { return cornerR4_; }
    bool IsCornerIdentical() const { return cornerIdentical_; }
    // One radius for all four corners.
    void SetCornerR(std::int32_t radius)
    {
        cornerIdentical_ = true;
        cornerR_ = radius;
    }
    // A radius of its own for each corner.
    void SetCornerRadii(std::int32_t first, std::int32_t second, std::int32_t third, std::int32_t fourth)
    {
        cornerIdentical_ = false;
        cornerR_ = first;
        cornerR2_ = second;
        cornerR3_ = third;
        cornerR4_ = fourth;
    }

    // The remark, and whether it is stored in UTF-8 (false for one read in
    // the 8-bit character set of old records).
    const wxString& GetRemark() const { return remark_; }
    void SetRemark(const wxString& remark) { remark_ = remark; }
    bool IsRemarkUTF8() const { return remarkUTF8_; }
    void SetRemarkUTF8(bool utf8) { remarkUTF8_ = utf8; }

    // The numbers of material, colour and thickness of the material
    // configuration; the caller runs UpdateMat (or Update) to resolve them.
    std::int32_t GetThickness() const { return thickness_; }
    void SetThickness(std::int32_t thickness) { thickness_ = thickness; }
    std::int32_t GetMaterial() const { return material_; }
    void SetMaterial(std::int32_t material) { material_ = material; }
    std::int32_t GetMatColor() const { return matColor_; }
    void SetMatColor(std::int32_t color) { matColor_ = color; }

    // The engraving mode, customer material, the print options (print
    // white, white underprint, flood white), the brushing direction (0 or
    // 90000) and edge grinding; the caller runs Update.
    std::int32_t GetEngraving() const { return engraving_; }
    void SetEngraving(std::int32_t engraving) { engraving_ = engraving; }
    bool IsCustomerMat() const { return customerMat_; }
    void SetCustomerMat(bool customer) { customerMat_ = customer; }
    bool IsPrintWhite() const { return printWhite_; }
    void SetPrintWhite(bool on) { printWhite_ = on; }
    bool IsPrintUPWhite() const { return printUPWhite_; }
    void SetPrintUPWhite(bool on) { printUPWhite_ = on; }
    bool IsPrintFloodWhite() const { return printFloodWhite_; }
    void SetPrintFloodWhite(bool on) { printFloodWhite_ = on; }
    std::int32_t GetBrushDir() const { return brushDir_; }
    void SetBrushDir(std::int32_t direction) { brushDir_ = direction; }
    bool IsGrindEdges() const { return grindEdges_; }
    void SetGrindEdges(bool grind) { grindEdges_ = grind; }

    // What UpdateMat resolves: the colour's value (alpha in the top byte,
    // then red, green, blue), its prices, the material's density, the
    // material list, the thickness record (null when missing), the names
    // of material and colour, and the names of those replaced (empty when
    // none was).
    std::uint32_t GetColorValue() const { return colorValue_; }
    std::int32_t GetPreisBasis() const { return preisBasis_; }
    std::int32_t GetPreisVolumen() const { return preisVolumen_; }
    std::int32_t GetPreisFlaeche() const { return preisFlaeche_; }
    std::int32_t GetStoffValue() const { return stoffValue_; }
    MaterialList* GetMaterials() const { return materials_; }
    const MaterialThickness* GetThicknessRecord() const { return thicknessRecord_; }
    const wxString& GetMaterialName() const { return materialName_; }
    const wxString& GetColorName() const { return colorName_; }
    const wxString& GetReplacedMaterialName() const { return replacedMaterialName_; }
    const wxString& GetReplacedColorName() const { return replacedColorName_; }
    // The names of material and colour as a record stores them, for the
    // next UpdateMat to find the material by and to report.
    void SetStoredNames(const wxString& material, const wxString& color)
    {
        materialName_ = material;
        colorName_ = color;
    }
    // The colour's value as a record stores it, and the density, each kept
    // until the next UpdateMat resolves the material's.
    void SetColorValue(std::uint32_t value) { colorValue_ = value; }
    void SetStoffValue(std::int32_t density) { stoffValue_ = density; }

    // The 19-inch classification Update derives: the system (0 none) and
    // the width and height in its units.
    std::int32_t GetSystem19Inch() const { return system19Inch_; }
    std::int32_t GetWidthUnits19Inch() const { return widthUnits19Inch_; }
    std::int32_t GetHeightUnits19Inch() const { return heightUnits19Inch_; }

    // 1, or -1 when mirrored in x (MirrorX).
    std::int32_t GetMirrorSign() const { return mirrorSign_; }
    // Whether GetFileObject leaves the file's derived contour unmarked.
    bool IsSkipDerivedContour() const { return skipDerivedContour_; }
    void SetSkipDerivedContour(bool skip) { skipDerivedContour_ = skip; }
    // The serial-number information.
    const wxString& GetSerialInfo() const { return serialInfo_; }

    // The document panel whose outline an outline dialog's work copy edits,
    // held while the dialog runs; empty otherwise. Never copied.
    const std::shared_ptr<ElementPanel>& GetEditedPanel() const { return editedPanel_; }
    void SetEditedPanel(std::shared_ptr<ElementPanel> panel) { editedPanel_ = std::move(panel); }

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

    std::int32_t shape_ = BorderShape::Rectangle;
    hvnContour* dxfFile_ = nullptr;
    std::int32_t refPoint_ = 0;
    Position contourOffset_;
    std::int32_t width_ = 100000;
    std::int32_t height_ = 100000;
    std::int32_t cornerR_ = 0;
    std::int32_t cornerR2_ = 0;
    std::int32_t cornerR3_ = 0;
    std::int32_t cornerR4_ = 0;
    bool cornerIdentical_ = true;
    wxString remark_;
    bool remarkUTF8_ = true;
    std::int32_t thickness_ = 0;
    std::int32_t material_ = 1;
    std::int32_t matColor_ = 1;
    std::int32_t engraving_ = 1;
    bool customerMat_ = false;
    bool printWhite_ = false;
    bool printUPWhite_ = false;
    bool printFloodWhite_ = false;
    std::uint32_t colorValue_ = 0xFFC0C0C0u;
    std::int32_t preisBasis_ = 0;
    std::int32_t preisVolumen_ = 0;
    std::int32_t preisFlaeche_ = 0;
    std::int32_t stoffValue_ = 0;
    MaterialList* materials_ = nullptr;
    const MaterialThickness* thicknessRecord_ = nullptr;
    wxString materialName_;
    wxString colorName_;
    wxString replacedMaterialName_;
    wxString replacedColorName_;
    std::int32_t brushDir_ = 0;
    std::int32_t system19Inch_ = 0;
    std::int32_t widthUnits19Inch_ = 0;
    std::int32_t heightUnits19Inch_ = 0;
    bool grindEdges_ = false;
    std::int32_t mirrorSign_ = 1;
    bool skipDerivedContour_ = false;
    wxString serialInfo_;
    std::shared_ptr<ElementPanel> editedPanel_;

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
