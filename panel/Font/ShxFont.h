// Engraving fonts in the SHX shape format (shapes files and big fonts):
// the glyph table read from the file by the engine's reader of SHX files
// and the interpretation of the shape byte codes, drawn onto a drawing area
// or turned into paths.
#pragma once

#include "Engine/Engraving/ShapeGlyphTable.h"
#include "Font/EngraveFont.h"

#include <cstdint>
#include <vector>

// One shape of the file: its number, its record and its definition bytes.
using ShxShape = Halvorn::Mirel::ShapeGlyph;

class TShxFont : public TEngraveFont {
public:
    // Reads the font file. A file that cannot be opened, or whose header or
    // index runs past its end, gives a font without shapes. A shape whose
    // name has no closing zero or whose bytes lie outside the file is kept
    // without definition.
    explicit TShxFont(const wxString& path);

    // Whether the code has a shape with a definition: a raw number that
    // names one, or a character whose code page 850 byte does, or (for a
    // character the code page lacks, above U+00FF) whose Unicode number does.
    bool HasGlyph(std::int32_t code) const override;
    // Draws the glyph (code page 850 for characters, the Unicode number for a
    // character the code page lacks) onto Area, truncating
    // every position to whole micrometres (a position beyond the 32-bit
    // range to its nearest bound), and advances the pen. A glyph
    // the font lacks, a font without shape 0 or with height 0 ("above")
    // draws nothing and does not advance. Reading stops at the shape's last
    // byte; sub-shapes nest at most 10 deep.
    void DrawChar(std::int32_t code) override;
    // The glyph's strokes as paths in millimetres from the start; the end
    // point is the advanced pen, truncated.
    std::vector<Halvorn::Path> GetCharPaths(std::int32_t code, const TDrawArea::Point& start,
                                            TDrawArea::Point& end) override;
    // The position of the shape number in the table; Halvorn::KeyError
    // (empty texts) when the font has no such shape.
    unsigned GlyphIndex(std::int32_t code) const override;
    // SpaceWidth: the advance of the space glyph at the current height and
    // advance factor.
    void UpdateMetrics() override;

    // The shape of the number; null when there is none.
    const ShxShape* GetShape(std::int32_t code) const;
    // The name of shape 0; the file path when there is none.
    wxString GetFontName() const;
    std::int32_t GetShapeCount() const { return static_cast<std::int32_t>(glyphs_.entries.size()); }
    bool IsBigFont() const { return glyphs_.bigFont; }
    // The glyph table read from the file.
    const Halvorn::Mirel::ShapeGlyphTable& Glyphs() const { return glyphs_; }

    // The advance of a space at the current height and advance factor.
    double SpaceWidth = 0.0;

private:
    class Interpreter;
    class AreaDrawing;
    class PathCollecting;
    // The shape of a glyph code: -code for a raw number, else the code
    // page's byte.
    const ShxShape* ShapeOfCode(std::int32_t code) const;
    // Height / above, or 0 when the font has no usable height.
    double BaseScale() const;
    void Draw(std::int32_t code, int depth);
    // The glyph's advance from its start (the space's extra width
    // included); the pen is raised.
    void Advance(double glyphStart, const ShxShape& shape);
    std::vector<Halvorn::Path> Paths(std::int32_t code, const TDrawArea::Point& start, TDrawArea::Point& end,
                                     int depth);

    Halvorn::Mirel::ShapeGlyphTable glyphs_;
    wxString path_;
    bool penDown_ = false;
};
