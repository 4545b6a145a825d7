#include "dlgOther/OrderDataPane.h"

#include "dlgOther/CommandIds.h"

#include <wx/panel.h>

hvnAuftragsdaten::hvnAuftragsdaten(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxSplitterWindow(parent, id, pos, size, style)
{
    SetMinimumPaneSize(20);
    auto* orderData = new wxPanel(this, wxID_ANY);
    inner_ = new wxSplitterWindow(this, WinId::OrderDataInner, wxDefaultPosition, wxDefaultSize, style);
    inner_->SetMinimumPaneSize(20);
    inner_->SplitVertically(new wxPanel(inner_, wxID_ANY), new wxPanel(inner_, wxID_ANY));
    SplitVertically(orderData, inner_);
}

void hvnAuftragsdaten::Clear()
{
    orderNumber_ = -1;
}

void hvnAuftragsdaten::LoadOrder()
{
}

bool hvnAuftragsdaten::SelectFirstPosition()
{
    return false;
}

void hvnAuftragsdaten::SelectNextPosition()
{
}

void hvnAuftragsdaten::SelectPosition(long, long)
{
}
