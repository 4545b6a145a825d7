// Corner rounding of a chain's pass lines: arcs of the wanted corner
// radius, relief points where the part's corner is tighter than the tool,
// and the corners beside folded curves, rounded against their chords.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Milling/CornerRecords.h"
#include "Engine/Milling/EnginePasses.h"
#include "Engine/Milling/PassLine.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/FigureAngles.h"
#include "Figures/FigureIntersections.h"
#include "Figures/FigureLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// The direction of the perpendicular to line through p, in degrees.
double PerpendicularDirection(const DLine& line, const DPoint& p)
{
    DLine perpendicular = line.Perpendicular(p);
    return perpendicular.AngleDegrees(false);
}

// Finds the nose line to name in an error about the corner at the end of line i. It looks at the
// second line after i, the line before it, line i itself and then the next one, and gives the
// first that carries noseMark, or -1. The indexes wrap around, so in a short chain one line may be
// tried twice. lines must not be empty, as n is a divisor.
std::int32_t SelectNose(std::vector<DLine>& lines, std::size_t i)
{
    const std::size_t n = lines.size();
    const std::size_t u = (i + 1) % n;
    const std::size_t p = (i + n - 1) % n;
    const std::size_t s = (u + 1) % n;
    for (std::size_t k : {s, p, i, u})
        if (KeepMark(lines[k]) == noseMark)
            return static_cast<std::int32_t>(k);
    return -1;
}

std::string NosePositionText(DLine& line)
{
    // KeepAngle counts in thousandths here: 1500 is shown as 1.5.
    return FloatToStr(static_cast<float>(KeepAngle(line)) / 1000.0f);
}

} // namespace

