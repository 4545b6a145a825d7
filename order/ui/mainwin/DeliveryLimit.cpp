/*
 * Builds the note about the delivery-time limit: the German sentence is the key for the
 * translation, and the interpreter formats the translated text, so a translation must keep the %C
 * for the limit.
 */
#include "ui/mainwin/DeliveryLimit.h"

#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include <wx/intl.h>

wxString DeliveryLimitText(Expr::Context& interpreter, Expr::Object* limit)
{
    const wxString format = wxGetTranslation(wxString::FromUTF8(
        "Da Ihre Bestellung ein Volumen von %C überschreitet, kann keine verbindliche Lieferzeit angegeben werden. "
        "Für die genaue Lieferzeit dieser Bestellung schauen Sie bitte in Ihre Auftragsbestätigung oder setzen Sie "
        "sich mit uns in Verbindung."));
    return Expr::ToWxString(Expr::FormatToString(interpreter, Expr::ToUtf16(format), {limit})->text);
}
