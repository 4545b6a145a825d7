/*
 * Builds the order-data pane as two nested splitters with plain panels, keeps copies of the texts
 * and filter choices handed to it, and looks up an order line's revision texts. That lookup is
 * static: it reads the order information shared by the program and nothing of the pane.
 */
#include "dlgOther/OrderDataPane.h"

#include "dlgOther/CommandIds.h"

#include "IO/Orders/OrderInfo.h"

#include <wx/panel.h>

hvnAuftragsdaten::hvnAuftragsdaten(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxSplitterWindow(parent, id, pos, size, style)
{
    // A minimum above zero also keeps the user from dragging a pane shut.
    SetMinimumPaneSize(20);
    // A splitter's panes have to be its own children, hence the parents given here and below.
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

void hvnAuftragsdaten::ShowNotes(const wxString& remark, const wxString& warning, const wxString& orderText)
{
    remark_ = remark;
    warning_ = warning;
    orderText_ = orderText;
}

void hvnAuftragsdaten::SetHighlightChoices(const wxArrayString& labels, const wxArrayString& values, int row)
{
    choiceLabels_ = labels;
    choiceValues_ = values;
    choiceRow_ = row;
}

std::pair<wxString, wxString> hvnAuftragsdaten::GetRevisionInfo(std::int32_t orderNumber, std::int32_t line,
                                                                std::int32_t revision)
{
    const OrderInfo& info = TheOrderInfo();
    // The same line number can occur in another order, so the held order's number is compared
    // before the line is looked up.
    if (!info.Lines() || info.OrderNumber() != orderNumber)
        return {};
    const OrderLine* found = info.FindLine(line);
    if (found == nullptr)
        return {};
    const OrderRevision entry = OrderInfo::GetRevisions(*found, revision);
    return {entry.before, entry.after};
}