// Treats the corner where first ends and second starts, and writes the outcome into the corner
// fields of first. A positive radius shortens both lines to the tangent points of an arc, zero
// leaves the corner sharp, and a negative one places a relief point. Returns 0 when done, -1 if
// first is too short for the arc and -2 if second is; the variants for curves use this code to
// decide which side loses a chord.
std::int32_t EnginePasses::RoundCorner(DLine& first, DLine& second, double leftRadius, double rightRadius,
                                       std::int32_t flags)
{
    const double dirF = first.AngleDegrees(true);
    const double dirS = second.AngleDegrees(true);
    const double t = AngleDiffDegrees(dirF, dirS);
    first.Length(true);
    second.Length(true);
    EndTurn(first) = t;
    StartTurn(second) = t;

    // Half the angle between the lines: near 90 where they run straight on, 45 at a right-angled
    // corner, near 0 where second doubles back along first. Its sign tells the two turns apart.
    const double half = 0.5 * SupplementAngle(t);
    if (std::fabs(half) >= 90.0 - static_cast<double>(work_.angleTolerance)) {
        RecordStraightCorner(first, t);
        return 0;
    }
    // The tangent length r / tan(half) grows without bound towards 0; at 2 degrees it is already
    // about 28.6 times r. No arc or relief is tried below that.
    if (std::fabs(half) < 2.0) {
        CornerRadius(first) = 0.0;
        CornerSense(first) = -99999.0;
        return 0;
    }
    double r = half < 0.0 ? rightRadius : leftRadius;
    CornerRadius(first) = r;
    // The fields get filler values, so that nothing of an earlier rounding stays in the record of
    // a sharp corner.
    if (r == 0.0) {
        CornerStartAngle(first) = 0.0;
        CornerEndAngle(first) = 0.0;
        CornerCentreX(first) = -9999.0;
        CornerCentreY(first) = -99993.0;
        CornerSense(first) = -9999.0;
        CornerMarkIndex(first) = -99999;
        CornerMarkValue(first) = -9999;
        CornerTyp(first) = -99999;
        return 0;
    }
    const double h = work_.toolDiameter / 2.0;
    if (r > 0.0) {
        // Distance from the corner to the tangent points. With r 100 it is 100 at half 45 and
        // about 173 at half 30.
        double q = r / std::tan(std::fabs(half) * std::numbers::pi / 180.0);
        // A line that lacks only a little is used up whole instead of refused. Flags 1 and 2 cut
        // this slack for first and second; the callers set them where that line is a curve's chord
        // beside a plain line.
        const double allowanceF = (flags & 1) != 0 ? 2.0 : 20.0;
        const double allowanceS = (flags & 2) != 0 ? 2.0 : 20.0;
        // q is captured by reference, so a cut made for one line holds for the other too. A q of
        // 100 on a line of 95 becomes 95 with allowance 20, but fails with allowance 2.
        auto fits = [&q](double length, double allowance) {
            if (q > length) {
                if (q - length > allowance)
                    return false;
                q = length;
            }
            return true;
        };
        // The shorter line is tested first: q is then already cut to it when the longer one is
        // tested, and the code returned names the line that stands in the way.
        if (second.length > first.length) {
            if (!fits(first.length, allowanceF))
                return -1;
            if (!fits(second.length, allowanceS))
                return -2;
        } else {
            if (!fits(second.length, allowanceS))
                return -2;
            if (!fits(first.length, allowanceF))
                return -1;
        }
        // The perpendiculars take the lines' directions before shortening:
        // a line clamped to its tangent point has no direction left.
        const DLine originalF = first;
        const DLine originalS = second;
        ShortenDLineEnd(q, first, second);
        const DLine perpendicularF = originalF.Perpendicular(first.end);
        const DLine perpendicularS = originalS.Perpendicular(second.start);
        DPoint centre;
        // The perpendiculars stand on the tangent points, so they meet in the centre of the arc.
        DLine::Intersect(perpendicularF, perpendicularS, centre);
        CornerCentreX(first) = centre.x;
        CornerCentreY(first) = centre.y;
        // The sense slot takes the radius here and the typ takes the turn as 11 or -11.
        // CornerArcPoint knows a rounded corner by this pair, so both must be written together.
        CornerSense(first) = r;
        CornerMarkIndex(first) = 0;
        CornerMarkValue(first) = -99999;
        double s = PerpendicularDirection(originalF, first.end);
        double e = PerpendicularDirection(originalS, second.start);
        if (half < 0.0) {
            CornerTyp(first) = -11;
        } else {
            // For this turn both directions are reversed, and e is then lifted by a full turn
            // where it would lie below s. From s -10 and e 100 come 170 and -80, and e ends as
            // 280, a sweep of 110 degrees.
            s = s <= 0.0 ? s + 180.0 : s - 180.0;
            e = e <= 0.0 ? e + 180.0 : e - 180.0;
            if (s > e)
                e += 360.0;
            CornerTyp(first) = 11;
        }
        CornerStartAngle(first) = s;
        CornerEndAngle(first) = e;
        first.Length(true);
        second.Length(true);
        return 0;
    }

    // A relief point towards the part's corner.
    DPoint x;
    // x is where the two lines meet once moved by the tool radius to their right. The relief point
    // is set on the way from x to the corner of the pass lines.
    DLine::Intersect(MovedSideways(first, -h), MovedSideways(second, -h), x);
    DPoint cStart = x;
    const DPoint corner = first.end;
    if (r == CornerCode::mask) {
        // Zeroed before the tests, so that the returns without a limiting mask line leave radius 0
        // behind.
        CornerRadius(first) = 0.0;
        if (work_.lineList.CurrentIndex() < 0 || work_.lineList.SelectedLineCount() <= 0)
            return 0;
        const FigureLine c = FigureLine::FromDoubles({x.x, x.y}, {corner.x, corner.y});
        bool crossed = false;
        FigurePoint p;
        FigureLine mask;
        for (std::int32_t k = 0; k < work_.lineList.SelectedLineCount(); ++k) {
            mask = work_.lineList.GetLine(k);
            if (!SegmentsCross(c, mask))
                continue;
            // Lines that meet without one crossing point (collinear) do not
            // limit the relief.
            if (LineIntersection(c, mask, p) < 0.0)
                continue;
            // The first crossing line in list order decides, not the nearest one.
            crossed = true;
            break;
        }
        if (!crossed) {
            CornerSense(first) = 0.0;
            CornerStartAngle(first) = 0.0;
            CornerEndAngle(first) = 0.0;
            return 0;
        }
        // d is the distance from the crossing to the farther end of the mask line. With h 100 and
        // d 60, cc is 80, and the relief is measured from a point xp + 20 away from x. fabs keeps
        // the root real when d is larger than h.
        const double d = std::max(PointDistance(p, mask.start), PointDistance(p, mask.end));
        const double cc = std::sqrt(std::fabs(h * h - d * d));
        const double xp = std::hypot(p.x - x.x, p.y - x.y);
        cStart = PointToward(x, corner, xp - cc + h);
        CornerRadius(first) = work_.cornerRadius - h;
    }
    const double cLength = std::hypot(corner.x - cStart.x, corner.y - cStart.y);
    // For PrepareCorners' plain radii, r + h is the wanted radius. Radius 0 gives h, where a tool
    // of that radius just touches x, and radius h would give cLength, the corner itself. In
    // between, h 100, r -60 and cLength 141.4 give 56.6 - 40 + 100 = 116.6, cut to 116.
    double reliefLength = h;
    if (r + h > 0.0)
        reliefLength = cLength * (r + h) / h - (r + h) + h;
    reliefLength = std::trunc(reliefLength);
    const DPoint relief = PointToward(cStart, corner, reliefLength);
    CornerTyp(first) = 11;
    CornerStartAngle(first) = 0.0;
    CornerEndAngle(first) = 0.0;
    CornerCentreX(first) = relief.x;
    CornerCentreY(first) = relief.y;
    // 9999 is neither 11 or -11 nor equal to the negative radius, so CornerArcPoint makes no arc
    // of a relief corner.
    CornerSense(first) = 9999.0;
    CornerMarkIndex(first) = -1;
    CornerMarkValue(first) = -1;
    return 0;
}

