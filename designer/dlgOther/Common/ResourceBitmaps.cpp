/*
 * Looks pictures up through the data folder of the settings, with a stock picture standing in for
 * one that fails to load, while the icon comes from compiled-in XPM data and needs no file.
 */
#include "dlgOther/Common/ResourceBitmaps.h"

#include "Other/GlobalSettings.h"
#include "Other/ResourceImages.h"

#include <wx/artprov.h>

// The program's icon, drawn by scripts/make-designer-images.
#include PW_APP_ICON_XPM

wxBitmap LoadResourceBitmap(const GlobalSettingsRecord& settings, const wxString& name)
{
    const wxBitmap bitmap = GetResourceBitmap(settings.DataPath, name);
    if (bitmap.IsOk())
        return bitmap;
    return wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_TOOLBAR);
}

wxIcon GetAppIcon(const wxString& name)
{
    if (name != "Platewright")
        return wxIcon();
    return wxIcon(PlatewrightIcon_xpm);
}
