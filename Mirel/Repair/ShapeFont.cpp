// Drawing SHX shape glyphs into the contour repair. Every byte is read
// within its glyph's record: the record's end ends the glyph like its end
// byte 0.
#include "Repair/ShapeFont.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ContourRepair.h"

namespace Halvorn::Mirel {

namespace {

// Below the 2147483647 a 32-bit integer holds, so a scaled coordinate within the limit can be
// rounded to one. An arc's centre plus its radius, 2e9 at most, still fits too.
constexpr double coordinateLimit = 1e9; // engine units
constexpr std::int32_t maxSegments = 3600;
constexpr std::size_t maxStack = 5;
constexpr std::int32_t maxDepth = 8;
constexpr double degree = std::numbers::pi / 180.0;

// Indexed by the low four bits of a vector command. The longer component is 1, so the 16
// directions lie on a square and not on a circle: a diagonal of length 1 is (1, 1).
constexpr double vectorX[16] = {1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5, 0, 0.5, 1, 1};
constexpr double vectorY[16] = {0, 0.5, 1, 1, 1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5};

// Half away from zero, kept in double (the value may exceed 32 bits).
double Round(double v)
{
    // The sign is taken off first so that halves go outwards on both sides: -2.5 gives -floor(3.0)
    // = -3, where floor(v + 0.5) alone would give -2.
    return v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}

// The glyph's bytes read one at a time; reading past the end gives false.
struct ByteReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;

    bool Next(std::uint8_t& b)
    {
        if (at >= bytes.size())
            return false;
        b = bytes[at++];
        return true;
    }
    bool Signed(std::int32_t& v)
    {
        std::uint8_t b = 0;
        if (!Next(b))
            return false;
        // The byte is read as two's complement: 255 gives -1 and 128 gives -128.
        v = static_cast<std::int8_t>(b);
        return true;
    }
    bool Unsigned(std::int32_t& v)
    {
        std::uint8_t b = 0;
        if (!Next(b))
            return false;
        v = b;
        return true;
    }
    bool Skip(std::size_t n)
    {
        // at never exceeds the size, so the subtraction cannot wrap. A skip that is too long moves
        // to the end, so that every later read fails as well.
        if (bytes.size() - at < n) {
            at = bytes.size();
            return false;
        }
        at += n;
        return true;
    }
};

// The shape a subshape command names: one byte, or 0 and two bytes high
// byte first.
bool SubshapeNumber(ByteReader& in, std::uint16_t& number)
{
    std::int32_t n = 0;
    if (!in.Unsigned(n))
        return false;
    if (n != 0) {
        number = static_cast<std::uint16_t>(n);
        return true;
    }
    // The 0 is only a marker here: the bytes 0, 1, 4 name shape 1 * 256 + 4 = 260.
    std::int32_t high = 0;
    std::int32_t low = 0;
    if (!in.Unsigned(high) || !in.Unsigned(low))
        return false;
    number = static_cast<std::uint16_t>((high << 8) | low);
    return true;
}

// Passes over one command (its byte already read) with its operands; false
// at the record's end.
bool SkipCommand(ByteReader& in, std::uint8_t command)
{
    // The operand counts must match what Run reads for the same command; otherwise the bytes after
    // a skipped command would be taken for commands.
    switch (command) {
    case 3:
    case 4:
        return in.Skip(1);
    case 7: {
        std::uint16_t number = 0;
        return SubshapeNumber(in, number);
    }
    case 8:
    case 10:
        return in.Skip(2);
    case 11:
        return in.Skip(5);
    case 12:
        return in.Skip(3);
    case 9:
    case 13:
        for (;;) {
            std::int32_t dx = 0;
            std::int32_t dy = 0;
            if (!in.Signed(dx) || !in.Signed(dy))
                return false;
            // The closing pair (0, 0) has no bulge byte, so it is tested before the third byte of
            // command 13 is passed over.
            if (dx == 0 && dy == 0)
                return true;
            if (command == 13 && !in.Skip(1))
                return false;
        }
    default:
        return true;
    }
}

std::int32_t ScaledInt(double v, double scale)
{
    return RoundToInt(v * scale);
}

} // namespace

