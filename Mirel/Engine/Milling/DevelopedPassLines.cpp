// A developed chain as pass lines with its curves folded into placeholder
// lines, and pass lines written back as chain points.
#include <algorithm>
#include <cmath>

#include "Development/ContourDeveloper.h"
#include "Engine/Milling/EnginePasses.h"
#include "Engine/Milling/PassLine.h"
#include "Engine/Milling/PassLinePoints.h"
#include "Figures/DPoint.h"
#include "Figures/EngineLog.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Fills turns and angles that are not known until a corner has been worked out.
constexpr double notKnown = -999999.0;
constexpr std::int32_t sharedMark = -666111;
// Marks a nose in var2 or in var1 of a point; only the var2 form brings its own values along.
constexpr std::int32_t noseIndex = -668;
constexpr std::int32_t reliefCode = -1000;

void SetKeep(DLine& line, std::int32_t mark, std::int32_t value, std::int32_t angle)
{
    KeepMark(line) = mark;
    KeepValue(line) = value;
    KeepAngle(line) = angle;
}

// The record of curve k of a developer's table; kind 0 outside it.
CurveRecord RecordOf(const ContourDeveloper& d, std::int32_t k)
{
    if (k < 0 || k >= static_cast<std::int32_t>(d.TemplateRecords().size()))
        return CurveRecord{};
    return d.TemplateRecords()[static_cast<std::size_t>(k)];
}

// The ChainArc of a curve record: what its kind provides.
ChainArc ArcOf(const CurveRecord& record, bool withAngles)
{
    ChainArc arc;
    arc.kind = record.kind;
    // Other kinds pass on nothing but their kind; vecDL2iPointList writes them chord by chord.
    if (record.kind != 3 && record.kind != 4)
        return arc;
    arc.a = ToDPoint(record.centre);
    arc.aTyp = record.centre.typ;
    // The sense travels in the angle of the centre point, where vecDL2iPointList reads it to
    // choose the radius and the arc's direction.
    arc.a.angle = record.clockwise != 0 ? -11.0 : 11.0;
    if (record.kind == 3) {
        arc.b = ToDPoint(record.startPoint);
        arc.bTyp = record.startPoint.typ;
        arc.c = ToDPoint(record.endPoint);
        arc.cTyp = record.endPoint.typ;
    }
    arc.startRadius = record.startRadius;
    arc.endRadius = record.endRadius;
    if (withAngles) {
        arc.startAngle = record.startAngle;
        arc.endAngle = record.endAngle;
        arc.sweep = record.sweep;
    }
    return arc;
}

bool IsSense(double v)
{
    return v == 11.0 || v == -11.0;
}

// The corner arc of a line as an arc centre point: from the sense slot,
// or from the typ when the slot holds the radius.
bool CornerArcPoint(DLine& senseLine, DLine& centreLine, DLine& angleLine, ChainPoint& out)
{
    std::int32_t var1 = 0;
    // Two forms are accepted: the sense slot holding 11 or -11, or the form RoundCorner leaves,
    // with the radius in that slot and the sense in the typ. Either way the sign is reversed for
    // the chain point. A corner in neither form gives false and leaves out untouched.
    if (IsSense(CornerSense(senseLine)))
        var1 = -RoundToInt(CornerSense(centreLine));
    else if (CornerSense(senseLine) == CornerRadius(senseLine) &&
             (CornerTyp(senseLine) == 11 || CornerTyp(senseLine) == -11))
        var1 = -CornerTyp(senseLine);
    else
        return false;
    out = PassPoint(CornerCentreX(centreLine), CornerCentreY(centreLine), 3, var1);
    out.var2 = RoundToInt(CornerRadius(centreLine));
    out.var3 = CornerAngleCentideg(CornerStartAngle(angleLine));
    out.aux1 = CornerAngleCentideg(CornerEndAngle(angleLine));
    return true;
}

