// The basket kept between two runs of the program: a basket that still
// holds positions is written to "open-basket.pwb" in the user's "baskets"
// folder, and the next start puts it back. Beside it, "open-basket.sent"
// notes what is known of its sending: that it went to the order server
// without a known outcome, or that the server confirmed it with a
// reference.
#pragma once

#include <wx/string.h>

namespace Expr {
class Context;
}

// The path of the kept basket, whether or not it exists.
wxString KeptBasketPath(Expr::Context& context);

// Keeps BASKET for the next start when it holds positions (the file
// replaced only once complete), and removes a kept basket when it holds
// none. False when the file could not be written or removed.
bool KeepBasket(Expr::Context& context);

// Whether a kept basket is there.
bool HasKeptBasket(Expr::Context& context);

// Reads the kept basket into BASKET. False, with BASKET as it was and the
// file left in place, when there is none or it cannot be read (whatever
// the reader threw).
bool RestoreKeptBasket(Expr::Context& context);

// What is known of whether the kept basket was sent.
struct KeptBasketSending {
    enum State {
        kNotSent,   // no sending is noted
        kMaybeSent, // it went to the order server; whether it arrived is not known
        kSent,      // the order server confirmed it with the reference
    };
    State state = kNotSent;
    wxString reference;
};

// The path of the note of the kept basket's sending.
wxString KeptBasketSendingPath(Expr::Context& context);

// Notes the sending of the kept basket (the note replaced only once
// complete); kNotSent removes the note. False when it could not be written
// or removed.
bool NoteKeptBasketSending(Expr::Context& context, const KeptBasketSending& sending);

// The noted sending; kNotSent without a note or with one that cannot be
// read as either state.
KeptBasketSending ReadKeptBasketSending(Expr::Context& context);
