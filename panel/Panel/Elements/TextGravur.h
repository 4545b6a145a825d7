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
    explicit TextGravur(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr);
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
    bool UsesPureWhite() const override { return ColorRGB == -1; }
    bool OnlyPureWhite() const override { return ColorRGB == -1; }
    bool IsColorUnset() const override { return false; }
    bool UsesEngravingColorOne() const override { return Color == 1; }
    std::vector<std::uint32_t> GetUsedColors() const override { return {static_cast<std::uint32_t>(ColorRGB)}; }

    // The size of the fixed block of the record part.
    static constexpr std::uint32_t FixedBlockSize = 135;

    std::int32_t FHeight = 4233;
    std::int32_t OHeight = 2763;
    std::int32_t CapHeight = 2963;
    std::int32_t ToolClass = 1;
    std::int32_t XScale = 1000;
    std::int32_t CharSpacing = 1000;
    std::int32_t WordSpacing = 1000;
    std::int32_t LineStep = 1714;
    std::int32_t LineDist = 1200;
    std::int32_t Slant = 0;
    wxString Font;
    wxString FontFile;
    // -1 (all bits set) is pure white.
    std::int32_t ColorRGB = 0;
    std::int32_t Color = 0;
    std::int32_t Align = 0;
    std::int32_t VAlign = 1;
    std::int32_t VAlignOffset = 0;
    std::vector<TextLine> Lines;
    std::int32_t MaxEscapeDigits = 3;
    // Not owned: the shared font list keeps it.
    const FontInfo* BoundFont = nullptr;
    // Read from a file before version 50; the heights await conversion.
    bool LegacyHeights = false;

private:
    // The one-time conversion of the heights of an old record, run by
    // Update after the layout.
    void ConvertLegacyHeights();
    // Colour and ColorRGB from the template entry of the number.
    void TakeColor(std::int32_t number);
    // The height changes of "OHeight" and "FHeight", the tool change of
    // "Tool".
    void SetPathHeight(std::int32_t value);
    void SetFontSize(std::int32_t value);
    void ChangeTool(std::int32_t diameter);
};

} // namespace Halvorn::PWCore