// The relief points and the corner arc at a line's end: corner fields of
// `chord`, the sense and angles of `line`.
void WriteCorner(DLine& line, DLine& chord, AccessPointVector& target)
{
    // The order matters for the path: first relief point, arc, second relief point. Without a
    // relief only the arc is written, and without either nothing is.
    const bool relief = ReliefX(chord) != noRelief;
    if (relief)
        target.AddPoint(PassPoint(ReliefX(chord), ReliefY(chord), 0, reliefCode));
    ChainPoint arc;
    const bool hasArc = CornerArcPoint(line, chord, line, arc);
    if (hasArc)
        target.AddPoint(arc);
    if (relief) {
        // Where a relief is set, the keep fields hold the x and y of its second point, not a nose.
        ChainPoint second = PassPoint(KeepMark(chord), KeepValue(chord), 0, reliefCode);
        second.var2 = RoundToInt(CornerRadius(chord));
        second.var3 = CornerAngleCentideg(CornerStartAngle(line));
        second.aux1 = CornerAngleCentideg(CornerEndAngle(line));
        target.AddPoint(second);
    }
}

} // namespace

// Walks once around the current chain of figure and turns its points into pass lines, folding each
// run of points on one curve into a placeholder whose chords go to work_.curveRecords. It then
// prepares the corners and may write the result to refinedInput. Returns -1 for an empty chain,
// chain type 6 or a failed corner; with observe set, a finished run gives the index of the line
// belonging to that point, or -666 if none was found.
std::int32_t EnginePasses::Polyg2vecDL(AccessPPList& figure, std::vector<DLine>& lines, double offset,
                                       std::int32_t observe)
{
    const double t = std::max(offset, 0.0);
    const std::int32_t allowance = work_.finishAllowance;
    ContourDeveloper& first = work_.FirstDeveloper();
    ContourDeveloper& second = work_.SecondDeveloper();
    const std::int32_t nc =
        static_cast<std::int32_t>((offset > 0.0 || allowance < 1 ? first : second).Work().templateRecords.size());

    const std::int32_t chain = figure.currentChain;
    if (first.Work().applOutline.SelectChain(figure.sourceChain[static_cast<std::size_t>(chain)]) >= 0)
        work_.workFigure.SelectChain(
            first.Work().applOutline.sourceChain[static_cast<std::size_t>(first.Work().applOutline.currentChain)]);
    const std::int32_t n = figure.currentPointCount;
    if (n == 0 || figure.chainType[static_cast<std::size_t>(chain)] == 6)
        return -1;

    // A blank record goes in first, so a curve's index is at least 1.
    work_.curveRecords.push_back(ChainArc{});
    for (std::int32_t i = 0; i < n; ++i) {
        FigurePoint p = figure.GetPoint(i);
        // Negative curve numbers become 0, meaning no curve. This is written back into the
        // caller's figure.
        if (p.aux1 < 0) {
            p.aux1 = 0;
            figure.SetPoint(p, i, chain);
        }
    }
    // Usable curve numbers run from 1 to nc - 1. With nc 5, 4 stays, while 0 and 5 both give 0.
    auto inTable = [nc](std::int32_t k) { return k >= 1 && k < nc ? k : 0; };

    std::int32_t start = 0;
    bool inside = false;
    bool wholeChain = false;
    std::int32_t curve = 0;
    // A walk begun in the middle of a curve would split it in two, so it starts at the first point
    // off any curve: curve numbers 2, 2, 0, 0 give start 2. If there is no such point, the whole
    // chain counts as curve and the walk begins inside it.
    if (figure.GetPoint(0).aux1 >= 1) {
        start = -1;
        for (std::int32_t i = 1; i < n && start < 0; ++i)
            if (figure.GetPoint(i).aux1 < 1)
                start = i;
        if (start < 0) {
            start = 0;
            inside = true;
            wholeChain = true;
            curve = inTable(figure.GetPoint(n > 1 ? 1 : 0).aux1);
        }
    }

    DLine open;
    std::vector<DLine> chords;
    DLine lastLine;
    bool anyLine = false;
    // Folds the collected chords into one placeholder and one ChainArc. afterWalk is the case of a
    // chain that is curve all round, where no leaving line has set an end.
    auto closeCurve = [&](std::int32_t k, const DLine& closing, bool afterWalk) {
        const bool fromFirst = afterWalk ? allowance < 1 : (allowance == 0 || t > 0.0);
        const CurveRecord record = RecordOf(fromFirst ? first : second, k);
        ChainArc arc = ArcOf(record, !afterWalk || record.kind != 3);
        if (afterWalk && record.kind == 3) {
            // The radii are measured from the points and rounded to the nearest unit, 99.6 to 100;
            // the record's angles were left out above for this case.
            arc.startRadius = static_cast<std::int32_t>(DPointDistance(arc.b, arc.a) + 0.5);
            arc.endRadius = static_cast<std::int32_t>(DPointDistance(arc.c, arc.a) + 0.5);
        }
        DLine placeholder = open;
        if (afterWalk) {
            // Both ends start out as the same point; ResolvePlaceholder replaces them with the
            // outer ends of the chords later on.
            placeholder.start = closing.start;
            placeholder.end = closing.start;
            StartIndex(placeholder) = 0;
            EndIndex(placeholder) = StartIndex(lastLine);
            placeholder.end.typ = placeholder.start.typ;
            ArcMark(placeholder) = placeholderMark;
        } else {
            placeholder.end = closing.end;
        }
        EndTurn(placeholder) = notKnown;
        StartTurn(placeholder) = notKnown;
        CornerRadius(placeholder) = CornerRadius(closing);
        CornerStartAngle(placeholder) = notKnown;
        CornerEndAngle(placeholder) = notKnown;
        // Taken before the push below, so it is the position the new record will get.
        const auto index = static_cast<std::int32_t>(work_.curveRecords.size());
        ArcIndex(placeholder) = index;
        OwnArc(placeholder) = index;
        placeholder.Length(true);
        lines.push_back(placeholder);
        arc.chordLines = chords;
        work_.curveRecords.push_back(std::move(arc));
        // Both are emptied for the next curve; the empty chords also tell the code after the walk
        // that nothing is left to close.
        chords.clear();
        open = DLine{};
    };

    for (std::int32_t step = 0; step < n; ++step) {
        const std::int32_t i = (start + step) % n;
        const std::int32_t next = (i + 1) % n;
        const FigurePoint s = figure.GetPoint(i);
        const FigurePoint e = figure.GetPoint(next);
        // Repeated points with the same curve number and var1 are skipped, as they would give a
        // line without length. A nose point is kept even then, because its data hang on the line
        // that starts there.
        if (SamePoint(s, e) && s.aux1 == e.aux1 && s.var1 == e.var1 && s.var2 != noseIndex)
            continue;
        const std::int32_t ec = inTable(e.aux1);

        DLine line(ToDPoint(s), ToDPoint(e));
        line.start.mark = 0;
        line.start.angle = notKnown;
        line.start.var2 = i;
        line.end.angle = notKnown;
        line.end.var2 = next;
        line.end.mark = -1;
        CornerStartAngle(line) = notKnown;
        CornerEndAngle(line) = notKnown;
        line.Length(true);
        // The corner belongs to the end of the line, so its code comes from the end point.
        CornerRadius(line) = e.dir;
        CornerSense(line) = 0.0;
        SharedEnds(line) = t == 0.0 && s.var1 == sharedMark && e.var1 == sharedMark ? 100 : 0;
        ReliefX(line) = noRelief;
        OwnArc(line) = -1;

        if (s.var2 == noseIndex) {
            SetKeep(line, noseMark, s.dir, s.turn);
            KeepExtra(line) = s.aux2;
            // The nose data go to the open curve as well, since a line inside a curve ends up
            // among the chords and not in lines.
            SetKeep(open, noseMark, s.dir, s.turn);
            KeepExtra(open) = s.aux2;
            CornerRadius(open) = e.dir;
        } else if (s.var1 == noseIndex) {
            SetKeep(line, noseMark, 0, 10);
            SetKeep(open, noseMark, 0, 10);
        } else {
            // This mark on the start point overrides the corner code just taken from the end
            // point.
            if (s.var2 == sharedMark)
                CornerRadius(line) = -1000.0;
            KeepMark(line) = 0;
            KeepMark(open) = 0;
        }
        lastLine = line;
        anyLine = true;

        if (!inside) {
            if (ec == 0) {
                lines.push_back(line);
                continue;
            }
            // The line that reaches the curve's first point already counts as a chord, while the
            // placeholder opens at that line's end. For curve numbers 0, 0, 3, 3, 0 the chords are
            // the lines from point 1 to 2, 2 to 3 and 3 to 4.
            chords.push_back(line);
            curve = ec;
            inside = true;
            open.start = line.end;
            open.start.angle = notKnown;
            StartIndex(open) = i;
            ArcMark(open) = placeholderMark;
            continue;
        }
        chords.push_back(line);
        // The line that leaves the curve is its last chord. Between two touching curves the
        // connecting line goes to the first, and the next line opens the second.
        if (s.aux1 != curve || ec != curve) {
            closeCurve(curve, line, false);
            inside = false;
        }
    }
    // A whole-chain curve that the walk closed already has nothing left to
    // close: no empty ChainArc is made.
    if (wholeChain && anyLine && !chords.empty())
        closeCurve(curve, lastLine, true);

    if (work_.curveRecords.size() > 1 && !lines.empty())
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (IsPlaceholder(lines[i]))
                ResolvePlaceholder(lines, i);

    // Finds the line for figure point observe. A line starting there matches directly; a
    // placeholder matches by its index range. If that range runs over the seam, as from 8 to 2,
    // point 9 gives the placeholder and point 1 the line after it. The loop goes on after a match,
    // so a later one replaces it.
    std::int32_t g = -666;
    if (observe >= 0) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            DLine& line = lines[i];
            const std::int32_t a = StartIndex(line);
            const std::int32_t b = EndIndex(line);
            if (a == observe) {
                g = static_cast<std::int32_t>(i);
            } else if (IsPlaceholder(line)) {
                if (a < b && a < observe && observe <= b)
                    g = static_cast<std::int32_t>(i);
                else if (b < a && observe >= a)
                    g = static_cast<std::int32_t>(i);
                else if (b < a && observe <= b)
                    g = static_cast<std::int32_t>((i + 1) % lines.size());
            }
        }
    }

    for (DLine& line : lines) {
        if (!IsPlaceholder(line))
            continue;
        const std::int32_t index = ArcIndex(line);
        if (index < 0 || index >= static_cast<std::int32_t>(work_.curveRecords.size())) {
            // Without a valid record the line goes on as a plain one, since the corner rounding
            // uses the index of a placeholder directly.
            ArcMark(line) = 0;
            continue;
        }
        const std::vector<DLine>& chordLines = work_.curveRecords[static_cast<std::size_t>(index)].chordLines;
        if (!chordLines.empty()) {
            // Moves only x and y, to the end of the first chord, which is the curve's first point;
            // the start index stays at the point before it.
            line.start.x = chordLines.front().end.x;
            line.start.y = chordLines.front().end.y;
        }
    }

    // The corner pass gets its lines with the corner codes still unresolved.
    if (work_.cornerPass)
        return 0;
    if (PrepareCorners(lines, t) < 0)
        return -1;
    if (offset >= 0.0 && work_.buildRefinedInput && (allowance == 0 || (allowance > 0 && t == 0.0))) {
        // The type must be set before the points are written, because vecDL2iPointList reads it
        // from this slot for a single circle.
        work_.refinedInput.type[static_cast<std::size_t>(work_.refinedInput.Count())] =
            figure.chainType[static_cast<std::size_t>(chain)];
        vecDL2iPointList(lines, work_.refinedInput);
    }
    return observe >= 0 ? g : 0;
}

