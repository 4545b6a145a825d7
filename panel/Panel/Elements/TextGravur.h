// The text engraving (element type 6): one or more lines of text engraved
// or printed with an engraving font of the shared font list, with its size,
// stretch, slant, line distance, alignment, colour and engraving tool. The
// tool can be chosen by itself from the font's tool factors.
//
// Heights: FHeight is the font size (the em height); CapHeight the visible
// capital height of the engraved letters, the tool included, and always
// OHeight + tool diameter; OHeight the capital height along the tool-centre
// path, the height the font is drawn with. Lengths are micrometres, angles
// 1/1000 degree, factors thousandths (1000 is 1.0). The heights are shown
// in points whatever the panel's unit.
#pragma once

#include "Panel/Elements/EngravedElement.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class EscapeWarning;

namespace Halvorn::PWCore {

class FontInfo;

struct TextLine {
    wxString Text;
    // The horizontal start of the line after alignment; set by Update.
    std::int32_t XOffset = 0;
    // The laid-out width of the line; set by Update.
    std::int32_t Width = 0;
};

class TextGravur : public EngravedElement {
public:
    // A new text engraving: 12 pt with a 0.2 mm tool chosen automatically,
    // the default font of the font list, no lines, and the template colour
    // that contrasts with the outline's material (colour number 0 without
    // outline); updated. With a source, a copy of it (CopyFrom).
    // Without a panel and source made for the record (null: the defaults,
    // Element::GetProgramSettings).
    explicit TextGravur(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr,
                        const GlobalSettingsRecord* settings = nullptr);
    // A text engraving read from its record (the element base's Load).
    TextGravur(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);

    // Binds FontInfo and FontFile to Font in the font list; a name the list
    // does not know logs "Kann Zeichensatz '%s' nicht finden! Verwende
    // Standardzeichensatz." and binds the default font, whose id then
    // stands in Font. Throws Halvorn::Bug "Font object not supposed to be
    // empty" for a record without font object, Halvorn::NotAvailableError
    // for an empty font list. The bound record.
    const FontInfo* UpdateFont();
    // One line per text, offsets and widths 0; lines that do not fit the
    // record are refused first, as CheckLinesFitRecord says, and the old
    // lines stay.
    void SetLines(const std::vector<wxString>& texts);

    // The record's limits, checked before anything is laid out: throws
    // Halvorn::ValueError "A line of a text engraving is longer than a record
    // can hold" for a line of more than 32766 bytes in UTF-8, "A text
    // engraving is larger than a record can hold" for more than 32767 lines;
    // returns for lines that fit.
    static void CheckLinesFitRecord(const std::vector<wxString>& texts);
    // The same for a text whose lines are parted by line feeds, as the
    // property "Text" parts them (a last empty line dropped), without
    // copying it.
    static void CheckTextFitsRecord(const wxString& text);
    // The line texts.
    std::vector<wxString> GetLines() const;
    // The number of UTF-16 units of all line texts.
    std::int32_t GetCharCount() const;
    // The element's description, with the number of characters
    // (GetCharCount) in the long form of a text engraving that is no help
    // element: "Text Gravur 5 Zeichen".
    wxString GetDescription(std::int32_t form) const override;

