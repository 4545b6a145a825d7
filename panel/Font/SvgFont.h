// Engraving fonts from the own glyph font files (".pwf", magic "PG10"):
// glyph outlines as pen drawings in integer font units, kept in compressed
// and scrambled blocks of the panel file's stream form and read on first
// use; an index section of the same form lists every glyph with its advance
// and where its outline lies. 7,130,400 font units are the text height.
#pragma once

#include "Font/EngraveFont.h"
#include "Paths/PenPartList.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

// The font units that make one text height.
inline constexpr double SvgFontUnitsPerHeight = 7130400.0;

// One glyph of the font.
struct SvgGlyph {
    // The character code (Unicode).
    std::int32_t Code = 0;
    // The glyph's contours in font units; null until read.
    std::unique_ptr<Halvorn::PenPartList> Outline;
    // Where the block holding the outline starts in the file (its length
    // field).
    std::int32_t BlockOffset = 0;
    // Where the outline starts in the decoded block.
    std::int32_t OffsetInBlock = 0;
    // The horizontal advance in font units; never negative.
    std::int32_t Advance = 0;
    // Set when reading the outline failed: the glyph is then missing for
    // good and never read again.
    bool Unreadable = false;
};

class TSVGFont : public TEngraveFont {
public:
    // Reads the glyph index of the file (LoadGlyphFile); the flag has no
    // effect. Height is 1.
    explicit TSVGFont(const wxString& path, bool flag = false);

    // Draws the glyph of |code| at the pen (truncated to whole micrometres)
    // onto Area at the font scale and advances the pen by advance x scale.
    // A code the font lacks, or whose outline cannot be read, draws nothing
    // and leaves the pen.
    void DrawChar(std::int32_t code) override;
    // The glyph's contours with parts as paths in millimetres, scaled by the
    // font scale and moved to the start; end = (start x + advance x scale
    // truncated, start y). Empty and end untouched for a missing glyph.
    std::vector<Halvorn::Path> GetCharPaths(std::int32_t code, const TDrawArea::Point& start,
                                            TDrawArea::Point& end) override;
    // The position of the code in the glyph table (binary search);
    // Halvorn::KeyError (empty texts) when absent.
    unsigned GlyphIndex(std::int32_t code) const override;
    // Scale = Height / 7,130,400.
    void UpdateMetrics() override;

    // Reads the glyph index. A file shorter than 8 bytes or not beginning
    // with "PG10" leaves the font empty. Throws TLoadError for an index
    // section that is not panel-file stream data (2 without "PT") or ends
    // before its last record (10). Records out of code order are sorted by
    // code; a negative advance is read as 0. The table grows as records are
    // read, so a damaged count allocates no more than the section holds.
    void LoadGlyphFile();
    // The glyph of the code with its outline, read from the file when not
    // yet present; null when the code is absent or the outline cannot be
    // read (a block outside the file, a damaged block or record).
    const SvgGlyph* LoadGlyph(std::int32_t code);

    const std::vector<SvgGlyph>& GetGlyphs() const { return glyphs_; }
    const wxString& GetFilePath() const { return path_; }
    double GetScale() const { return scale_; }

private:
    // Reads the glyph's outline; false when it cannot be read.
    bool ReadOutline(SvgGlyph& glyph) const;

    std::vector<SvgGlyph> glyphs_;
    wxString path_;
    double scale_ = 1.0 / SvgFontUnitsPerHeight;
};
