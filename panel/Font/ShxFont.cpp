/*
 * Runs the byte codes of SHX shapes as small pen programs and turns a glyph into strokes on a
 * drawing area or into paths in millimetres. Interpreter decodes the bytes, and its two subclasses
 * decide what moves, arcs and sub-shapes produce. Pen position and pen state live in the font, not
 * in the interpreter, so a nested shape goes on from its caller's pen. Draw and Paths look up the
 * shape, take the scale from shape 0, run the bytes and then apply Advance. The glyph table must
 * be read before UpdateMetrics, which draws a space to measure its width.
 */
#include "Font/ShxFont.h"

#include "Font/FontCodePage.h"
#include "Geometry/Point.h"
#include "Support/Goof.h"

#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <span>
#include <string>

namespace {

using Point = TDrawArea::Point;

// Sub-shapes drawn inside sub-shapes: deeper calls draw nothing, so that a
// shape that calls itself ends.
constexpr int MaxNesting = 10;
// Positions the stack of codes 5 and 6 holds.
constexpr std::size_t StackSize = 5;

// Components of the 16 vector directions, counter-clockwise from the positive x axis. They lie on
// a square, not a circle, so slanted steps are longer than straight ones: byte 0x32 has length 3
// and direction 2 and moves by (3, 3), byte 0x41 moves by (4, 2).
constexpr std::array<double, 16> VectorX = {1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5, 0, 0.5, 1, 1};
constexpr std::array<double, 16> VectorY = {0, 0.5, 1, 1, 1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5};

constexpr double Octant = std::numbers::pi / 4.0;

// Kept to the 32-bit bounds: the pen of a damaged size or spacing runs past
// them.
long Truncated(double value)
{
    return Halvorn::Detail::TruncateToInt32(value);
}

// The pen is kept in micrometres, as doubles.
Halvorn::Point<double, 0u> Millimetres(double x, double y)
{
    return {x / 1000.0, y / 1000.0};
}

} // namespace

// What the interpretation of a shape's bytes does with its moves: draws them
// onto the area or collects them as paths.
class TShxFont::Interpreter {
public:
    // The bytes are viewed, not copied, so the shape must outlive the interpreter.
    Interpreter(TShxFont& font, const ShxShape& shape, double scale, int depth)
        : font_(font), depth_(depth), bytes_(shape.bytes), scale_(scale)
    {
    }
    virtual ~Interpreter() = default;

    // Interprets the definition up to its end byte or its last byte.
    void Run();

protected:
    // A pen move to the pen (already moved); exact: not to be truncated.
    virtual void Moved(bool exact) = 0;
    // Code 2 and a pop: the stroke ends at the pen.
    virtual void Lifted() = 0;
    // Angles are in radians and the radius is already scaled. The implementation must also move
    // the font's pen to the end of the arc, as Arc does not.
    virtual void OctantArc(double startAngle, double endAngle, double radius, std::int32_t direction) = 0;
    // The end is absolute, in micrometres, and the sign of the radius is the sign of the bulge,
    // negative for clockwise. Moving the pen there is again left to the implementation.
    virtual void BulgeArc(double endX, double endY, double signedRadius) = 0;
    virtual void SubShape(std::int32_t number) = 0;

    TShxFont& font_;
    int depth_;

private:
    // The next byte; -1 past the shape's last byte.
    int Next() { return position_ < bytes_.size() ? bytes_[position_++] : -1; }
    // Displacements and bulges are two's complement bytes: 0xFE is -2. Callers must test for the
    // -1 of Next first, since after this conversion it looks like the byte 0xFF.
    static int Signed(int byte) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(byte)); }
    void Displace(double dx, double dy, bool exact);
    // Codes 10 and 11 with their bytes; false when the shape ends inside.
    bool Arc(int command);
    // A bulge arc of the displacement; a plain move for bulge 0.
    void Bulge(int dx, int dy, int bulge);
    // Steps over the next command (after code 14); false at the end.
    bool Skip();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    // Micrometres per shape unit. Codes 3 and 4 change it for the rest of this run.
    double scale_;
    // Holds unrounded positions; whether the pen is down is not saved with them.
    std::vector<std::pair<double, double>> stack_;
};

// The pen moves before Moved is called and keeps its fraction, so rounding in a subclass does not
// add up over a long row of short vectors.
void TShxFont::Interpreter::Displace(double dx, double dy, bool exact)
{
    font_.PenX += dx * scale_;
    font_.PenY += dy * scale_;
    Moved(exact);
}