    // False for another type; else the lines, the heights, the spacing, the
    // alignment, the font and the colour. The derived fields follow with
    // the Update of CopyFrom.
    bool CopyData(const Element& source) override;
    // The record part (fixed block, font name, lines) for writer versions
    // 64 and 70; AutoTool goes into flag 0x100, which the element keeps.
    // Throws Halvorn::ValueError for a line text of more than 32766 bytes.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // Reads a record part of file versions 10 to 70: heights and line
    // distance of versions before 50 in their old form (converted by the
    // next Update), texts in code page 850 before version 42 and UTF-8
    // from it. TLoadError 10 for a font name or line that does not fit its
    // length field.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    // 135 + font name + 1 + for every line 14 + its UTF-8 bytes + 1.
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override;
    // The angle becomes its negative and XScale changes its sign.
    void MirrorX() override;
    // Binds the font, lays the lines out and sets size, extents and
    // reference offset: the turned, stretched and slanted extent of all
    // lines plus half the tool on every side, always around the reference
    // point; 1000 x 1000 around it without lines. Converts the heights of
    // an old record once.
    void Update() override;
    // The first engraver of a diameter up to AutoFraesA x FHeight / 100
    // (else the smallest engraver) when the font has no AutoFraesB, else
    // the smallest engraver of at least FHeight x AutoFraesB x max(XScale,
    // 1) / 100; each reaching the engraving depth. -1 without font, when
    // both factors are at most 0.1 and when none is found.
    std::int32_t FindAutoTool(const ToolTable& tools) const override;
    // The tool diameter of the table entry; the visible height stays
    // (OHeight follows, FHeight is kept). Nothing for a negative index.
    void SetTool(std::int32_t index, const ToolTable& tools) override;
    // Always points.
    void SyncUnits() override;
    // 12 pt in every unit system.
    void SetDefaultSize() override;
    // Stores the value by its key (heights keep their invariants); the
    // automatic tool is chosen again after every key while AutoTool is on
    // in a panel. No Update. True.
    bool SetProperty(const PropertyInfo& descriptor) override;
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    bool IsScalable() const override { return true; }
    // Scales the font size by the height factor and the stretch by width /
    // height; the factors change places at odd quarter turns and become
    // their mean at other angles; a negative height factor mirrors
    // vertically first. No Update.
    void Scale(double xFactor, double yFactor) override;
    // The default colour set for flag 0x200 (unless printed) and while the
    // panel engraves without colour; else ColorRGB.
    ElementDecoration GetDecoration() const override;
    // Replaces every serial-number placeholder ("\%05a") by the counter
    // value of copy n or the text of the letter, then Update. Throws
    // Halvorn::Error naming a letter a to t that has no counter;
    // the lines before keep their new texts. Nothing without lines.
    void ExpandSerialNumbers(std::uint32_t copy, const SerialSpec& counters) override;
    // The printing checks, then message 11 for a font too small for the
    // tool (tool x 1.5 above FHeight) outside administrator mode, and
    // message 12 naming the font and the characters it cannot draw.
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // The characters of the lines (escapes read with MaxEscapeDigits, a
    // surrogate pair as its character) that the bound font has no glyph
    // for, each once, in the order they first come: a character by its
    // Unicode number, an escape's glyph number negative. None without a
    // bound font.
    std::vector<std::int32_t> UndrawableCharacters() const;
    // Whether the lines hold characters and the bound font draws none of
    // them: such an engraving engraves nothing.
    bool EngravesNothing() const;
    // One track of the tool along every glyph stroke, in line order, in the
    // element's own coordinates (neither turned nor moved).
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    const MessageDefs& GetMessageDefs() const override;
    // None for a text that engraves nothing; a printed one requests printing
    // and costs 0; else the engraving of its outline length with its tool,
    // filled in its colour when it is filled, the colour noted as used.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // An engraving; an empty text is not counted.
    PriceShare GetPriceShare() const override;
    // "Text-Gravur" with the lines, or the warning of an empty text.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;
    // The engraved element's attributes, and for kind 2 also
    // "plw.text_engraving" = "true".
    Attributes GetAttributes(std::int32_t kind) const override;
    bool UsesPureWhite() const override { return colorRGB_ == -1; }
    bool OnlyPureWhite() const override { return colorRGB_ == -1; }
    bool IsColorUnset() const override { return false; }
    bool UsesEngravingColorOne() const override { return color_ == 1; }
    std::vector<std::uint32_t> GetUsedColors() const override { return {static_cast<std::uint32_t>(colorRGB_)}; }

    // The size of the fixed block of the record part.
    static constexpr std::uint32_t FixedBlockSize = 135;