ShapeFont::ShapeFont(std::string fontPath, ContourRepair* drawTarget) : path(std::move(fontPath)), target(drawTarget)
{
    glyphs.Read(path);
    // A count of -1 marks a failed read. The return leaves spaceAdvance at 0 and the target
    // untouched.
    if (glyphs.count == -1) {
        error = "could not load " + path;
        return;
    }
    error.clear();
    Prepare();
}

void ShapeFont::Prepare()
{
    position = {};
    // DrawGlyph uses spaceAdvance itself when it places the end of a space, so the old value is
    // cleared before the space is measured. A later change of height or widthFactor reaches
    // spaceAdvance only through another call of Prepare.
    spaceAdvance = 0;
    spaceAdvance = DrawGlyph(32);
}

bool ShapeFont::InRange(const Point2& p) const
{
    // The limit holds for the scaled value, so scale must be set before the first move of a glyph.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x * scale) <= coordinateLimit &&
           std::abs(p.y * scale) <= coordinateLimit;
}

void ShapeFont::DrawToPosition()
{
    if (!penDown)
        return;
    FigureLine line(FigurePointXY(ScaledInt(lastPoint.x, scale), ScaledInt(lastPoint.y, scale)),
                    FigurePointXY(ScaledInt(position.x, scale), ScaledInt(position.y, scale)));
    if (target) {
        // Ends that round to the same engine units add no line, but the chain is closed either
        // way.
        if (!SamePoint(line.start, line.end))
            target->joiner->AddLine(line);
        target->joiner->CloseChain(false);
    }
}

bool ShapeFont::Move(double dx, double dy)
{
    // The step is rounded to whole thousandths, not the sum. The range is checked before anything
    // changes, so a refused move leaves position and lastPoint as they were.
    const Point2 next{position.x + Round(dx), position.y + Round(dy)};
    if (!InRange(next))
        return false;
    position = next;
    // The line runs from lastPoint, so lastPoint may follow only after the drawing.
    DrawToPosition();
    lastPoint = position;
    return true;
}

