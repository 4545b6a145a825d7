/*
 * Turns a line of text into glyph codes and has the derived font draw them one by one, on its own
 * or while the area measures. DrawStr resets the pen, calls BeginText, then feeds each code from
 * GlyphCodes to DrawChar, which moves the pen on. The two measuring methods first set the area's
 * box inside out, then draw through DrawStr and read the box back. Area and the pen are members,
 * so one font object can draw just one text at a time.
 */
#include "Font/EngraveFont.h"

#include "Geometry/Point.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

namespace {

// The maximum starts at minus this value and the minimum at plus this value, so a coordinate still
// holding its start value was never reached.
constexpr long MeasureStart = 2000000;

// The text as UTF-16 units.
std::vector<std::uint16_t> Utf16Units(const wxString& text)
{
    std::vector<std::uint16_t> units;
    for (const wxUniChar c : text) {
        const std::uint32_t value = c.GetValue();
        if (value < 0x10000) {
            units.push_back(static_cast<std::uint16_t>(value));
        } else {
            // Above U+FFFF a character becomes a surrogate pair: U+1F600 leaves 0xF600, which
            // gives 0xD83D and then 0xDE00.
            units.push_back(static_cast<std::uint16_t>(0xD800 + ((value - 0x10000) >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

bool IsDigit(std::uint16_t unit)
{
    return unit >= '0' && unit <= '9';
}

void PrepareMeasuring(TDrawArea& area)
{
    area.SetExtentMax(TDrawArea::Point(-MeasureStart, -MeasureStart));
    area.SetExtentMin(TDrawArea::Point(MeasureStart, MeasureStart));
    area.SetMeasureLength(true);
}

} // namespace

void TEngraveFont::DrawStr(const wxString& text, std::int32_t refX, std::int32_t refY, TDrawArea& area,
                           std::int32_t maxEscapeDigits, EscapeWarning* escapeWarning)
{
    Area = &area;
    PenX = PenY = 0.0;
    // Every line starts at the area's origin, wherever an earlier drawing
    // left its current point.
    area.MoveTo(TDrawArea::Point(0, 0));
    // Comes after the pen reset and before the first glyph, so an override may set up the pen
    // without being overwritten.
    BeginText(text, refX, refY);
    for (const std::int32_t glyph : GlyphCodes(text, maxEscapeDigits, escapeWarning))
        DrawChar(glyph);
}

std::vector<std::int32_t> GlyphCodes(const wxString& text, std::int32_t maxEscapeDigits, EscapeWarning* escapeWarning)
{
    const std::vector<std::uint16_t> units = Utf16Units(text);
    std::vector<std::int32_t> glyphs;
    glyphs.reserve(units.size());
    std::size_t i = 0;
    while (i < units.size()) {
        // A backslash as the last unit has nothing to escape and stays a plain character, code 92
        // and not -92.
        if (units[i] != '\\' || i + 1 == units.size()) {
            glyphs.push_back(units[i]);
            ++i;
            continue;
        }
        ++i;
        // A negative maxEscapeDigits counts as 0, the remaining length keeps the digit loop inside
        // the text, and 6 digits keep the number at 999999 or less, far from overflow.
        const std::size_t limit =
            std::min<std::size_t>({static_cast<std::size_t>(std::max(maxEscapeDigits, 0)), units.size() - i, 6});
        std::int32_t number = 0;
        std::size_t digits = 0;
        while (digits < limit && IsDigit(units[i + digits])) {
            number = number * 10 + (units[i + digits] - '0');
            ++digits;
        }
        i += digits;
        // The ending backslash lets a digit or letter follow an escape: \65\A gives -65 and then
        // A. A doubled backslash takes this way too and gives a single -92.
        if (i < units.size() && units[i] == '\\')
            ++i;
        // With three digits allowed, \1234 gives -123 and then the character 4, and the warning is
        // given.
        if (escapeWarning && i < units.size() && IsDigit(units[i]))
            escapeWarning->Give();
        glyphs.push_back(digits > 0 ? -number : -92);
    }
    return glyphs;
}

TDrawArea::Point TEngraveFont::GetTextExtent(const wxString& text, TDrawArea& area)
{
    PrepareMeasuring(area);
    // No escape warning is handed in, so measuring alone does not use up the one warning of the
    // document.
    DrawStr(text, 0, 0, area, 3);
    const TDrawArea::Point upper = area.GetExtentMax();
    const TDrawArea::Point lower = area.GetExtentMin();
    // Each axis is tested on its own, so a text that reached neither gives 0 and not the
    // difference of the start values, -4000000.
    const long width = upper.x == -MeasureStart ? 0 : upper.x - lower.x;
    const long height = upper.y == -MeasureStart ? 0 : upper.y - lower.y;
    return TDrawArea::Point(width, height);
}

void TEngraveFont::DrawStrMeasured(const wxString& text, const TDrawArea::Point& ref, TDrawArea::Point& lower,
                                   TDrawArea::Point& upper, std::int32_t& length, TDrawArea& area,
                                   std::int32_t maxEscapeDigits, EscapeWarning* escapeWarning)
{
    PrepareMeasuring(area);
    DrawStr(text, static_cast<std::int32_t>(ref.x), static_cast<std::int32_t>(ref.y), area, maxEscapeDigits,
            escapeWarning);
    upper = area.GetExtentMax();
    lower = area.GetExtentMin();
    if (upper.x == -MeasureStart)
        upper.x = 0;
    if (upper.y == -MeasureStart)
        upper.y = 0;
    if (lower.x == MeasureStart)
        lower.x = 0;
    if (lower.y == MeasureStart)
        lower.y = 0;
    // The area gets the corrected corners back, so that later readers of its extents don't meet
    // the start values.
    area.SetExtentMax(upper);
    area.SetExtentMin(lower);
    // Kept to the 32-bit bounds: the strokes of damaged sizes reach past them.
    length = Halvorn::Detail::RoundToInt32(area.GetMeasuredLength());
}

void TEngraveFont::SetHeight(std::int32_t height)
{
    Height = height;
    // Runs after the height is stored, so that an override computes with the new value.
    UpdateMetrics();
}

void TEngraveFont::DrawChar(std::int32_t)
{
}

std::vector<Halvorn::Path> TEngraveFont::GetCharPaths(std::int32_t, const TDrawArea::Point&, TDrawArea::Point&)
{
    return {};
}

// Uses the KeyError of GlyphIndex as the answer no; errors of other types pass through to the
// caller.
bool TEngraveFont::HasGlyph(std::int32_t code) const
{
    try {
        GlyphIndex(code);
        return true;
    } catch (const Halvorn::KeyError&) {
        return false;
    }
}

void TEngraveFont::UpdateMetrics()
{
}

void TEngraveFont::BeginText(const wxString&, std::int32_t, std::int32_t)
{
}
