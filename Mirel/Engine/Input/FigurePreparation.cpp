// Translating the chains of an input figure into the figure builder's
// chains of engine points, and loading input figures into workFigure.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Development/ContourDeveloper.h"
#include "Development/SourcePointKinds.h"
#include "Engine/Input/ChordArc.h"
#include "Engine/Input/EngineInput.h"
#include "Figures/EngineSpline.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

EngineInput::EngineInput(EngineWork& work) : work_(work)
{
    work_.Join(*this);
}

EngineInput::~EngineInput()
{
    work_.Leave(*this);
}

void EngineInput::ResetResults()
{
    lastInputPoint_ = BlankInputPoint;
}

namespace {
constexpr const char* tooManyChainsText = "To many Polygons; 500 max!";
constexpr const char* radiusTooSmallText = "#020 CalcKreisMP:Radius to little  for  Distance of start- and Endpoint.";
// From this many chains on the figure is reported as too large (and still
// prepared).
constexpr std::int32_t chainWarningCount = 1300;

// Arc senses and codes of prepared arc centres.
constexpr std::int32_t senseCounterClockwise = 11;
// Goes into aux1 of arc centres whose sense has to turn along when FigureBuilder::ReverseChain
// reverses their chain.
constexpr std::int32_t followingArc = 93;
// Per-chain mark of chains that take the finishing allowance on the first level.
constexpr std::int32_t firstLevelMark = 9999;
// Tolerance of the circle test of a spline that is not linearised yet.
constexpr std::int32_t splineCircleTolerance = 4;
// Per-chain kind value of an input chain that became a circle, and of its rim chain.
constexpr std::int32_t circleChainKind = 4;
constexpr std::int32_t circleRimKind = 1;

bool IsHole(std::int32_t chainType)
{
    return chainType == ChainType::clockwise;
}

// One spline definition of a chain being prepared.
struct OpenSpline {
    // Obtained from EngineSplines() at the first control point or knot of a run and not owned
    // here.
    EngineSpline* spline = nullptr;
    std::int32_t number = -1;
    // closeSpline adds a point for the spline only when both this and hasKnot are set.
    bool hasControl = false;
    bool hasKnot = false;
    // The last control point or knot read; the spline's single engine point is placed there and
    // refers to atIndex.
    ChainPoint at;
    std::int32_t atIndex = -1;
};
} // namespace

// Starts at the chord's midpoint and goes along the chord's left normal by the centre distance;
// the band of the variant picks the side and the sense. On failure out is not written.
std::int32_t EngineInput::ArcCentreFromRadius(const ChainPoint& arcPoint, const ChainPoint& previous,
                                              const ChainPoint& next, FigurePoint& out)
{
    double r = arcPoint.var1;
    const std::int32_t variant = arcPoint.var2;
    const double dx = static_cast<double>(next.x) - previous.x;
    const double dy = static_cast<double>(next.y) - previous.y;
    const double c = std::hypot(dx, dy);
    if (c > 2.0 * r) {
        if (c - 2.0 * r >= 5.0) {
            work_.lastError = radiusTooSmallText;
            return -1;
        }
        // The chord is slightly too long for the radius, so the radius grows to reach it: chord
        // 1004 with radius 500 gives 503.
        r = c / 2.0 + 1.0;
    }
    // A chord within 5 units of the diameter counts as the diameter, which puts the centre on the
    // midpoint: radius 500 and chord 996 give h 500 and distance 0. Otherwise h is half the chord.
    const double h = (std::abs(2.0 * r - c) < 5.0 ? 2.0 * r : c) / 2.0;
    const double distance = r >= h ? std::sqrt(r * r - h * h) : std::sqrt(h * h - r * r);
    const double mx = (static_cast<double>(previous.x) + next.x) / 2.0;
    const double my = (static_cast<double>(previous.y) + next.y) / 2.0;
    // The left normal of the chord; none for a chord of no length.
    const double nx = c > 0.0 ? -dy / c : 0.0;
    // With equal end points both normal components are 0, which avoids a division by zero and
    // leaves the centre at that point.
    const double ny = c > 0.0 ? dx / c : 0.0;
    const auto place = [&](double side, std::int32_t sense) {
        out.x = RoundToInt(mx + side * distance * nx);
        out.y = RoundToInt(my + side * distance * ny);
        out.turn = sense;
    };
    // From (0, 0) to (600, 0) with radius 500 the distance is 400: variant 0 gives the centre
    // (300, 400) with turn 11, variant 1000 gives (300, -400) with turn -11. Variants 2000 and
    // 3000 take the same two sides with the other sense.
    if (variant >= -499 && variant <= 499)
        place(1.0, senseCounterClockwise);
    else if (variant >= 501 && variant <= 1499)
        place(-1.0, -senseCounterClockwise);
    else if (variant >= 1501 && variant <= 2499)
        place(-1.0, senseCounterClockwise);
    else if (variant >= 2501 && variant <= 3499)
        place(1.0, -senseCounterClockwise);
    out.var1 = SourceKind::arcCentre;
    out.typ = PointKind::line;
    out.dir = -1;
    out.aux1 = followingArc;
    return 0;
}

