// The joiner's window pass: at an open end whose two sides overshoot each
// other, the lines before and after the gap are cut at their crossing.
#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

namespace {
// Lines without length add nothing to a window's sum, so this limit is what ends a walk round a
// closed ring made only of such lines.
constexpr std::int32_t maxZeroLines = 100;

// A line of a window with where it is stored.
struct WindowLine {
    FigureLine line;
    std::int32_t chain = -1;
    std::int32_t index = -1;
};

FigurePoint Junction(const FigureLine& b, const FigureLine& f)
{
    FigurePoint out;
    // The result is not looked at, so the two lines must already be known to cross, as
    // SegmentsCross tells Pass15.
    SegmentIntersection(b, f, out);
    FigurePoint p;
    p.x = out.x;
    p.y = out.y;
    p.var1 = 0;
    return p;
}
} // namespace

std::int32_t ChainJoiner::Pass15Window(std::int32_t total, std::int32_t distance)
{
    // Both cases stay below half of a positive total. With total 1000, a distance of 100 gives
    // 400, since 800 < 1000, and a distance of 200 gives 1000 / 3 = 333.
    return 8 * distance < total ? 4 * distance : total / 3;
}

std::int32_t ChainJoiner::TotalLength()
{
    std::int32_t sum = 0;
    for (std::int32_t k = 0; k < ChainCount(); ++k)
        if (Live(k))
            for (FigureLine& line : Lines(k))
                sum += RoundToInt(line.Length(true));
    return sum;
}

std::int32_t ChainJoiner::LinkedPreviousLine(std::int32_t& c, std::int32_t& n, FigureLine& out)
{
    // c and n are the place in the walk and are moved along with it; on -2 they stay as they were.
    if (n >= 1) {
        --n;
    } else {
        // The lowest chain linked into c, from the table's own index: a walk
        // over the chains for every step back made the pass grow with the
        // square of the chains of a big outline.
        const std::int32_t k = successor.FirstNaming(c, static_cast<std::size_t>(std::max(ChainCount(), 0)));
        if (k < 0)
            return -2;
        c = k;
        n = static_cast<std::int32_t>(Lines(k).size()) - 1;
    }
    // A chain without lines has no line -1: the caller's sequence catches it.
    out = Lines(c).at(static_cast<std::size_t>(n));
    return 1;
}

std::int32_t ChainJoiner::LinkedNextLine(std::int32_t& c, std::int32_t& n, FigureLine& out)
{
    if (n + 1 < static_cast<std::int32_t>(Lines(c).size())) {
        ++n;
    } else {
        const std::int32_t next = successor[static_cast<std::size_t>(c)];
        if (next < 0)
            return -2;
        c = next;
        n = 0;
        // An empty successor ends the walk forward with -2, though c and n already point at it by
        // then.
        if (Lines(c).empty())
            return -2;
    }
    out = Lines(c).at(static_cast<std::size_t>(n));
    return 1;
}

void ChainJoiner::CutAt(std::int32_t c1, std::int32_t k1, std::int32_t c2, std::int32_t k2, const FigurePoint& P)
{
    // The cut joins two different chains; within one chain nothing is changed.
    if (c1 == c2)
        return;
    std::vector<FigureLine>& before = Lines(c1);
    const auto n1 = static_cast<std::int32_t>(before.size());
    if (k1 + 1 < n1) {
        EraseLines(k1 + 1, -1, c1);
        lineCount -= n1 - 1 - k1;
    }
    if (k2 > 0) {
        EraseLines(0, k2, c2);
        lineCount -= k2;
    }
    std::vector<FigureLine>& a = Lines(c1);
    std::vector<FigureLine>& b = Lines(c2);
    a.back().end = P;
    b.front().start = P;
    // When the previous line already ends at P, or the cut line's length rounds to 0, the previous
    // line takes over the end and the last one goes. At least two lines are required so that the
    // chain is not emptied. The start of the second chain is treated likewise.
    if (a.size() >= 2) {
        FigureLine& previous = a[a.size() - 2];
        if (SamePoint(previous.end, P) || RoundToInt(FigureLine(a.back().start, P).Length()) == 0) {
            previous.end = P;
            previous.endRef = 1;
            EraseLines(static_cast<std::int32_t>(a.size()) - 1, static_cast<std::int32_t>(a.size()) - 1, c1);
        }
    }
    if (b.size() >= 2) {
        FigureLine& second = b[1];
        if (SamePoint(second.start, P) || RoundToInt(FigureLine(P, b.front().end).Length()) == 0) {
            second.start = P;
            second.startRef = 1;
            EraseLines(0, 0, c2);
        }
    }
    successor[static_cast<std::size_t>(c1)] = c2;
    --openChains;
    const std::int32_t n = ChainCount();
    // The chains between c1 and c2 in ring order lie in the part cut off. With six chains, c1 = 4
    // and c2 = 1, these are 5 and 0.
    for (std::int32_t k = (c1 + 1) % n; k != c2; k = (k + 1) % n) {
        DropChain(k);
        if (!Lines(k).empty())
            EraseLines(0, -1, k);
    }
}

