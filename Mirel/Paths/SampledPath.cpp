/*
 * Moves an outline into the object, samples it whole and boxes the samples, in that order, as each
 * step reads the result of the one before.
 */
#include "Paths/SampledPath.h"

#include "Paths/LinearizeWhole.h"

#include <utility>

namespace Halvorn {

Rect<double, 0u> SampleListBoundingBox(CurveSamples::const_iterator first, CurveSamples::const_iterator end)
{
    if (first == end)
        return {};
    Rect<double, 0u> box(first->point, first->point);
    for (auto it = std::next(first); it != end; ++it)
        box.Extend(it->point);
    return box;
}

SampledPath::SampledPath(Path&& outline, const LinearizeOptions& options) : path(outline.Start())
{
    path.Segments() = std::move(outline.Segments());
    // A moved-from container need not be empty, so it is cleared explicitly.
    outline.Segments().clear();
    samples = LinearizeWhole(path, {EqualAngleMethod, options});
    box = SampleListBoundingBox(samples.begin(), samples.end());
}

} // namespace Halvorn