bool TShxFont::Interpreter::Arc(int command)
{
    int startOffset = 0;
    int endOffset = 0;
    double radius = 0.0;
    if (command == 10) {
        const int r = Next();
        if (r < 0)
            return false;
        radius = r * scale_;
    } else {
        // Four reads can share one test because Next does not advance past the end and goes on
        // returning -1. The radius is high byte first: 1 and 44 give 300 units.
        startOffset = Next();
        endOffset = Next();
        const int high = Next();
        const int low = Next();
        if (startOffset < 0 || endOffset < 0 || high < 0 || low < 0)
            return false;
        radius = (high * 256 + low) * scale_;
    }
    const int octants = Next();
    if (octants < 0)
        return false;
    const std::int32_t direction = (octants & 0x80) != 0 ? -1 : 1;
    // Bits 4 to 6 are the start octant, the low three bits the number of octants and the top bit
    // the direction. With offsets of 0, byte 0x12 runs from 45 to 135 degrees and 0x92 from 45 to
    // -45.
    const double start = ((octants >> 4) & 7) * Octant + startOffset / 256.0 * Octant;
    const double end = start + direction * (octants & 7) * Octant + endOffset / 256.0 * Octant;
    OctantArc(start, end, radius, direction);
    return true;
}

void TShxFont::Interpreter::Bulge(int dx, int dy, int bulge)
{
    // The radius formula divides by the bulge, so the straight case has to leave first.
    if (bulge == 0) {
        Displace(dx, dy, false);
        return;
    }
    // The pen stays at the start of the arc here, because BulgeArc still needs that point.
    const double endX = font_.PenX + dx * scale_;
    const double endY = font_.PenY + dy * scale_;
    const double chord = std::hypot(dx * scale_, dy * scale_);
    const double magnitude = std::abs(bulge);
    // The bulge is 127 times the arc's height over half its chord. A chord of 1000 with bulge 127
    // gives radius 500, a half circle; with bulge 64 it gives 622.
    double radius = std::round(chord / 4.0 * (127.0 / magnitude + magnitude / 127.0));
    if (bulge < 0)
        radius = -radius;
    BulgeArc(endX, endY, radius);
}

// Consumes the bytes of a command without touching pen, scale or stack.
bool TShxFont::Interpreter::Skip()
{
    const int command = Next();
    const auto take = [this](int n) {
        for (int i = 0; i < n; ++i)
            if (Next() < 0)
                return false;
        return true;
    };
    switch (command) {
    case -1:
        return false;
    case 3:
    case 4:
    case 7:
        return take(1);
    case 8:
    case 10:
        return take(2);
    case 11:
        return take(5);
    case 12:
        return take(3);
    case 9:
    case 13:
        for (;;) {
            const int dx = Next();
            const int dy = Next();
            if (dx < 0 || dy < 0)
                return false;
            // The closing pair of zeros has no bulge byte after it, so this test must come before
            // the one that takes a bulge for code 13.
            if (dx == 0 && dy == 0)
                return true;
            if (command == 13 && Next() < 0)
                return false;
        }
    default:
        return true;
    }
}

