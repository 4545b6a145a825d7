// The lines beside the arcs of a chain's pass lines: lines that continue
// an arc go into its chords, tiny lines beside it are dropped, and after
// the offset the lines are fitted to the offset arc.
#include <cmath>

#include "Engine/Milling/EnginePasses.h"
#include "Engine/Milling/PassLine.h"
#include "Figures/DPoint.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

double Turn(DLine p, DLine q)
{
    return AngleDiffDegrees(p.AngleDegrees(false), q.AngleDegrees(false));
}

double LengthOf(DLine line)
{
    return line.Length(false);
}

// The ChainArc of a placeholder line, or none.
ChainArc* ArcOfLine(const DLine& line, std::vector<ChainArc>& arcs)
{
    // The index is checked against arcs before use. The pointer returned leads into that vector,
    // so it holds only as long as arcs itself is not resized; the callers change chordLines alone.
    const std::int32_t index = ArcIndex(line);
    if (!IsPlaceholder(line) || index < 0 || index >= static_cast<std::int32_t>(arcs.size()))
        return nullptr;
    return &arcs[static_cast<std::size_t>(index)];
}

// Whether p lies more than tolerance off the circle of radius r about the
// arc's centre.
bool OffCircle(const ChainArc& arc, const DPoint& p, double r, double tolerance)
{
    return std::fabs(DPointDistance(p, arc.a) - r) > tolerance;
}

// Moves p along its ray from the centre until it is r away: centre (0, 0), p (3, 4) and r 10 give
// (6, 8). A p on the centre has no ray and comes back unchanged.
DPoint OnCircle(const DPoint& centre, const DPoint& p, double r)
{
    DPoint q = p;
    const double len = std::hypot(p.x - centre.x, p.y - centre.y);
    if (len > 0.0) {
        q.x = centre.x + (p.x - centre.x) * r / len;
        q.y = centre.y + (p.y - centre.y) * r / len;
    }
    return q;
}

// The foot of the perpendicular from the centre onto line's carrier.
DPoint FootOf(const DLine& line, const DPoint& centre)
{
    DPoint foot = centre;
    DLine::Intersect(line, line.Perpendicular(centre), foot);
    return foot;
}

// Makes at most one change and returns true, because the erase shifts the indices and gives the
// arc a new neighbour; the caller repeats it until it returns false.
bool MergeBefore(std::vector<DLine>& lines, std::vector<ChainArc>& arcs, std::int32_t lenient)
{
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        ChainArc* arc = ArcOfLine(lines[i], arcs);
        // The chain is cyclic: the line before index 0 is the last one. Adding n first keeps the
        // unsigned index from wrapping.
        const std::size_t pi = (i + n - 1) % n;
        // Two chords are needed because the turn between them is the measure for the line.
        if (arc == nullptr || IsPlaceholder(lines[pi]) || arc->chordLines.size() < 2)
            continue;
        DLine& p = lines[pi];
        // For kind 3 the far end of the line must lie on the circle too, within 5 units.
        if (arc->kind == 3 && OffCircle(*arc, p.start, arc->startRadius, 5.0))
            continue;
        const DLine& f = arc->chordLines[0];
        const DLine& s = arc->chordLines[1];
        // On an evenly divided arc the turn into the first chord equals the turn between the first
        // two, so td is near 0 for a line that is really one more chord.
        const double td = std::fabs(Turn(p, f) - Turn(f, s));
        const double lp = LengthOf(p);
        const double lf = LengthOf(f);
        const double ls = LengthOf(s);
        // The better the turn fits, the longer the line may be. With both chords 100 long, td
        // under 0.5 admits lengths below 600, td under 2 below 400 and td under 10 below 75; a
        // line shorter than 10 may be up to 45 degrees off.
        const bool continues = (td < 2.0 && lp < 2.0 * (lf + ls)) || (td < 10.0 && lp < (lf + ls - 50.0) / 2.0) ||
                               (td < 0.5 && lp < 3.0 * (lf + ls)) || (td < 45.0 && lp < 10.0) ||
                               (td < 10.0 && std::fabs(lp - lf) < 10.0 && lp < 200.0) ||
                               (td < 20.0 && lp < 200.0 && lenient != 0);
        if (continues)
            arc->chordLines.insert(arc->chordLines.begin(), p);
        // A line under 3 units goes even if it does not continue the arc, and is then not kept
        // among the chords. p refers into lines, so it had to be copied before this erase.
        if (continues || lp < 3.0) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(pi));
            return true;
        }
    }
    return false;
}

