/*
 * Holds the offered grid spacings and finds the menu entry that fits a panel's grid. The position
 * in the list gives the item's id, so order and ids belong together.
 */
#include "MainWin/Actions/GridPresets.h"

#include "dlgOther/Common/CommandIds.h"

#include "Panel/Model/PanelSettings.h"

#include <cstddef>

const std::array<GridPreset, 9>& GridPresets()
{
    static constexpr std::array<GridPreset, 9> presets{{
        {250, UnitMillimeter},
        {500, UnitMillimeter},
        {1000, UnitMillimeter},
        {2000, UnitMillimeter},
        {2500, UnitMillimeter},
        {254, UnitInch},
        {635, UnitInch},
        {1270, UnitInch},
        {2540, UnitInch},
    }};
    return presets;
}

int ShownGridEntry(const Halvorn::PWCore::PanelSettings& settings)
{
    if (!settings.GridOn)
        return Cmd::GridOff;
    if (settings.GridSize.x != settings.GridSize.y || settings.GridOffset.x != 0 || settings.GridOffset.y != 0)
        return Cmd::GridUser;
    // Only the spacing is compared, not the unit: 500 gives GridPresetFirst + 1, 2540 gives
    // GridPresetFirst + 8, and 300 finds no preset.
    for (std::size_t n = 0; n < GridPresets().size(); ++n)
        if (GridPresets()[n].spacing == settings.GridSize.x)
            return Cmd::GridPresetFirst + static_cast<int>(n);
    return Cmd::GridUser;
}
