#include "Scripting/PanelViews.h"

#include "Scripting/ScriptHost.h"

#include "Panel/Platte.h"

#include <algorithm>
#include <cmath>

void RefreshAllPanelViews()
{
    const ScriptHostWindow& window = GetScriptHostWindow();
    if (!window.Canvases)
        return;
    ScriptHost* active = window.ActiveCanvas ? window.ActiveCanvas() : nullptr;
    for (ScriptHost* canvas : window.Canvases()) {
        const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas->GetPanel();
        if (!panel)
            continue;
        panel->UpdateExtents(false, false, Halvorn::Box());
        canvas->RecalcAndRefresh();
        canvas->UpdatePropertyPane(false);
        const Halvorn::Box& extents = panel->GetExtents();
        Halvorn::Point<long, 3u> corner;
        corner.x = std::lround(std::min(extents.first.x, extents.second.x) * 1000.0);
        corner.y = std::lround(std::min(extents.first.y, extents.second.y) * 1000.0);
        const Halvorn::Point<long, 3u> size = panel->GetPanelSize(false);
        Halvorn::Point<long, 3u> far = corner;
        far.x += size.x;
        far.y += size.y;
        Halvorn::Point<long, 3u> margin;
        margin.x = 20;
        margin.y = 20;
        canvas->ZoomTo(corner, far, margin);
        if (canvas == active && window.UpdateErrorPane)
            window.UpdateErrorPane(canvas);
    }
}
