/*
 * Prices a path in points, so that a limit on a drawing's size also reflects the work its curves
 * cause, and builds the errors for drawings above that limit. NURBS costs are computed with
 * saturating arithmetic: a huge curve stays at the top of the range instead of wrapping round to a
 * small cost.
 */
#include "Dxf/DrawingExpansion.h"

#include "Support/SaturatedArithmetic.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include <wx/intl.h>
#include <wx/string.h>

namespace Halvorn {

namespace {

// A NURBS's control points and knots; a control point counts as often as an
// evaluation of the curve's degree p costs against one of a cubic, (p + 1)^2
// steps against 16 (at least once), so that curves of a high degree spend
// the limit by the work they cause.
std::uint64_t NurbsCost(std::uint64_t controlPoints, std::uint64_t knots)
{
    // A NURBS has control points + degree + 1 knots, so 4 control points and 8 knots mean degree
    // 3. With too few knots the unsigned subtraction would wrap, hence the 0.
    const std::uint64_t degree = knots > controlPoints + 1 ? knots - controlPoints - 1 : 0;
    const std::uint64_t steps = SaturatedProduct(degree + 1, degree + 1);
    // Adding 15 rounds the division up: degree 3 has 16 steps and weight 1, degree 5 has 36 steps
    // and weight 3.
    const std::uint64_t weight = std::max<std::uint64_t>(1, SaturatedSum(steps, 15) / 16);
    // Knots are not weighted: 10 control points and 16 knots, degree 5, cost 10 x 3 + 16 = 46.
    return SaturatedSum(SaturatedProduct(controlPoints, weight), knots);
}

} // namespace

std::uint64_t ExpansionCost(const Path& path)
{
    // With the 1 added on return, a path without segments costs 2, so even empty paths use up some
    // of the limit.
    std::uint64_t points = 1;
    for (const Path::Segment& segment : path.Segments()) {
        // The branch is chosen at compile time by the segment's type; a type without a branch of
        // its own still compiles and costs 1.
        std::visit(
            [&points](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, Path::SeqPolyline>)
                    points += s.points.size();
                else if constexpr (std::is_same_v<T, Path::SeqNurbs>)
                    points = SaturatedSum(points, NurbsCost(s.controlPoints.size(), s.knots.size()));
                else if constexpr (std::is_same_v<T, Path::SeqBezier2>)
                    points += 2;
                else if constexpr (std::is_same_v<T, Path::SeqBezier3>)
                    points += 3;
                else
                    points += 1;
            },
            segment);
    }
    return SaturatedSum(points, 1);
}

IOError ExpansionRefused(ExpansionExcess excess)
{
    // The %llu in the formats needs exactly this type.
    const unsigned long long limit = DrawingExpansionLimit;
    // The pattern is translated before the number is filled in, since the lookup needs the
    // constant text.
    if (excess == ExpansionExcess::OwnEntities)
        return IOError(wxString::Format("Dxf drawing holds more than %llu entities and points", limit),
                       wxString::Format(wxGetTranslation(wxString::FromUTF8(
                                            "Die Zeichnung ist zu groß: sie hat mehr als %llu Elemente und Punkte. "
                                            "Bitte zerlegen oder vereinfachen Sie die Zeichnung im CAD-Programm.")),
                                        limit));
    return IOError(wxString::Format("Dxf BlockResolving drawing expands beyond %llu entities and points", limit),
                   wxString::Format(wxGetTranslation(wxString::FromUTF8(
                                        "Die Zeichnung ist zu groß: mit allen Kopien ihrer Blöcke ergäbe sie mehr als "
                                        "%llu Elemente und Punkte. Bitte zerlegen oder vereinfachen Sie die Zeichnung "
                                        "im CAD-Programm.")),
                                    limit));
}

} // namespace Halvorn