// Reads the selected chain point by point and adds engine points to the chain under construction,
// which the caller has to close. Runs of spline controls and knots are gathered into one spline
// and stand in the chain as a single point.
std::int32_t EngineInput::PrepareFigure(AccessPointVector& input, AccessPPList* target)
{
    AccessPPList& list = target ? *target : work_.figureBuilder.chains;
    // A chain of input has to be selected, since this index goes straight into input's type and
    // mark arrays.
    const std::int32_t chain = input.CurrentIndex();
    if (chain >= chainWarningCount || input.Count() >= chainWarningCount)
        work_.lastError = tooManyChainsText;
    // Runs a second time only when ReplaceSplineCircle has turned the input chain into a circle;
    // that chain yields four points, which the shortcut no longer accepts, so the loop ends there.
    for (;;) {
        const std::int32_t chainType = input.type[static_cast<std::size_t>(chain)];
        FigurePoint out;
        ChainPoint remembered = BlankInputPoint;
        OpenSpline open;
        const auto add = [&](const FigurePoint& q) {
            out = q;
            work_.figureBuilder.AddPoint(q, &list);
        };
        // Ends the current spline run. A run with both controls and knots adds one spline marker
        // whose aux1 is the spline's number; any other run adds no point. The state is cleared
        // either way, so calling this without an open run does nothing.
        const auto closeSpline = [&]() {
            if (open.spline && open.hasControl && open.hasKnot) {
                FigurePoint q = out;
                q.x = open.at.x;
                q.y = open.at.y;
                q.typ = PointKind::line;
                q.var1 = SourceKind::splineMarker;
                q.var2 = open.atIndex;
                q.var3 = chain;
                q.aux1 = open.number;
                add(q);
            }
            open = OpenSpline{};
        };

        const std::int32_t n = input.SelectedCount();
        for (std::int32_t i = 0; i < n; ++i) {
            const ChainPoint p = input.GetPoint(i);
            // Controls and knots in any order belong to the same spline until a point of another
            // kind follows.
            if (p.typ == InputKind::splineControl || p.typ == InputKind::splineKnot) {
                if (!open.spline) {
                    const auto [number, spline] = EngineSplines().Add();
                    open.number = number;
                    open.spline = spline;
                }
                if (p.typ == InputKind::splineControl) {
                    open.spline->AddControlPoint(p);
                    open.hasControl = true;
                } else {
                    open.spline->AddKnot(p);
                    open.hasKnot = true;
                }
                open.at = p;
                open.atIndex = i;
                continue;
            }
            // Comes before the marker test so that the point of a spline that has just ended is
            // already in the chain when a marker asks for the last built point.
            closeSpline();
            if (p.typ == InputKind::marker) {
                const std::int32_t built = list.BuildPointCount();
                // A marker ahead of the first built point has no point to refer to and is left
                // out. With 3 points built, aux2 becomes 2.
                if (built > 0) {
                    ChainPoint m = BlankInputPoint;
                    m.var1 = p.var1;
                    m.var2 = p.var2;
                    m.aux2 = built - 1;
                    m.aux3 = -1;
                    work_.markerPoints.AddPoint(m);
                }
                continue;
            }

            // Starts from the point added before, so turn, dir, aux2 and aux3 carry over wherever
            // a case does not write them, and an unknown code keeps the previous var1.
            FigurePoint q = out;
            q.x = p.x;
            q.y = p.y;
            q.typ = PointKind::line;
            // var2 and var3 tell which input point this one came from; FetchCorner2 later follows
            // var2 back to read the corner code.
            q.var2 = i;
            q.var3 = chain;
            q.aux1 = 0;
            switch (p.typ) {
            case PointKind::line:
            case 4:
            case 333:
                q.var1 = SourceKind::line;
                break;
            case 1:
            case PointKind::bezierControl:
                q.var1 = p.typ == 1 ? SourceKind::quadraticControl : SourceKind::cubicControl;
                // Bezier controls carry their two input values along in turn and dir, with var2 in
                // turn and var1 in dir.
                q.turn = p.var2;
                q.dir = p.var1;
                break;
            case PointKind::cubicInOne: {
                FigurePoint second = q;
                second.x = p.var1;
                second.y = p.var2;
                q.var1 = second.var1 = SourceKind::cubicControl;
                // One input point holds both controls of a cubic: (x, y) and (var1, var2). A
                // negative var3 means that the second pair comes first along the curve. Both
                // engine points refer to the same input index.
                if (p.var3 < 0)
                    std::swap(q, second);
                add(q);
                q = second;
                break;
            }
            case PointKind::arcCentre:
            case PointKind::arcCentreSigned:
                q.var1 = SourceKind::arcCentre;
                // A positive var1 gives turn -11; zero and negative values give 11.
                q.turn = p.var1 > 0 ? -senseCounterClockwise : senseCounterClockwise;
                q.dir = -1;
                if (p.typ == PointKind::arcCentre) {
                    q.aux2 = -99999;
                } else {
                    // Only the signed form is marked as an arc that follows its chain; a plain
                    // centre keeps aux1 0 and gets -99999 in aux2.
                    q.aux1 = followingArc;
                    q.aux2 = p.var2;
                }
                break;
            case InputKind::arcByRadius:
                if (ArcCentreFromRadius(p, input.PreviousPoint(i), input.NextPoint(i), q) < 0)
                    return -1;
                break;
            case InputKind::curveAboutCentre:
                q.var1 = SourceKind::ellipseCentre;
                q.turn = p.var1;
                q.dir = p.var3;
                q.aux2 = p.var2;
                q.aux3 = chainType;
                // Equal values in var1 and var2 make the ellipse a circle, which goes in as a
                // full-circle arc centre with the sense taken from the chain type.
                if (p.var1 == p.var2) {
                    q.var1 = SourceKind::arcCentre;
                    q.turn = IsHole(chainType) ? -ArcCode::fullCircle : ArcCode::fullCircle;
                    q.dir = ArcCode::fullCircle;
                    q.aux1 = followingArc;
                }
                break;
            case InputKind::arcThroughPoint:
                q.var1 = SourceKind::ellipseCentre;
                if (p.var2 == 1000) {
                    // The first of two points is only remembered, and continue skips the add
                    // below. Its var1 is the radius that ArcFromChord uses once the second point,
                    // with var2 2000, arrives.
                    remembered = p;
                    continue;
                }
                if (p.var2 == 2000) {
                    // The chord from the remembered point: the record holds
                    // its midpoint, radius, centre distance and direction.
                    ChordArc arc;
                    ArcFromChord(remembered, p, arc);
                    q.x = arc.midX;
                    q.y = arc.midY;
                    q.turn = arc.radius;
                    q.aux2 = arc.centreDistance;
                    q.dir = arc.chordAngle;
                }
                // Radius and centre distance become equal when the chord is tiny beside the
                // radius: radius 500 and chord 20 both round to 500, and the point is taken as a
                // full circle. For a var2 other than 1000 and 2000 the two values compared are
                // those carried over from the point before.
                if (q.turn == q.aux2) {
                    q.var1 = SourceKind::arcCentre;
                    q.turn = IsHole(chainType) ? -ArcCode::fullCircle : ArcCode::fullCircle;
                    q.dir = ArcCode::fullCircle;
                    q.aux1 = followingArc;
                    q.aux2 = p.var1;
                    q.aux3 = chainType;
                }
                break;
            case InputKind::circle:
                q.var1 = SourceKind::arcCentre;
                // Clearing bit 1 makes a wanted hole (3) count like a clockwise chain (1), so both
                // turn the circle negatively.
                q.turn = (chainType & ~2) == ChainType::clockwise ? -ArcCode::fullCircle : ArcCode::fullCircle;
                q.dir = ArcCode::fullCircle;
                q.aux1 = followingArc;
                q.aux2 = p.var1;
                break;
            case InputKind::fontCircle:
                q.var1 = SourceKind::arcCentre;
                q.turn = chainType == ChainType::clockwise ? -ArcCode::fullCircle : ArcCode::fullCircle;
                q.dir = -ArcCode::fullCircle;
                q.aux1 = ArcCode::fullCircle;
                q.aux2 = p.var1;
                break;
            case InputKind::curveControl:
                q.var1 = SourceKind::curveControl;
                break;
            case -10:
                q.var1 = SourceKind::recordedRun;
                break;
            case InputKind::splineRef:
                q.var1 = SourceKind::splineMarker;
                // Refers to a spline that has a number already, so none is created; aux1 has the
                // same meaning as in closeSpline.
                q.aux1 = p.var3;
                break;
            default:
                // Unknown codes take the kind of the point before.
                break;
            }
            add(q);
        }
        // A spline that runs to the end of the chain has no following point to end it.
        closeSpline();

        if (work_.markerPoints.BuildCount() > 0)
            work_.markerPoints.CloseChain();
        // The chain is not closed yet, so its slot is chainCount, one past the last closed chain.
        list.sourceParent[static_cast<std::size_t>(list.chainCount)] =
            input.mark[static_cast<std::size_t>(chain)] != 0 ? firstLevelMark : -1;
        if (!ReplaceSplineCircle(input, list))
            return n;
    }
}

