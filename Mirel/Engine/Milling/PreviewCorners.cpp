// Corner rounding of the preview's pass lines: arcs of the wanted radius
// between two lines, reliefs of the tool radius pushed into corners that
// are tighter than the tool, the corners beside folded curves rounded
// against their chords, and the walk over one chain's corners that reports
// the corners it cannot round.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Milling/CornerRecords.h"
#include "Engine/Milling/EnginePasses.h"
#include "Figures/EngineContext.h"
#include "Figures/FigureAngles.h"
#include "Figures/FigureIntersections.h"
#include "Figures/FigureLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Rounds the corners of a closed ring of pass lines by shortening the two lines that meet and
// writing the arc's centre, angles and radius into the first line's corner fields.
// RoundPreviewCorners picks the radii and sends straight pairs to RoundPreviewCorner. Where a
// neighbour is a placeholder for a curve, a wrapper applies the same routine to the curve's
// outermost chord and drops chords that are too short. Results steer this: -1 means the first line
// is too short, -2 the second. previewRelief_ outlives a call, so a relief with b above 0 relies
// on the call with 0 before it.
double Distance(const DPoint& a, const DPoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

DPoint Rounded(const DPoint& p)
{
    DPoint r = p;
    r.x = RoundToInt(p.x);
    r.y = RoundToInt(p.y);
    return r;
}

} // namespace

