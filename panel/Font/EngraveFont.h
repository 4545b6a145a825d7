// The engraving font interface: a stroke font that draws a line of text
// glyph by glyph onto a drawing area (for the screen, for measuring and for
// the engraved length) and gives each glyph as outline paths in millimetres
// for the machining. Positions are micrometres.
#pragma once

#include "Display/DrawArea.h"
#include "Font/EscapeWarning.h"
#include "Paths/Path.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

// A glyph code: a character when 0 or positive, a raw glyph number (its
// absolute value) when negative.
class TEngraveFont {
public:
    TEngraveFont() = default;
    TEngraveFont(const TEngraveFont&) = delete;
    TEngraveFont& operator=(const TEngraveFont&) = delete;
    virtual ~TEngraveFont() = default;

    // Draws one line of text from the area's origin: every character with
    // DrawChar; a backslash followed by up to min(maxEscapeDigits, 6)
    // decimal digits draws the raw glyph of that number, a backslash
    // without digits the raw glyph 92 (a backslash at the very end is a
    // character). A backslash right after an escape ends it and is not
    // drawn. A digit right after an escape is suspicious: it gives the
    // escape warning handed in (GlyphCodes). The reference point only
    // reaches BeginText. Characters are walked as UTF-16 units.
    virtual void DrawStr(const wxString& text, std::int32_t refX, std::int32_t refY, TDrawArea& area,
                         std::int32_t maxEscapeDigits, EscapeWarning* escapeWarning = nullptr);
    // The width and height of the drawn text (escape digits 3); (0, 0) for
    // a text that draws nothing.
    virtual TDrawArea::Point GetTextExtent(const wxString& text, TDrawArea& area);
    // Draws the text measuring it: the box's lower and upper corners
    // (coordinates nothing reached are 0) and the drawn length rounded (to
    // the nearest 32-bit bound beyond them).
    virtual void DrawStrMeasured(const wxString& text, const TDrawArea::Point& ref, TDrawArea::Point& lower,
                                 TDrawArea::Point& upper, std::int32_t& length, TDrawArea& area,
                                 std::int32_t maxEscapeDigits, EscapeWarning* escapeWarning = nullptr);
    // Stores the height, then UpdateMetrics.
    virtual void SetHeight(std::int32_t height);
    // Draws one glyph onto Area at the pen and advances the pen; nothing
    // here.
    virtual void DrawChar(std::int32_t code);
    // The glyph's paths in millimetres drawn from the start point, with the
    // point where the next glyph starts; none here, and end is left as it
    // was.
    virtual std::vector<Halvorn::Path> GetCharPaths(std::int32_t code, const TDrawArea::Point& start,
                                                    TDrawArea::Point& end);
    // The glyph's position in the font; Halvorn::KeyError when absent.
    virtual unsigned GlyphIndex(std::int32_t code) const = 0;
    // Whether the font has a glyph for the code: here, whether GlyphIndex
    // finds it.
    virtual bool HasGlyph(std::int32_t code) const;
    // Recomputes what depends on height and factors; nothing here.
    virtual void UpdateMetrics();
    // Called by DrawStr before the first glyph; nothing here.
    virtual void BeginText(const wxString& text, std::int32_t refX, std::int32_t refY);

    // The pen, micrometres from the text's start.
    double PenX = 0.0;
    double PenY = 0.0;
    // The text height in micrometres.
    std::int32_t Height = 1;
    // The target of DrawChar while a text is drawn; not owned.
    TDrawArea* Area = nullptr;
    // Word spacing (SHX fonts); set directly, then UpdateMetrics.
    double SpaceFactor = 1.0;
    // Applied to every glyph advance; 0 until the user sets it (then
    // UpdateMetrics).
    double AdvanceFactor = 0.0;
};

// The glyph codes of one line of text by the escape rules of DrawStr; a
// suspicious escape gives the escape warning handed in (that of the
// document of an element in administrator mode, EscapeWarning::Give), none
// without one.
std::vector<std::int32_t> GlyphCodes(const wxString& text, std::int32_t maxEscapeDigits,
                                     EscapeWarning* escapeWarning = nullptr);
