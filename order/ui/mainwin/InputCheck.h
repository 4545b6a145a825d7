// The check of the order form before anything is sent: the current profile,
// the payment choice, the promotion code, the shipping page's account number
// and the basket, row by row in a fixed order; the fields of the problems
// highlighted, the report that leads to the first one, and whether the
// inputs are complete, which the overview's send buttons follow.
#pragma once

#include "ui/mainwin/AddressControls.h"
#include "ui/mainwin/CheckResult.h"

#include <vector>

class MainWin;
class wxWindow;

class InputCheck : public AddressLayout {
public:
    explicit InputCheck(MainWin& window);

    // The normal colours stock white and black; the highlight (255, 230,
    // 160) with the colour database's "BLACK".
    void InitColours();
    // Gives every field the check can highlight its normal colours.
    void ResetFieldColours();
    // Checks the current profile (a postcode the country's zone tables do
    // not know included; a shipping address that copies the billing address
    // is checked there), the payment choice, the promotion result, the
    // shipping page's account number and the basket (naming its invalid
    // articles) in a fixed order:
    // "* " and the message and "\n" appended to the report for each
    // problem, the first problem's page and control kept, every named
    // control highlighted. True when nothing was found. Interpreter errors
    // of the scripts' rules pass on.
    bool ValidateInputs(CheckResult& result);
    // Rechecks the promotion code, validates, keeps the result and updates
    // the send controls; with showReport and problems shows the report,
    // whose "Ä&ndern" turns to the first problem's page and control. The
    // new validity. For a quotation, rows priced on request are no problem
    // (true when they are the only one).
    bool CheckInputs(bool showReport, bool forQuotation = false);
    // The send controls of the overview page as the last check left them
    // (OverviewPage::ShowSendState).
    void UpdateSendControls();
    bool AreInputsValid() const { return inputsValid_; }
    const CheckResult& GetCheckResult() const { return checkResult_; }

private:
    // The controls the check can highlight, in no particular order.
    std::vector<wxWindow*> CheckedControls() const;

    MainWin& window_;
    ValidationColours colours_;
    CheckResult checkResult_;
    bool inputsValid_ = false;
};
