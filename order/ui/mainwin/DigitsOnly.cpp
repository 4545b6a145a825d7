/*
 * Keeps the ASCII digits in their order: "+49 (0) 12" gives "49012".
 */
#include "ui/mainwin/DigitsOnly.h"

wxString DigitsOnly(const wxString& text)
{
    wxString digits;
    for (const wxUniChar c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}