// Both length checks come before an end point moves, so after -1 or -2 the caller can try again
// with other lines; the turns and the corner radius are already overwritten by then. r1 serves
// corners whose half angle is 0 or more, r2 the others.
std::int32_t EnginePasses::RoundPreviewCorner(DLine& first, DLine& second, double r1, double r2, std::int32_t b)
{
    const double a1 = first.AngleDegrees(true);
    const double a2 = second.AngleDegrees(true);
    const double turn = AngleDiffDegrees(a1, a2);
    first.Length(true);
    second.Length(true);
    EndTurn(first) = turn;
    StartTurn(second) = turn;

    // Half the opening between the lines decides the case: near 90 degrees they run straight on,
    // near 0 they fold back and no arc is placed.
    const double half = 0.5 * SupplementAngle(turn);
    if (std::fabs(half) > 90.0 - static_cast<double>(work_.angleTolerance)) {
        RecordStraightCorner(first, turn);
        return 0;
    }
    if (std::fabs(half) < 5.0) {
        CornerSense(first) = 0.0;
        CornerRadius(first) = 0.0;
        return 0;
    }
    const double w = half >= 0.0 ? r1 : r2;
    CornerRadius(first) = w;
    const double angle = half * std::numbers::pi / 180.0;
    const double B = work_.toolDiameter / 2.0;

    // A relief needs a tool radius to divide by; a smaller tool rounds.
    if (std::fabs(w - B) > 1.0 && w < B && half >= 0.0 && B >= 1.0) {
        PreviewRelief& store = previewRelief_;
        const DPoint corner = first.end;
        double e = 0.0;
        // The centre line runs from the point B away from both lines to the corner, thus along the
        // bisector. It is laid out at b == 0 and kept for retries, when a caller has swapped in
        // another chord and the moved lines would cross elsewhere.
        if (b == 0) {
            DPoint centre;
            DLine::Intersect(MovedSideways(first, B), MovedSideways(second, B), centre);
            store.toolCentreLine = DLine(centre, corner);
            store.length = store.toolCentreLine.Length(true);
            if (turn > 90.0 && work_.lineList.CurrentIndex() >= 0 && work_.lineList.SelectedLineCount() > 0) {
                const FigureLine toCorner = FigureLine::FromDoubles({centre.x, centre.y}, {corner.x, corner.y});
                for (std::int32_t k = b; k < work_.lineList.SelectedLineCount(); ++k) {
                    const FigureLine mask = work_.lineList.GetLine(k);
                    if (!SegmentsCross(toCorner, mask))
                        continue;
                    FigurePoint q;
                    if (LineIntersection(toCorner, mask, q) < 0.0)
                        continue;
                    const double m =
                        std::max(std::round(PointDistance(q, mask.start)), std::round(PointDistance(q, mask.end)));
                    const double lx = Distance(centre, corner);
                    const double ly = std::hypot(q.x - centre.x, q.y - centre.y);
                    // Holds the tool centre back so that its circle passes m beside the crossing.
                    // With w = 0, B = 3000, m = 1800, ly = 4000 and lx = 5000 the root is 2400 and
                    // e is 400, so the centre advances 2000 - 400 = 1600, which is 2400 short of
                    // the crossing.
                    e = lx - (ly - std::sqrt(std::fabs(B * B - m * m)) + B);
                    break;
                }
            }
        }
        const double L = store.length;
        // The tool centre's way towards the corner, equal to (L - B) * (1 - w / B). At a right
        // angle with B = 3000, L is 4243: w = 0 gives 1243 and the tool's edge just reaches the
        // corner, w = 1500 gives 621, and w = -3000 doubles the way to 2485.
        const double k = L - w * L / B + w - B;
        store.depth = k;
        double c;
        if (half >= 45.0) {
            const long double s = std::sin(static_cast<long double>(angle));
            // The law of sines; the clamp keeps codes far below the tool
            // radius (-6000) out of the domain error of asin.
            const long double q = std::clamp(s * static_cast<long double>(L - k) / B, -1.0L, 1.0L);
            c = static_cast<double>(B * std::sin(std::numbers::pi_v<long double> - angle - std::asin(q)) / s);
        } else {
            // In a sharper corner the tool leaves a slot, and c is where the line lies B away from
            // the bisector: 30 degrees and B = 3000 give 6000.
            c = B / std::sin(angle);
        }
        // An excess of up to 5 units is accepted and c cut back to the line's length.
        if (c > first.length + 5.0)
            return -1;
        c = std::min(c, first.length);
        if (c > second.length + 5.0)
            return -2;
        c = std::min(c, second.length);

        DLine W = store.toolCentreLine;
        W.Length(true);
        DPoint C = W.start;
        const double along = RoundToInt(k - e);
        if (W.length > 0.0)
            W.PointAtDistance(C, along, false);
        CornerCentreX(first) = C.x;
        CornerCentreY(first) = C.y;
        CornerMarkIndex(first) = -1;
        CornerMarkValue(first) = -1;
        CornerTyp(first) = -1;
        CornerSense(first) = 11.0;
        CornerRadius(first) = B;
        if (half >= 45.0) {
            ReliefX(first) = noRelief;
            ShortenDLineEnd(c, first, second);
            CornerStartAngle(first) = Direction(C, first.end);
            CornerEndAngle(first) = Direction(C, second.start);
            return 0;
        }
        // The slot ends in a half circle around C. Its ends left and right lie B to either side of
        // the centre line, hence the two angles 180 degrees apart.
        const DLine across = W.Perpendicular(C);
        DPoint left;
        DPoint right;
        across.PointsBesideMidpoint(B, left, right);
        left = Rounded(left);
        right = Rounded(right);
        KeepMark(first) = static_cast<std::int32_t>(left.x);
        KeepValue(first) = static_cast<std::int32_t>(left.y);
        ReliefX(first) = static_cast<std::int32_t>(right.x);
        ReliefY(first) = static_cast<std::int32_t>(right.y);
        ShortenDLineEnd(c, first, second);
        DLine direction = across;
        const double d = direction.AngleDegrees(false);
        CornerStartAngle(first) = 180.0 + d;
        CornerEndAngle(first) = d;
        return 0;
    }

    // Rounding by the wanted radius.
    const double r = half >= 0.0 ? r1 : r2;
    // The tangent length: r1 = 2000 needs 2000 at a right angle and 3464 at half = 30. A negative
    // half makes the tangent negative, which the sign before r2 undoes.
    double t = half >= 0.0 ? r1 / std::tan(angle) : -r2 / std::tan(angle);
    CornerRadius(first) = r;
    // A line may be too short by a tenth of the radius, or by 20 if that is more: for r = 2000 at
    // a right angle, 1850 still passes.
    const double tolerance = std::max(20.0, r / 10.0);
    if (t > first.length) {
        if (t - first.length > tolerance)
            return -1;
        t = first.length;
    }
    if (t > second.length) {
        if (t - second.length > tolerance)
            return -2;
        t = second.length;
    }
    // The uncut lines supply the directions of the perpendiculars, because a line shortened by its
    // whole length is a point and has none.
    const DLine originalFirst = first;
    const DLine originalSecond = second;
    ShortenDLineEnd(t, first, second);
    DPoint centre;
    DLine::Intersect(originalFirst.Perpendicular(first.end), originalSecond.Perpendicular(second.start), centre);
    CornerCentreX(first) = centre.x;
    CornerCentreY(first) = centre.y;
    CornerSense(first) = half < 0.0 ? -11.0 : 11.0;
    CornerMarkIndex(first) = 0;
    CornerMarkValue(first) = -99999;
    CornerTyp(first) = -1;
    CornerRadius(first) = w;

    // A centre the tangent points do not agree on moves towards them.
    const double deviation = (Distance(centre, first.end) + Distance(centre, second.start)) / 2.0 - w;
    if (std::fabs(deviation) > 5.0) {
        DPoint middle = first.end;
        middle.x = (first.end.x + second.start.x) / 2.0;
        middle.y = (first.end.y + second.start.y) / 2.0;
        // A right-angled corner of radius 2000 cut back by 1850 has a deviation of -150, so the
        // centre's distance from middle grows from 1308 to 1458.
        const DPoint moved = PointToward(middle, centre, Distance(middle, centre) - deviation);
        CornerCentreX(first) = moved.x;
        CornerCentreY(first) = moved.y;
    }
    ReliefX(first) = noRelief;
    CornerStartAngle(first) = Direction(centre, first.end);
    CornerEndAngle(first) = Direction(centre, second.start);
    first.Length(true);
    second.Length(true);
    return 0;
}