// Rounds the corner where a curve runs into a plain line, against the curve's last chord. While
// that chord is too short it is dropped from the stored curve for good, and the one before it is
// brought to its meeting point with second. Returns -1 for a curve without chords, -2 when the
// chords are used up or second is too short. ArcIndex(first) must be a valid record index.
std::int32_t EnginePasses::RoundCornerAfterPlaceholder(DLine& first, DLine& second, double leftRadius,
                                                       double rightRadius)
{
    std::vector<DLine>& chords = work_.curveRecords[ArcIndex(first)].chordLines;
    if (chords.empty())
        return -1;
    DLine q = chords.back();
    std::int32_t result = 0;
    while ((result = RoundCorner(q, second, leftRadius, rightRadius, 1)) == -1) {
        chords.pop_back();
        if (chords.empty())
            return -2;
        q = chords.back();
        DPoint meeting;
        DLine::Intersect(second, q, meeting);
        // RoundCorner takes first.end and second.start as one corner point, so both move to the
        // new meeting point before the next try.
        SetXY(second.start, meeting);
        SetXY(q.end, meeting);
        second.Length(true);
        q.Length(true);
    }
    chords.back() = q;
    const DLine own = first;
    // The placeholder takes over the shortened chord with its corner record, but keeps the curve's
    // start, mark and index; without these the curve could no longer be found from the line.
    first = q;
    first.start.x = own.start.x;
    first.start.y = own.start.y;
    ArcMark(first) = ArcMark(own);
    ArcIndex(first) = ArcIndex(own);
    return result;
}

// The mirrored case, a plain line running into a curve: here -2 means that the chord is too short,
// and chords go from the front. Returns -3 when none is left.
std::int32_t EnginePasses::RoundCornerBeforePlaceholder(DLine& first, DLine& second, double leftRadius,
                                                        double rightRadius)
{
    std::vector<DLine>& chords = work_.curveRecords[ArcIndex(second)].chordLines;
    if (chords.empty())
        return -1;
    DLine q = chords.front();
    const std::int32_t startIndex = StartIndex(q);
    std::int32_t result = 0;
    while ((result = RoundCorner(first, q, leftRadius, rightRadius, 2)) == -2) {
        chords.erase(chords.begin());
        if (chords.empty())
            return -3;
        q = chords.front();
        DPoint meeting;
        DLine::Intersect(first, q, meeting);
        SetXY(first.end, meeting);
        SetXY(q.start, meeting);
        first.Length(true);
        q.Length(true);
    }
    // A chord from further along brings its own start index, but the curve must go on starting at
    // the figure point of its original first chord.
    StartIndex(q) = startIndex;
    chords.front() = q;
    TakeStartPoint(second, q);
    return result;
}

