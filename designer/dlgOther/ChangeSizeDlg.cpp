/*
 * Shows a box's sides as text in the display unit and turns the typed numbers back into a new
 * upper-right corner. The fields are rebuilt on each call, and the corner is written only after
 * OK. The lower-left corner and both z values are left as they are.
 */
#include "dlgOther/ChangeSizeDlg.h"

#include "dlgOther/FieldRows.h"

#include "Other/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <wx/intl.h>
#include <wx/textctrl.h>

hvnChangeSizeDlg::hvnChangeSizeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
}

bool hvnChangeSizeDlg::AskNewSize(Halvorn::Point<long, 3u>& lowerLeft, Halvorn::Point<long, 3u>& upperRight,
                                  bool proportional, int unit, const wxString& caption)
{
    DestroyChildren();
    const long oldWidth = upperRight.x - lowerLeft.x;
    const long oldHeight = upperRight.y - lowerLeft.y;
    wxFlexGridSizer* rows = BeginFieldRows(*this, caption);
    width_ = AddTextRow(*this, *rows, wxGetTranslation("Breite:"),
                        FormatLength(unit, static_cast<std::int32_t>(oldWidth), false));
    height_ = AddTextRow(*this, *rows, wxGetTranslation(wxString::FromUTF8("Höhe:")),
                         FormatLength(unit, static_cast<std::int32_t>(oldHeight), false));
    EndFieldRows(*this);
    if (ShowModal() != wxID_OK)
        return false;
    const auto typed = [unit](const wxTextCtrl& field, long side) {
        // NaN marks a field without a number, since zero could have been typed.
        const double number = FieldNumber(field, std::nan(""));
        return std::isnan(number) ? side : static_cast<long>(ToMicrometers(unit, number));
    };
    long width = typed(*width_, oldWidth);
    long height = typed(*height_, oldHeight);
    if (proportional) {
        // A box of 200 by 100 with only the width changed to 300 gets the height 100 * 300 / 200 =
        // 150. If both are changed, to 300 and 50, the height decides and the width becomes 200 *
        // 50 / 100 = 100. The zero checks prevent a division by zero.
        if (width != oldWidth && height == oldHeight && oldWidth != 0)
            height = std::lround(static_cast<double>(oldHeight) * width / oldWidth);
        else if (oldHeight != 0)
            width = std::lround(static_cast<double>(oldWidth) * height / oldHeight);
    }
    // Held at the 32 bits of the panel model.
    const auto corner = [](long low, long side) {
        return static_cast<std::int32_t>(std::clamp<long>(low + side, INT32_MIN, INT32_MAX));
    };
    upperRight.x = corner(lowerLeft.x, width);
    upperRight.y = corner(lowerLeft.y, height);
    return true;
}