// Writes the lines as one closed chain into target: plain lines by both ends, circular curves as
// start, centre and end point, other curves chord by chord, with the corner's points after each.
// Returns -1, with the chain closed, if a curve of another kind has no chords.
std::int32_t EnginePasses::vecDL2iPointList(std::vector<DLine>& lines, AccessPointVector& target)
{
    const std::int32_t half = work_.toolDiameter / 2;
    auto arcOf = [this](const DLine& line) -> ChainArc* {
        const std::int32_t index = ArcIndex(line);
        if (!IsPlaceholder(line) || index < 0 || index >= static_cast<std::int32_t>(work_.curveRecords.size()))
            return nullptr;
        return &work_.curveRecords[static_cast<std::size_t>(index)];
    };
    if (lines.empty()) {
        target.CloseChain();
        return 0;
    }
    if (lines.size() == 1) {
        // A chain of one circular curve becomes a single circle point, without chords or corner.
        // With startRadius 500 and half 100 its radius is 400, or 600 for chain type 1 outside the
        // corner pass.
        if (ChainArc* arc = arcOf(lines[0]); arc != nullptr && arc->kind == 3) {
            std::int32_t radius = arc->startRadius - half;
            if (target.type[static_cast<std::size_t>(target.Count())] == 1 && !work_.cornerPass)
                radius = arc->startRadius + half;
            target.AddPoint(PassPoint(arc->a.x, arc->a.y, 11, radius));
            target.CloseChain();
            return 0;
        }
    }
    for (DLine& line : lines) {
        ChainArc* arc = arcOf(line);
        if (arc == nullptr) {
            const std::int32_t code = RoundToInt(CornerRadius(line));
            target.AddPoint(PassPoint(line.start.x, line.start.y, 0, code));
            target.AddPoint(PassPoint(line.end.x, line.end.y, 0, code));
            WriteCorner(line, line, target);
            continue;
        }
        std::vector<DLine>& chords = arc->chordLines;
        if (chords.empty()) {
            // A circular curve without chords has nothing to write; for the
            // other kinds the chain still ends closed, so that the next
            // chain's points do not run into it.
            if (arc->kind == 3)
                continue;
            target.CloseChain();
            return -1;
        }
        target.AddPoint(PassPoint(chords.front().start.x, chords.front().start.y, 0, reliefCode));
        if (arc->kind == 3) {
            std::int32_t radius = arc->startRadius;
            if (!work_.cornerPass)
                radius = arc->a.angle == -11.0 ? arc->startRadius + half : arc->startRadius - half;
            double m = Direction(arc->a, chords.front().start);
            if (!work_.cornerPass)
                m += 1.0;
            const double length = DPointDistance(arc->a, chords.front().start);
            // If the first chord starts more than 50 units off the computed radius, the measured
            // distance wins. With 600 computed, 540 measured gives 540, but 570 leaves 600.
            if (std::abs(static_cast<std::int32_t>(length) - radius) > 50)
                radius = RoundToInt(length);
            const double e = Direction(arc->a, line.end);
            // Angles go out in hundredths of a degree, cut and not rounded: 45.678 becomes 4567.
            std::int32_t startAngle = static_cast<std::int32_t>(m * 100.0);
            std::int32_t endAngle = static_cast<std::int32_t>(e * 100.0);
            // On a nearly full circle start and end directions can fall together, and the arc
            // between them would shrink to almost nothing, so the record's own angles are used.
            if (AngleDiffDegrees(m, e) < 1.0 && std::fabs(arc->sweep) > 359.0) {
                startAngle = static_cast<std::int32_t>(arc->startAngle * 100.0);
                endAngle = static_cast<std::int32_t>(arc->endAngle * 100.0);
            }
            ChainPoint centre = PassPoint(arc->a.x, arc->a.y, 3, -RoundToInt(arc->a.angle));
            centre.var2 = radius;
            centre.var3 = startAngle;
            centre.aux1 = endAngle;
            target.AddPoint(centre);
            target.AddPoint(PassPoint(chords.back().end.x, chords.back().end.y, 0, reliefCode));
        } else {
            // The start point is already written, so the chord ends suffice: four chords give five
            // points in all.
            for (const DLine& chord : chords)
                target.AddPoint(PassPoint(chord.end.x, chord.end.y, 0, reliefCode));
        }
        // Centre and radius come from the last chord, where the rounding stored them, and the
        // angles from the placeholder.
        WriteCorner(line, chords.back(), target);
    }
    target.CloseChain();
    return 0;
}

} // namespace Halvorn::Mirel
