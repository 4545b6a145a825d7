// The controls the dialogs make again and again.
#include "dlgOther/Common/DialogControls.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/window.h>

namespace {

// The width in dialog units as a size in pixels; the toolkit's for 0.
wxSize WidthOf(wxWindow* parent, int width)
{
    // Dialog units scale with the parent's font. The height of -1 is not converted and leaves the
    // height to the toolkit.
    return width == 0 ? wxDefaultSize : parent->ConvertDialogToPixels(wxSize(width, -1));
}

} // namespace

wxString T(const wchar_t* text)
{
    // A text without a translation comes back unchanged, so the German source text is then shown.
    return wxGetTranslation(text);
}

wxStaticText* Label(wxWindow* parent, const wxString& text, int id)
{
    return new wxStaticText(parent, id, text);
}

wxSpinCtrlDbl* NumberField(wxWindow* parent, int id, int width, const NumberRange& range, long style)
{
    return new wxSpinCtrlDbl(parent, id, wxString(), wxDefaultPosition, WidthOf(parent, width), style, range.minimum,
                             range.maximum, 0, range.step, 2);
}

wxComboBox* ChoiceBox(wxWindow* parent, int id, int width, const wxArrayString& entries)
{
    // The first entry is passed as the value because a read-only box can only show one of its
    // entries; the test keeps an empty array from being indexed.
    return new wxComboBox(parent, id, entries.empty() ? wxString() : entries[0], wxDefaultPosition,
                          WidthOf(parent, width), entries, wxCB_READONLY);
}

wxArrayString LengthUnitNames()
{
    wxArrayString units;
    // The order fixes what a selection index means: 0 is millimetres, 1 inches.
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    return units;
}

wxComboBox* UnitChoice(wxWindow* parent, int id)
{
    return ChoiceBox(parent, id, 0, LengthUnitNames());
}

wxCheckBox* CheckBox(wxWindow* parent, int id, const wxString& text, const wxString& tip, long style)
{
    auto* box = new wxCheckBox(parent, id, text, wxDefaultPosition, wxDefaultSize, style);
    if (!tip.empty())
        box->SetToolTip(tip);
    return box;
}
