#include "ui/OrderForm.h"

#include <utility>

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

namespace {

OrderFormFactory& Factory()
{
    static OrderFormFactory factory;
    return factory;
}

} // namespace

void SetOrderFormFactory(OrderFormFactory factory)
{
    Factory() = std::move(factory);
}

const OrderFormFactory& GetOrderFormFactory()
{
    return Factory();
}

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
