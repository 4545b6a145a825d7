#include "CanvasPlatte.h"

#include "PriceFrame.h"

#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"

hvnCanvasPlatte::hvnCanvasPlatte(wxWindow* parent, std::shared_ptr<Halvorn::PWCore::Platte> panel,
                                 const wxString& fileName)
    : wxPanel(parent), panel_(std::move(panel)), fileName_(fileName)
{
}

double hvnCanvasPlatte::ShowPriceWindow()
{
    wxString html;
    const wxString fileName = fileName_;
    const std::unique_ptr<Halvorn::PWCore::TPreis> calculation = panel_->CalculatePrice(&html, fileName);
    if (!calculation)
        return 0;
    hvnPriceFrame frame(this);
    frame.ShowPrice(html, fileName);
    return calculation->PriceTotal;
}