// Rounds the last chord of one curve against the first of the next. Unlike beside a plain line,
// the corner keeps its place: the following chord is drawn to the old corner point, not
// intersected. One chord stays on each side, and if that is still too short the failure code is
// returned.
std::int32_t EnginePasses::RoundCornerBetweenPlaceholders(DLine& first, DLine& second, double leftRadius,
                                                          double rightRadius)
{
    std::vector<DLine>& before = work_.curveRecords[ArcIndex(first)].chordLines;
    std::vector<DLine>& after = work_.curveRecords[ArcIndex(second)].chordLines;
    if (before.empty() || after.empty())
        return -1;
    DLine p = before.back();
    DLine q = after.front();
    const DPoint corner = p.end;
    std::int32_t result = 0;
    for (;;) {
        result = RoundCorner(p, q, leftRadius, rightRadius, 0);
        if (result == -1 && before.size() > 1) {
            before.pop_back();
            p = before.back();
        } else if (result == -2 && after.size() > 1) {
            after.erase(after.begin());
            q = after.front();
        } else {
            break;
        }
        SetXY(p.end, corner);
        SetXY(q.start, corner);
    }
    before.back() = p;
    after.front() = q;
    const std::int32_t ownIndex = ArcIndex(first);
    first = p;
    ArcMark(first) = placeholderMark;
    ArcIndex(first) = ownIndex;
    TakeStartPoint(second, q);
    return result;
}

std::int32_t EnginePasses::RoundCornerOf(std::vector<DLine>& lines, std::size_t i, double leftRadius,
                                         double rightRadius)
{
    const std::size_t u = (i + 1) % lines.size();
    DLine& first = lines[i];
    DLine& second = lines[u];
    const bool firstCurve = IsPlaceholder(first);
    const bool secondCurve = IsPlaceholder(second);
    if (firstCurve && secondCurve)
        return RoundCornerBetweenPlaceholders(first, second, leftRadius, rightRadius);
    if (firstCurve)
        return RoundCornerAfterPlaceholder(first, second, leftRadius, rightRadius);
    if (secondCurve)
        return RoundCornerBeforePlaceholder(first, second, leftRadius, rightRadius);
    return RoundCorner(first, second, leftRadius, rightRadius, 0);
}

// Turns the corner codes into a left radius x and a right radius a, and rounds one corner after
// the other. Codes without a branch below, such as noRounding, leave both at 0. The first failure
// ends the work with -3 and a text in lastError; corners done before it stay changed.
std::int32_t EnginePasses::RoundCorners(std::vector<DLine>& lines, bool keepSmallRadii)
{
    const double h = work_.toolDiameter / 2.0;
    const double toolRadius = h < 0.0 ? 0.0 : h;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double c = CornerRadius(lines[i]);
        double x = 0.0;
        double a = 0.0;
        if (c == CornerCode::toolRadius) {
            x = toolRadius;
        } else if (c == CornerCode::settings) {
            const bool unset = [](std::int32_t v) { return v == -1000 || v == -3000; }(work_.cornerRadius);
            x = unset ? toolRadius : work_.cornerRadius;
            a = (work_.secondCornerRadius == -1000 || work_.secondCornerRadius == -3000) ? 0.0
                                                                                         : work_.secondCornerRadius;
        } else if (c >= 0.0) {
            x = c;
            a = c;
        }
        // Bit 4 without bit 2 keeps small radii: mode 5 does, mode 6 does not.
        const bool modeKeeps = (work_.context.mode & 4) != 0 && (work_.context.mode & 2) == 0;
        // An x up to the tool radius is dropped, and so is that of the toolRadius code, which
        // equals h. The right radius a is not tested.
        if (x <= h && !keepSmallRadii && !modeKeeps)
            x = 0.0;
        if (RoundCornerOf(lines, i, x, a) < 0) {
            DLine& line = lines[i];
            work_.lastError =
                "Lines to short for corner radius. (Pos: " + IntToStr(static_cast<std::int32_t>(line.end.x)) + "," +
                IntToStr(static_cast<std::int32_t>(line.end.y)) + ")";
            const std::int32_t nose = SelectNose(lines, i);
            if (nose >= 0)
                work_.lastError =
                    "#064 Nose at Position " + NosePositionText(lines[nose]) + " to close to a corner. Please replace.";
            return -3;
        }
    }
    for (DLine& line : lines) {
        if (!IsPlaceholder(line))
            continue;
        const std::vector<DLine>& chords = work_.curveRecords[ArcIndex(line)].chordLines;
        if (chords.empty())
            continue;
        DLine last = chords.back();
        line.start.x = chords.front().start.x;
        line.start.y = chords.front().start.y;
        line.end.x = last.end.x;
        line.end.y = last.end.y;
        TakeCornerRecord(line, last, true);
    }
    return 0;
}

