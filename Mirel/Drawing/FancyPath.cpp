#include "Drawing/FancyPath.h"

#include <utility>

namespace Halvorn {

FancyPath::FancyPath(std::vector<Path> paths_, const PathStyle& style_, const Deformation& deformation_)
    : paths(std::move(paths_)), style(style_), deformation(deformation_)
{
}

} // namespace Halvorn
