// A small order form for the tests of the application object: a frame with
// the fields and check boxes the order commands read, which records the
// operations called on it.
#pragma once

#include "ui/OrderForm.h"

#include "Interpreter/Core/Error.h"

#include <string>
#include <vector>

#include <wx/frame.h>

namespace TestSupport {

// A real window and the order form interface in one object, so code under test can use it as a
// parent window too. The operations add a line to calls in the order they happen; plain getters
// and setters leave no trace there.
class TestOrderForm : public wxFrame, public OrderForm {
public:
    TestOrderForm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style)
        : wxFrame(parent, id, title, pos, size, style)
    {
    }

    wxFrame* GetFrame() override { return this; }
    wxString GetRemarks() const override { return remarks; }
    void SetRemarks(const wxString& text) override { remarks = text; }
    wxString GetCustomerOrderNo() const override { return orderNo; }
    wxString GetPromotionCodeText() const override { return promotionCode; }
    void ChangePage(int page) override { calls.push_back("page " + std::to_string(page)); }
    bool SaveCurrentBasket() override
    {
        // Recorded before the result is given, so an attempt shows up even if the test has set
        // basketSaved to false to play a failed save.
        calls.push_back("save basket");
        return basketSaved;
    }
    bool SaveBasketRows(const ArticlesList& rows) override
    {
        // Keeps only the number of rows: three entries give "save rows 3".
        calls.push_back("save rows " + std::to_string(rows.Entries().size()));
        return basketSaved;
    }
    void BasketChanged() override { calls.push_back("refresh"); }
    void UpdateShippingTypes() override { calls.push_back("shipping types"); }
    void InitForm() override
    {
        // Noted before the throw, so a test can tell a form whose filling failed from one that was
        // never filled.
        calls.push_back("init form");
        if (initError)
            throw Expr::EvalError(u"the form could not be filled");
    }
    bool ChangeToProfile(int index, bool ask) override
    {
        // Profile 2 with a question gives "profile 2 ask", without one "profile 2". The change
        // always succeeds.
        calls.push_back("profile " + std::to_string(index) + (ask ? " ask" : ""));
        return true;
    }
    void InitValidationColours() override { calls.push_back("colours"); }

    // Fixed answers: this form never has an account of the customer's own.
    bool IsOwnShipperAccountChecked() const override { return false; }
    wxString GetShipperAccountText() const override { return wxString(); }
    bool IsSignatureChecked() const override { return signature; }
    bool IsInsuranceChecked() const override { return insurance; }
    // Sets the field that IsInsuranceChecked reads, so a change made by a command is visible to
    // its next question.
    void SetInsuranceChecked(bool checked) override { insurance = checked; }

    // Open to the tests, which set them as the user's entries before a command and read them after
    // it.
    wxString remarks;
    wxString orderNo;
    wxString promotionCode;
    bool basketSaved = true;
    bool initError = false;
    bool signature = false;
    bool insurance = false;
    std::vector<std::string> calls;
};

} // namespace TestSupport
