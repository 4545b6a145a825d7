#include "Offset/OffsetPathByDistance.h"

#include "Offset/CornerJoin.h"
#include "Offset/OffsetCurve.h"
#include "Offset/OffsetPath.h"
#include "Paths/PathQueries.h"

#include <iterator>

namespace Halvorn {

namespace {

// Gaps up to this between consecutive pieces are left as they are.
constexpr double pieceGap = 0.001;

// Appends the arc round corner from the path's end to target. A half turn
// goes round the tip of the corner on the offset side: counter-clockwise for
// d >= 0, clockwise for d < 0, so it never runs back through the source.
void ArcRoundCorner(Path& result, const Point<double, 0u>& target, const Point<double, 0u>& corner, double d)
{
    const Point<double, 0u> end = result.EndPoint();
    if (end.DistanceTo(target) <= pieceGap)
        return;
    const double sweep = SignedTurnAngle(end, target, corner, d >= 0.0, PathByDistanceTolerance.angleTolerance);
    result.AppendArc(Path::SeqArc(target, sweep));
}

} // namespace

Path OffsetPathByDistance(const Path& path, double d)
{
    const CurveList curves = ToCurveList(path);
    if (curves.empty())
        return Path();

    OffsetPieces pieces;
    for (const AbsCurveVar& curve : curves) {
        OffsetPieces more = OffsetCurveList(curve, d, PathByDistanceTolerance);
        std::move(more.begin(), more.end(), std::back_inserter(pieces));
    }
    if (pieces.empty())
        return Path(path.Start());

    Path result = std::move(pieces.front().path);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        ArcRoundCorner(result, pieces[i].path.Start(), pieces[i - 1].sourceEnd, d);
        // The piece's segments as they are, without merging straight runs.
        result.Segments().splice(result.Segments().end(), pieces[i].path.Segments());
    }
    ArcRoundCorner(result, result.Start(), pieces.back().sourceEnd, d);
    return result;
}

} // namespace Halvorn
