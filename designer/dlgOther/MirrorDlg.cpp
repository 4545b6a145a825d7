/*
 * Builds the field rows of the mirror dialog and turns the user's choices into one axis
 * coordinate. The caller hands over the selection box, origin and panel size before AskMirror,
 * which reads them after OK. The confirmed copy flag lives in a static variable shared by all
 * instances.
 */
#include "dlgOther/MirrorDlg.h"

#include "dlgOther/FieldRows.h"

#include "Other/LengthUnits.h"

#include <algorithm>
#include <cmath>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The copy check box's state for the program's run.
bool& RememberedCopy()
{
    static bool copy = false;
    return copy;
}

} // namespace

hvnMirrorDlg::hvnMirrorDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxFlexGridSizer* rows = BeginFieldRows(*this, wxString());
    const auto choiceRow = [this, rows](const wxString& label, const wxArrayString& items) {
        rows->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        auto* choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
        choice->SetSelection(0);
        rows->Add(choice, 1, wxEXPAND);
        return choice;
    };
    wxArrayString directions;
    directions.Add(wxGetTranslation("Horizontal spiegeln"));
    directions.Add(wxGetTranslation("Vertikal spiegeln"));
    direction_ = choiceRow(wxGetTranslation("Richtung:"), directions);
    // The order of the entries must match AxisPlace, as AskMirror switches on the selected index.
    wxArrayString places;
    places.Add(wxGetTranslation("Linke/obere Kante der Auswahl"));
    places.Add(wxGetTranslation("Mitte der Auswahl"));
    places.Add(wxGetTranslation("Rechte/untere Kante der Auswahl"));
    places.Add(wxGetTranslation("Mitte der Frontplatte"));
    places.Add(wxGetTranslation("Position"));
    place_ = choiceRow(wxGetTranslation("Achse:"), places);
    place_->SetSelection(SelectionCentre);
    position_ = AddTextRow(*this, *rows, wxGetTranslation("Position (mm):"), "0");
    copy_ = AddCheckRow(*this, *rows, wxGetTranslation("Aktion auf Ko&pie anwenden"), RememberedCopy());
    EndFieldRows(*this);
}

void hvnMirrorDlg::SetSelectionBox(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second)
{
    first_ = first;
    second_ = second;
}

void hvnMirrorDlg::SetPanelSize(long width, long height)
{
    width_ = width;
    height_ = height;
}

bool hvnMirrorDlg::AskMirror(std::int32_t& axis, bool& verticalAxis, bool& copy)
{
    // Also drops a tick that an earlier, cancelled run left in the box.
    copy_->SetValue(RememberedCopy());
    if (ShowModal() != wxID_OK)
        return false;
    // Mirroring left to right happens about a vertical axis, so just the second entry gives a
    // horizontal one.
    verticalAxis = direction_->GetSelection() != 1;
    const long low = verticalAxis ? std::min(first_.x, second_.x) : std::min(first_.y, second_.y);
    const long high = verticalAxis ? std::max(first_.x, second_.x) : std::max(first_.y, second_.y);
    long position = 0;
    switch (place_->GetSelection()) {
    case LowerEdge:
        // The top edge of a vertical mirroring is the upper one.
        position = verticalAxis ? low : high;
        break;
    case UpperEdge:
        position = verticalAxis ? high : low;
        break;
    case PanelCentre:
        // Half the outline from 0, without the origin; an odd size loses half a micrometre.
        position = (verticalAxis ? width_ : height_) / 2;
        break;
    case TypedPosition:
        // An origin at 5000 and 2.5 typed give 7500.
        position = (verticalAxis ? origin_.x : origin_.y) + ToMicrometers(UnitMillimeter, FieldNumber(*position_, 0.0));
        break;
    // Takes the selection's centre, also when no place is selected: edges 1000 and 4000 give 2500.
    default:
        position = (low + high) / 2;
        break;
    }
    // A long can be wider than 32 bits; the clamp stops at the limits instead of wrapping round.
    axis = static_cast<std::int32_t>(std::clamp<long>(position, INT32_MIN, INT32_MAX));
    copy = copy_->GetValue();
    // Reached after OK alone, so Cancel leaves the remembered state and the caller's variables as
    // they were.
    RememberedCopy() = copy;
    return true;
}
