#include "Scripting/PanelViews.h"

#include "Scripting/ScriptHost.h"

#include "Panel/Platte.h"

const Halvorn::PWCore::Platte* RefreshAllPanelViews(const ScriptHostWindow& window)
{
    if (!window.Canvases)
        return nullptr;
    const Halvorn::PWCore::Platte* checked = nullptr;
    ScriptHost* active = window.ActiveCanvas ? window.ActiveCanvas() : nullptr;
    for (ScriptHost* canvas : window.Canvases()) {
        const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas->GetPanel();
        if (!panel)
            continue;
        panel->UpdateExtents(false, false, Halvorn::Box());
        canvas->RecalcAndRefresh();
        canvas->UpdatePropertyPane(false);
        canvas->ZoomToPanel();
        if (canvas == active && window.UpdateErrorPane) {
            // What the script placed or changed is checked as a hand's
            // work is, as "Warnungen aktualisieren" checks it.
            panel->RevalidateElements();
            checked = panel.get();
            window.UpdateErrorPane(canvas);
        }
    }
    return checked;
}
