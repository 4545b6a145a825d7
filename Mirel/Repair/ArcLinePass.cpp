// The joiner's arc-against-line pass: an arc end is lengthened or shortened
// along its circle to where the circle meets the line facing it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Figures/AngleInArc.h"
#include "Figures/FigureAngles.h"
#include "Figures/FigureDistances.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ArcGeometry.h"
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::int32_t arcKind = 3;
constexpr std::int32_t jointMarker = -88888;

bool InRange(const CurveRecord& arc, double direction)
{
    return AngleInArc(arc.startAngle, arc.endAngle, direction, arc.clockwise != 0);
}

double DirectionFrom(const FigurePoint& c, const FigurePoint& p)
{
    return DirectionDegrees(static_cast<double>(p.x) - c.x, static_cast<double>(p.y) - c.y);
}

// Which side of the line from a through b the point p lies on: 1, -1 or 0.
std::int32_t SideOf(const FigurePoint& a, const FigurePoint& b, const FigurePoint& p)
{
    // Widened before multiplying, because products such as 100000 times 100000 overflow 32 bits.
    // For a (0,0), b (10,0) and p (5,3) the value is 30, giving 1.
    const double cross = (static_cast<double>(b.x) - a.x) * (static_cast<double>(p.y) - a.y) -
                         (static_cast<double>(b.y) - a.y) * (static_cast<double>(p.x) - a.x);
    return cross > 0.0 ? 1 : (cross < 0.0 ? -1 : 0);
}

FigurePoint PlainPoint(const FigurePoint& at)
{
    FigurePoint p;
    p.x = at.x;
    p.y = at.y;
    p.typ = 0;
    p.aux1 = 0;
    return p;
}
} // namespace

std::int32_t ChainJoiner::PassArcLine(std::int32_t mode)
{
    std::int32_t from = 0;
    return PassArcLine(mode, from);
}

