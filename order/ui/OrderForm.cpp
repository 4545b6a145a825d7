#include "ui/OrderForm.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

wxBitmap OrderForm::LoadImageFile(const wxString& path)
{
    if (!wxFileExists(path))
        return wxBitmap();
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG))
        return wxBitmap();
    return wxBitmap(image);
}
