// The tree table of an import's elements: a tick column (with the tree's
// expanders), the element's description and its X and Y in the import's
// length unit. It tells its host of every change of selection and of every
// toggled tick through two signals.
#pragma once

#include "Other/LengthUnits.h"

#include <wx/dataview.h>
#include <boost/signals2/signal.hpp>

class ElementTreeDataModel;

class ElementTreeCtrl : public wxDataViewCtrl {
public:
    // For the class registry: the window comes with Create.
    ElementTreeCtrl() = default;
    ElementTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                    const wxValidator& validator, const wxString& name);

    // Shows the model (the control keeps a reference of its own) and, when
    // that succeeds, makes the four columns anew: "✔", "Element", "X [<unit>]"
    // and "Y [<unit>]" with the unit's abbreviation (mm, '' or pt; the
    // letters translated). Whether the model was taken.
    bool SetModel(ElementTreeDataModel* model, LengthUnit unit);

    // Once per change of the selection.
    boost::signals2::signal<void()> SelectionChanged;
    // Once per changed cell (a toggled tick), after the model took the value.
    boost::signals2::signal<void(wxDataViewEvent&)> ValueChanged;

private:
    void OnSelectionChanged(wxDataViewEvent& event);
    void OnValueChanged(wxDataViewEvent& event);

    wxDECLARE_DYNAMIC_CLASS(ElementTreeCtrl);
    wxDECLARE_EVENT_TABLE();
};
