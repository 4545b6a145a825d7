// A panel's undo history as scripts step through it: undo and redo of one
// step, the counts, and the folding of the steps recorded since a count
// into one step.
#pragma once

#include <cstdint>

namespace Halvorn::PWCore {
class Platte;
}

namespace Scripting {

// Undoes (redoes) the newest step; false, with nothing changed, when there
// is none.
bool PanelUndo(Halvorn::PWCore::Platte& panel);
bool PanelRedo(Halvorn::PWCore::Platte& panel);

std::int32_t GetPanelUndoCount(const Halvorn::PWCore::Platte& panel);
std::int32_t GetPanelRedoCount(const Halvorn::PWCore::Platte& panel);

// Folds the steps recorded since the undo count was since into one: with
// n = count - since of 2 or more, the newest step goes into the one before
// it n - 1 times, so that one undo reverts them all, newest first, and the
// count becomes since + 1. Nothing for n below 2.
void NestUndosSince(Halvorn::PWCore::Platte& panel, std::int32_t since);

} // namespace Scripting
