// The reader of SVG path data into pen drawings.
#include "Paths/PenPartList.h"
#include "Paths/CheckedInt32.h"
#include "Support/Expression.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace Halvorn {

namespace {

using IntPoint = Point<long, 3u>;

// How many numbers one group of the command takes; -1 for a character that
// is no command.
int GroupSize(wxUniChar::value_type upper)
{
    switch (upper) {
    case 'M':
    case 'L':
    case 'T':
        return 2;
    case 'H':
    case 'V':
        return 1;
    case 'C':
        return 6;
    case 'Q':
    case 'S':
        return 4;
    case 'A':
        return 7;
    case 'Z':
        return 0;
    default:
        return -1;
    }
}

bool IsSeparator(wxUniChar::value_type c)
{
    return c == '\t' || c == '\n' || c == ' ' || c == ',';
}

bool IsNumberCharacter(wxUniChar::value_type c)
{
    return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

wxUniChar::value_type ToUpper(wxUniChar::value_type c)
{
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

class SvgPathReader {
public:
    SvgPathReader(PenPartList& list, double scale, const std::map<wxString, double>* variables)
        : list_(list), scale_(scale), variables_(variables)
    {
    }

    bool Read(const wxString& text)
    {
        for (const wxUniChar c : text) {
            const wxUniChar::value_type v = c.GetValue();
            if (IsSeparator(v)) {
                CompleteNumber();
            } else if (IsNumberCharacter(v)) {
                token_ += c;
            } else if (v == '$') {
                expression_ = !expression_;
            } else if (expression_) {
                token_ += c;
            } else {
                // Only ASCII letters name commands.
                const int size = v < 0x80 ? GroupSize(ToUpper(v)) : -1;
                if (size < 0)
                    return false;
                CompleteNumber();
                if (!ExecuteActive())
                    return false;
                active_ = v;
                groupSize_ = size;
                // A close has no numbers, so it is drawn at once, also as the
                // last character of the text.
                if (ToUpper(v) == 'Z' && !Close())
                    return false;
            }
        }
        CompleteNumber();
        return numbers_.empty() || ExecuteActive();
    }

private:
    bool Relative() const { return active_ >= 'a' && active_ <= 'z'; }

    void CompleteNumber()
    {
        if (token_.empty())
            return;
        numbers_.push_back(EvaluateExpression(token_, variables_));
        token_.clear();
    }

    // Runs the active command over the collected numbers, group by group.
    bool ExecuteActive()
    {
        const std::size_t n = static_cast<std::size_t>(groupSize_);
        if (n == 0)
            return numbers_.empty();
        if (numbers_.size() < n)
            return false;
        std::size_t first = 0;
        for (; numbers_.size() - first >= n; first += n) {
            if (!ExecuteGroup(&numbers_[first]))
                return false;
        }
        if (first != numbers_.size())
            return false;
        numbers_.clear();
        return true;
    }

    // An x value in micrometres, and a y value with the axis turned over.
    double X(double v) const { return v * scale_; }
    double Y(double v) const { return -(v * scale_); }

    // The point of (x, y) truncated, moved by the current point when relative.
    std::optional<IntPoint> TruncatedPoint(double x, double y, const IntPoint& origin, bool relative) const
    {
        const auto px = CheckedTruncateToInt32(X(x));
        const auto py = CheckedTruncateToInt32(Y(y));
        if (!px || !py)
            return std::nullopt;
        return Offset(IntPoint(*px, *py), relative ? origin : IntPoint());
    }

    static std::optional<IntPoint> Offset(const IntPoint& p, const IntPoint& origin)
    {
        const auto x = CheckedInt32(std::int64_t{p.x} + origin.x);
        const auto y = CheckedInt32(std::int64_t{p.y} + origin.y);
        if (!x || !y)
            return std::nullopt;
        return IntPoint(*x, *y);
    }

    // The control point reflected about the current point.
    std::optional<IntPoint> Reflected(const std::optional<IntPoint>& control) const
    {
        if (!control)
            return current_;
        const auto x = CheckedInt32(2 * std::int64_t{current_.x} - control->x);
        const auto y = CheckedInt32(2 * std::int64_t{current_.y} - control->y);
        if (!x || !y)
            return std::nullopt;
        return IntPoint(*x, *y);
    }

    void Append(const PenPart& part)
    {
        list_.strokes[*stroke_].parts.push_back(part);
        current_ = part.point;
    }

    bool ExecuteGroup(const double* v)
    {
        const wxUniChar::value_type command = ToUpper(active_);
        const bool relative = Relative();
        if (command == 'M')
            return MoveTo(v, relative);
        if (!stroke_)
            return false;
        // The reflected controls of S and T come only from a command of their
        // own family just before.
        std::optional<IntPoint> quadratic, cubic;
        std::swap(quadratic, lastQuadraticControl_);
        std::swap(cubic, lastCubicControl_);
        switch (command) {
        case 'L': {
            const auto p = TruncatedPoint(v[0], v[1], current_, relative);
            if (!p)
                return false;
            Append(PenPart(PenLine, *p));
            return true;
        }
        case 'H':
        case 'V': {
            const auto value = CheckedRoundToInt32(command == 'H' ? X(v[0]) : Y(v[0]));
            if (!value)
                return false;
            IntPoint p = current_;
            const std::int32_t base = command == 'H' ? p.x : p.y;
            const auto moved = CheckedInt32(std::int64_t{*value} + (relative ? base : 0));
            if (!moved)
                return false;
            (command == 'H' ? p.x : p.y) = *moved;
            Append(PenPart(PenLine, p));
            return true;
        }
        case 'C':
        case 'S': {
            const auto c1 = command == 'C' ? TruncatedPoint(v[0], v[1], current_, relative) : Reflected(cubic);
            const double* rest = command == 'C' ? v + 2 : v;
            const auto c2 = TruncatedPoint(rest[0], rest[1], current_, relative);
            const auto p = TruncatedPoint(rest[2], rest[3], current_, relative);
            if (!c1 || !c2 || !p)
                return false;
            Append(PenPart(PenBezier3, *p, {c1->x, c1->y, c2->x, c2->y}));
            lastCubicControl_ = c2;
            return true;
        }
        case 'Q':
        case 'T': {
            const auto c = command == 'Q' ? TruncatedPoint(v[0], v[1], current_, relative) : Reflected(quadratic);
            const double* rest = command == 'Q' ? v + 2 : v;
            const auto p = TruncatedPoint(rest[0], rest[1], current_, relative);
            if (!c || !p)
                return false;
            Append(PenPart(PenBezier2, *p, {c->x, c->y}));
            lastQuadraticControl_ = c;
            return true;
        }
        case 'A':
            return ArcTo(v, relative);
        default:
            return false;
        }
    }

    bool MoveTo(const double* v, bool relative)
    {
        // The first moveto of the text is absolute whatever its letter.
        const auto p = TruncatedPoint(v[0], v[1], current_, relative && moved_);
        if (!p)
            return false;
        PenStroke stroke;
        stroke.start = *p;
        list_.strokes.push_back(stroke);
        stroke_ = list_.strokes.size() - 1;
        moved_ = true;
        current_ = *p;
        lastQuadraticControl_.reset();
        lastCubicControl_.reset();
        // Further pairs of the same command are lines.
        active_ = relative ? 'l' : 'L';
        return true;
    }

    // rx ry rotation large-arc sweep x y. Only circular arcs have a pen part;
    // a zero radius makes a straight line, an end at the current point
    // nothing.
    bool ArcTo(const double* v, bool relative)
    {
        const auto p = TruncatedPoint(v[5], v[6], current_, relative);
        if (!p)
            return false;
        const double rx = std::fabs(X(v[0]));
        const double ry = std::fabs(X(v[1]));
        if (*p == current_)
            return true;
        if (rx == 0.0 || ry == 0.0) {
            Append(PenPart(PenLine, *p));
            return true;
        }
        if (rx != ry)
            return false;
        const bool large = v[3] != 0.0;
        // The y axis is turned over, so the positive-angle sweep of the text
        // runs clockwise here.
        const bool counterClockwise = v[4] == 0.0;
        const double x1 = current_.x, y1 = current_.y;
        const double dx = p->x - x1, dy = p->y - y1;
        const double chord = std::hypot(dx, dy);
        // A radius too small for the chord is enlarged to half of it.
        const double r = std::fmax(rx, chord / 2.0);
        const double h = std::sqrt(std::fmax(0.0, r * r - chord * chord / 4.0));
        // The centre lies to the left of the chord for a short
        // counter-clockwise or a long clockwise arc.
        const double side = counterClockwise != large ? 1.0 : -1.0;
        const auto cx = CheckedRoundToInt32((x1 + p->x) / 2.0 - side * h * dy / chord);
        const auto cy = CheckedRoundToInt32((y1 + p->y) / 2.0 + side * h * dx / chord);
        if (!cx || !cy)
            return false;
        Append(PenPart(PenArcCentre, *p, {*cx, *cy, counterClockwise ? 1 : -1, 0}));
        return true;
    }

    // A line back to the start of the stroke when not already there; the
    // current point is then the start.
    bool Close()
    {
        if (!stroke_)
            return false;
        const IntPoint start = list_.strokes[*stroke_].start;
        if (!(current_ == start))
            Append(PenPart(PenLine, start));
        current_ = start;
        lastQuadraticControl_.reset();
        lastCubicControl_.reset();
        return true;
    }

    PenPartList& list_;
    double scale_;
    const std::map<wxString, double>* variables_;

    wxUniChar::value_type active_ = 0;
    int groupSize_ = 0;
    std::vector<double> numbers_;
    wxString token_;
    bool expression_ = false;
    IntPoint current_;
    // The stroke being drawn: none before the first moveto of the text.
    std::optional<std::size_t> stroke_;
    bool moved_ = false;
    // The last control point of a quadratic and of a cubic part just drawn.
    std::optional<IntPoint> lastQuadraticControl_;
    std::optional<IntPoint> lastCubicControl_;
};

} // namespace

bool PenPartList::ParseSvgPathData(const wxString& text, double scale, const std::map<wxString, double>* variables)
{
    if (text.empty())
        return true;
    return SvgPathReader(*this, scale, variables).Read(text);
}

} // namespace Halvorn