// Pairs each open chain X with the next live chain Y. Mode 0 leaves doubtful joints alone; mode 1
// also takes points farther off the circle, removes facing lines and bridges gaps. A result of -1
// says that the scan stopped after a drop or removal, 0 that it ran through; from then holds the
// lowest chain that may need another look.
std::int32_t ChainJoiner::PassArcLine(std::int32_t mode, std::int32_t& from)
{
    const std::int32_t distance = lines.distance;
    // The lowest chain whose handling by the arc passes this call's changes
    // may change: the chains below it stay as the scan left them, none of
    // them to be joined. 0 for a change that may reach any chain (an arc
    // template cut back, the snap and crossing passes).
    std::int32_t touched = ChainCount();
    // Before the ends of X or Y change.
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // Must run before a chain is dropped, because the lowest affected chain is found from the
    // neighbours live at that moment. Running it twice for one pair does no harm, since touched
    // can only go down.
    const auto changing = [&] { NoteArcChange(touched, X, Y); };
    const auto drop = [&](std::int32_t g) { DropInArcPass(touched, X, Y, g); };
    // Over the open ends only, as the joined chains would be passed over.
    for (X = FirstOpenFrom(from); X < ChainCount(); X = FirstOpenFrom(X + 1)) {
        if (Lines(X).empty())
            continue;
        // NextLive wraps round, so the last chain is paired with the first. A negative result
        // means that X has no live partner at all, so the scan can end.
        Y = NextLive(X);
        if (Y < 0)
            break;
        if (Lines(Y).empty())
            continue;
        // Variant A: the arc ends chain X, Y's first line faces it; variant
        // B: the arc starts chain Y, X's last line faces it. Told apart
        // before the lines are copied: most open ends are neither.
        const std::int32_t lastSource = Lines(X).back().sourcePoint;
        const std::int32_t firstSource = Lines(Y).front().sourcePoint;
        bool variantA = false;
        // A source of 1 or more ties a line to a template. The arc side needs at least 3 lines and
        // the facing line must have no source, so arc against arc is passed over.
        if (lastSource >= 1 && firstSource < 1 && Lines(X).size() >= 3)
            variantA = true;
        else if (!(lastSource < 1 && firstSource >= 1 && Lines(Y).size() >= 3))
            continue;
        const FigureLine lx = Lines(X).back();
        const FigureLine fy = Lines(Y).front();
        const std::int32_t arcChain = variantA ? X : Y;
        const std::int32_t faceChain = variantA ? Y : X;
        CurveRecord* T = lines.Template(variantA ? lx.sourcePoint : fy.sourcePoint, 1);
        if (!T || T->kind != arcKind || !IsCircular(*T))
            continue;
        const FigureLine facing = variantA ? fy : lx;
        if (facing.Length() < 1.0)
            continue;
        const FigurePoint& far = variantA ? facing.end : facing.start;
        const FigurePoint C = T->centre;
        const double r = T->startRadius;

        FigurePoint p1;
        FigurePoint p2;
        facing.CircleCrossingsFromStart(C, r, p1, p2);
        const std::int32_t a = RoundToInt((variantA ? T->endAngle : T->startAngle) * 100.0);
        const std::int32_t d1 = std::abs(AngleDiffCentideg(a, RoundToInt(DirectionFrom(C, p1) * 100.0)));
        const std::int32_t d2 = std::abs(AngleDiffCentideg(a, RoundToInt(DirectionFrom(C, p2) * 100.0)));
        // The crossing nearer in angle to the joined arc end scores 1, p2 on a tie. Lying within
        // the arc scores 2 more, unless the other crossing is within one degree (100) of that end.
        std::int32_t s1 = (d1 < d2 ? 1 : 0) + (d2 > 100 && InRange(*T, DirectionFrom(C, p1)) ? 2 : 0);
        std::int32_t s2 = (d1 >= d2 ? 1 : 0) + (d1 > 100 && InRange(*T, DirectionFrom(C, p2)) ? 2 : 0);
        // A sum of 3 means that one crossing lies within the arc. With s1 1 and s2 2, the distance
        // to far decides: 3 against 2 picks p1, 1 against 4 picks p2. With s1 3 and s2 0, p1 wins
        // either way.
        if (s1 + s2 == 2 || s1 + s2 == 3) {
            if (PointDistance(p1, far) < PointDistance(p2, far))
                s1 += 2;
            else
                s2 += 2;
        }
        FigurePoint J = PlainPoint(s2 < s1 ? p1 : p2);
        J.var2 = jointMarker;
        const double toJ = std::sqrt(C.SquaredDistance(J));
        const double e = std::abs(r - toJ);
        // e is how far J lies off the circle. Up to 15 passes in each mode, more in mode 1, and
        // twice lines.distance limits both: with distance 6, an e of 13 is refused.
        if (!((e <= 15.0 || mode == 1) && e <= 2.0 * distance))
            continue;
        // The facing line with its near end on J.
        FigureLine moved = facing;
        MoveTo(variantA ? moved.start : moved.end, J);
        const double movedLength = moved.Length();
        const double facingLength = facing.Length();
        bool snapDue = false;
        bool pass1Due = false;
        bool endWithAgain = false;

        if (e > 15.0) {
            // Far case: over the point of the circle beside J.
            FigurePoint onCircle = J;
            PointAtDistanceFrom(C, onCircle, r);
            onCircle.var2 = -1;
            onCircle.aux1 = 0;
            if (toJ > movedLength)
                continue;
            if (variantA) {
                changing();
                FigurePoint arcEnd = Lines(X).back().end;
                arcEnd.aux1 = 0;
                arcEnd.turn = -99999;
                Lines(X).back().end = arcEnd;
                FigurePoint joint = J;
                joint.var2 = -1;
                AppendLine(X, FigureLine(arcEnd, onCircle));
                AppendLine(X, FigureLine(onCircle, joint));
                FigurePoint& start = Lines(Y).front().start;
                start = J;
                start.turn = -99999;
            } else {
                if (facingLength < 100.0)
                    continue;
                changing();
                FigurePoint& end = Lines(X).back().end;
                MoveTo(end, J);
                end.turn = -99999;
                // This local hides the parameter of the same name; the resume index is not touched
                // here.
                const FigurePoint from = end;
                AppendLine(X, FigureLine(from, onCircle));
                AppendLine(X, FigureLine(onCircle, Lines(Y).front().start));
            }
            --openChains;
            successor[static_cast<std::size_t>(X)] = Y;
            continue;
        }

        // Near case.
        const std::int32_t t = std::abs(AngleDiffCentideg(facing.AngleCentideg(), moved.AngleCentideg()));
        bool translated = false;
        bool removed = false;
        // A turn over 100 degrees shows up when J lies past the far end: a line from 0 to 100
        // whose start moves to 120 runs backwards, a turn of 18000. Such a line, or one shrunk to
        // 2 or less, is shifted or removed, not stretched.
        if (t > 10000 || movedLength <= 2.0) {
            const bool alone = Lines(faceChain).size() == 1;
            const auto removeFacing = [&] {
                changing();
                if (alone)
                    drop(faceChain);
                else if (variantA)
                    EraseFirst(faceChain);
                else
                    EraseLast(faceChain);
                removed = true;
            };
            if (variantA) {
                // A lone line with a free far end can be shifted to J as a whole. With a joined
                // far end or further lines in the chain, a shift would tear it off there, so the
                // line is removed, and that in mode 1.
                if (facing.endRef < 1 && alone) {
                    if (movedLength > 5.0 * facingLength) {
                        if (mode == 0)
                            continue;
                        removeFacing();
                    } else {
                        changing();
                        FigureLine& line = Lines(Y).front();
                        line = FigureLine::ParallelFrom(J, facing);
                        line.sourcePoint = facing.sourcePoint;
                        line.endRef = -2;
                        translated = true;
                        pass1Due = true;
                    }
                } else {
                    if (mode == 0)
                        continue;
                    removeFacing();
                }
            } else if (facing.startRef > 0 || movedLength > 5.0 * facingLength || (t >= 17901 && t <= 18099)) {
                // Reached when the far end is joined, the line would grow more than fivefold, or
                // it turns by 180 degrees give or take 0.99.
                if (mode == 0)
                    continue;
                removeFacing();
            } else {
                changing();
                FigureLine& line = Lines(X).back();
                // The start is J minus the line's own vector, so that the shifted line ends on J:
                // for a line from (0,0) to (40,0) and J at (100,5) it is (60,5).
                line = FigureLine::ParallelFrom(
                    FigurePointXY(J.x - (facing.end.x - facing.start.x), J.y - (facing.end.y - facing.start.y)),
                    facing);
                line.sourcePoint = facing.sourcePoint;
                line.start.turn = -99999;
                line.startRef = -2;
                translated = true;
                pass1Due = true;
            }
            if (removed) {
                // movedLength is the distance from J to the removed line's far end. Under 3 the
                // snap pass runs and the scan goes on; otherwise the scan ends with -1.
                if (movedLength < 3.0)
                    snapDue = true;
                else
                    endWithAgain = true;
            }
        }

        const double sweep = std::abs(T->sweep);
        const double farAngle = variantA ? T->startAngle : T->endAngle;
        const bool nearFarAngle = std::abs(AngleDiffDegrees(farAngle, DirectionFrom(C, J))) <= 1.0;
        // J counts as beyond when the radius through the arc's far end separates it from the near
        // end, or when J lies on that radius, as side 0 differs from 1 and -1.
        const bool beyond = variantA ? SideOf(C, T->startPoint, J) != SideOf(C, T->startPoint, T->endPoint)
                                     : SideOf(C, T->endPoint, J) != SideOf(C, T->endPoint, T->startPoint);
        if (!removed && ((sweep < 130.0 && beyond) || (nearFarAngle && r < 5000.0))) {
            // A small arc that the line meets beyond its far end is dropped.
            if (!translated) {
                changing();
                if (nearFarAngle) {
                    if (variantA)
                        MoveTo(Lines(Y).front().start, J);
                    else
                        MoveTo(Lines(X).back().end, J);
                }
                drop(arcChain);
                from = touched;
                return -1;
            }
        } else if (!removed) {
            const FigureLine current = variantA ? Lines(Y).front() : Lines(X).back();
            FigureLine stretched = current;
            MoveTo(variantA ? stretched.start : stretched.end, J);
            const std::int32_t change = std::abs(AngleDiffCentideg(current.AngleCentideg(), stretched.AngleCentideg()));
            const double grow = std::abs(stretched.Length() - current.Length());
            // The line may turn by up to 30 degrees. Growth is refused when it exceeds both
            // limits: with distance 300, a line of 100 may grow by 500, below 600, but not by 700.
            const bool allowed = change <= 3000 && !(grow > 2.0 * distance && grow > 3.0 * current.Length());
            if (allowed) {
                const double aJ = DirectionFrom(C, J);
                const double remaining = sweep;
                const double beyondGap = std::abs(AngleDiffDegrees(variantA ? T->endAngle : T->startAngle, aJ));
                // For arcs over 270 degrees the way back from the end counts too: sweep 300 with J
                // 50 degrees off gives 350 and is a cut; 70 degrees off gives 370 and is treated
                // as outside.
                const bool inside = InRange(*T, aJ) && !(sweep > 270.0 && remaining + beyondGap > 360.0);
                if (inside) {
                    ShortenArc(variantA, arcChain, *T, J);
                    touched = 0;
                } else if (mode == 0) {
                    // The shift is undone because the pair stays unjoined; going straight on also
                    // skips the Pass1 it asked for.
                    if (translated) {
                        if (variantA)
                            Lines(Y).front() = facing;
                        else
                            Lines(X).back() = facing;
                    }
                    continue;
                } else {
                    // A straight line closes the gap between arc and J.
                    changing();
                    if (variantA) {
                        FigurePoint& arcEnd = Lines(X).back().end;
                        J.var2 = std::min(J.var2, arcEnd.var2);
                        if (PointDistance(arcEnd, J) > 100) {
                            // arcEnd is not used after this call, which may move the chain's lines
                            // in memory. AppendLine leaves lineCount to its caller.
                            AppendLine(X, FigureLine(arcEnd, J));
                            ++lineCount;
                        } else {
                            MoveTo(arcEnd, J);
                            arcEnd.aux1 = 0;
                            arcEnd.turn = -99999;
                        }
                    } else {
                        FigurePoint& arcStart = Lines(Y).front().start;
                        J.var2 = std::min(J.var2, arcStart.var2);
                        if (PointDistance(arcStart, J) > 100) {
                            FigureLine bridge(J, arcStart);
                            // AppendLine adds at the end, so for the front its steps are done by
                            // hand: stored length and angle, then the chain's count.
                            bridge.Length(true);
                            bridge.AngleCentidegStored(true);
                            Lines(Y).insert(Lines(Y).begin(), bridge);
                            ++Cached(Y);
                            ++lineCount;
                        } else {
                            MoveTo(arcStart, J);
                            arcStart.aux1 = 0;
                            arcStart.turn = -99999;
                        }
                    }
                }
                changing();
                --openChains;
                successor[static_cast<std::size_t>(X)] = Y;
                if (variantA) {
                    FigureLine& line = Lines(Y).front();
                    line.start = J;
                    line.start.turn = -99999;
                    line.startRef = 1;
                } else {
                    FigureLine& line = Lines(X).back();
                    line.end = J;
                    line.end.turn = -99999;
                    line.endRef = 1;
                }
            } else if (translated) {
                // The line would turn or grow too much, so the shift is taken back and Pass1 is
                // not needed for it.
                if (variantA)
                    Lines(Y).front() = facing;
                else
                    Lines(X).back() = facing;
                pass1Due = false;
            }
        }

        // These passes come after the last use of T and of the line references, since they may
        // rework the chains.
        if (snapDue || pass1Due)
            touched = 0;
        if (snapDue)
            PassSnap(3);
        if (pass1Due)
            Pass1(0);
        if (endWithAgain) {
            from = touched;
            return -1;
        }
    }
    from = touched;
    return 0;
}