// The counterpart of MergeBefore for the line behind the arc, again one change per call, but with
// lengths rounded to whole units and limits of its own.
bool MergeAfter(std::vector<DLine>& lines, std::vector<ChainArc>& arcs, std::int32_t lenient)
{
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        ChainArc* arc = ArcOfLine(lines[i], arcs);
        const std::size_t ni = (i + 1) % n;
        if (arc == nullptr || IsPlaceholder(lines[ni]) || arc->chordLines.size() < 2)
            continue;
        DLine& next = lines[ni];
        if (arc->kind == 3 && OffCircle(*arc, next.end, arc->startRadius, 5.0))
            continue;
        const std::vector<DLine>& chords = arc->chordLines;
        const DLine& z = chords[chords.size() - 1];
        const DLine& y = chords[chords.size() - 2];
        const double tv = Turn(next, z);
        const double tw = Turn(z, y);
        const double te = std::fabs(tv - tw);
        const std::int32_t ln = RoundToInt(LengthOf(next));
        const std::int32_t lz = RoundToInt(LengthOf(z));
        const std::int32_t ly = RoundToInt(LengthOf(y));
        // Besides a matching turn, a turn flatter than that of the last two chords is accepted if
        // theirs is under 10 degrees. With ly and lz 100 the length limits are 400 and 75.
        bool continues =
            ((te < 2.0 || (std::fabs(tw) > std::fabs(tv) && std::fabs(tw) < 10.0)) && ln < 2 * ly + 2 * lz) ||
            (te < 10.0 && ln < (ly + lz - 50) / 2);
        if (!continues && te < 20.0) {
            const bool farZ = std::abs(lz - ln) > 19;
            const bool farY = std::abs(ly - ln) > 19;
            // Nearly as long as the last chord: below 200 units that is enough, so lz 190 and ln
            // 195 join. From 200 on, the line must also be within 19 of the chord before and
            // lenient must be set.
            if (std::abs(ln - lz) < 10) {
                if (ln >= 200 && (farZ || farY || lenient == 0))
                    continue;
                continues = true;
            } else if (ln < 200 && lenient != 0) {
                continues = true;
            } else if (!farZ && !farY && lenient != 0) {
                continues = true;
            }
        }
        // push_back may move the chords, so z and y must not be used after it.
        if (continues)
            arc->chordLines.push_back(next);
        if (continues || ln <= 2) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(ni));
            return true;
        }
    }
    return false;
}

// Whether line joins chord within 3 degrees and is at most 1.5 times its
// length; gap receives the angle between them.
bool JoinsChord(DLine line, const DLine& chord, double& gap)
{
    // gap is set even when the answer is false, so a caller has to look at the answer before it
    // compares gaps.
    gap = std::fabs(Turn(line, chord));
    return 2.0 * LengthOf(line) <= 3.0 * LengthOf(chord) && gap <= 3.0;
}

} // namespace

// A line between two arcs is first offered to the arc behind it, since all MergeBefore steps run
// before the first MergeAfter. Each step erases one line, which ends both loops.
std::int32_t EnginePasses::MergeArcNeighbours(std::vector<DLine>& lines, std::vector<ChainArc>& arcs,
                                              std::int32_t lenient)
{
    if (lines.empty())
        return 0;
    while (!lines.empty() && MergeBefore(lines, arcs, lenient)) {
    }
    while (!lines.empty() && MergeAfter(lines, arcs, lenient)) {
    }
    return 0;
}

// Starts from the line instead of the arc, and takes the arcs from work_.curveRecords, so the
// placeholders in lines must index that list.
std::int32_t EnginePasses::MergeShortArcNeighbours(std::vector<DLine>& lines)
{
    std::int32_t sum = 0;
    bool taken = true;
    while (taken) {
        taken = false;
        const std::size_t n = lines.size();
        for (std::size_t i = 0; i < n && !taken; ++i) {
            DLine& line = lines[i];
            if (IsPlaceholder(line) || LengthOf(line) > 300.0)
                continue;
            ChainArc* before = ArcOfLine(lines[(i + n - 1) % n], work_.curveRecords);
            ChainArc* after = ArcOfLine(lines[(i + 1) % n], work_.curveRecords);
            // An arc without chords counts as no neighbour; front() and back() below need at least
            // one.
            if (before != nullptr && before->chordLines.empty())
                before = nullptr;
            if (after != nullptr && after->chordLines.empty())
                after = nullptr;
            double gp = 0.0;
            double gq = 0.0;
            const bool beforeMatches = before != nullptr && JoinsChord(line, before->chordLines.back(), gp);
            std::vector<DLine>* target = nullptr;
            bool atFront = false;
            if (beforeMatches && after == nullptr)
                target = &before->chordLines;
            if (after != nullptr) {
                // If both arcs match, the smaller gap wins: gp 2.0 and gq 1.5 put the line before
                // the first chord of the following arc. Equal gaps leave it with the arc before.
                if (JoinsChord(line, after->chordLines.front(), gq) && (!beforeMatches || gp > gq)) {
                    target = &after->chordLines;
                    atFront = true;
                } else if (beforeMatches) {
                    target = &before->chordLines;
                }
            }
            if (target == nullptr)
                continue;
            if (atFront)
                target->insert(target->begin(), line);
            else
                target->push_back(line);
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            // Sums positions, not merges: taking the line at index 9 adds 10, so five such merges
            // reach 50 and end the work. Both ways out return 1.
            sum += static_cast<std::int32_t>(i) + 1;
            if (sum > 49)
                return 1;
            taken = true;
        }
    }
    return 1;
}

