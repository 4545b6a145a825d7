/*
 * Both overloads visit the variant and return the held edge itself, not a copy.
 */
#include "Panel/Model/EdgeKind.h"

namespace Halvorn::PWCore {

const Edge& EdgeKind::GetEdge() const
{
    return std::visit([](const Edge& edge) -> const Edge& { return edge; }, edge_);
}

Edge& EdgeKind::GetEdge()
{
    return std::visit([](Edge& edge) -> Edge& { return edge; }, edge_);
}

} // namespace Halvorn::PWCore
