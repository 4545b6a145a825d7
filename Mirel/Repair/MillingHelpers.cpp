/*
 * Passes the set's own members on by address; Equip goes through Development, so both routes give
 * the same helpers.
 */
#include "Repair/MillingHelpers.h"

#include "Engine/MirelEngine.h"

namespace Halvorn::Mirel {

DevelopmentHelpers MillingHelpers::Development()
{
    return {&join_, &sort_};
}

void MillingHelpers::Equip(MirelEngine& engine)
{
    engine.SetDevelopmentHelpers(Development());
    engine.SetGlyphDrawing(&glyphs_);
}

} // namespace Halvorn::Mirel
