#include "ui/mainwin/ShopLogo.h"

wxString LogoImagePath(const wxString& site, const wxString& language)
{
    if (site.Left(2) == "US")
        return "Images/Order/PHX-Shop.png";
    return "Images/Order/Halvorn-Shop-" + language + ".png";
}
