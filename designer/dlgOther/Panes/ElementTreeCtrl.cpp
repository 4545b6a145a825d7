#include "dlgOther/Panes/ElementTreeCtrl.h"

#include <algorithm>

#include "dlgOther/Panes/ElementTreeDataModel.h"

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ElementTreeCtrl, wxDataViewCtrl);

ElementTreeCtrl::ElementTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                 const wxValidator& validator, const wxString& name)
    : wxDataViewCtrl(parent, id, pos, size, style, validator, name)
{
}

bool ElementTreeCtrl::SetModel(ElementTreeDataModel* model, LengthUnit unit)
{
    if (!AssociateModel(model))
        return false;
    ClearColumns();
    const wxString abbreviation = GetUnitName(unit, true);
    const int sortable = wxDATAVIEW_COL_RESIZABLE | wxDATAVIEW_COL_SORTABLE;
    AppendColumn(new wxDataViewColumn(wxString::FromUTF8("\xE2\x9C\x94"),
                                      new wxDataViewToggleRenderer("bool", wxDATAVIEW_CELL_ACTIVATABLE, wxALIGN_CENTER),
                                      0, wxCOL_WIDTH_AUTOSIZE, wxALIGN_CENTER, wxDATAVIEW_COL_RESIZABLE));
    AppendColumn(new wxDataViewColumn(_("Element"),
                                      new wxDataViewTextRenderer("string", wxDATAVIEW_CELL_INERT, wxALIGN_LEFT), 1,
                                      FromDIP(120), wxALIGN_LEFT, sortable));
    // Room for the heading and a coordinate such as "-1234.56", with the
    // cell's padding.
    const wxString x = _("X") + " [" + abbreviation + "]";
    const wxString y = _("Y") + " [" + abbreviation + "]";
    const int number = GetTextExtent("-1234.56").GetWidth();
    const int padding = FromDIP(24);
    AppendColumn(new wxDataViewColumn(x, new wxDataViewTextRenderer("string", wxDATAVIEW_CELL_INERT, wxALIGN_RIGHT), 2,
                                      std::max(GetTextExtent(x).GetWidth(), number) + padding, wxALIGN_RIGHT,
                                      sortable));
    AppendColumn(new wxDataViewColumn(y, new wxDataViewTextRenderer("string", wxDATAVIEW_CELL_INERT, wxALIGN_RIGHT), 3,
                                      std::max(GetTextExtent(y).GetWidth(), number) + padding, wxALIGN_RIGHT,
                                      sortable));
    FitElementColumn();
    return true;
}

void ElementTreeCtrl::FitElementColumn()
{
    if (GetColumnCount() != 4)
        return;
    const int others = GetColumn(0)->GetWidth() + GetColumn(2)->GetWidth() + GetColumn(3)->GetWidth();
    // The vertical scroll bar's room is kept free as well.
    const int free = GetClientSize().GetWidth() - others - FromDIP(20);
    GetColumn(1)->SetWidth(std::max(FromDIP(80), free));
}

void ElementTreeCtrl::OnSize(wxSizeEvent& event)
{
    FitElementColumn();
    event.Skip();
}

void ElementTreeCtrl::OnSelectionChanged(wxDataViewEvent& event)
{
    SelectionChanged();
    event.Skip();
}

void ElementTreeCtrl::OnValueChanged(wxDataViewEvent& event)
{
    ValueChanged(event);
    event.Skip();
}

// clang-format off
wxBEGIN_EVENT_TABLE(ElementTreeCtrl, wxDataViewCtrl)
    EVT_SIZE(ElementTreeCtrl::OnSize)
    EVT_DATAVIEW_SELECTION_CHANGED(wxID_ANY, ElementTreeCtrl::OnSelectionChanged)
    EVT_DATAVIEW_ITEM_VALUE_CHANGED(wxID_ANY, ElementTreeCtrl::OnValueChanged)
wxEND_EVENT_TABLE()
