/*
 * Shows an element tree in four columns and passes the control's events on as signals. SetModel
 * attaches the model and then builds the columns, whose numbers 0 to 3 are the ones the model
 * answers for. Each event handler fires its signal first and then skips the event, so that further
 * handlers still receive it.
 */
#include "dlgOther/Panes/ElementTreeCtrl.h"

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
    // A refused model leaves the existing columns untouched.
    if (!AssociateModel(model))
        return false;
    // Without this a second call would append another set of columns.
    ClearColumns();
    // Goes into the headings as fixed text, "X [mm]" for millimetres; another unit needs a new
    // call of SetModel.
    const wxString abbreviation = GetUnitName(unit, true);
    const int sortable = wxDATAVIEW_COL_RESIZABLE | wxDATAVIEW_COL_SORTABLE;
    // The one column that can be activated, since a click has to toggle the tick, and the one that
    // cannot be sorted. The renderer's type must agree with the model's GetColumnType.
    AppendColumn(new wxDataViewColumn(wxString::FromUTF8("\xE2\x9C\x94"),
                                      new wxDataViewToggleRenderer("bool", wxDATAVIEW_CELL_ACTIVATABLE, wxALIGN_CENTER),
                                      0, wxCOL_WIDTH_AUTOSIZE, wxALIGN_CENTER, wxDATAVIEW_COL_RESIZABLE));
    AppendColumn(new wxDataViewColumn(_("Element"),
                                      new wxDataViewTextRenderer("string", wxDATAVIEW_CELL_INERT, wxALIGN_LEFT), 1,
                                      wxCOL_WIDTH_AUTOSIZE, wxALIGN_LEFT, sortable));
    AppendColumn(new wxDataViewColumn(_("X") + " [" + abbreviation + "]",
                                      new wxDataViewTextRenderer("string", wxDATAVIEW_CELL_INERT, wxALIGN_RIGHT), 2,
                                      wxCOL_WIDTH_AUTOSIZE, wxALIGN_RIGHT, sortable));
    AppendColumn(new wxDataViewColumn(_("Y") + " [" + abbreviation + "]",
                                      new wxDataViewTextRenderer("string", wxDATAVIEW_CELL_INERT, wxALIGN_RIGHT), 3,
                                      wxCOL_WIDTH_AUTOSIZE, wxALIGN_RIGHT, sortable));
    return true;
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
    EVT_DATAVIEW_SELECTION_CHANGED(wxID_ANY, ElementTreeCtrl::OnSelectionChanged)
    EVT_DATAVIEW_ITEM_VALUE_CHANGED(wxID_ANY, ElementTreeCtrl::OnValueChanged)
wxEND_EVENT_TABLE()