// The result points into work_.curveRecords, so chords dropped through it are gone from the record
// for later readers too. Null when the index names no record.
std::vector<DLine>* EnginePasses::ChordsOf(const DLine& placeholder)
{
    const std::int32_t index = ArcIndex(placeholder);
    if (index < 0 || index >= static_cast<std::int32_t>(work_.curveRecords.size()))
        return nullptr;
    return &work_.curveRecords[static_cast<std::size_t>(index)].chordLines;
}

// The curve runs into the corner, so its last chord acts as the first line. A placeholder without
// chords is rounded like a straight line.
std::int32_t EnginePasses::RoundPreviewCornerAfterPlaceholder(DLine& placeholder, DLine& next, double r1, double r2)
{
    const std::int32_t index = ArcIndex(placeholder);
    const std::int32_t mark = ArcMark(placeholder);
    std::vector<DLine>* chords = ChordsOf(placeholder);
    if (chords == nullptr || chords->empty()) {
        ArcMark(placeholder) = 0;
        return RoundPreviewCorner(placeholder, next, r1, r2, 0);
    }
    DLine chord = chords->back();
    std::int32_t result = 0;
    while ((result = RoundPreviewCorner(chord, next, r1, r2, 0)) == -1) {
        // The chord before the dropped one is stretched to the corner to bridge the gap. With
        // chords of 300 and 400, r = 500 and a tangent length of 500, the 400 fails by more than
        // the tolerance of 50, while a nearly straight pair spans close to 700.
        chords->pop_back();
        if (chords->empty())
            return -2;
        chord = chords->back();
        SetXY(chord.end, next.start);
    }
    chords->back() = chord;
    TakeEndPoint(placeholder, chord);
    TakeCornerRecord(placeholder, chord, true);
    // Mark and index are written back after the copies from the chord, so that the placeholder
    // still names its arc.
    ArcMark(placeholder) = mark;
    ArcIndex(placeholder) = index;
    return result;
}

// Here the curve leaves the corner, so -2 drops chords from the front, whereas -1 ends the search
// because line has nothing to be replaced by. The corner record stays on line; the placeholder
// takes over the new start point.
std::int32_t EnginePasses::RoundPreviewCornerBeforePlaceholder(DLine& line, DLine& placeholder, double r1, double r2,
                                                               std::int32_t b)
{
    std::vector<DLine>* chords = ChordsOf(placeholder);
    if (chords == nullptr || chords->empty())
        return -1;
    const DPoint end = line.end;
    const std::int32_t mark = ArcMark(placeholder);
    const std::int32_t index = ArcIndex(placeholder);
    const std::int32_t startIndex = StartIndex(chords->front());
    DLine chord = chords->front();
    std::int32_t result = 0;
    for (;;) {
        result = RoundPreviewCorner(line, chord, r1, r2, b);
        if (result >= 0 || result == -1 || result == -3)
            break;
        // With b above 0 a relief keeps the centre line of the first attempt, although the new
        // chord has another direction.
        ++b;
        chords->erase(chords->begin());
        if (chords->empty())
            return -3;
        chord = chords->front();
        SetXY(chord.start, end);
        SetXY(line.end, end);
    }
    StartIndex(chord) = startIndex;
    chords->front() = chord;
    TakeStartPoint(placeholder, chord);
    ArcMark(placeholder) = mark;
    ArcIndex(placeholder) = index;
    return result;
}