std::int32_t ChainJoiner::Pass15()
{
    if (lineCount <= 3)
        return 0;
    const std::int32_t total = TotalLength();
    if (ChainCount() == 0)
        return 0;
    // The window is measured once, before any cut, and stays the same for all gaps although cuts
    // shorten the outline.
    const std::int32_t W = Pass15Window(total, lines.distance);
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        if (successor[static_cast<std::size_t>(i)] != -1)
            continue;
        const std::int32_t j = NextLive(i);
        if (j < 0 || Lines(i).empty() || Lines(j).empty() || Lines(i).size() + Lines(j).size() < 3)
            continue;

        const auto fill = [&](std::int32_t c, std::int32_t n, bool backward) {
            // Entry 0 is the line right at the gap, and later entries lie further from it. The
            // lines are copies, kept with the place where they are stored.
            std::vector<WindowLine> window{{Lines(c)[static_cast<std::size_t>(n)], c, n}};
            std::int32_t sum = window.back().line.length;
            std::int32_t zero = sum == 0 ? 1 : 0;
            FigureLine line;
            // The sum is tested before each step, so the last line taken may carry the window
            // beyond W.
            while (sum < W && zero < maxZeroLines) {
                const std::int32_t r = backward ? LinkedPreviousLine(c, n, line) : LinkedNextLine(c, n, line);
                if (r == -2)
                    break;
                window.push_back({line, c, n});
                sum += line.length;
                if (line.length == 0)
                    ++zero;
            }
            return window;
        };
        const std::vector<WindowLine> back = fill(i, static_cast<std::int32_t>(Lines(i).size()) - 1, true);
        const std::vector<WindowLine> ahead = fill(j, 0, false);

        bool done = false;
        std::int32_t rememberedB = -1;
        std::int32_t rememberedF = -1;
        for (std::size_t u = 0; u < back.size() && !done; ++u) {
            const WindowLine& b = back[u];
            for (std::size_t v = 0; v < ahead.size() && !done; ++v) {
                const WindowLine& f = ahead[v];
                // The two windows have met on the same line, having come round the outline from
                // both sides, so the gap is left without a cut.
                if (b.chain == f.chain && b.index == f.index) {
                    done = true;
                    break;
                }
                if (!SegmentsCross(b.line, f.line))
                    continue;
                // The lines already touch at their far ends, so the crossing found may be just
                // this shared point; the search stops without a cut.
                if (SamePoint(f.line.end, b.line.start)) {
                    done = true;
                    break;
                }
                const FigurePoint P = Junction(b.line, f.line);
                // A crossing on the far end of either line would leave that line no length. It is
                // only remembered, a later one replacing it, while the search goes on for a
                // crossing further inside.
                if (SamePoint(P, b.line.start) || SamePoint(P, f.line.end)) {
                    rememberedB = static_cast<std::int32_t>(u);
                    rememberedF = static_cast<std::int32_t>(v);
                    continue;
                }
                CutAt(b.chain, b.index, f.chain, f.index, P);
                done = true;
            }
        }
        if (done || rememberedB < 0)
            continue;
        // The lines meet only at an end point: cut at the joint.
        auto u = static_cast<std::size_t>(rememberedB);
        auto v = static_cast<std::size_t>(rememberedF);
        const FigurePoint P = Junction(back[u].line, ahead[v].line);
        // P is where this line begins, so the cut moves on to the line before it, if the window
        // holds one; ahead of the gap it moves to the line after in the same way.
        if (SamePoint(P, back[u].line.start) && u + 1 < back.size())
            ++u;
        if (SamePoint(P, ahead[v].line.end) && v + 1 < ahead.size())
            ++v;
        CutAt(back[u].chain, back[u].index, ahead[v].chain, ahead[v].index, P);
    }
    return 0;
}

} // namespace Halvorn::Mirel