// Passes on the wanted radius less the tool radius, at most 0, so that RoundCorner sets relief
// points and no arcs. With h 100 a wanted 40 gives -60, and 150 gives 0, a sharp corner. Lengths
// are tested for positive radii only, so a failure here comes from a curve without chords.
std::int32_t EnginePasses::PrepareCorners(std::vector<DLine>& lines, double /*allowance*/)
{
    const double h = work_.toolDiameter / 2.0;
    EngineLog("PrepareCorners start");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        DLine& line = lines[i];
        const double c = CornerRadius(line);
        if (c == CornerCode::unknown) {
            // Such a corner is passed over entirely; not even its turn is recorded.
            CornerRadius(line) = 0.0;
            continue;
        }
        double r = 0.0;
        if (c == CornerCode::settings) {
            if (work_.cornerRadius != -1000 && work_.cornerRadius != -3000)
                r = std::min(work_.cornerRadius - h, 0.0);
        } else if (c == CornerCode::mask) {
            if (work_.cornerRadius < 0 || work_.cornerRadius >= h)
                CornerRadius(line) = CornerCode::noRounding;
            else
                r = CornerCode::mask;
        } else if (c >= 0.0) {
            r = std::min(c - h, 0.0);
        }
        if (RoundCornerOf(lines, i, r, 0.0) < 0) {
            work_.lastError = "#031 Lines to short for given CornerRadius. Figure can't be milled.";
            const std::int32_t nose = SelectNose(lines, i);
            if (nose >= 0)
                work_.lastError = "Nase an Position " + NosePositionText(lines[nose]) +
                                  " zu dicht an einer Ecke. Bitte verschieben.(1)" +
                                  IntToStr(static_cast<std::int32_t>(r)) + "," + IntToStr(0);
            EngineLog("PrepareCorners failed");
            return -1;
        }
    }
    EngineLog("PrepareCorners done");
    return 0;
}

// Gives a placeholder the outer ends of its chords, with their indexes and typs. Copying the
// points overwrites the marks too, which tie the line to its curve, so they are put back
// afterwards. A line that is no placeholder, a bad index or a curve without chords changes
// nothing.
void EnginePasses::ResolvePlaceholder(std::vector<DLine>& lines, std::size_t i)
{
    if (i >= lines.size() || !IsPlaceholder(lines[i]))
        return;
    DLine& line = lines[i];
    const std::int32_t index = ArcIndex(line);
    if (index < 0 || index >= static_cast<std::int32_t>(work_.curveRecords.size()))
        return;
    const std::vector<DLine>& chords = work_.curveRecords[index].chordLines;
    if (chords.empty())
        return;
    const std::int32_t startMark = line.start.mark;
    const std::int32_t endMark = line.end.mark;
    line.start = chords.front().start;
    line.end = chords.back().end;
    line.start.mark = startMark;
    line.end.mark = endMark;
    line.Length(true);
}

void EnginePasses::ResolvePlaceholders(std::vector<DLine>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        ResolvePlaceholder(lines, i);
}

double EnginePasses::ChainArcLength(std::int32_t index, bool store)
{
    if (index < 0 || index >= static_cast<std::int32_t>(work_.curveRecords.size()))
        return 0.0;
    ChainArc& arc = work_.curveRecords[index];
    double total = 0.0;
    // The chords are taken as copies, so renewing their lengths leaves the stored ones as they
    // are.
    for (DLine chord : arc.chordLines)
        total += chord.Length(true);
    if (store)
        arc.totalLength = total;
    return total;
}

} // namespace Halvorn::Mirel
