// The grid spacings the status bar's grid menu offers before its commands
// "Benutzer..." and "Aus", and the entry of that menu a panel's grid
// settings show.
#pragma once

#include "Other/LengthUnits.h"

#include <array>

namespace Halvorn::PWCore {
struct PanelSettings;
}

struct GridPreset {
    long spacing; // micrometres, both directions
    LengthUnit unit;
};

// The nine presets in menu order: 0.25, 0.5, 1, 2 and 2.5 mm, then 0.01,
// 0.025, 0.05 and 0.1 inch; their items are Cmd::GridPresetFirst on.
const std::array<GridPreset, 9>& GridPresets();

// The grid menu's entry of the settings: Cmd::GridOff while the grid is
// off; the preset item of the spacing when both spacings are equal, both
// offsets 0 and a preset has it; Cmd::GridUser otherwise.
int ShownGridEntry(const Halvorn::PWCore::PanelSettings& settings);