// Either side may give up chords, down to its last one; the result names the side that does. The
// pair tried last is written back even when it did not fit.
std::int32_t EnginePasses::RoundPreviewCornerBetweenPlaceholders(DLine& first, DLine& second, double r1, double r2)
{
    std::vector<DLine>* before = ChordsOf(first);
    std::vector<DLine>* after = ChordsOf(second);
    if (after == nullptr || after->empty() || before == nullptr || before->empty())
        return -1;
    DLine k1 = before->back();
    DLine k2 = after->front();
    const DPoint meeting = k1.end;
    const std::int32_t firstMark = ArcMark(first);
    const std::int32_t secondMark = ArcMark(second);
    const std::int32_t firstIndex = ArcIndex(first);
    const std::int32_t secondIndex = ArcIndex(second);
    std::int32_t result = 0;
    for (std::int32_t i = 0;; ++i) {
        result = RoundPreviewCorner(k1, k2, r1, r2, i);
        if (result >= 0)
            break;
        bool stop = false;
        if (result == -1 || result == -3) {
            if (before->size() == 1) {
                stop = true;
            } else {
                before->pop_back();
                k1 = before->back();
            }
        }
        if (result == -2 || result == -3) {
            if (after->size() == 1) {
                stop = true;
            } else {
                after->erase(after->begin());
                k2 = after->front();
            }
        }
        if (stop)
            break;
        SetXY(k2.start, meeting);
        SetXY(k1.end, meeting);
    }
    before->back() = k1;
    after->front() = k2;
    TakeEndPoint(first, k1);
    TakeCornerRecord(first, k1, true);
    TakeStartPoint(second, k2);
    ArcMark(first) = firstMark;
    ArcIndex(first) = firstIndex;
    ArcMark(second) = secondMark;
    ArcIndex(second) = secondIndex;
    return result;
}

// Returns 0 even when corners fail; those show in lastError and, where the context has one, in its
// error list.
std::int32_t EnginePasses::RoundPreviewCorners(std::vector<DLine>& lines, bool copyMode)
{
    if (lines.empty())
        return 0;
    // The lines as they were before any rounding, for the retries.
    std::vector<DLine> copy;
    if (copyMode)
        copy = lines;
    const std::size_t n = lines.size();
    const double toolRadius = work_.toolDiameter / 2.0;
    for (std::size_t i = 0; i < n; ++i) {
        // The last line meets the first, so lines[0] is already cut at its end when its start is
        // cut.
        const std::size_t s = (i + 1) % n;
        DLine& line = lines[i];
        DLine& successor = lines[s];
        // Read before the rounding overwrites this field, since the error check below still needs
        // the code.
        const double o = CornerRadius(line);
        if (o == CornerCode::unknown)
            continue;
        double r1 = toolRadius;
        double r2 = 0.0;
        if (o == CornerCode::mask) {
            r1 = r2 = CornerCode::mask;
        } else if (o == CornerCode::settings) {
            r1 = work_.cornerRadius == -1000 ? RoundToInt(toolRadius) : work_.cornerRadius;
            r2 =
                work_.secondCornerRadius == -1000 || work_.secondCornerRadius == -3000 ? 0.0 : work_.secondCornerRadius;
        } else if (o >= 0.0) {
            r1 = r2 = o;
        }
        const bool curveBefore = IsPlaceholder(line);
        const bool curveAfter = IsPlaceholder(successor);
        std::int32_t result;
        if (curveBefore && curveAfter)
            result = RoundPreviewCornerBetweenPlaceholders(line, successor, r1, r2);
        else if (curveBefore)
            result = RoundPreviewCornerAfterPlaceholder(line, successor, r1, r2);
        else if (curveAfter)
            result = RoundPreviewCornerBeforePlaceholder(line, successor, r1, r2, 0);
        else
            result = RoundPreviewCorner(line, successor, r1, r2, 0);

        // A line can suffice for each of its corners but not for both: at right angles with radius
        // 2000, a line of 3000 has 1000 left after the first cut. The retry therefore measures
        // against the uncut copy. Curves are left out, because their chords were changed in the
        // records, which the copy does not hold.
        if (copyMode && result < 0 && !curveBefore && !curveAfter) {
            // At the closing corner the line cut earlier is the successor, so the copy of lines[0]
            // stands in and its new start is taken over.
            if (i == n - 1) {
                result = RoundPreviewCorner(line, copy[0], r1, r2, 0);
                if (result >= 0) {
                    TakeStartPoint(lines[0], copy[0]);
                    ArcMark(lines[0]) = ArcMark(copy[0]);
                }
            } else {
                result = RoundPreviewCorner(copy[i], successor, r1, r2, 0);
                TakeEndPoint(line, copy[i]);
                ArcIndex(line) = ArcIndex(copy[i]);
                TakeCornerRecord(line, copy[i], false);
            }
        }
        if (result < 0 && o != CornerCode::noRounding && o != CornerCode::toolRadius) {
            work_.lastError = "#030 Preview: Lines to short for given CornerRadius. Figure can't be milled.";
            if (work_.context.errorList != nullptr) {
                EngineError error;
                error.text = "Eckenradius zu gross für Linienlänge";
                error.code = 24;
                error.severity = 2;
                error.index = 0;
                error.position = Point<long, 3u>(static_cast<std::int32_t>(std::trunc(line.end.x)),
                                                 static_cast<std::int32_t>(std::trunc(line.end.y)));
                error.position2 = error.position;
                work_.context.errorList->push_back(error);
            }
        }
    }
    return 0;
}

} // namespace Halvorn::Mirel
