// The conversions of the element context menu on a canvas's panel: drill
// holes and rectangular cut-outs into pockets of a depth, pockets back into
// holes and cut-outs.
#pragma once

#include <cstdint>

class hvnCanvasPlatte;

// Turns the drill holes and rectangular cut-outs of the panel's selection
// (the members of selected groups included) into pockets of the depth in
// micrometres, as one undo step, and selects the pockets; the elements that
// cannot become pockets stay and are listed in the element error dialog.
// Throws Halvorn::Bug "Still need to check if this is correct!" when the
// pockets cannot be selected.
void TurnCutoutsIntoPockets(hvnCanvasPlatte& canvas, std::int32_t depth);
// Turns the pockets of the panel's selection (the members of selected
// groups included) into through holes or cut-outs by their shape, as one
// undo step, and selects them.
void TurnPocketsIntoCutouts(hvnCanvasPlatte& canvas);
