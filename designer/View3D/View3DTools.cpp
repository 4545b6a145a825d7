/*
 * Keeps one filler for the whole program; the last one installed wins, and without one the toolbar
 * stays unchanged.
 */
#include "View3D/View3DTools.h"

namespace {

View3DToolbarFiller installedFiller = nullptr;

} // namespace

void InstallView3DToolbarFiller(View3DToolbarFiller filler)
{
    installedFiller = filler;
}

void FillView3DToolbar(wxAuiToolBar& toolbar, const GlobalSettingsRecord& settings)
{
    if (installedFiller != nullptr)
        installedFiller(toolbar, settings);
}
