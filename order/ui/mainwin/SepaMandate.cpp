/*
 * Builds the text of a mandate for a single SEPA direct debit by joining translated pieces with
 * the creditor's data.
 */
#include "ui/mainwin/SepaMandate.h"

#include "ui/DialogPrompts.h"

wxString SepaMandateText(const wxString& creditorId, const wxString& creditorName, const wxString& creditorAddress)
{
    // Each piece is translated by itself, so a translation has to keep the spaces and commas at
    // its ends, where the creditor's data join on. The data are appended and not used as a format,
    // so a percent sign in a name stays as it is.
    return TranslatedText("SEPA-Lastschriftmandat") + "\n\n" + TranslatedText("Gläubiger-Identifikationsnummer: ") +
           creditorId + "\n" +
           TranslatedText("Mandatsreferenz: Ihre Bestellnummer, die Sie mit der Auftragsbestätigung erhalten.") +
           "\n\n" + TranslatedText("Ich ermächtige ") + creditorName + ", " + creditorAddress +
           TranslatedText(", eine einmalige Zahlung von meinem Konto mittels Lastschrift einzuziehen. Zugleich weise "
                          "ich mein Kreditinstitut an, die von ") +
           creditorName + TranslatedText(" auf mein Konto gezogene Lastschrift einzulösen.") + "\n\n" +
           TranslatedText("Hinweis: Ich kann innerhalb von acht Wochen, beginnend mit dem Belastungsdatum, die "
                          "Erstattung des belasteten Betrages verlangen. Es gelten dabei die mit meinem "
                          "Kreditinstitut vereinbarten Bedingungen.");
}