// Returns how many arc ends were off their offset circle, or -1 when an offset radius is 0; arcs
// handled before that keep their changes.
std::int32_t EnginePasses::FitArcTransitions(std::vector<DLine>& lines, std::vector<ChainArc>& arcs,
                                             const std::string& passName)
{
    std::int32_t offset = work_.toolDiameter / 2;
    if (work_.finishAllowance > 0 && passName != "Schlicht")
        offset += work_.finishAllowance;
    std::int32_t corrected = 0;
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        ChainArc* arc = ArcOfLine(lines[i], arcs);
        if (arc == nullptr || arc->kind != 3 || arc->chordLines.empty())
            continue;
        std::vector<DLine>& chords = arc->chordLines;
        DLine& before = lines[(i + n - 1) % n];
        DLine& after = lines[(i + 1) % n];
        // Measured before the ends are touched, as this is the length the stretched end chords are
        // cut to below.
        const double cl = LengthOf(chords[chords.size() / 2]);
        const bool positive = arc->a.angle > 0.0;
        const DPoint centre = arc->a;

        // The sign of a.angle decides the side: with an offset of 500 a start radius of 2000
        // becomes 1500 or 2500.
        const double rs = positive ? arc->startRadius - offset : arc->startRadius + offset;
        if (OffCircle(*arc, before.end, rs, 15.0) && !IsPlaceholder(before)) {
            ++corrected;
            DLine p = before;
            const DPoint foot = FootOf(p, centre);
            const double lb = p.Length(false);
            SetXY(p.end, foot);
            const double la = p.Length(true);
            const double df = DPointDistance(centre, foot);
            if (rs == 0.0)
                return -1;
            // The carrier cuts the circle at hc on either side of the foot: rs 500 and df 300 give
            // ratio 0.6 and hc 400. A ratio outside -1 to 1 means that it misses the circle and
            // acos has no value.
            const double ratio = df / rs;
            if (ratio >= -1.0 && ratio <= 1.0) {
                const double hc = rs * std::sin(std::acos(ratio));
                DLine none;
                none.length = 0.0;
                ShortenDLineEnd(lb > la ? -hc : hc, p, none);
                before = p;
                SetXY(chords.front().start, p.end);
                // Re-cut the first chord into chords of the middle chord's
                // length; a middle chord under one unit gives no length to
                // cut by.
                double length = LengthOf(chords.front());
                // Each round splits off one chord and leaves the rest in front: length 250 with cl
                // 100 takes two rounds and leaves 50. The length is counted down, not measured
                // again.
                while (cl >= 1.0 && length > cl) {
                    const DPoint s0 = chords.front().start;
                    const DPoint s1 = chords.front().end;
                    const DPoint cut = OnCircle(centre, PointToward(s1, s0, cl), rs);
                    SetXY(chords.front().start, cut);
                    chords.insert(chords.begin(), DLine(s0, cut));
                    length -= cl;
                }
            } else if (lb < la) {
                before = p;
                SetXY(chords.front().start, foot);
            }
        }

        // The same for the arc's end and the start of the next line, with the end radius and a
        // tolerance of 10 instead of 15.
        const double re = positive ? arc->endRadius - offset : arc->endRadius + offset;
        if (OffCircle(*arc, after.start, re, 10.0) && !IsPlaceholder(after)) {
            ++corrected;
            DLine q = after;
            const DPoint foot = FootOf(q, centre);
            const double lb = q.Length(false);
            SetXY(q.start, foot);
            const double la = q.Length(true);
            const double df = DPointDistance(centre, foot);
            if (re == 0.0)
                return -1;
            const double ratio = df / re;
            if (ratio >= -1.0 && ratio <= 1.0) {
                const double hc = re * std::sin(std::acos(ratio));
                // Along N's direction: back before the foot when the
                // start moved forward to it, else past it.
                const double len = std::hypot(after.end.x - after.start.x, after.end.y - after.start.y);
                // A line of no length has no direction, so its start stays on the foot.
                if (len > 0.0) {
                    const double sign = lb > la ? -1.0 : 1.0;
                    q.start.x = foot.x + sign * (after.end.x - after.start.x) / len * hc;
                    q.start.y = foot.y + sign * (after.end.y - after.start.y) / len * hc;
                    q.Length(true);
                }
                after = q;
                // The last chord has to end where the line now starts, or the contour would open
                // here.
                SetXY(chords.back().end, q.start);
                double length = LengthOf(chords.back());
                while (cl >= 1.0 && length > cl) {
                    const DPoint s0 = chords.back().start;
                    const DPoint s1 = chords.back().end;
                    const DPoint cut = OnCircle(centre, PointToward(s0, s1, cl), re);
                    SetXY(chords.back().end, cut);
                    chords.push_back(DLine(cut, s1));
                    length -= cl;
                }
            } else if (lb < la) {
                after = q;
                SetXY(chords.back().end, foot);
            }
        }
    }
    return corrected;
}

} // namespace Halvorn::Mirel
