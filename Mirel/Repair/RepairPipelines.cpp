// The sort pipeline of the contour repair: chords for the joiner's chains,
// sorted into closed chains and expanded back into the chains' lines; and
// the arc linearisation the repair's pipelines share.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ContourRepair.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::int32_t arcSigned = 300;
constexpr std::int32_t arcPlain = 3;
constexpr std::int32_t fullCircle = 12;
constexpr std::int32_t secondPoint = 310;

// The reference point lines appended with a reference get.
FigurePoint UnsetReference()
{
    return UnsetFigurePoint;
}

bool IsArcPoint(const ChainPoint& p)
{
    return p.typ == arcSigned || p.typ == arcPlain || p.typ == fullCircle;
}
} // namespace

// Cuts an arc into straight pieces by stepping the angle around the centre given by arc. The first
// piece starts at line.start and the last ends at line.end, unrounded, so neighbouring lines still
// meet.
ArcPieces LinearizeArcLine(const FigureLine& line, const ChainPoint& arc)
{
    ArcPieces result;
    FigurePoint C;
    C.x = arc.x;
    C.y = arc.y;
    const std::int32_t rs = RoundToInt(std::sqrt(C.SquaredDistance(line.start)));
    const std::int32_t re = RoundToInt(std::sqrt(C.SquaredDistance(line.end)));
    result.r = rs;
    // Radii at most 19 apart are averaged, so 100 and 110 give 105; beyond that the start radius
    // stands.
    if (std::abs(rs - re) <= 19)
        result.r = (rs + re) / 2.0;
    const double a1 = FigureLine(C, line.start).AngleCentideg() / 100.0;
    const double a2 = FigureLine(C, line.end).AngleCentideg() / 100.0;
    double h = AngleDiffDegrees(a1, a2);
    // The sign of var1 picks the way round: negative asks for a positive sweep, otherwise a
    // negative one. A difference of 90 thus stays 90 or becomes -270.
    if (arc.var1 < 0) {
        if (h <= 0.0)
            h += 360.0;
    } else if (h > 0.0) {
        h -= 360.0;
    }
    result.h = h;
    const double r = result.r;
    // The step is a quarter of the angle whose cosine is (r - 35) / r. For r = 350 that is about
    // 25.8 / 4 = 6.5 degrees, so a sweep of 90 gives t = 14. Radii up to 35 use 22.5 degrees,
    // which also avoids dividing by a zero radius.
    const double x = r > 35.0 ? (r - 35.0) / r : 0.0;
    const double step = std::acos(x) * 180.0 / std::numbers::pi * 0.25;
    result.t = static_cast<std::int32_t>(std::abs(h) / step + 0.5);
    // Counts above 19 are kept; below that, sweeps over 20 degrees get 13 pieces and smaller ones
    // keep t, which may be 0 and is then raised to 1 for the division.
    result.u = result.t > 19 ? result.t : (std::abs(h) > 20.0 ? 13 : result.t);
    const std::int32_t u = std::max(result.u, 1);
    FigurePoint from = line.start;
    for (std::int32_t i = 1; i < u; ++i) {
        const double a = (a1 + i * h / u) * std::numbers::pi / 180.0;
        FigurePoint p;
        p.x = C.x + RoundToInt(r * std::cos(a));
        p.y = C.y + RoundToInt(r * std::sin(a));
        FigureLine piece = line;
        piece.start = from;
        piece.end = p;
        result.lines.push_back(piece);
        from = p;
    }
    FigureLine last = line;
    last.start = from;
    result.lines.push_back(last);
    return result;
}

// Replaces each joiner chain by one straight chord from its first start to its last end, so the
// sort moves whole strokes. An empty chain ends the build with -1 and leaves the list unclosed.
std::int32_t ContourRepair::BuildChords()
{
    AccessLineList& strokes = joiner->lines;
    for (std::int32_t i = 0; i < strokes.top; ++i) {
        const std::vector<FigureLine>& chain = *strokes.ChainLines(i);
        if (chain.empty())
            return -1;
        FigureLine chord(chain.front().start, chain.back().end);
        chord.chainRef = i;
        // Chain 0 becomes -1 and chain 4 becomes -5: the value stays negative, so it is not taken
        // for a point index, and ExpandChords turns it back into the chain number.
        chord.sourcePoint = -(i + 1);
        chord.Length(true);
        lines.AddLine(chord);
    }
    lines.CloseChain(false);
    lines.SelectChain(lines.top - 1);
    return lines.top;
}