// Accepts a chain under construction made of a spline marker alone, or of a marker and one line
// point in either order. When the spline proves to be a circle, the input chain is rewritten and
// the chain under construction emptied, so that PrepareFigure can start again.
bool EngineInput::ReplaceSplineCircle(AccessPointVector& input, AccessPPList& list)
{
    const std::int32_t built = list.BuildPointCount();
    if (built != 1 && built != 2)
        return false;
    const FigurePoint a = list.GetBuildPoint(0);
    const FigurePoint b = built == 2 ? list.GetBuildPoint(1) : a;
    FigurePoint splinePoint;
    if (built == 1 && a.var1 == SourceKind::splineMarker)
        splinePoint = a;
    else if (built == 2 && a.var1 == SourceKind::splineMarker && b.var1 == SourceKind::line)
        splinePoint = a;
    else if (built == 2 && a.var1 == SourceKind::line && b.var1 == SourceKind::splineMarker)
        splinePoint = b;
    else
        return false;
    EngineSpline* spline = EngineSplines().GetSpline(splinePoint.aux1);
    if (!spline)
        return false;
    // The circle test needs output points; a spline that has some already is not linearised again.
    if (spline->outputPoints.empty())
        spline->Linearize(splineCircleTolerance);
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    std::int32_t d = 0;
    if (spline->IsCircle(cx, cy, d) != 1)
        return false;

    // Integer division: a diameter of 501 gives radius 250.
    const std::int32_t r = d / 2;
    AccessPointVector circle;
    // Two half circles: the leftmost point, the centre, the rightmost point, the centre again.
    // With centre (0, 0) and diameter 100 the rim points are (-50, 0) and (50, 0).
    circle.AddPoint(BlankInputPointAt(cx - r, cy, PointKind::line, 0));
    circle.AddPoint(BlankInputPointAt(cx, cy, PointKind::arcCentre, r));
    circle.AddPoint(BlankInputPointAt(cx + r, cy, PointKind::line, 0));
    circle.AddPoint(BlankInputPointAt(cx, cy, PointKind::arcCentre, r));
    circle.CloseChain();
    circle.SelectChain(0);
    const std::int32_t chain = input.CurrentIndex();
    input.ReplaceChainPoints(circle);
    // The kind is written to the current attributes and to the stored entry of the chain, so that
    // both agree.
    input.currentAttributes.isCircle = circleChainKind;
    if (static_cast<std::size_t>(chain) < input.attributes.size())
        input.attributes[static_cast<std::size_t>(chain)].isCircle = circleChainKind;

    const ChainPoint rim = BlankInputPointAt(cx + r, cy, PointKind::line, 0);
    // spareFigure is kept index for index with input: an existing chain is replaced by the rim
    // point, the next free index is appended, and a chain further on is left out because it would
    // land at the wrong index.
    if (chain < work_.spareFigure.Count()) {
        AccessPointVector rimChain;
        rimChain.AddPoint(rim);
        rimChain.CloseChain();
        rimChain.SelectChain(0);
        // The caller's selection in spareFigure is put back after the replacement.
        const std::int32_t selected = work_.spareFigure.CurrentIndex();
        work_.spareFigure.SelectChain(chain);
        work_.spareFigure.ReplaceChainPoints(rimChain);
        work_.spareFigure.attributes[static_cast<std::size_t>(chain)].isCircle = circleRimKind;
        work_.spareFigure.SelectChain(selected);
    } else if (chain == work_.spareFigure.Count()) {
        work_.spareFigure.AddPoint(rim);
        // The circle kind is meant for this chain alone, so the attributes are restored once it is
        // closed.
        const ChainAttributes kept = work_.spareFigure.currentAttributes;
        work_.spareFigure.currentAttributes.isCircle = circleRimKind;
        work_.spareFigure.CloseChain();
        work_.spareFigure.currentAttributes = kept;
    }
    spline->Clear();
    // Empty the chain under construction for the second run.
    list.CloseChain(true);
    list.DropLastChain();
    return true;
}

