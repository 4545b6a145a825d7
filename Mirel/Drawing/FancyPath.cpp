#include "Drawing/FancyPath.h"

#include <utility>
#include <variant>

namespace Halvorn {

FancyPath::FancyPath(std::vector<Path> paths_, const PathStyle& style_, const Deformation& deformation_)
    : paths(std::move(paths_)), style(style_), deformation(deformation_)
{
}

Placement FancyPath::GetPlacement() const
{
    return std::visit([this](const auto& d) { return Placement(d, position); }, deformation);
}

} // namespace Halvorn