bool ShapeFont::DrawArc(const Point2* end)
{
    const Point2 P0 = lastPoint;
    position = P0;
    // The centre is found backwards from the start point. With the pen at (0, 0), radius 1000,
    // start angle 0 and end angle 90 degrees, the centre is (-1000, 0) and the end (-1000, 1000).
    const Point2 C{P0.x - radius * std::cos(startAngle), P0.y - radius * std::sin(startAngle)};
    const Point2 P1 = end ? *end : Point2{C.x + radius * std::cos(endAngle), C.y + radius * std::sin(endAngle)};
    // The radius test is written as a negated <= so that a radius that is not a number is refused
    // too.
    if (!InRange(C) || !InRange(P1) || !(radius * scale <= coordinateLimit))
        return false;
    lastPoint = P1;
    // With the pen up or without a target the pen still travels to the end, so the glyph's advance
    // does not depend on whether anything is drawn.
    if (!penDown || !target) {
        position = P1;
        return true;
    }
    const double startDegrees = startAngle / degree;
    const double endDegrees = endAngle / degree;
    ChainPoint record;
    record.x = ScaledInt(C.x, scale);
    record.y = ScaledInt(C.y, scale);
    record.typ = startDegrees == endDegrees ? 12 : 300;
    record.var1 = direction;
    record.var2 = ScaledInt(radius, scale);
    record.var3 = RoundToInt(startDegrees);
    record.aux1 = RoundToInt(endDegrees);
    record.aux2 = record.aux3 = -99999;
    // AddPoint's result less one serves as the record's index; the arc line keeps it in
    // sourcePoint and so leads back to its record.
    const std::int32_t index = target->points->AddPoint(record) - 1;
    const FigurePoint S = FigurePointXY(ScaledInt(P0.x, scale), ScaledInt(P0.y, scale));
    const FigurePoint E = FigurePointXY(ScaledInt(P1.x, scale), ScaledInt(P1.y, scale));
    FigureLine arcLine(S, E);
    arcLine.sourcePoint = index;
    target->joiner->AddLine(arcLine);
    position = P1;

    double delta = AngleDiffDegrees(startDegrees, endDegrees);
    // The sweep must be negative for clockwise and positive for counter-clockwise. A difference of
    // 90 with direction 1 becomes -270, and a difference of 0 becomes a full turn.
    if (direction > 0 && delta >= 0.0)
        delta -= 360.0;
    else if (direction < 0 && delta <= 0.0)
        delta += 360.0;
    const double rho = radius;
    std::int32_t n = 0;
    // Below 17.5 the argument of acos would fall under -1 and phi would not be a number; n then
    // stays 0 and a chord stands for the arc.
    if (rho >= 17.5) {
        // phi is half the angle of a chord lying 35 off the arc, and each piece spans half of phi.
        // Radius 1000 gives phi of about 15.2 degrees, so a sweep of 90 gives 90 / 7.6 + 0.5 =
        // 12.3, hence 12 pieces. The cap is applied before the cast, so a tiny phi cannot overflow
        // the integer.
        const double phi = std::acos((rho - 35.0) / rho) / degree;
        n = static_cast<std::int32_t>(std::min(std::abs(delta) / (phi / 2.0) + 0.5, double(maxSegments)));
    }
    AccessLineList& polylines = *target->chains->arcLines;
    if (n < 1) {
        // The arc's polyline keeps its index beside the record: its chord.
        FigureLine chord(S, E);
        polylines.AddLine(chord);
        polylines.CloseChain(true);
        DrawToPosition();
        return true;
    }
    const std::int32_t segments = n < 5 ? 3 : n;
    const double step = delta / segments;
    const double reach = std::max(rho, 1.0);
    FigurePoint from = S;
    for (std::int32_t i = 1; i <= segments; ++i) {
        // The last piece ends on E itself instead of a computed point, so the polyline has exactly
        // the ends of the arc line.
        FigurePoint to = E;
        if (i < segments) {
            const double a = (startDegrees + i * step) * degree;
            to =
                FigurePointXY(ScaledInt(C.x + reach * std::cos(a), scale), ScaledInt(C.y + reach * std::sin(a), scale));
        }
        FigureLine piece(from, to);
        polylines.AddLine(piece);
        from = to;
    }
    polylines.CloseChain(true);
    return true;
}

bool ShapeFont::BulgeArc(std::int32_t dx, std::int32_t dy, std::int32_t b)
{
    const double ox = Round(dx * factor_);
    const double oy = Round(dy * factor_);
    if (b == 0)
        return Move(ox, oy);
    const Point2 next{position.x + ox, position.y + oy};
    if (!InRange(next))
        return false;
    const double L = std::hypot(ox, oy);
    const double bulge = std::abs(b);
    direction = b > 0 ? -1 : 1;
    // With b / 127 as the tangent of a quarter of the arc's angle, this is the radius over a chord
    // of length L. For b = 127 it is (1 + 1) * L / 4 = L / 2, a half circle.
    radius = (127.0 / bulge + bulge / 127.0) * L / 4.0;
    // The bracket is above 0 for every b but 0, so a zero radius means a step of no length.
    if (radius == 0.0)
        return Move(ox, oy);
    position = next;
    const Point2 P0{std::trunc(lastPoint.x), std::trunc(lastPoint.y)};
    const Point2 P1{std::trunc(position.x), std::trunc(position.y)};
    if (P0.x == P1.x && P0.y == P1.y)
        return true;
    // h is half the chord and m the distance from the chord to the centre. The min and max keep
    // rounding from putting a negative number under the root.
    const double h = std::min(radius, L / 2.0);
    double m = std::sqrt(std::max(radius * radius - h * h, 0.0));
    // A positive b puts the centre left of the way from P0 to P1. For a chord from (0, 0) to
    // (1000, 0) and b = 64, the radius is about 622, h is 500 and m about -370, which gives the
    // centre (500, 370).
    if (b > 0)
        m = -m;
    const double t = std::atan2(P1.y - P0.y, P1.x - P0.x);
    const Point2 C{Round(P0.x + h * std::cos(t) + m * std::sin(t)), Round(P0.y + h * std::sin(t) - m * std::cos(t))};
    startAngle = std::atan2(P0.y - C.y, P0.x - C.x);
    endAngle = std::atan2(P1.y - C.y, P1.x - C.x);
    return DrawArc(&P1);
}

