// The pass lines of a chain of the contouring, with the corner codes the
// input figure asks for, and those pass lines written back as chain points.
#include <cmath>
#include <cstddef>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "Engine/Milling/EnginePasses.h"
#include "Engine/Milling/PassLine.h"
#include "Engine/Milling/PassLinePoints.h"
#include "Engine/Work/InputPoints.h"
#include "Figures/DPoint.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Point fields can hold these marks in place of an index or a radius: sharedMark is looked for in
// aux1 and var1, noseIndex in var1 and var2, markerRef in var2. They are negative, so none can
// pass for a curve or point index, which count from 0.
constexpr std::int32_t sharedMark = -666111;
constexpr std::int32_t noseIndex = -668;
constexpr std::int32_t markerRef = -88888;
// The same number as gapCode, so a line whose radius was not found is written back by
// PassLinesToPoints with the code of a gap.
constexpr double notTraced = -4000.0;
constexpr std::int32_t gapCode = -4000;

bool Apart(const DPoint& a, const DPoint& b)
{
    // Each axis is compared by itself, so (0,0) and (1,1) still count as touching while (0,0) and
    // (2,0) do not.
    return std::fabs(a.x - b.x) > 1.5 || std::fabs(a.y - b.y) > 1.5;
}

// The corner arc of a line as an arc centre point, only for a radius
// above 0; false when the line has none.
bool CornerArc(DLine& line, bool alwaysArc, ChainPoint& out)
{
    // The negative codes that share this field with real radii, such as -3000 or notTraced, leave
    // here as well.
    if (CornerRadius(line) <= 0.0)
        return false;
    std::int32_t var1 = 0;
    // ChainToPassLines gives plain lines a sense of 0, so a positive radius alone yields no arc: a
    // later step has to set the sense to 11 or -11, or to the radius itself with the direction in
    // CornerTyp. The sign is turned for the chain point, so 11 is written as -11.
    if (CornerSense(line) == 11.0 || CornerSense(line) == -11.0)
        var1 = -RoundToInt(CornerSense(line));
    else if (CornerSense(line) == CornerRadius(line) && (CornerTyp(line) == 11 || CornerTyp(line) == -11))
        var1 = -CornerTyp(line);
    else
        return false;
    const std::int32_t radius = RoundToInt(CornerRadius(line));
    // A radius that rounds to 0, such as 0.4, gives an ordinary point with code 3000 instead of an
    // arc centre, unless the caller insists on the arc as the curve branch of PassLinesToPoints
    // does.
    if (radius < 1 && !alwaysArc) {
        out = PassPoint(CornerCentreX(line), CornerCentreY(line), 0, 3000);
    } else {
        out = PassPoint(CornerCentreX(line), CornerCentreY(line), 3, var1);
    }
    out.var2 = radius;
    if (alwaysArc) {
        out.var3 = CornerAngleCentideg(CornerStartAngle(line));
        out.aux1 = CornerAngleCentideg(CornerEndAngle(line));
    } else {
        out.var3 = RoundToInt(CornerStartAngle(line) * 100.0);
        out.aux1 = RoundToInt(CornerEndAngle(line) * 100.0);
    }
    return true;
}

} // namespace

