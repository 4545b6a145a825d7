// The basket kept between two runs of the program: a basket that still
// holds positions is written to "open-basket.pwb" in the user's "baskets"
// folder, and the next start puts it back. Beside it, "open-basket.sent"
// notes what is known of its sending: that it went to the order server
// without a known outcome, or that the server confirmed it with a
// reference. A confirmed order keeps the rows it carried in
// "sent-order.pwb" until the customer has said what becomes of them, so
// that no start offers them as a basket not yet sent.
#pragma once

#include "Basket/ArticlesList.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

namespace Expr {
class Context;
}

// The path of the kept basket, whether or not it exists.
wxString KeptBasketPath(Expr::Context& context);

// Keeps BASKET for the next start when it holds positions (the file
// replaced only once complete), and removes a kept basket when it holds
// none, with a note that it is being sent (a confirmed order's note stays).
// False when the file could not be written or removed.
bool KeepBasket(Expr::Context& context);

// Whether a kept basket is there.
bool HasKeptBasket(Expr::Context& context);

// Reads the kept basket into BASKET. False, with BASKET as it was and the
// file left in place, when there is none or it cannot be read (whatever
// the reader threw).
bool RestoreKeptBasket(Expr::Context& context);

// A row of an order whose sending is noted: its count, what tells the row
// apart in a later basket ("plw " and the panel file's path for a panel
// position, "id " and the article id otherwise) and its name for the
// customer.
struct NotedRow {
    std::int32_t quantity = 0;
    wxString key;
    wxString name;
};

// What is known of whether the kept basket was sent.
struct KeptBasketSending {
    enum State {
        kNotSent,   // no sending is noted
        kMaybeSent, // it went to the order server; whether it arrived is not known
        kSent,      // the order server confirmed it with the reference
    };
    State state = kNotSent;
    wxString reference;
    // A confirmed order noted with its rows (NoteConfirmedOrder): the digest
    // of the kept basket file as it was when the confirmation came, "none"
    // when there was none. Empty for a note without rows (that of earlier
    // versions, which kept the sent basket as it was).
    wxString keptDigest;
    // Of a sending whose outcome is not known (kMaybeSent): when it went and
    // the rows it carried; invalid and none for a note that does not say
    // (that of earlier versions).
    wxDateTime attempted = wxDateTime();
    std::vector<NotedRow> rows = {};
};

// The rows as a note of a sending keeps them.
std::vector<NotedRow> NotedRows(Expr::Context& context, const std::vector<ArticlesEntry>& rows);

// Whether the note tells of a sending of any of the rows whose outcome is
// not known: it is kMaybeSent and one of its rows has the key of one of
// them, or it does not say which rows it carried. False for every other
// note, and for no rows.
bool ConcernsRows(const KeptBasketSending& sending, const std::vector<NotedRow>& rows);

// The largest note of a sending that is read whole: 1 MiB.
constexpr std::int64_t kMaxSendingNoteBytes = 1024 * 1024;

// The path of the note of the kept basket's sending.
wxString KeptBasketSendingPath(Expr::Context& context);

// Notes the sending of the kept basket (the note replaced only once
// complete); kNotSent removes the note. A kMaybeSent note keeps when the
// sending went and its rows until the customer has decided: the next start
// keeps it, and a send of those rows asks first. False when it could not be
// written or removed.
bool NoteKeptBasketSending(Expr::Context& context, const KeptBasketSending& sending);

// The noted sending; kNotSent without a note or with one that cannot be
// read as either state. Of a note larger than kMaxSendingNoteBytes only
// whether it is kMaybeSent is read (without its time and rows, so that it
// concerns every send).
KeptBasketSending ReadKeptBasketSending(Expr::Context& context);

// The path of the rows of a confirmed order.
wxString ConfirmedRowsPath(Expr::Context& context);

// The order server confirmed the order with the reference, and the rows are
// those the order carried: they are written to ConfirmedRowsPath, then the
// note says that the order was sent, with the digest of the kept basket as
// it is now. Called before the rows leave BASKET: a start after it takes
// them out of a kept basket that is still that one. False when either could
// not be written.
bool NoteConfirmedOrder(Expr::Context& context, const wxString& reference, const ArticlesList& rows);

// The rows of the confirmed order, as its note names it; none without a
// note with rows, or when they cannot be read.
std::optional<ArticlesList> ReadConfirmedRows(Expr::Context& context);

// Whether the kept basket file is still the one the note of the confirmed
// order saw, so that it still holds the sent rows. False for a note without
// rows.
bool KeptBasketUnchangedSince(Expr::Context& context, const KeptBasketSending& sending);

// The customer has decided what becomes of the confirmed order: its note
// and its rows go. False when either could not be removed.
bool ForgetConfirmedOrder(Expr::Context& context);
