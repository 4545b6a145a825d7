// Saving the basket to a file, and the last look at the basket's panel
// files before an order leaves the program.
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"

#include "Basket/AttachedFiles.h"
#include "Basket/Basket.h"
#include "Basket/BasketWatch.h"
#include "Shipping/OrderContext.h"

#include "Interpreter/Core/Object.h"

#include <optional>
#include <vector>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

// Saves basket rows to a file the user picks and settles two questions before an order or
// quotation goes on: which attached files may travel with it, and whether the basket's panel files
// are still current. CheckBasketFiles runs these in turn, attachments first, then the form's
// inputs, then the panel files, and stops at the first false. The basket itself lives in the
// interpreter, so dropped attachments or a reload are followed by BasketChanged to bring the
// window into step.
bool MainWin::SaveCurrentBasket()
{
    const std::optional<ArticlesList> basket = GetBasketList(Interpreter());
    // Without a basket list, NIL goes on as the rows, the empty list.
    return SaveBasketRows(basket ? *basket : ArticlesList(Expr::NIL));
}

bool MainWin::SaveBasketRows(const ArticlesList& rows)
{
    const wxArrayString paths = prompts_.chooseFiles(TranslatedText("Warenkorb speichern"),
                                                     TranslatedText("Warenkörbe (*.pwb)|*.pwb|Alle Dateien (*.*)|*"),
                                                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // No chosen path ends the save quietly; only a failed write is logged.
    if (paths.empty() || paths[0].empty())
        return false;
    wxFileName name(paths[0]);
    // A name typed as "basket" becomes "basket.pwb", while "basket.txt" keeps its own extension.
    // The flag is taken before SetExt, as HasExt would be true afterwards.
    const bool extensionAdded = !name.HasExt();
    if (extensionAdded)
        name.SetExt("pwb");
    const wxString path = name.GetFullPath();
    // The dialog asked about the name as typed; the one with the added
    // extension is asked about here.
    if (extensionAdded && !name.GetName().empty() && name.FileExists() &&
        prompts_.messageBox(wxString::Format(TranslatedText("Datei \"%s\" existiert bereits. Überschreiben?"), path),
                            TranslatedText("Warenkorb speichern"), wxYES_NO | wxICON_QUESTION) != wxYES)
        return false;
    // A path without a file name never reaches the writer and ends in the same logged error as a
    // failed write.
    if (!name.GetName().empty() && SaveBasketListToFile(Interpreter(), rows, path))
        return true;
    wxLogError(TranslatedText("Konnte Warenkorb nicht in Datei \"%s\" speichern."), path);
    return false;
}

bool MainWin::ConfirmBasketFileAttachments()
{
    Expr::Context& context = Interpreter();
    const std::vector<RowAttachment> unconfirmed = UnconfirmedAttachments(context);
    if (unconfirmed.empty())
        return true;
    // Each file by the full path the reader resolved, which is the one that
    // would go.
    wxString list;
    for (const RowAttachment& attachment : unconfirmed) {
        // The problem text only decides whether the note is added; a file that cannot be sent
        // still stays in the list with its row.
        const wxString problem = AttachedFileProblem(attachment.path);
        list += "\n" + wxString::Format(TranslatedText("Zeile %d: %s"), attachment.row, attachment.path);
        if (!problem.empty())
            list += " (" + TranslatedText("kann nicht mitgeschickt werden") + ")";
    }
    const int answer = prompts_.askChoice(
        TranslatedText("Der Warenkorb wurde aus einer Datei gelesen, die folgende Dateien als Anhänge nennt. Sie "
                       "würden mit dem Auftrag verschickt:") +
            "\n" + list + "\n\n" + TranslatedText("Sollen diese Dateien mitgeschickt werden?"),
        TranslatedText("Anhänge aus einer Warenkorb-Datei"), TranslatedText("Mitschicken"), TranslatedText("Weglassen"),
        TranslatedText("Abbrechen"), true);
    // Cancel changes nothing, so the same files are asked about on the next attempt.
    if (answer == wxCANCEL)
        return false;
    // Yes marks exactly the files listed above as confirmed. The rows stay as they are, so no
    // refresh is needed.
    if (answer == wxYES) {
        ConfirmAttachments(context, unconfirmed);
        return true;
    }
    // The remaining answer drops the attachments and lets the order go on without them; this
    // changes the basket, hence BasketChanged.
    DropAttachments(context, unconfirmed);
    BasketChanged();
    return true;
}

bool MainWin::CheckBasketFiles(bool forQuotation)
{
    // Files a basket file attaches go only once the customer has seen them.
    if (!ConfirmBasketFileAttachments())
        return false;
    if (!CheckInputs(true, forQuotation))
        return false;
    Expr::Context& context = Interpreter();
    switch (CheckBasketModifs(context, program_.programSettings, true)) {
    case kBasketNoModif:
        return true;
    case kBasketModifReload:
        prompts_.messageBox(TranslatedText("Frontplatten-Dateien im Warenkorb haben sich geändert, die Übersicht "
                                           "wird jetzt aktualisiert."),
                            TranslatedText("Warenkorb aktualisieren"), wxOK | wxICON_INFORMATION);
        // The reload comes after the notice is closed and before the refresh, so the view shows
        // the new contents; the order then continues.
        ReloadBasketModifs(context, program_.programSettings, true);
        BasketChanged();
        return true;
    case kBasketModifUnsaved:
        prompts_.messageBox(TranslatedText("Frontplatten-Dateien im Warenkorb wurden im Platewright geändert, die "
                                           "Änderungen wurden aber noch nicht gespeichert. Bitte speichern Sie "
                                           "diese bevor Sie eine Bestellung abschicken."),
                            TranslatedText("Ungespeicherte Frontplatten"), wxOK | wxICON_EXCLAMATION);
        return false;
    // A result without a case of its own holds the order back.
    default:
        return false;
    }
}
