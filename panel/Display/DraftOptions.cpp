/*
 * Builds the switch presets: the technical one changes four switches of a default record, while
 * the weighing one first resets the whole record, so nothing set on it earlier survives, and is
 * therefore usable on a record already in use.
 */
#include "Display/DraftOptions.h"

namespace Halvorn {

DraftOptions DraftOptions::Technical()
{
    DraftOptions options;
    options.fullEdgeSurfaces = true;
    options.splitEdgeFill = false;
    options.spareFlagB = false;
    options.borderOnTop = false;
    return options;
}

DraftOptions DraftOptions::ForWeighing()
{
    DraftOptions options;
    options.SetWeighing();
    return options;
}

void DraftOptions::SetWeighing()
{
    *this = DraftOptions();
    drawSurfaces = true;
    drawSymbols = false;
    drawPrints = false;
    drawHelpElements = false;
    fullEdgeSurfaces = false;
    splitEdgeFill = false;
    drawResidualEdges = false;
    spareFlagA = false;
    spareFlagB = false;
    borderOnTop = false;
    referenceCrosses = false;
    printOpacity = 0.0;
}

} // namespace Halvorn
