/*
 * Replaces the process-wide current panel as a whole: each non-null set builds a fresh handle
 * around the shared panel, so renaming the caller's handle afterwards does not rename the current
 * one.
 */
#include "Scripting/Facade/CurrentFrontpanel.h"

namespace Scripting {

std::shared_ptr<Frontpanel> CurrentFrontpanel;

void ClearCurrentFrontpanel()
{
    CurrentFrontpanel.reset();
}

void SetCurrentFrontpanel(const std::shared_ptr<Frontpanel>& handle)
{
    if (!handle) {
        ClearCurrentFrontpanel();
        return;
    }
    CurrentFrontpanel = std::make_shared<Frontpanel>(handle->panel, wxString());
    CurrentFrontpanel->name = handle->name;
}

bool DefaultAddFrontpanel(const std::shared_ptr<Frontpanel>& handle)
{
    if (!handle || !handle->panel) {
        ClearCurrentFrontpanel();
        return true;
    }
    // A busy handle is kept as the same object, with its panel.
    if (CurrentFrontpanel && CurrentFrontpanel->busy) {
        if (CurrentFrontpanel != handle)
            CurrentFrontpanel->name = handle->name;
        return true;
    }
    SetCurrentFrontpanel(handle);
    return true;
}

} // namespace Scripting