// Plain stretches become one line each, and each run over a curve becomes a single placeholder
// line whose chords are kept in work_.curveRecords. Afterwards the corner codes are traced back to
// the input figure. The result is -3 for an empty chain and 0 otherwise; a chain that cannot be
// selected on the way back shows only in work_.lastError. The selected chains of the input, the
// outline and the builder's input are changed by the call.
std::int32_t EnginePasses::ChainToPassLines(AccessPPList& figure, std::vector<DLine>& lines, AccessPointVector* input)
{
    lines.clear();
    AccessPointVector& in = input != nullptr ? *input : work_.workFigure;
    // This blank record takes up a slot before any curve is added, so a curve's index is at least
    // 1 and an OwnArc of 0 can mean no curve.
    work_.curveRecords.push_back(ChainArc{});
    const std::int32_t n = figure.currentPointCount;
    if (n == 0)
        return -3;
    ContourDeveloper& first = work_.FirstDeveloper();
    const auto nc = static_cast<std::int32_t>(first.Work().templateRecords.size());
    const std::int32_t chain = figure.currentChain;
    const std::int32_t offsetLevel = figure.userIndex;

    std::int32_t start = -1;
    // The walk begins at a point off any curve, so that no curve is cut in two by the place where
    // the chain happens to start.
    for (std::int32_t i = 0; i < n && start < 0; ++i)
        if (figure.GetPoint(i).aux1 <= 0)
            start = i;
    // With all points on curves, as on a full circle, point 0 is taken off its curve to give the
    // walk a beginning. The change is written into the caller's figure and stays there.
    if (start < 0) {
        FigurePoint p = figure.GetPoint(0);
        p.aux1 = 0;
        figure.SetPoint(p, 0, chain);
        start = 0;
    }
    // Entry 0 stands for no curve, and indexes outside the table are treated the same way: with nc
    // = 5, index 4 is kept while 5 and -1 become 0.
    auto inTable = [nc](std::int32_t k) { return k < 0 || k > nc - 1 ? 0 : k; };

    std::int32_t open = 0;
    DLine placeholder;
    std::vector<DLine> chords;
    // The variable open is the index of the curve being collected, 0 for none. Points P0 to P4
    // with aux1 0, 0, 3, 3, 0 give the plain line P0-P1, then P1-P2 opens curve 3, P2-P3 is added
    // and P3-P4 closes it, then P4-P0 is plain. The result is three lines, the middle one a
    // placeholder from P1 to P4 with three chords.
    for (std::int32_t step = 0; step < n; ++step) {
        const std::int32_t i = (start + step) % n;
        const std::int32_t next = (i + 1) % n;
        const FigurePoint s = figure.GetPoint(i);
        const FigurePoint e = figure.GetPoint(next);
        // Coinciding points are skipped only when their marks agree too; a step of no length that
        // enters or leaves a curve must still be seen below. A chain of one point meets itself
        // here and yields no line.
        if (SamePoint(s, e) && s.aux1 == e.aux1 && s.var1 == e.var1)
            continue;
        const bool holdsS = s.var2 == noseIndex || s.aux1 == sharedMark;
        const bool holdsE = e.var2 == noseIndex || s.aux1 == sharedMark;
        const std::int32_t b = holdsS ? open : inTable(s.aux1);
        const std::int32_t d = holdsE ? open : inTable(e.aux1);

        DLine line(ToDPoint(s), ToDPoint(e));
        StartIndex(line) = i;
        EndIndex(line) = next;
        ArcMark(line) = -1;
        line.dir = -99999.0;
        CornerStartAngle(line) = s.turn / 100.0;
        CornerEndAngle(line) = e.turn / 100.0;
        line.Length(true);
        CornerRadius(line) = notTraced;
        CornerCentreX(line) = -9999.0;
        CornerCentreY(line) = -99993.0;
        CornerSense(line) = 0.0;
        CornerTyp(line) = -99999;
        ReliefX(line) = noRelief;
        KeepMark(line) = noRelief;
        KeepExtra(line) = s.aux3;
        SharedEnds(line) = s.var1 == sharedMark && e.var1 == sharedMark ? 100 : 0;
        if (s.var2 == noseIndex) {
            KeepMark(line) = noseMark;
            KeepValue(line) = s.dir;
            KeepAngle(line) = s.turn;
            KeepExtra(line) = s.aux2;
        }
        // The placeholder is marked as well, because this point may be the one where a curve opens
        // and the placeholder is then what ends up in the lines.
        if (s.var1 == noseIndex) {
            for (DLine* l : {&line, &placeholder}) {
                KeepMark(*l) = noseMark;
                KeepValue(*l) = 0;
                KeepAngle(*l) = 10;
            }
        }

        if (open > 0 && b == open && d == open) {
            ArcMark(line) = placeholderMark;
            ArcIndex(line) = open;
            // The record is added only when the curve closes, but nothing else is added until
            // then, so the present size is already its index.
            OwnArc(line) = static_cast<std::int32_t>(work_.curveRecords.size());
            chords.push_back(line);
        } else if (b == 0 && d == 0 && open == 0) {
            OwnArc(line) = 0;
            lines.push_back(line);
        } else if (b == 0 && d == 0) {
            // A line between curve points that belongs to no curve.
        } else if (b == 0 && d > 0) {
            chords.clear();
            chords.push_back(line);
            // The placeholder is reset for the new curve, but the nose marks set on it just above
            // have to survive the reset.
            DLine keep = placeholder;
            placeholder = DLine{};
            placeholder.start = ToDPoint(s);
            KeepMark(placeholder) = KeepMark(keep);
            KeepValue(placeholder) = KeepValue(keep);
            KeepAngle(placeholder) = KeepAngle(keep);
            ArcMark(placeholder) = placeholderMark;
            open = d;
        } else if (b == open && open > 0 && d == 0) {
            chords.push_back(line);
            const CurveRecord record =
                open < nc ? first.Work().templateRecords[static_cast<std::size_t>(open)] : CurveRecord{};
            ChainArc arc;
            // Kind 4 is kept only for a userIndex of -1, which RefineInput sets. Otherwise it
            // becomes 6, which PassLinesToPoints writes chord by chord even when the curve is the
            // whole chain.
            arc.kind = record.kind == 4 && offsetLevel != -1 ? 6 : record.kind;
            arc.a = ToDPoint(record.centre);
            arc.aTyp = record.centre.typ;
            // The angle field of the centre holds the direction of travel, 11 or -11, and no
            // angle.
            arc.a.angle = record.clockwise != 0 ? -11.0 : 11.0;
            arc.b = ToDPoint(record.startPoint);
            arc.bTyp = record.startPoint.typ;
            arc.c = ToDPoint(record.endPoint);
            arc.cTyp = record.endPoint.typ;
            arc.spare[0] = record.bezierStart;
            arc.spare[1] = record.control1;
            arc.spare[2] = record.control2;
            arc.startRadius = record.startRadius;
            arc.endRadius = record.endRadius;
            arc.startAngle = record.startAngle;
            arc.endAngle = record.endAngle;
            arc.sweep = record.sweep;
            arc.chordLines = chords;
            // Taken before the record is added below, so it is the index that record will have.
            // The centre is likewise read from arc before arc is moved away.
            const auto index = static_cast<std::int32_t>(work_.curveRecords.size());
            placeholder.end = line.end;
            ArcIndex(placeholder) = index;
            OwnArc(placeholder) = index;
            CornerStartAngle(placeholder) = record.startAngle;
            CornerEndAngle(placeholder) = record.endAngle;
            CornerCentreX(placeholder) = arc.a.x;
            CornerCentreY(placeholder) = arc.a.y;
            CornerSense(placeholder) = arc.a.angle;
            CornerTyp(placeholder) = arc.aTyp;
            CornerRadius(placeholder) = notTraced;
            placeholder.Length(true);
            lines.push_back(placeholder);
            work_.curveRecords.push_back(std::move(arc));
            chords.clear();
            placeholder = DLine{};
            open = 0;
        }
    }

    // Chains at these levels keep notTraced as the radius of each line.
    if (offsetLevel >= 2)
        return 0;
    AccessPPList& outline = first.Work().applOutline;
    AccessPPList& builderInput = work_.figureBuilder.chains;
    // The way back has two steps: the figure's chain names its outline chain, and that one names
    // the origin, which selects the same chain in both the input and the builder's input.
    if (outline.SelectChain(figure.sourceChain[static_cast<std::size_t>(chain)]) == -1)
        work_.lastError = "#2002 Error aplAussen, Range exceeded";
    const std::int32_t origin = outline.currentChain >= 0 && outline.currentChain < outline.chainCount
                                    ? outline.sourceChain[static_cast<std::size_t>(outline.currentChain)]
                                    : -1;
    if (in.SelectChain(origin) < 0)
        work_.lastError = "#2003 Error InputData, Range exceeded";
    if (builderInput.SelectChain(origin) == -1)
        work_.lastError = "#2004 Error apli, Range exceeded";

    for (DLine& line : lines) {
        double code = notTraced;
        const std::int32_t j = EndIndex(line);
        if (j >= 0 && j < n) {
            const FigurePoint p = figure.GetPoint(j);
            if (p.var2 == noseIndex) {
                code = -3000.0;
            } else if (p.var2 == markerRef) {
                code = -2000.0;
            } else if (p.var2 >= 0 && p.var2 < builderInput.currentPointCount) {
                // Two hops lead from the end point to its input point. If p.var2 is 7 and builder
                // point 7 has var2 = 4, input point 4 decides: with typ 0 its var1, say 500,
                // becomes the radius, and with another typ the code is -3000.
                const std::int32_t w = builderInput.GetPoint(p.var2).var2;
                if (w >= 0 && w < in.SelectedCount()) {
                    const ChainPoint q = in.GetPoint(w);
                    code = q.typ != 0 ? -3000.0 : q.var1;
                }
            }
        }
        CornerRadius(line) = code;
    }
    // The lines left untraced take the radius of an input point at their
    // end, all looked up at once.
    std::vector<DLine*> untraced;
    std::vector<ChainPoint> ends;
    for (DLine& line : lines) {
        if (CornerRadius(line) != notTraced)
            continue;
        untraced.push_back(&line);
        ends.push_back(BlankInputPointAt(static_cast<std::int32_t>(line.end.x), static_cast<std::int32_t>(line.end.y)));
    }
    // The answers come in the order of ends, so entry u belongs to untraced[u]. The pointers hold
    // because lines is not resized in between.
    const std::vector<std::int32_t> near = in.FindPointsNear(ends, 20, 0);
    for (std::size_t u = 0; u < untraced.size(); ++u)
        if (near[u] >= 0)
            CornerRadius(*untraced[u]) = in.GetPoint(near[u]).var1;
    return 0;
}

