// The web-shop client's news as the main window receives them: progress
// and ended requests become commands queued on the main window, the batch's
// end reports the refused files and opens the cart, messages are reported.
#pragma once

#include <cstdint>

#include <wx/string.h>
#include <boost/any.hpp>

namespace Halvorn {
class WebshopAccess;
}

// The client's callback; the user value holds the main window (MainFrame*).
// 21000: the progress lines' text ("Datei %i/%i - Upload: %iKB/%iKB (%s)",
// or "... (Prüfe %s auf Server)" once all is sent) and the percentage x 100
// go to the main window as a queued command, nothing for an empty queue;
// 21001: queued as it is. Both run on the transfer worker and touch no
// window. 21004: one error with every refused file ("Fehler bei Datei
// %s\n", its message, a line feed) and, when a file was uploaded, the cart
// in the browser. 21003: the client's message as an error. False when the
// news was queued, true when it was handled here. boost::bad_any_cast for
// a user value or payload of another type.
bool WebshopEventProcess(std::int32_t code, boost::any user, boost::any payload);

// The text of the progress notification of the client's current entry;
// empty for an empty queue or an entry index outside it. The percentage
// times 100 goes to hundredths.
wxString WebshopProgressText(const Halvorn::WebshopAccess& webshop, double sent, double total, long* hundredths);

// The progress window's line of the file of the batch being sent: "Datei
// %i/%i - Dateiupload (%s)" with the index, the count and the file's name.
wxString WebshopBatchLine(int index, int count, const wxString& name);

// The text of the end of a batch: every refused file, or empty; uploaded
// tells whether any file was uploaded.
wxString WebshopBatchErrors(const Halvorn::WebshopAccess& webshop, bool* uploaded);