// Cuts the arc's lines back to J and sets the template to match. The template changes even where
// the lines stay, because none crosses the ray or too few would be left.
void ChainJoiner::ShortenArc(bool atEnd, std::int32_t k, CurveRecord& T, const FigurePoint& J)
{
    std::vector<FigureLine>& chain = Lines(k);
    const FigurePoint C = T.centre;
    FigurePoint reach = J;
    // The ray goes a tenth past J, 110 for a radius of 100, so that rounding or a corner just
    // outside the circle does not hide the crossing.
    reach.x = RoundToInt(C.x + 1.1 * (J.x - C.x));
    reach.y = RoundToInt(C.y + 1.1 * (J.y - C.y));
    const FigureLine ray(C, reach);
    const auto n = static_cast<std::int32_t>(chain.size());
    std::int32_t cut = -1;
    for (std::int32_t m = 0; m < n && cut < 0; ++m) {
        const std::int32_t index = atEnd ? n - 1 - m : m;
        if (SegmentsCross(ray, chain[static_cast<std::size_t>(index)]))
            cut = index;
    }
    const bool nearlyClosed = std::abs(T.sweep) > 330.0 && T.startRadius <= 399;
    const std::int32_t keeps = cut < 0 ? n : (atEnd ? cut + 1 : n - cut);
    if (cut >= 0 && !(nearlyClosed && keeps < 2)) {
        if (atEnd) {
            if (cut + 1 < n) {
                EraseLines(cut + 1, -1, k);
                lineCount -= n - 1 - cut;
            }
            FigureLine& line = Lines(k).back();
            MoveTo(line.end, J);
            line.end.turn = -99999;
            line.Length(true);
            // A last line of 19 or less is removed and the one before it led to J instead; a lone
            // line stays. The chain is fetched again because line refers to the erased element.
            if (line.length <= 19 && Lines(k).size() > 1) {
                EraseLast(k);
                MoveTo(Lines(k).back().end, J);
            }
        } else {
            if (cut > 0) {
                EraseLines(0, cut, k);
                lineCount -= cut;
            }
            FigureLine& line = Lines(k).front();
            MoveTo(line.start, J);
            line.start.turn = -99999;
            line.Length(true);
            if (line.length <= 19 && Lines(k).size() > 1) {
                EraseFirst(k);
                MoveTo(Lines(k).front().start, J);
            }
        }
    }
    // The template follows the shortened arc.
    const double aJ = DirectionDegrees(static_cast<double>(J.x) - C.x, static_cast<double>(J.y) - C.y);
    if (atEnd)
        T.endAngle = aJ;
    else
        T.startAngle = aJ;
    T.sweep = AngleDiffDegrees(T.startAngle, T.endAngle);
}

} // namespace Halvorn::Mirel
