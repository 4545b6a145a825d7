// Nose lines: short segments that start on a closed contour at a nose and
// run perpendicular to it, far enough to cross the tool path beside it.
#include <algorithm>
#include <string>

#include "Development/ContourDeveloper.h"
#include "Engine/Milling/EngineContouring.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// The low 20 bits of a working point's var2, signed: the input point it was
// made from.
std::int32_t InputIndexOf(const FigurePoint& p)
{
    // Bit 19 is the sign: 0xFFFFF becomes 1048575 - 1048576 = -1, while 0x300005 loses its upper
    // bits and gives 5.
    std::int32_t v = p.var2 & 0xFFFFF;
    if ((v & 0x80000) != 0)
        v -= 0x100000;
    return v;
}

std::int32_t RoundedLength(FigureLine& line)
{
    return RoundToInt(line.Length(false));
}

// The point d units along the line from its start (only x and y set); false
// for a zero-length line.
bool PointAlong(FigureLine line, std::int32_t d, FigurePoint& out)
{
    // The line is taken by value, so the length stored here does not reach the caller's line.
    line.Length(true);
    FigurePoint p;
    if (line.PointAtDistance(p, d, false) < 0)
        return false;
    out = FigurePointXY(p.x, p.y);
    return true;
}

// The end of the nose line through start on the left (or right) of the
// contour line; false when the contour line has no length.
bool NoseEnd(const FigureLine& contour, const FigurePoint& start, std::int32_t length, bool right, FigurePoint& end)
{
    // Both candidate ends lie on the perpendicular, one on each side of the contour line; right
    // picks between them, and only x and y are kept.
    const FigureLine perpendicular = PerpendicularThrough(contour, start);
    FigurePoint left;
    FigurePoint rightPoint;
    if (LinePointsBesideMidpoint(perpendicular, length, left, rightPoint) < 0)
        return false;
    const FigurePoint& chosen = right ? rightPoint : left;
    end = FigurePointXY(chosen.x, chosen.y);
    return true;
}

FigureLine NoseLine(const FigurePoint& start, const FigurePoint& end, std::int32_t position, std::int32_t kind)
{
    FigureLine line(start, end);
    line.start.var2 = -1;
    line.end.var2 = -1;
    line.mark = -1;
    line.nosePosition = position;
    line.noseKind = kind;
    return line;
}

void CloseAndSelect(AccessLineList& lines)
{
    // The chain is closed before it is selected, so that the selection is the chain of the noses
    // just added.
    lines.CloseChain(false);
    lines.SelectChain(lines.top - 1);
}

} // namespace

std::int32_t EngineContouring::NoseLength() const
{
    // One and a half diameters, but at least 10: a diameter of 6 gives 18 and so 10, a diameter of
    // 100 gives 150.
    const std::int32_t triple = 3 * work_.toolDiameter;
    return triple > 19 ? triple >> 1 : 10;
}

std::int32_t EngineContouring::PositionNoseLength() const
{
    // At least 120 and otherwise 20 longer than NoseLength: 60 becomes 120, 150 becomes 170.
    const std::int32_t k = NoseLength();
    return k < 100 ? 120 : k + 20;
}

