/*
 * Holds one finder for the whole program, through which callers get the current canvas without
 * knowing its window; installing another hands back the previous one.
 */
#include "Macro/MacroPlacementCanvas.h"

namespace {

std::function<MacroPlacementCanvas*()>& Finder()
{
    // A function-local static is built on first use, so a call during the program's static
    // initialisation also finds a constructed, empty finder.
    static std::function<MacroPlacementCanvas*()> finder;
    return finder;
}

} // namespace

MacroPlacementCanvas* CurrentPlacementCanvas()
{
    return Finder() ? Finder()() : nullptr;
}

std::function<MacroPlacementCanvas*()> InstallPlacementCanvasFinder(std::function<MacroPlacementCanvas*()> finder)
{
    std::function<MacroPlacementCanvas*()> previous = std::move(Finder());
    Finder() = std::move(finder);
    return previous;
}
