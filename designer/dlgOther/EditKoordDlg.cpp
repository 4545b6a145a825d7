/*
 * Asks for an x/y position in the display unit, and on request for a copy flag and an angle, and
 * writes the answers back only after OK. Heading and FieldLabel turn the mode into the texts above
 * the fields. The controls are rebuilt for each request, so one dialog object can serve different
 * modes in turn, and the control pointers belong to the latest request.
 */
#include "dlgOther/EditKoordDlg.h"

#include "dlgOther/FieldRows.h"

#include "Other/LengthUnits.h"

#include <cmath>

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

hvnEditKoordDlg::hvnEditKoordDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
}

wxString hvnEditKoordDlg::Heading(int mode)
{
    switch (mode) {
    case MoveSelection:
        return wxGetTranslation("Ausgewählte Elemente verschieben");
    case RotateSelection:
        return wxGetTranslation(wxString::FromUTF8("Ausgewählte Elemente drehen"));
    case InsertPosition:
        return wxGetTranslation(wxString::FromUTF8("Position des neuen Elements"));
    case SetOrigin:
        return wxGetTranslation("Ursprung des Koordinatensystems festlegen");
    default:
        return {};
    }
}

wxString hvnEditKoordDlg::FieldLabel(int mode)
{
    switch (mode) {
    case RotateSelection:
        return wxGetTranslation("Drehpunkt");
    case SetOrigin:
        return wxGetTranslation("Neuer Nullpunkt");
    default:
        return wxGetTranslation("Neue Position");
    }
}

bool hvnEditKoordDlg::AskNewPosition(int mode, Halvorn::Point<long, 3u>& position,
                                     const Halvorn::Point<long, 3u>& reference, int unit, bool* copy, int* angle)
{
    mode_ = mode;
    DestroyChildren();
    wxFlexGridSizer* rows = BeginFieldRows(*this, Heading(mode) + "\n" + FieldLabel(mode));
    const auto shown = [unit](long value) { return FormatLength(unit, static_cast<std::int32_t>(value), false); };
    x_ = AddTextRow(*this, *rows, "X:", shown(position.x));
    y_ = AddTextRow(*this, *rows, "Y:", shown(position.y));
    // The reference point serves the full form's relative input.
    (void)reference;
    // Null without a caller's flag, which also drops the pointer to a check box of an earlier
    // request.
    copy_ =
        copy != nullptr ? AddCheckRow(*this, *rows, wxGetTranslation("Aktion auf Ko&pie anwenden"), *copy) : nullptr;
    // An angle of 45500 is shown as 45.5.
    angle_ = angle != nullptr ? AddTextRow(*this, *rows, wxGetTranslation("Drehwin&kel:"),
                                           wxString::Format("%g", static_cast<double>(*angle) / 1000.0))
                              : nullptr;
    EndFieldRows(*this);
    if (ShowModal() != wxID_OK)
        return false;
    // NaN marks a field without a number; the old value is then returned as it is, without a trip
    // through the unit conversion.
    const auto typed = [unit](const wxTextCtrl& field, long value) {
        const double number = FieldNumber(field, std::nan(""));
        return std::isnan(number) ? value : static_cast<long>(ToMicrometers(unit, number));
    };
    position.x = static_cast<std::int32_t>(typed(*x_, position.x));
    position.y = static_cast<std::int32_t>(typed(*y_, position.y));
    if (copy != nullptr)
        *copy = copy_->GetValue();
    if (angle != nullptr) {
        const double degrees = FieldNumber(*angle_, static_cast<double>(*angle) / 1000.0);
        const double thousandths = std::round(degrees * 1000.0);
        // The range is tested before the cast, because converting a double that does not fit an
        // int is undefined. An angle outside it keeps its old value, and the answer is still true.
        if (std::fabs(thousandths) < 2147483647.0)
            *angle = static_cast<int>(thousandths);
    }
    return true;
}