// Closes the chain in workFigure, numbers its splines, prepares it into the builder's chains and
// linearises it into work_.figure to learn which way it runs. That result decides whether the
// builder merely accepts the chain or has to orient it.
std::int32_t EngineInput::FinishInputChain(std::int32_t* orientation)
{
    // An input chain without points (markers only) leaves nothing to finish.
    if (work_.workFigure.CloseChain() < 0)
        return -1;
    const std::int32_t k = work_.workFigure.Count() - 1;
    work_.workFigure.SelectChain(k);

    // Consecutive spline definitions are numbered in the last field.
    {
        std::int32_t number = -1;
        bool inRun = false;
        bool seenControl = false;
        bool seenKnot = false;
        std::int32_t previousTyp = -1;
        const std::int32_t n = work_.workFigure.SelectedCount();
        for (std::int32_t i = 0; i < n; ++i) {
            ChainPoint p = work_.workFigure.GetPoint(i);
            const bool splinePoint = p.typ == InputKind::splineControl || p.typ == InputKind::splineKnot;
            if (!splinePoint) {
                inRun = false;
                continue;
            }
            // A new number starts after a point of another kind, or when the kind changes once
            // both controls and knots were seen: control, control, knot, knot, control are
            // numbered 0, 0, 0, 0, 1.
            if (!inRun || (seenControl && seenKnot && p.typ != previousTyp)) {
                ++number;
                seenControl = seenKnot = false;
                inRun = true;
            }
            (p.typ == InputKind::splineControl ? seenControl : seenKnot) = true;
            previousTyp = p.typ;
            p.aux3 = number;
            work_.workFigure.SetPoint(p, i, k);
        }
    }

    // A reference, so the wanted states 3 and 2 are replaced in workFigure itself by the
    // orientation types that the comparison further down needs.
    std::int32_t& type = work_.workFigure.type[static_cast<std::size_t>(k)];
    if (type == ChainState::hole)
        type = ChainType::clockwise;
    else if (type == ChainState::outer)
        type = ChainType::counterClockwise;
    const std::int32_t state = type;
    work_.figureBuilder.state = state;
    if (PrepareFigure(work_.workFigure) < 0)
        return -1;

    AccessPPList& chains = work_.figureBuilder.chains;
    chains.chainType[static_cast<std::size_t>(chains.chainCount)] = ChainType::unset;
    if (chains.CloseChain(state == ChainState::open) < 0)
        return -1;
    const std::int32_t kc = chains.chainCount - 1;
    // Links the builder's chain to its chain in workFigure; FetchCorner2 needs this to find the
    // input points.
    chains.sourceChain[static_cast<std::size_t>(kc)] = k;
    {
        ContourDeveloper linear;
        linear.LinearizeChain(chains, work_.figure, kc, 10);
    }
    // Open and closed chains have no orientation to compare, so they take their state as type and
    // leave before orientation is written.
    if (state == ChainState::open || state == ChainState::closed) {
        chains.chainType[static_cast<std::size_t>(kc)] = state;
        return work_.figureBuilder.OrientClosedChain(kc);
    }
    std::int32_t found = ChainType::dropped;
    // Without a linearised chain found stays dropped, which sends the chain to OrientClosedChain
    // unless dropped was the state asked for.
    if (work_.figure.chainCount > 0) {
        work_.figure.ClassifyChain(work_.figure.chainCount - 1, ChainType::unset);
        found = work_.figure.chainType[static_cast<std::size_t>(work_.figure.chainCount - 1)];
    }
    if (orientation)
        *orientation = found;
    return found == state ? work_.figureBuilder.AcceptClosedChain(kc) : work_.figureBuilder.OrientClosedChain(kc);
}

