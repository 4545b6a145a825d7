/*
 * Charges proximity comparisons to a bounded account that restarts with each development, or with
 * the outermost Contour scope while one is open.
 */
#include "Development/DevelopmentBudget.h"

#include <wx/intl.h>

namespace Halvorn::Mirel {

DevelopmentBudgetError OverBudget(std::uint64_t budget)
{
    return DevelopmentBudgetError(wxString::Format(
        wxGetTranslation(wxString::FromUTF8(
            "Fehler #450: Die Kontur lässt sich nicht in vertretbarer Zeit fräsen: ihre Linien müssten mehr als %llu "
            "Mal miteinander verglichen werden. Meist liegen Punkte der Zeichnung weit verstreut oder Bögen sind "
            "entartet; bitte prüfen und vereinfachen Sie die Zeichnung.")),
        static_cast<unsigned long long>(budget)));
}

void ProximityAccount::Spend(std::uint64_t comparisons)
{
    // The first test keeps the subtraction from wrapping, and subtracting avoids an overflowing
    // sum. With bound 100 and spent 70, 30 still fits; 31 throws, as 70 > 69.
    if (comparisons > bound || spent > bound - comparisons)
        throw OverBudget(bound);
    spent += comparisons;
}

void ProximityAccount::BeginDevelopment()
{
    if (openContours_ == 0)
        spent = 0;
}

ProximityAccount::Contour::Contour(ProximityAccount& account) : account_(account)
{
    // Tests the count before the increment, so a nested scope leaves spent alone.
    if (account_.openContours_++ == 0)
        account_.spent = 0;
}

ProximityAccount::Contour::~Contour()
{
    --account_.openContours_;
}

} // namespace Halvorn::Mirel