std::int32_t ShapeFont::DrawGlyph(std::int32_t code, std::int32_t* advance)
{
    const auto report = [&](std::int32_t value) {
        if (advance)
            *advance = value;
        return value;
    };
    if (target)
        target->joiner->Reset();
    lastPoint = position = {};
    const ShapeGlyph* info = glyphs.Find(0);
    const std::int32_t above = info && !info->bytes.empty() ? info->bytes.front() : 0;
    // The code is checked before the cast; otherwise 65536 + 65 would wrap round to glyph 65.
    const ShapeGlyph* glyph = code >= 0 && code <= 0xffff ? glyphs.Find(static_cast<std::uint16_t>(code)) : nullptr;
    if (above == 0 || !glyph)
        return report(-1);
    // The first byte of glyph 0 is the reference height in shape units. With height 10000 and 20
    // units, one thousandth of a unit is 10000 / 20 / 1000 = 0.5 engine units. A negative height
    // counts as positive.
    scale = std::abs(static_cast<double>(height) / above) / 1000.0;
    penDown = true;
    // Commands 3, 4 and 5 can leave the factor and the stack changed at a glyph's end, so both
    // start afresh here.
    factor_ = 1000.0;
    stack_.clear();
    active_.clear();
    if (!Run(*glyph, 0)) {
        // Out of range: nothing of the glyph is cut.
        if (target)
            target->joiner->Reset();
        penDown = false;
        lastPoint = position = {};
        return report(-1);
    }
    const std::int32_t width = RoundToInt(position.x * scale * widthFactor);
    // From here position.x is in engine units, no longer in thousandths, until the next glyph
    // starts at zero.
    position.x = width;
    if (code == 32)
        position.x += RoundToInt((wordSpacing - 1.0) * spaceAdvance);
    penDown = false;
    lastPoint = position;
    return report(width);
}