// Without a target the repair's own sorted chains are expanded in place. With one, its chords are
// first copied aside, because the target is reset and refilled with the strokes.
std::int32_t ContourRepair::ExpandChords(AccessLineList* target)
{
    RepairLineList copy;
    AccessLineList* worked = &chains->lines;
    if (target) {
        for (std::int32_t c = 0; c < target->top; ++c) {
            for (FigureLine line : *target->ChainLines(c))
                copy.lines.AddLine(line);
            copy.lines.CloseChain(false);
        }
        target->Reset();
        worked = &copy.lines;
    } else if (worked->top == 0) {
        return 0;
    }
    AccessLineList& strokes = joiner->lines;
    for (std::int32_t c = 0; c < worked->top; ++c) {
        // A copy, since the loop appends stroke lines to the very chain it reads from.
        const std::vector<FigureLine> chords = *worked->ChainLines(c);
        for (const FigureLine& chord : chords) {
            const std::int32_t j = -chord.sourcePoint - 1;
            const std::vector<FigureLine>* chain = j >= 0 && j < strokes.top ? strokes.ChainLines(j) : nullptr;
            if (!chain)
                continue;
            const bool reversed = chord.end.typ == 1;
            const auto take = [&](FigureLine line) {
                if (reversed) {
                    // Swapping the ends reverses an arc's course, so the sign of its source must
                    // change with it for LinearizeArcLine to follow the same curve. The change
                    // goes into the shared point list, and a second reversed expansion of the
                    // stroke would undo it.
                    std::swap(line.start, line.end);
                    line.end.typ = 1;
                    if (line.sourcePoint >= 0) {
                        // The stroke's source runs the other way now.
                        ChainPoint source = points->GetPoint(line.sourcePoint);
                        if (source.typ == secondPoint)
                            source.var3 = -1;
                        else if (source.typ == arcSigned)
                            source.var1 = -source.var1;
                        points->SetPoint(source, line.sourcePoint, points->CurrentIndex());
                    }
                }
                if (line.sourcePoint < 0)
                    line.start.turn = -99999;
                worked->AddLineToChain(line, c);
                if (target)
                    target->AddLineWithRef(line, UnsetReference());
            };
            if (reversed)
                for (auto k = chain->rbegin(); k != chain->rend(); ++k)
                    take(*k);
            else
                for (const FigureLine& line : *chain)
                    take(line);
        }
        const auto n = static_cast<std::int32_t>(chords.size());
        // The chords still stand in front of the appended lines: 3 chords and 8 stroke lines make
        // 11, and the first 3 go. If nothing was appended, the chords stay.
        if (n > 0 && static_cast<std::int32_t>(worked->ChainLines(c)->size()) > n)
            worked->EraseLines(0, n, c);
        worked->lineCount[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(worked->ChainLines(c)->size());
        if (target)
            target->CloseChain(false);
    }
    return 0;
}

// The order is fixed: the sort needs the chords as input, and the expansion needs the sorted
// chains with their direction marks.
void ContourRepair::RepairBySort()
{
    BuildChords();
    SortLinesClosedOnly();
    ExpandChords(nullptr);
}

// Touches only chains made of a single line with a signed arc as source, and swaps in the pieces
// within the same chain; lineCount has to follow the new size.
std::int32_t ContourRepair::LinearizeSingleArcs()
{
    AccessLineList& strokes = joiner->lines;
    for (std::int32_t c = 0; c < strokes.top; ++c) {
        std::vector<FigureLine>& chain = *strokes.ChainLines(c);
        if (chain.size() != 1 || chain.front().sourcePoint < 0)
            continue;
        const ChainPoint source = points->GetPoint(chain.front().sourcePoint);
        if (source.typ != arcSigned)
            continue;
        ArcPieces pieces = LinearizeArcLine(chain.front(), source);
        if (pieces.r < 10.0 || pieces.h == 0.0 || pieces.t < 1)
            continue;
        chain = std::move(pieces.lines);
        strokes.lineCount[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(chain.size());
    }
    return 1;
}

// Rebuilds each chain that has a source point behind the existing ones, then removes the
// originals. The count is taken beforehand, so rebuilt chains are not visited again.
std::int32_t ContourRepair::LinearizeArcs(AccessLineList& L)
{
    const std::int32_t existing = L.top;
    std::vector<std::int32_t> rebuilt;
    for (std::int32_t c = 0; c < existing; ++c) {
        L.type[static_cast<std::size_t>(c)] = RepairState::unset;
        const std::vector<FigureLine> chain = *L.ChainLines(c);
        bool withSource = false;
        for (const FigureLine& line : chain)
            withSource = withSource || line.sourcePoint >= 0;
        if (!withSource)
            continue;
        L.type[static_cast<std::size_t>(c)] = RepairState::dropped;
        L.type[static_cast<std::size_t>(L.top)] = RepairState::unset;
        rebuilt.push_back(c);
        for (FigureLine line : chain) {
            const ChainPoint source = line.sourcePoint >= 0 ? points->GetPoint(line.sourcePoint) : ChainPoint{};
            if (line.sourcePoint < 0 || !IsArcPoint(source)) {
                L.AddLineWithRef(line, UnsetReference());
                continue;
            }
            ArcPieces pieces = LinearizeArcLine(line, source);
            if (line.length == 0 || pieces.r < 10.0 || pieces.h == 0.0 || pieces.t < 1)
                continue;
            for (FigureLine& piece : pieces.lines)
                L.AddLineWithRef(piece, UnsetReference());
        }
        L.CloseChain(false);
    }
    // Removal runs from the back so the remaining numbers stay valid: with 1 and 3 noted, taking 3
    // first leaves 1 where it was.
    for (auto k = rebuilt.rbegin(); k != rebuilt.rend(); ++k) {
        L.RemoveChain(*k);
        --L.top;
    }
    return 1;
}

// Half the length in whole numbers, held at 25 from 50 up: 49 gives 24. Lengths of 3 or less, zero
// and negative included, give 3.
std::int32_t GapReach(std::int32_t length)
{
    if (length >= 50)
        return 25;
    if (length <= 3)
        return 3;
    return length / 2;
}

} // namespace Halvorn::Mirel