void TShxFont::Interpreter::Run()
{
    for (;;) {
        const int command = Next();
        // Covers both the end byte 0 and the -1 of a shape that stops without one.
        if (command <= 0)
            return;
        switch (command) {
        case 1:
            font_.penDown_ = true;
            break;
        case 2:
            font_.penDown_ = false;
            Lifted();
            break;
        case 3:
        case 4: {
            const int factor = Next();
            if (factor < 0)
                return;
            // A divisor of 0 leaves the scale as it is.
            if (command == 4)
                scale_ *= factor;
            else if (factor != 0)
                scale_ /= factor;
            break;
        }
        case 5:
            // Pushes beyond the limit are dropped, and a pop from an empty stack does nothing.
            if (stack_.size() < StackSize)
                stack_.emplace_back(font_.PenX, font_.PenY);
            break;
        case 6:
            if (!stack_.empty()) {
                font_.PenX = stack_.back().first;
                font_.PenY = stack_.back().second;
                stack_.pop_back();
                // The jump back must not leave a line, so the subclass starts a new stroke here.
                // The pen state is unchanged: if it was down, the next move draws.
                Lifted();
            }
            break;
        case 7: {
            int number = Next();
            // A first byte of 0 announces a two-byte number, high byte first.
            if (number == 0) {
                const int high = Next();
                const int low = Next();
                if (high < 0 || low < 0)
                    return;
                number = high * 256 + low;
            }
            if (number < 0)
                return;
            SubShape(number);
            // The caller's pen is up after a sub-shape, even one that drew nothing, so the shape
            // needs code 1 before it draws further moves.
            font_.penDown_ = false;
            break;
        }
        case 8:
        case 9:
            for (;;) {
                const int dx = Next();
                const int dy = Next();
                if (dx < 0 || dy < 0)
                    return;
                // A pair of zeros ends the list of code 9, while for code 8 it is an ordinary move
                // of no length. The break leaves the loop, not the switch.
                if (command == 9 && dx == 0 && dy == 0)
                    break;
                Displace(Signed(dx), Signed(dy), true);
                if (command == 8)
                    break;
            }
            break;
        case 10:
        case 11:
            if (!Arc(command))
                return;
            break;
        case 12:
        case 13:
            for (;;) {
                const int dx = Next();
                const int dy = Next();
                if (dx < 0 || dy < 0)
                    return;
                if (command == 13 && dx == 0 && dy == 0)
                    break;
                const int bulge = Next();
                if (bulge < 0)
                    return;
                Bulge(Signed(dx), Signed(dy), Signed(bulge));
                if (command == 12)
                    break;
            }
            break;
        // In SHX code 14 marks a command for vertical text. Glyphs are laid out horizontally here,
        // so that command is passed over.
        case 14:
            if (!Skip())
                return;
            break;
        // Listed so that it does not fall to the vector case below.
        case 15:
            break;
        // Bytes from 16 up are vectors: length in the high four bits, direction in the low four.
        default: {
            const int length = command >> 4;
            const int direction = command & 15;
            Displace(length * VectorX[direction], length * VectorY[direction], true);
            break;
        }
        }
    }
}

// Draws onto the font's area, positions truncated.
class TShxFont::AreaDrawing : public TShxFont::Interpreter {
public:
    AreaDrawing(TShxFont& font, TDrawArea& area, const ShxShape& shape, double scale, int depth)
        : Interpreter(font, shape, scale, depth), area_(area)
    {
    }

private:
    Point Pen() const { return Point(Truncated(font_.PenX), Truncated(font_.PenY)); }
    // The exact flag has no use here, since the area takes whole micrometres for all moves.
    void Moved(bool) override
    {
        if (font_.penDown_)
            area_.LineTo(Pen());
        else
            area_.MoveTo(Pen());
    }
    void Lifted() override { area_.MoveTo(Pen()); }
    void OctantArc(double startAngle, double endAngle, double radius, std::int32_t direction) override
    {
        area_.ArcByAngles(startAngle, endAngle, static_cast<std::int32_t>(std::trunc(radius)), direction);
        // The area works out the end from whole numbers, so the pen takes over its point;
        // otherwise the next stroke might not join the arc.
        const Point at = area_.GetCurrentPoint();
        font_.PenX = static_cast<double>(at.x);
        font_.PenY = static_cast<double>(at.y);
    }
    void BulgeArc(double endX, double endY, double signedRadius) override
    {
        area_.ArcTo(Point(Truncated(endX), Truncated(endY)), static_cast<std::int32_t>(signedRadius));
        // Unlike after an octant arc, the pen keeps the unrounded end.
        font_.PenX = endX;
        font_.PenY = endY;
    }
    void SubShape(std::int32_t number) override { font_.Draw(number, depth_ + 1); }

    TDrawArea& area_;
};

// Collects the strokes as paths in millimetres.
class TShxFont::PathCollecting : public TShxFont::Interpreter {
public:
    // The first path starts at the font's pen, so the pen must be set before this object is made.
    PathCollecting(TShxFont& font, const ShxShape& shape, double scale, int depth)
        : Interpreter(font, shape, scale, depth), current_(Millimetres(font.PenX, font.PenY))
    {
    }

