// The offset of a collected curved piece (Bezier, ellipse or a run of
// similar turns): every line moved sideways, sharp bends left out, runs of
// short results thinned.
#include <algorithm>
#include <string>
#include <vector>

#include "Development/DeveloperLevels.h"
#include "Development/ShiftedLine.h"
#include "Figures/EngineLog.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Marks which of the m lines are dropped so that no run of lines shorter
// than s stays, keeping the longer of two short neighbours; the first and
// the last two lines always stay.
std::vector<bool> ThinShortLines(const std::vector<FigureLine>& V, std::int32_t s)
{
    const auto m = static_cast<std::int32_t>(V.size());
    std::vector<bool> dropped(V.size(), false);
    if (m <= 3)
        return dropped;
    const auto length = [&](std::int32_t i) { return V[static_cast<std::size_t>(i)].length; };
    const auto drop = [&](std::int32_t i, bool value) { dropped[static_cast<std::size_t>(i)] = value; };
    // k is the last line already settled and k + 1 the next candidate, so candidates run from 1 to
    // m - 3. k can reach but not pass m - 3, which is why the loop may test for equality.
    std::int32_t k = 0;
    while (k != m - 3) {
        if (length(k + 1) >= s) {
            ++k;
            continue;
        }
        drop(k + 1, true);
        std::int32_t j = k + 1;
        for (;;) {
            if (j == m - 3)
                return dropped;
            if (length(j + 1) >= s) {
                k = j + 1;
                break;
            }
            if (length(j) <= length(j + 1)) {
                k = j + 1;
                break;
            }
            drop(j, false);
            drop(j + 1, true);
            ++j;
        }
    }
    return dropped;
}

} // namespace

// Uses up work_.offsetLines, which is empty again on return. -1 means there was nothing to offset;
// a line that cannot be shifted is logged and left out, and the result is still 0.
std::int32_t DeveloperLevels::CalcSpline(const CurveRecord& piece, AccessLineList& lines, double d,
                                         std::int32_t /*sum*/, bool right)
{
    if (work_.offsetLines.empty())
        return -1;
    const std::int32_t distance = RoundToInt(d);
    const std::size_t n = work_.offsetLines.size();
    if (n == 1) {
        const FigureLine& L = work_.offsetLines.front();
        FigureLine line;
        if (ShiftedLine(L, L.start, distance, right, line)) {
            // A lone line stands for the whole piece, so its ends take the piece's indices, and a
            // piece that starts at index 0 also starts the chain.
            line.start.var2 = piece.startIndex;
            line.end.var2 = piece.endIndex;
            line.start.typ = piece.startIndex == 0 ? PointKind::chainStart : 0;
            line.start.var1 = 0;
            line.start.aux1 = L.start.aux1;
            line.end.aux1 = L.end.aux1;
            line.sourcePoint = L.end.aux1;
            line.start.turn = L.start.turn;
            lines.AddLineWithRef(line, UnsetFigurePoint);
        } else {
            EngineLog("##Fehler snkr 2");
        }
        work_.offsetLines.clear();
        return 0;
    }

    std::vector<FigureLine> V;
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const FigureLine& L = work_.offsetLines[i];
        if (i != 0 && i != n - 1 && L.start.turn > 3000)
            continue;
        FigureLine line;
        if (!ShiftedLine(L, L.start, distance, right, line)) {
            EngineLog("##Fehler snkr 2");
            continue;
        }
        line.start.var2 = L.start.var2;
        line.start.aux1 = L.start.aux1;
        line.end.var2 = L.end.var2;
        line.end.aux1 = L.end.aux1;
        line.ref = L.end;
        total += line.Length(true);
        V.push_back(line);
    }
    work_.offsetLines.clear();
    if (V.empty())
        return 0;
    EngineLog("Avarage Length: " + std::to_string(RoundToInt(total / static_cast<double>(V.size()))));

    // Read before the ends are cleared: with one line, line refers to V.front() itself, and its
    // end.aux1 is set to 0 before sourcePoint is filled.
    const std::int32_t piecePiece = V.front().end.aux1;
    if (V.size() == 1) {
        // One line is first and last at once: appended once.
        FigureLine& line = V.front();
        line.start.aux1 = 0;
        line.end.aux1 = 0;
        line.sourcePoint = piecePiece;
        lines.AddLineWithRef(line, line.ref);
        EngineLog("Leaving CalcSpline  ");
        return 0;
    }
    // The limit is half the distance but at least 80: d = 100 gives 80, d = 400 gives 200.
    const std::vector<bool> dropped = ThinShortLines(V, std::max<std::int32_t>(80, static_cast<std::int32_t>(d / 2)));
    for (std::size_t i = 0; i < V.size(); ++i) {
        if (dropped[i])
            continue;
        FigureLine line = V[i];
        line.sourcePoint = piecePiece;
        line.mark = 0;
        // The two outer ends of the piece get aux1 = 0 while inner ends keep theirs, and just the
        // last line passes its unshifted end point as reference. Thinning cannot skip these two
        // branches, since it keeps the first and the last line.
        if (i == 0) {
            line.start.aux1 = 0;
            lines.AddLineWithRef(line, UnsetFigurePoint);
        } else if (i + 1 == V.size()) {
            line.end.aux1 = 0;
            const FigurePoint ref = line.ref;
            lines.AddLineWithRef(line, ref);
        } else {
            lines.AddLineWithRef(line, UnsetFigurePoint);
        }
    }
    EngineLog("Leaving CalcSpline  ");
    return 0;
}

} // namespace Halvorn::Mirel
