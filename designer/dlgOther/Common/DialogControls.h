// The controls the dialogs make again and again, each as every dialog
// starts it: translated texts, labels, number fields, read-only choices,
// the unit chooser and check boxes.
#pragma once

#include <wx/arrstr.h>
#include <wx/defs.h>
#include <wx/string.h>

class wxCheckBox;
class wxComboBox;
class wxSpinCtrlDbl;
class wxStaticText;
class wxWindow;

// The text in the program's language.
wxString T(const wchar_t* text);

// A static text of the parent with the id.
wxStaticText* Label(wxWindow* parent, const wxString& text, int id = wxID_STATIC);

// What a number field accepts: from minimum to maximum in steps of step (-1
// for the adaptive step); 0 to 1000000 with the adaptive step unless given.
struct NumberRange {
    double minimum = 0;
    double maximum = 1000000;
    double step = -1;
};

// A number field as the dialogs start it: empty text, value 0, two digits,
// the range, the width in dialog units (0 for the toolkit's) and the style
// (Enter reported unless given).
wxSpinCtrlDbl* NumberField(wxWindow* parent, int id, int width = 0, const NumberRange& range = {},
                           long style = wxTE_PROCESS_ENTER);

// A read-only combo box of the entries, the first one shown (none without
// entries); the width in dialog units (0 for the toolkit's).
wxComboBox* ChoiceBox(wxWindow* parent, int id, int width = 0, const wxArrayString& entries = wxArrayString());

// The units of length the dialogs offer: "Millimeter" and "Zoll",
// translated.
wxArrayString LengthUnitNames();

// The unit chooser: a read-only combo box of the units of length, the first
// one chosen.
wxComboBox* UnitChoice(wxWindow* parent, int id);

// A check box with the text and, unless empty, the tooltip, both as given.
wxCheckBox* CheckBox(wxWindow* parent, int id, const wxString& text, const wxString& tip = wxString(), long style = 0);
