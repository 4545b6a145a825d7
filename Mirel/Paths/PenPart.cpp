/*
 * Keeps pen parts in a uniform form while they are built, copied and moved. The constructors
 * taking values or another part, and both assignments, pass the parameters through one filter
 * driven by the type's parameter count. Spline data is shared on copying, so a holder must detach
 * before changing it.
 */
#include "Paths/PenPart.h"

#include "Paths/PenSplineData.h"

#include <utility>

namespace Halvorn {

namespace {

// The parameters of the type, the ones beyond its count zero.
std::array<std::int32_t, 4> MeaningfulParameters(std::int32_t type, const std::array<std::int32_t, 4>& params)
{
    std::array<std::int32_t, 4> kept{};
    // An unknown type counts -1, so the loop does not run and all four values become zero. Type 10
    // with 500, 7, 7, 7 keeps 500, 0, 0, 0.
    const std::int32_t n = PenPart::ParameterCount(type);
    for (std::int32_t k = 0; k < n; ++k)
        kept[static_cast<std::size_t>(k)] = params[static_cast<std::size_t>(k)];
    return kept;
}

} // namespace

PenPart::PenPart(std::int32_t partType, const Point<long, 3u>& endPoint, const std::array<std::int32_t, 4>& parameters)
    : type(partType), point(endPoint), params(MeaningfulParameters(partType, parameters))
{
}

PenPart::PenPart(const PenPart& other)
    : type(other.type), point(other.point), params(MeaningfulParameters(other.type, other.params)), data(other.data)
{
}

PenPart::PenPart(PenPart&& other) noexcept
    : type(other.type), point(other.point), params(MeaningfulParameters(other.type, other.params)),
      data(std::move(other.data))
{
}

PenPart& PenPart::operator=(const PenPart& other)
{
    type = other.type;
    point = other.point;
    // The fields are public and may have been written directly, so the source's parameters are
    // filtered again.
    params = MeaningfulParameters(other.type, other.params);
    data = other.data;
    return *this;
}

PenPart& PenPart::operator=(PenPart&& other) noexcept
{
    type = other.type;
    point = other.point;
    params = MeaningfulParameters(other.type, other.params);
    data = std::move(other.data);
    return *this;
}

void PenPart::AttachData(std::shared_ptr<PenSplineData> spline)
{
    data = std::move(spline);
}

void PenPart::Detach()
{
    // A sole holder keeps its data, so repeated calls copy at most once while nobody else shares
    // it.
    if (data && data.use_count() > 1)
        data = std::make_shared<PenSplineData>(*data);
}

std::int32_t PenPart::ParameterCount(std::int32_t partType)
{
    switch (partType) {
    case PenLine:
    case PenSpline:
        return 0;
    case PenArcRadius:
        return 1;
    case PenArcCentre:
    case PenBezier3:
        return 4;
    case PenBezier2:
        return 2;
    default:
        return -1;
    }
}

} // namespace Halvorn