std::int32_t EngineContouring::BuildNoseLines(AccessLineList& lines)
{
    // Puts one nose at each marker point: aux2 names the input point to start from, var1 the
    // distance to walk from there, var2 the kind. Returns the perimeter, which is also kept in
    // nosePerimeter_, or -1.
    const bool haveMarkers = work_.markerPoints.SelectChain(0) >= 0;
    const std::int32_t n = work_.figure.currentPointCount;
    std::int32_t perimeter = 0;
    // Stays -1 for a figure without points, which the check in the marker loop then turns into -1.
    std::int32_t u = -1;
    for (std::int32_t i = 0; i < n; ++i) {
        FigureLine line = work_.figure.GetLine(i);
        u = RoundedLength(line);
        perimeter += u;
    }
    nosePerimeter_ = perimeter;
    const std::int32_t length = NoseLength();
    const std::int32_t count = haveMarkers ? work_.markerPoints.SelectedCount() : 0;
    const bool backwards = work_.figureBuilder.reversed;
    const char* notFound = backwards ? "#041 (Nose)Point not found" : "#040 (Nose)Point not found";

    std::int32_t s = 0;
    for (std::int32_t j = 0; j < count; ++j) {
        // On a reversed figure the markers are read from last to first, so that their points still
        // come in ascending chain order.
        const ChainPoint marker = work_.markerPoints.GetPoint(backwards ? count - 1 - j : j);
        const std::int32_t distance = marker.var1;
        // A zero perimeter never reaches a distance beyond 0.
        if (nosePerimeter_ < u || u < 0 || (nosePerimeter_ == 0 && distance > 0)) {
            CloseAndSelect(lines);
            return -1;
        }
        if (backwards && s >= n)
            s -= n;
        if (s >= n) {
            work_.lastError = notFound;
            return -1;
        }
        std::int32_t p = -1;
        // The search goes on from the point of the previous marker and does not wrap, so the
        // markers have to follow the chain. Starting at that same point lets several markers share
        // it.
        for (std::int32_t k = s; k < n; ++k) {
            const FigurePoint w = work_.figure.GetPoint(k);
            if (backwards ? w.var2 < 0 : InputIndexOf(w) < 0)
                continue;
            if (InputIndexOf(w) == marker.aux2) {
                p = k;
                break;
            }
        }
        if (p < 0) {
            work_.lastError = notFound;
            return -1;
        }
        s = p;

        // Line p starts at point p and line p - 1 ends there, so walking backwards begins with the
        // line before the point; point 0 wraps to line n - 1.
        std::int32_t index = backwards ? (p == 0 ? n - 1 : p - 1) : p;
        FigureLine line = work_.figure.GetLine(index);
        u = RoundedLength(line);
        std::int32_t sum = u;
        // Walks round the closed contour as often as needed; a distance above 0 ends the loop only
        // because the perimeter is not 0.
        while (sum < distance) {
            index = backwards ? (index == 0 ? n - 1 : index - 1) : (index + 1 == n ? 0 : index + 1);
            line = work_.figure.GetLine(index);
            u = RoundedLength(line);
            sum += u;
        }
        // With walked lines of 100 and 80, distance 130 gives 130 - 100 = 30 into the second one.
        // Backwards this counts from the line's end, so the point lies 80 - 30 = 50 from its
        // start.
        const std::int32_t rest = distance - (sum - u);
        FigurePoint at;
        FigurePoint end;
        if (!PointAlong(line, backwards ? u - rest : rest, at) || !NoseEnd(line, at, length, false, end))
            continue; // a line without length has no side to put the nose on
        // The nose start keeps the other fields of the found point; only its place moves along the
        // contour, and NoseLine then resets var2.
        FigurePoint start = work_.figure.GetPoint(p);
        start.x = at.x;
        start.y = at.y;
        FigureLine nose = NoseLine(start, end, -1, marker.var2);
        lines.AddLineWithRef(nose, UnsetFigurePoint);
    }
    CloseAndSelect(lines);
    return nosePerimeter_;
}