bool ShapeFont::Run(const ShapeGlyph& glyph, std::int32_t depth)
{
    // active_ holds the glyphs in progress from the outermost to this one; command 7 uses it to
    // keep a shape from drawing itself in an endless recursion.
    active_.push_back(glyph.number);
    ByteReader in{glyph.bytes};
    bool skip = false;
    std::uint8_t command = 0;
    bool ok = true;
    while (ok && in.Next(command) && command != 0) {
        if (skip) {
            skip = false;
            if (!SkipCommand(in, command))
                break;
            continue;
        }
        std::int32_t a = 0;
        std::int32_t b = 0;
        std::int32_t c = 0;
        // A break on a missing operand leaves only the switch. The reader is at the record's end
        // by then, so the loop's next read fails and the glyph ends normally.
        switch (command) {
        case 1:
            penDown = true;
            break;
        case 2:
            penDown = false;
            break;
        case 3:
            if (!in.Unsigned(a))
                break;
            if (a != 0)
                factor_ /= a;
            break;
        case 4:
            if (!in.Unsigned(a))
                break;
            factor_ *= a;
            break;
        case 5:
            // A push beyond the limit is ignored, as is a pop from an empty stack; neither fails
            // the glyph.
            if (stack_.size() < maxStack)
                stack_.push_back(position);
            break;
        case 6:
            if (!stack_.empty()) {
                // The pen continues from the restored position.
                position = lastPoint = stack_.back();
                stack_.pop_back();
            }
            break;
        case 7: {
            std::uint16_t number = 0;
            if (!SubshapeNumber(in, number))
                break;
            const ShapeGlyph* sub = glyphs.Find(number);
            // An unknown, active or too deeply nested subshape is passed over. One that runs
            // shares pen, position, factor and stack with its caller, and nothing is restored
            // afterwards. Only a failed draw in it stops the callers too.
            if (sub && depth + 1 <= maxDepth && std::find(active_.begin(), active_.end(), number) == active_.end())
                ok = Run(*sub, depth + 1);
            break;
        }
        case 8:
            if (in.Signed(a) && in.Signed(b))
                ok = Move(a * factor_, b * factor_);
            break;
        case 9:
            while (ok && in.Signed(a) && in.Signed(b) && (a != 0 || b != 0))
                ok = Move(a * factor_, b * factor_);
            break;
        case 10: {
            std::uint8_t d = 0;
            if (!in.Unsigned(a) || !in.Next(d))
                break;
            // Bits 4 to 6 give the starting octant, bits 0 to 2 the octants spanned, and the top
            // bit means clockwise. 0x12 runs counter-clockwise from 45 to 135 degrees. A span of 0
            // leaves both angles equal, which DrawArc treats as a full circle.
            const std::int32_t s = (d >> 4) & 7;
            const std::int32_t n = d & 7;
            direction = (d & 0x80) ? 1 : -1;
            radius = factor_ * a;
            startAngle = s * 45.0 * degree;
            endAngle = startAngle - direction * n * 45.0 * degree;
            ok = DrawArc(nullptr);
            break;
        }
        case 11: {
            std::int32_t so = 0;
            std::int32_t eo = 0;
            std::int32_t rh = 0;
            std::int32_t rl = 0;
            std::uint8_t d = 0;
            if (!in.Unsigned(so) || !in.Unsigned(eo) || !in.Unsigned(rh) || !in.Unsigned(rl) || !in.Next(d))
                break;
            const std::int32_t s = (d >> 4) & 7;
            const std::int32_t n = d & 7;
            direction = (d & 0x80) ? 1 : -1;
            // The radius comes high byte first: 1 and 44 make 300 units. The start offset counts
            // in 256ths of an octant, so 128 adds 22.5 degrees.
            radius = (rh * 256.0 + rl) * factor_;
            startAngle = (s * 45.0 + so / 256.0 * 45.0) * degree;
            endAngle = startAngle + (-direction * n * 45.0 + eo / 256.0 * 45.0) * degree;
            ok = DrawArc(nullptr);
            break;
        }
        case 12:
            if (in.Signed(a) && in.Signed(b) && in.Signed(c))
                ok = BulgeArc(a, b, c);
            break;
        case 13:
            // The order of the tests matters: the bulge byte is read only once the pair is known
            // not to be the closing (0, 0).
            while (ok && in.Signed(a) && in.Signed(b) && (a != 0 || b != 0) && in.Signed(c))
                ok = BulgeArc(a, b, c);
            break;
        case 14:
            skip = true;
            break;
        case 15:
            break;
        default: {
            // Commands 0 to 15 are handled before, so the length is 1 to 15. 0x21 has length 2 in
            // direction 1 and moves by (2, 1) shape units.
            const std::int32_t L = command / 16;
            const std::int32_t k = command % 16;
            ok = Move(vectorX[k] * L * factor_, vectorY[k] * L * factor_);
            break;
        }
        }
    }
    // Nothing in the loop returns directly, so each push is matched by this pop even when drawing
    // fails.
    active_.pop_back();
    return ok;
}

} // namespace Halvorn::Mirel