void EngineInput::CopyInputChain(AccessPointVector& input, std::int32_t j)
{
    if (input.SelectChain(j) < 0)
        return;
    const auto from = static_cast<std::size_t>(j);
    // Count() is the index the chain receives when FinishInputChain closes it, so its properties
    // are stored there beforehand.
    const auto to = static_cast<std::size_t>(work_.workFigure.Count());
    work_.workFigure.type[to] = input.type[from];
    work_.workFigure.mark[to] = input.mark[from];
    work_.workFigure.level[to] = input.level[from];
    work_.workFigure.parent[to] = input.parent[from];
    const std::int32_t n = input.SelectedCount();
    for (std::int32_t i = 0; i < n; ++i) {
        ChainPoint p = input.GetPoint(i);
        if (p.typ == InputKind::marker) {
            p.var2 = 0;
            // Names the last point copied so far, or -1 when the marker comes before the first
            // point.
            p.aux2 = work_.workFigure.BuildCount() - 1;
            work_.markerPoints.AddPoint(p);
            continue;
        }
        lastInputPoint_ = p;
        if (p.typ == 1 || p.typ == PointKind::bezierControl)
            lastInputPoint_.var1 = lastInputPoint_.var2 = -1;
        work_.workFigure.AddPoint(lastInputPoint_);
    }
    FinishInputChain();
}