    // The paths, the current one included when it has segments.
    std::vector<Halvorn::Path> Finish()
    {
        // Stores the stroke still open at the end of the bytes. The result is moved out, so Finish
        // is for one call after Run.
        EndStroke();
        return std::move(paths_);
    }

private:
    // The current path goes to the result when it has segments; a new one
    // starts at the pen.
    void EndStroke()
    {
        // Several raised moves in a row would otherwise leave paths without segments in the
        // result.
        if (current_.SegmentCount() > 0)
            paths_.push_back(current_);
        current_ = Halvorn::Path(Millimetres(font_.PenX, font_.PenY));
    }
    void Moved(bool exact) override
    {
        if (!font_.penDown_) {
            EndStroke();
            return;
        }
        if (exact)
            current_.LineTo(Millimetres(font_.PenX, font_.PenY));
        else
            current_.LineTo(Millimetres(Truncated(font_.PenX), Truncated(font_.PenY)));
    }
    void Lifted() override { EndStroke(); }
    void OctantArc(double startAngle, double endAngle, double radius, std::int32_t) override
    {
        // The pen lies on the circle at the start angle, which fixes the centre. From (1000, 0)
        // with radius 500 and start angle 0 the centre is (500, 0), and a quarter turn ends at
        // (500, 500).
        const double cx = font_.PenX - radius * std::cos(startAngle);
        const double cy = font_.PenY - radius * std::sin(startAngle);
        if (current_.SegmentCount() == 0)
            current_.SetStart(Millimetres(font_.PenX, font_.PenY));
        // The signed difference of the angles already holds the direction, so that parameter is
        // left unnamed.
        current_.ArcAround(endAngle - startAngle, Millimetres(cx, cy));
        font_.PenX = cx + radius * std::cos(endAngle);
        font_.PenY = cy + radius * std::sin(endAngle);
    }
    void BulgeArc(double endX, double endY, double signedRadius) override
    {
        if (current_.SegmentCount() == 0)
            current_.SetStart(Millimetres(font_.PenX, font_.PenY));
        const bool clockwise = signedRadius <= 0.0;
        current_.ArcToRadius(std::fabs(signedRadius) / 1000.0, Millimetres(endX, endY), clockwise ? 1 : 0,
                             clockwise ? Halvorn::Direction::Negative : Halvorn::Direction::Positive);
        font_.PenX = endX;
        font_.PenY = endY;
    }
    void SubShape(std::int32_t number) override
    {
        // Stores the caller's stroke first, so the paths stay in the order in which they are
        // drawn.
        EndStroke();
        Point end;
        // Paths starts from whole micrometres, so the pen is rounded to the nearest one.
        const Point start(static_cast<long>(std::round(font_.PenX)), static_cast<long>(std::round(font_.PenY)));
        std::vector<Halvorn::Path> sub = font_.Paths(number, start, end, depth_ + 1);
        paths_.insert(paths_.end(), std::make_move_iterator(sub.begin()), std::make_move_iterator(sub.end()));
        font_.PenX = static_cast<double>(end.x);
        font_.PenY = static_cast<double>(end.y);
        // The open stroke was stored above, so the new path simply starts at the end of the
        // sub-shape.
        current_ = Halvorn::Path(Millimetres(font_.PenX, font_.PenY));
    }

    Halvorn::Path current_;
    std::vector<Halvorn::Path> paths_;
};

TShxFont::TShxFont(const wxString& path) : path_(path)
{
    // Must precede UpdateMetrics, which looks up shapes in this table.
    glyphs_.Read(std::string(path.fn_str()));
    PenX = PenY = 0.0;
    UpdateMetrics();
}

unsigned TShxFont::GlyphIndex(std::int32_t code) const
{
    const std::int64_t index = glyphs_.IndexOf(code);
    // Tested before the cast, as a negative index would turn into a huge unsigned one.
    if (index < 0)
        throw Halvorn::KeyError(wxString(), wxString());
    return static_cast<unsigned>(index);
}

// The pointer leads into the font's own table and is valid as long as the table is not changed.
const ShxShape* TShxFont::GetShape(std::int32_t code) const
{
    try {
        return &glyphs_.entries[GlyphIndex(code)];
    } catch (const Halvorn::KeyError&) {
        return nullptr;
    }
}

wxString TShxFont::GetFontName() const
{
    const ShxShape* description = GetShape(0);
    const wxString name = description ? Halvorn::PWCore::DecodeFontText(description->Name().c_str()) : wxString();
    // A shape 0 with an empty name falls back to the path too.
    return name.empty() ? path_ : name;
}

