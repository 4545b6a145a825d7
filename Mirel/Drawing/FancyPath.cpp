/*
 * Works out the extent of styled paths and prints a style as text for people to read. The box is
 * built in target space: each path is transformed first, its fine box is then grown for the
 * stroke, and the grown boxes are joined. Nothing is cached, so a change to the paths, style or
 * placement shows in the next call.
 */
#include "Drawing/FancyPath.h"

#include "Drawing/ColourArithmetic.h"
#include "Geometry/LinearizeOptions.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <locale>
#include <utility>

namespace Halvorn {

namespace {
// Shifts instead of reading memory, so the order is red, green, blue, alpha on any machine:
// 0xFF000010 gives 16, 0, 0, 255.
std::array<std::uint8_t, 4> ColourBytes(std::uint32_t colour)
{
    return {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 24)};
}
} // namespace

std::uint32_t FancyPath::Style::GetLineStyle(std::uint32_t fillStyle)
{
    // Fill style 3, which the outputs know, has no partner here and throws as well.
    if (fillStyle > 2)
        throw Bug("FancyPath::Style::GetLineStyle(): No matchingLineStyle for given FillStyle.");
    return 2 * fillStyle;
}

FancyPath::FancyPath(std::vector<Path> paths_, const Style& style_, const Transformation& transformation_,
                     std::int32_t blendFlag_)
    : paths(std::move(paths_)), style(style_), transformation(transformation_), blendFlag(blendFlag_)
{
}

Rect<double, 0u> FancyPath::GetBoundingBox(const std::optional<Transformation>& given) const
{
    if (paths.empty())
        return {};
    const Transformation& t = given ? *given : transformation;
    // Taken even when the stroke adds nothing, so a deformation without parameter form fails for
    // hairlines too; only an empty path list returns before it.
    const DeformationInfo parameters = t.GetDeformation().ToDeformationInfo();
    // A width of 0.5 under scales 2 and 3 grows every side by 1.5.
    const double g = style.lineWidth > 0.0 ? style.lineWidth * std::max(parameters.ScaleX(), parameters.ScaleY()) : 0.0;
    Rect<double, 0u> result;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Rect<double, 0u> box =
            TransformPath(t, paths[i]).BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
        const Rect<double, 0u> grown({box.Left() - g, box.Bottom() - g}, {box.Right() + g, box.Top() + g});
        // The first box replaces the zero rectangle; extending that instead would pull the origin
        // into every result.
        if (i == 0) {
            result = grown;
        } else {
            result.Extend(grown.first);
            result.Extend(grown.second);
        }
    }
    return result;
}

std::ostream& operator<<(std::ostream& out, const FancyPath::Style& style)
{
    // The classic locale keeps digit grouping and decimal commas out of the numbers.
    const std::locale oldLocale = out.imbue(std::locale::classic());
    const std::ios_base::fmtflags oldFlags = out.flags();
    const std::streamsize oldPrecision = out.precision();
    out << "FancyPath::Style:\n"
        << "-----------------\n"
        << "LineStyle: " << std::dec << style.LineStyle << '\n'
        << "FillStyle: " << style.FillStyle << '\n'
        << "LineColor: " << FormatHexColor32(ColourBytes(style.LineColor)) << '\n'
        << "FillColor: " << FormatHexColor32(ColourBytes(style.FillColor)) << '\n';
    // With neither fixed nor scientific set, the precision counts significant digits: 12.345
    // prints as 12.3.
    out.unsetf(std::ios_base::floatfield);
    out << "lineWidth: " << std::setprecision(3) << style.lineWidth << std::endl;
    out.precision(oldPrecision);
    out.flags(oldFlags);
    out.imbue(oldLocale);
    return out;
}

} // namespace Halvorn