std::int32_t EngineInput::LoadWorkFigure(AccessPointVector* input, std::int32_t index)
{
    // workFigure passed as its own input is treated like no input, because the copying branch
    // would empty it before reading it.
    if (!input || input == &work_.workFigure)
        return PrepareWorkChains(true);
    if (index < -1 || index >= input->Count())
        return -1;
    if (index == -1) {
        work_.workFigure.Reset();
        for (std::int32_t j = 0; j < input->Count(); ++j)
            CopyInputChain(*input, j);
    } else {
        CopyInputChain(*input, index);
    }
    return -1;
}

void EngineInput::PrepareWorkFigure()
{
    PrepareWorkChains(false);
}

// Prepares each chain from workFigure and lets CloseChain orient it. A failed preparation ends the
// loop in either mode; stopOnFailure only decides whether that is reported.
std::int32_t EngineInput::PrepareWorkChains(bool stopOnFailure)
{
    AccessPPList& chains = work_.figureBuilder.chains;
    for (std::int32_t i = 0; i < work_.workFigure.Count(); ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (work_.workFigure.type[slot] == ChainType::dropped)
            continue;
        // A chain that had to be reversed is reversed in workFigure too and
        // prepared once more.
        for (std::int32_t run = 0; run < 2; ++run) {
            work_.workFigure.SelectChain(i);
            if (PrepareFigure(work_.workFigure) < 0)
                return stopOnFailure ? -1 : 1;
            work_.figureBuilder.state = work_.workFigure.type[slot];
            // These entries are written before CloseChain, while chainCount is still the index of
            // the chain being built.
            const auto building = static_cast<std::size_t>(chains.chainCount);
            chains.sourceChain[building] = i;
            chains.level[building] = work_.workFigure.level[slot];
            chains.parentChain[building] = work_.workFigure.parent[slot];
            const std::int32_t result = work_.figureBuilder.CloseChain();
            if (result == CloseResult::tooShort) {
                // Marked in workFigure as well, so that a later pass skips the chain.
                work_.workFigure.type[slot] = ChainType::dropped;
                break;
            }
            // The second run is final whatever its result, which limits each chain to one reversal
            // here.
            if (result != CloseResult::reversed || run == 1)
                break;
            // FlipArcDirections and ReverseChain work on the selected chain, and the arc senses
            // have to turn together with the order of the points.
            work_.workFigure.SelectChain(i);
            work_.workFigure.FlipArcDirections();
            work_.workFigure.ReverseChain();
            // The builder's reversed copy still refers to the points in their old order; dropping
            // it lets the second run build the chain with matching indices.
            work_.figureBuilder.DropLastChain();
        }
    }
    return 1;
}

} // namespace Halvorn::Mirel
