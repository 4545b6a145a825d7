// The question before an order is sent online, which warns of sending an
// order twice: the rows of an earlier sending whose outcome is not known are
// named with the time it went, and Enter does not send.
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"

#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/KeptBasket.h"

#include <optional>
#include <vector>

#include <wx/msgdlg.h>

// True only when the user agrees to send. The plain question comes when the earlier sending does
// not concern the rows now in the basket, otherwise the warning with its own button texts.
bool MainWin::ConfirmOrderSending()
{
    Expr::Context& context = Interpreter();
    const std::optional<ArticlesList> basket = GetBasketList(context);
    const KeptBasketSending earlier = ReadKeptBasketSending(context);
    // Without a basket an empty list of rows is compared, so the optional is not read when it
    // holds nothing.
    if (!ConcernsRows(earlier, NotedRows(context, basket ? basket->Positions(context) : std::vector<ArticlesEntry>())))
        return prompts_.messageBox(TranslatedText("Bestellung jetzt abschicken?"), TranslatedText("Bestätigen"),
                                   wxYES_NO | wxICON_QUESTION) == wxYES;
    // The time is formatted only if it is valid; otherwise the text speaks of an earlier run of
    // the program.
    wxString message =
        earlier.attempted.IsValid()
            ? wxString::Format(TranslatedText("Ein Auftrag mit diesen Positionen wurde am %s abgeschickt, und ob er "
                                              "angekommen ist, ist nicht bekannt."),
                               earlier.attempted.Format(TranslatedText("%d.%m.%Y um %H:%M Uhr")))
            : TranslatedText("Ein Auftrag mit diesen Positionen wurde in einem früheren Programmlauf abgeschickt, und "
                             "ob er angekommen ist, ist nicht bekannt.");
    // With no rows noted, the heading is left out too.
    if (!earlier.rows.empty()) {
        message += " " + TranslatedText("Er enthielt:") + "\n";
        // The number is raised before use, so the first row is 1. A name goes in as an argument,
        // so a percent sign in it stays plain text.
        int row = 0;
        for (const NotedRow& noted : earlier.rows)
            message += "\n" + wxString::Format(TranslatedText("Zeile %d: %d x %s"), ++row, noted.quantity, noted.name);
    }
    message += "\n\n" +
               TranslatedText("Wenn Sie ihn noch einmal abschicken, wird er möglicherweise zweimal "
                              "aufgegeben. Bitte setzen Sie sich mit uns in Verbindung, um seinen Status zu "
                              "prüfen.") +
               "\n\n" + TranslatedText("Trotzdem noch einmal abschicken?");
    // Any answer other than wxYES counts as not sending.
    return prompts_.askChoice(message, TranslatedText("Auftrag möglicherweise schon abgeschickt"),
                              TranslatedText("Trotzdem abschicken"), TranslatedText("Nicht abschicken"), wxString(),
                              true) == wxYES;
}