// Appends the lines to target as one chain and closes it. A line normally writes only its end,
// since its start is the end of the line before: four touching lines without corner arcs give four
// points. Start and end of curve lines in the caller's list are moved onto their chords on the
// way.
std::int32_t EnginePasses::PassLinesToPoints(std::vector<DLine>& lines, AccessPointVector& target)
{
    const std::int32_t half = work_.toolDiameter / 2;
    const std::size_t n = lines.size();
    auto arcOf = [this](const DLine& line) -> ChainArc* {
        const std::int32_t index = ArcIndex(line);
        // A placeholder with an index outside the records is handled as a plain line.
        if (!IsPlaceholder(line) || index < 0 || index >= static_cast<std::int32_t>(work_.curveRecords.size()))
            return nullptr;
        return &work_.curveRecords[static_cast<std::size_t>(index)];
    };
    if (n == 1) {
        // A curve that makes up the whole chain is stored as a single point. Its start angle is
        // scaled by 1000, not by 100 as in the other points, so 12.5 becomes 12500.
        if (ChainArc* arc = arcOf(lines[0]); arc != nullptr && (arc->kind == 3 || arc->kind == 4)) {
            ChainPoint p = PassPoint(arc->a.x, arc->a.y, arc->kind == 3 ? 11 : 8, arc->startRadius);
            if (arc->kind == 4) {
                p.var2 = arc->endRadius;
                p.var3 = RoundToInt(arc->startAngle * 1000.0);
            }
            target.AddPoint(p);
            target.CloseChain();
            return 0;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        DLine& line = lines[i];
        DLine& previous = lines[(i + n - 1) % n];
        DLine& next = lines[(i + 1) % n];
        ChainArc* arc = arcOf(line);
        if (arc == nullptr) {
            // Only where the lines do not meet is the start written too, and the end before such a
            // break carries gapCode in place of its radius.
            if (Apart(previous.end, line.start))
                target.AddPoint(PassPoint(line.start.x, line.start.y, 0, gapCode));
            const std::int32_t code = Apart(line.end, next.start) ? gapCode : RoundToInt(CornerRadius(line));
            target.AddPoint(PassPoint(line.end.x, line.end.y, 0, code));
            const bool relief = ReliefX(line) != noRelief;
            if (relief)
                target.AddPoint(PassPoint(ReliefX(line), ReliefY(line), 0, -1000));
            ChainPoint corner;
            if (CornerArc(line, false, corner))
                target.AddPoint(corner);
            if (relief) {
                // In a line with relief, KeepMark and KeepValue are the x and y of the second
                // relief point, not the nose mark and its value.
                ChainPoint second = PassPoint(KeepMark(line), KeepValue(line), 0, -1000);
                second.var2 = RoundToInt(CornerRadius(line));
                second.var3 = RoundToInt(CornerStartAngle(line) * 100.0);
                second.aux1 = RoundToInt(CornerEndAngle(line) * 100.0);
                target.AddPoint(second);
            }
            continue;
        }
        std::vector<DLine>& chords = arc->chordLines;
        if (chords.empty())
            continue;
        if (arc->kind == 3) {
            SetXY(line.start, chords.front().start);
            target.AddPoint(PassPoint(line.start.x, line.start.y, 0, RoundToInt(CornerRadius(previous))));
            // Outside the corner pass the radius is shifted by half the tool: with radius 1000 and
            // diameter 600 it becomes 1300 for direction -11 and 700 otherwise.
            std::int32_t radius = arc->startRadius;
            if (!work_.cornerPass)
                radius = arc->a.angle == -11.0 ? arc->startRadius + half : arc->startRadius - half;
            double m = Direction(arc->a, chords.front().start);
            m = m < 0.0 ? m - 1.0 : m + 1.0;
            const double length = DPointDistance(arc->a, chords.front().start);
            // The distance measured from centre to first chord wins when it is more than 50 off:
            // against 1300, a length of 1340 changes nothing while 1360 replaces it.
            if (std::abs(static_cast<std::int32_t>(length) - radius) > 50)
                radius = RoundToInt(length);
            const double e = Direction(arc->a, line.end);
            const double diff = AngleDiffDegrees(m, e);
            std::int32_t startAngle = static_cast<std::int32_t>(m * 100.0);
            std::int32_t endAngle = static_cast<std::int32_t>(e * 100.0);
            // On a full turn, start and end directions nearly coincide and would read as an arc of
            // no extent, so the angles of the curve record are used.
            if (diff < 1.0 && std::fabs(arc->sweep) > 359.0) {
                startAngle = static_cast<std::int32_t>(arc->startAngle * 100.0);
                endAngle = static_cast<std::int32_t>(arc->endAngle * 100.0);
            }
            if (std::fabs(diff) < 1000.0 && radius > 2) {
                ChainPoint centre = PassPoint(arc->a.x, arc->a.y, 3, -RoundToInt(arc->a.angle));
                centre.var2 = radius;
                centre.var3 = startAngle;
                centre.aux1 = endAngle;
                target.AddPoint(centre);
            }
            // The next line compares its start with this end, so the end is corrected in the list
            // and not just in the written point.
            SetXY(line.end, chords.back().end);
            target.AddPoint(PassPoint(line.end.x, line.end.y, 0, RoundToInt(CornerRadius(line))));
        } else if (arc->kind == 1) {
            target.AddPoint(PassPoint(RoundToInt(line.start.x), RoundToInt(line.start.y), 0, gapCode));
            target.AddPoint(PassPoint(arc->spare[0].x, arc->spare[0].y, 334, -99999));
            ChainPoint marker = PassPoint(arc->spare[1].x, arc->spare[1].y, 1, -1);
            marker.var2 = -1;
            // The first and last chords join the curve to its neighbours, so the values come from
            // the second and the last but one: with five chords, chords[1] and chords[3]. Shorter
            // curves keep -1 in both fields.
            if (chords.size() > 3) {
                marker.var1 = KeepExtra(chords[1]);
                marker.var2 = KeepExtra(chords[chords.size() - 2]);
            }
            target.AddPoint(marker);
            target.AddPoint(PassPoint(arc->spare[2].x, arc->spare[2].y, 334, -99999));
            target.AddPoint(PassPoint(chords.back().end.x, chords.back().end.y, 0, gapCode));
        } else {
            SetXY(line.start, chords.front().start);
            target.AddPoint(PassPoint(line.start.x, line.start.y, 0, -3000));
            // Inner points get typ -10 and the last one typ 0, so three chords give the start, two
            // points of typ -10 and one of typ 0.
            for (std::size_t k = 0; k < chords.size(); ++k)
                target.AddPoint(PassPoint(chords[k].end.x, chords[k].end.y, k + 1 < chords.size() ? -10 : 0, -3000));
        }
        // Relief of a curve is read from its last chord, while the corner arc comes from the
        // placeholder line.
        DLine& last = chords.back();
        const bool relief = ReliefX(last) != noRelief;
        if (relief)
            target.AddPoint(PassPoint(ReliefX(last), ReliefY(last), 0, -1000));
        ChainPoint corner;
        if (CornerArc(line, true, corner))
            target.AddPoint(corner);
        if (relief)
            target.AddPoint(PassPoint(KeepMark(last), KeepValue(last), 0, -1000));
    }
    target.CloseChain();
    return 0;
}

} // namespace Halvorn::Mirel