std::int32_t EngineContouring::NoseLinesAt(std::vector<NosePosition>& positions, bool onFigure,
                                           const std::vector<AccessLineList*>& targets)
{
    // Walks chain 0 of the figure or of the first developer's first level and adds a nose at each
    // position that lies on it, the same one to every target. The caller's positions are changed:
    // placeholders get real values and the list is sorted.
    AccessPPList* walked = &work_.figure;
    if (!onFigure) {
        ContourDeveloper& first = work_.FirstDeveloper();
        if (first.Work().levels.empty() || !first.Work().levels.front())
            return -1;
        walked = first.Work().levels.front().get();
    }
    const std::int32_t perimeterBefore = walked->ChainLength(0);
    const std::int32_t length = PositionNoseLength();
    walked->SelectChain(0);
    const std::int32_t n = walked->currentPointCount;

    // A counter-clockwise chain is turned for the walk, so that positions always count in the same
    // sense. The rotation after the reversal changes which point comes first; both steps are
    // undone at the end.
    const bool turned = walked->chainCount > 0 && walked->chainType[0] == ChainType::counterClockwise;
    if (turned) {
        work_.figureBuilder.ReverseChain(*walked, 0, false);
        walked->SelectChain(0);
        walked->RotateChain(n - 1);
    }

    // A developed chain may begin elsewhere than the contour, so counting starts at its point
    // nearest to the first point of workFigure, or at point 0 if none is found.
    std::int32_t offset = 0;
    if (!onFigure) {
        const std::int32_t nearest = walked->NearestPoint(FigurePointAt(work_.workFigure.GetPoint(0)));
        offset = std::max(nearest, 0);
    }

    // For a perimeter of 1000 the end placeholder becomes 998: a line holds a position only while
    // it is below the running sum, so 1000 itself would lie beyond the last line. Negative
    // positions of other kinds stay negative and get no nose.
    for (NosePosition& entry : positions)
        if (entry.position < 0 && entry.kind == 1)
            entry.position = 0;
        else if (entry.position < 0 && entry.kind == 2)
            entry.position = perimeterBefore - 2;
    std::stable_sort(positions.begin(), positions.end(),
                     [](const NosePosition& a, const NosePosition& b) { return a.position < b.position; });

    const bool rightSide = work_.workFigure.Count() > 0 && work_.workFigure.type[0] == ChainType::counterClockwise;
    std::int32_t taken = 0;
    std::int32_t sum = 0;
    std::int32_t u = 0;
    bool valid = false;
    bool beyond = false;
    FigureLine current;
    for (const NosePosition& entry : positions) {
        const std::int32_t v = entry.position;
        // The positions ascend, so the walk goes on from the last line taken. A position on a
        // corner belongs to the next line: with lines of 100 and 80, position 100 is the start of
        // the second.
        if (v >= sum)
            while (taken <= n) {
                std::int32_t index = offset + taken;
                if (index >= n)
                    index -= n;
                current = walked->GetLine(index);
                u = RoundedLength(current);
                ++taken;
                // Step n + 1 is the first line over again and shows that the position lies beyond
                // the perimeter. valid then stays false, and the larger positions that follow are
                // skipped too.
                valid = taken <= n;
                beyond = beyond || !valid;
                sum += u;
                if (v < sum)
                    break;
            }
        if (!valid)
            continue;
        FigurePoint start;
        FigurePoint end;
        if (!PointAlong(current, v - (sum - u), start) || !NoseEnd(current, start, length, rightSide, end))
            continue;
        for (AccessLineList* target : targets) {
            FigureLine nose = NoseLine(start, end, v, entry.kind);
            target->AddLineWithRef(nose, UnsetFigurePoint);
        }
    }
    // Each target gets its chain closed, even if no position gave a nose.
    for (AccessLineList* target : targets)
        CloseAndSelect(*target);

    // Undone in mirrored order: one more step completes the n - 1 to a full turn, then the second
    // reversal restores the direction.
    if (turned) {
        walked->SelectChain(0);
        walked->RotateChain(1);
        work_.figureBuilder.ReverseChain(*walked, 0, false);
    }
    nosePerimeter_ = walked->ChainLength(0);
    // Positions beyond the end are not a failure: the text is set, the noses that fit stay, and
    // the perimeter is still returned. The division drops the part below a millimetre, so 123456
    // shows as 123.
    if (beyond)
        work_.lastError = "Der Umfang beträgt " + std::to_string(nosePerimeter_ / 1000) +
                          " mm. Bitte alle höheren Nasenpositionen entfernen.";
    return nosePerimeter_;
}

std::int32_t EngineContouring::BuildNoseLinesAtPositions(std::vector<NosePosition>& positions, bool onFigure)
{
    ContourDeveloper& first = work_.FirstDeveloper();
    ContourDeveloper& second = work_.SecondDeveloper();
    // Both lists are emptied first, since NoseLinesAt only adds; afterwards both hold the same
    // noses.
    first.Work().lineListA->Reset();
    second.Work().lineListA->Reset();
    return NoseLinesAt(positions, onFigure, {first.Work().lineListA.get(), second.Work().lineListA.get()});
}

std::int32_t EngineContouring::BuildNoseLinesInto(std::vector<NosePosition>& positions, bool onFigure,
                                                  AccessLineList& lines)
{
    // The list is not reset here, so the noses come in addition to what it already holds.
    return NoseLinesAt(positions, onFigure, {&lines});
}

} // namespace Halvorn::Mirel
