// The passes of the joining sequence that this engine does not make yet:
// each leaves the chains as they are and reports that nothing is left to
// do, so that the sequence goes on with the passes after it.
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

std::int32_t ChainJoiner::FilterBadStreaks(std::int32_t)
{
    return 0;
}

std::int32_t ChainJoiner::Pass13()
{
    return 0;
}

std::int32_t ChainJoiner::Pass14()
{
    return 0;
}

std::int32_t ChainJoiner::Pass15()
{
    return 0;
}

std::int32_t ChainJoiner::ExtendToRemovedNext()
{
    return 0;
}

std::int32_t ChainJoiner::ExtendFromRemovedPrevious()
{
    return 0;
}

std::int32_t ChainJoiner::JoinTouchingEnds()
{
    return 0;
}

std::int32_t ChainJoiner::TrimEndsAtFigure()
{
    return 0;
}

std::int32_t ChainJoiner::PruneDanglingChains()
{
    return 0;
}

} // namespace Halvorn::Mirel