    // The font height, micrometres (the "FHeight" property).
    std::int32_t GetFHeight() const { return fHeight_; }
    // The height of the capitals, micrometres: 0.7 of the font height, or
    // the path height plus the tool diameter.
    std::int32_t GetCapHeight() const { return capHeight_; }
    // The height of the tool path of the capitals, micrometres (the
    // "OHeight" property).
    std::int32_t GetOHeight() const { return oHeight_; }
    // Sets the font height, with the cap height, path height and line step
    // that follow from it, as the "FHeight" property does; the caller runs
    // Update.
    void SetFontSize(std::int32_t value);
    // The tool class Update chose from the tool diameter.
    std::int32_t GetToolClass() const { return toolClass_; }
    // The horizontal scale of the characters, 1/1000 (1000 unscaled,
    // negative mirrored).
    std::int32_t GetXScale() const { return xScale_; }
    // Sets the horizontal scale; the caller runs Update.
    void SetXScale(std::int32_t scale) { xScale_ = scale; }
    // The line step the layout advances by, and the line distance it is
    // made of, micrometres.
    std::int32_t GetLineStep() const { return lineStep_; }
    std::int32_t GetLineDist() const { return lineDist_; }
    // Sets the line distance; the caller runs Update.
    void SetLineDist(std::int32_t distance) { lineDist_ = distance; }
    // The slant of the characters: their horizontal shift per height, 1/1000.
    std::int32_t GetSlant() const { return slant_; }
    // Sets the slant; the caller runs Update.
    void SetSlant(std::int32_t slant) { slant_ = slant; }
    // The name of the font; after Update one the font list knows.
    const wxString& GetFont() const { return font_; }
    // Names the font; Update binds it (or the default font for a name the
    // list does not know).
    void SetFont(const wxString& name) { font_ = name; }
    // The engraving colour's template number and its RGB value (-1, all
    // bits set, is pure white).
    std::int32_t GetColor() const { return color_; }
    std::int32_t GetColorRGB() const { return colorRGB_; }
    // Sets the colour's template number alone, the RGB value kept, as a
    // record holds them.
    void SetColor(std::int32_t number) { color_ = number; }
    // The horizontal alignment of the lines and the vertical alignment of
    // the block, 0 to 2 as the record stores them.
    std::int32_t GetAlign() const { return align_; }
    std::int32_t GetVAlign() const { return vAlign_; }
    // Sets the two alignments; the caller runs Update.
    void SetAlignment(std::int32_t align, std::int32_t vAlign)
    {
        align_ = align;
        vAlign_ = vAlign;
    }
    // The lines with their layout (start and width set by Update).
    const std::vector<TextLine>& GetTextLines() const { return lines_; }
    // Whether the heights, read from a file before version 50, still await
    // their conversion by Update.
    bool HasLegacyHeights() const { return legacyHeights_; }

private:
    // The escape warning of the panel's document for the font while the
    // element is in administrator mode; none in user mode or without a
    // panel.
    EscapeWarning* EscapeWarningToGive() const;

    std::int32_t fHeight_ = 4233;
    std::int32_t oHeight_ = 2763;
    std::int32_t capHeight_ = 2963;
    std::int32_t toolClass_ = 1;
    std::int32_t xScale_ = 1000;
    std::int32_t charSpacing_ = 1000;
    std::int32_t wordSpacing_ = 1000;
    std::int32_t lineStep_ = 1714;
    std::int32_t lineDist_ = 1200;
    std::int32_t slant_ = 0;
    wxString font_;
    wxString fontFile_;
    // -1 (all bits set) is pure white.
    std::int32_t colorRGB_ = 0;
    std::int32_t color_ = 0;
    std::int32_t align_ = 0;
    std::int32_t vAlign_ = 1;
    std::int32_t vAlignOffset_ = 0;
    std::vector<TextLine> lines_;
    std::int32_t maxEscapeDigits_ = 3;
    // Not owned: the shared font list keeps it.
    const FontInfo* boundFont_ = nullptr;
    // Read from a file before version 50; the heights await conversion.
    bool legacyHeights_ = false;

    // The one-time conversion of the heights of an old record, run by
    // Update after the layout.
    void ConvertLegacyHeights();
    // Colour and ColorRGB from the template entry of the number.
    void TakeColor(std::int32_t number);
    // The height change of "OHeight", the tool change of "Tool".
    void SetPathHeight(std::int32_t value);
    void ChangeTool(std::int32_t diameter);
};

} // namespace Halvorn::PWCore