const ShxShape* TShxFont::ShapeOfCode(std::int32_t code) const
{
    // 64 bits, because negating the lowest int32 would overflow. A code of -65 asks for shape 65
    // without the code page.
    std::int64_t number = -static_cast<std::int64_t>(code);
    if (code >= 0) {
        // A character the code page lacks is the shape of its Unicode number
        // (above the code page's bytes), as a Unicode shape file numbers it;
        // it is never drawn as another character.
        const std::optional<std::uint8_t> byte = Halvorn::PWCore::FindFontCode(static_cast<char32_t>(code));
        if (byte)
            number = *byte;
        else if (code > 0xFF)
            number = code;
        else
            return nullptr;
    }
    if (number > 0xFFFF)
        return nullptr;
    const ShxShape* shape = GetShape(static_cast<std::int32_t>(number));
    // A shape that is listed but has no definition bytes counts as absent.
    return shape && !shape->bytes.empty() ? shape : nullptr;
}

// The first definition byte of shape 0 is the height of capitals in shape units. A Height of 5000
// and a byte of 20 give 250 micrometres per unit; the sign of Height is ignored. Callers take 0 to
// mean that there is nothing to draw.
double TShxFont::BaseScale() const
{
    const ShxShape* description = GetShape(0);
    if (!description || description->bytes.empty() || description->bytes[0] == 0)
        return 0.0;
    return std::fabs(static_cast<double>(Height) / description->bytes[0]);
}

void TShxFont::Draw(std::int32_t code, int depth)
{
    const ShxShape* shape = ShapeOfCode(code);
    const double scale = BaseScale();
    if (depth > MaxNesting || !shape || scale == 0.0)
        return;
    // Without an Area the strokes go to a throwaway one, so the pen still advances and text can be
    // measured.
    TDrawArea scratch;
    TDrawArea& area = Area ? *Area : scratch;
    // Run moves the pen, so Advance needs the start kept from before.
    const double glyphStart = PenX;
    penDown_ = true;
    AreaDrawing(*this, area, *shape, scale, depth).Run();
    Advance(glyphStart, *shape);
    // Advance changes the font's pen alone; this brings the area's position into line with it.
    area.MoveTo(Point(Truncated(PenX), Truncated(PenY)));
}

void TShxFont::Advance(double glyphStart, const ShxShape& shape)
{
    // Stretches the distance covered, not the drawn strokes: from 1000 to 1600 with a factor of
    // 1.5 the pen ends at 1900.
    PenX = glyphStart + (PenX - glyphStart) * AdvanceFactor;
    // SpaceWidth already contains AdvanceFactor, so the extra is added after the stretch. A width
    // of 400 and a SpaceFactor of 1.5 add 200.
    if (shape.number == 32)
        PenX += (SpaceFactor - 1.0) * SpaceWidth;
    penDown_ = false;
}

// Does not look at the scale: with a Height of 0 the glyph is reported and still draws nothing.
bool TShxFont::HasGlyph(std::int32_t code) const
{
    return ShapeOfCode(code) != nullptr;
}

void TShxFont::DrawChar(std::int32_t code)
{
    Draw(code, 0);
}

std::vector<Halvorn::Path> TShxFont::Paths(std::int32_t code, const Point& start, Point& end, int depth)
{
    // Set first, so that a glyph that cannot be drawn ends where it starts.
    end = start;
    const ShxShape* shape = ShapeOfCode(code);
    const double scale = BaseScale();
    if (depth > MaxNesting || !shape || scale == 0.0)
        return {};
    // The font's pen is overwritten and not restored; after the call it stands at the advanced
    // end.
    PenX = static_cast<double>(start.x);
    PenY = static_cast<double>(start.y);
    penDown_ = true;
    PathCollecting collecting(*this, *shape, scale, depth);
    collecting.Run();
    std::vector<Halvorn::Path> paths = collecting.Finish();
    Advance(static_cast<double>(start.x), *shape);
    end = Point(Truncated(PenX), Truncated(PenY));
    return paths;
}

std::vector<Halvorn::Path> TShxFont::GetCharPaths(std::int32_t code, const Point& start, Point& end)
{
    return Paths(code, start, end, 0);
}

void TShxFont::UpdateMetrics()
{
    PenX = PenY = 0.0;
    TDrawArea measuring;
    Area = &measuring;
    // Cleared before the space is drawn, because Advance would otherwise add extra width based on
    // the old value.
    SpaceWidth = 0.0;
    DrawChar(32);
    // The pen started at 0, so its position is the advance. A font without a space glyph gets 0.
    SpaceWidth = PenX;
    // The measuring area ends with this method, so the pointer must not outlive it. A caller that
    // draws afterwards has to set Area again.
    Area = nullptr;
}
