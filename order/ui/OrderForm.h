// The order form as the application object and the order commands see it:
// the operations that start-up, sending and the promotion codes call on the
// main window, which implements this interface. Start-up creates the window
// through the registered factory; without one the program has no order
// window.
#pragma once

#include "Basket/ArticlesList.h"
#include "Shipping/ShippingForm.h"

#include <cstddef>
#include <functional>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/window.h>

class wxFrame;
struct OrderContext;

class OrderForm : public ShippingForm {
public:
    // The frame of the form.
    virtual wxFrame* GetFrame() = 0;
    // The texts of the remarks, the customer's order number and the
    // promotion-code fields.
    virtual wxString GetRemarks() const = 0;
    virtual wxString GetCustomerOrderNo() const = 0;
    virtual wxString GetPromotionCodeText() const = 0;
    // Sets the remarks field's text as if typed (its change handlers run).
    virtual void SetRemarks(const wxString& text) = 0;
    // Turns the notebook to the page as the user would, with its
    // page-changing and page-changed events (1 is the basket page).
    virtual void ChangePage(int page) = 0;
    // Asks for a basket file and writes BASKET; true when saved.
    virtual bool SaveCurrentBasket() = 0;
    // Asks for a basket file and writes the rows there (BASKET stays as it
    // is); true when saved.
    virtual bool SaveBasketRows(const ArticlesList& rows) = 0;
    // Loads the basket file or adds the panel file that a command-line
    // argument names; false when nothing was added or loaded (by default).
    virtual bool ProcessCmdLineFile(const wxString& argument) { return false; }
    // Opens a batch of panel files that come one by one (expected: how many,
    // 0 when that is not known), so that the basket is refreshed and kept
    // once for all of them (nothing by default).
    virtual void BeginPanelIntake(std::size_t expected) {}
    // Ends the open batch of panel files with its one refresh (nothing by
    // default).
    virtual void FinishIntake() {}
    // Puts back the basket kept when the program last closed with positions
    // in it, before the command line adds to it (nothing by default).
    virtual void ReopenKeptBasket() {}
    // The basket changed: keeps it for the next start and refreshes the
    // basket, search-result and order views and the summaries.
    virtual void BasketChanged() = 0;
    // Updates the shipping-method choices for the current profile and site.
    virtual void UpdateShippingTypes() = 0;
    // Fills the form after construction; may raise interpreter errors.
    virtual void InitForm() = 0;
    // Makes the stored profile index - 1 current (0 a new one, < 0 the
    // current one again), asking first about unsaved data when ask is set;
    // false when the user cancels.
    virtual bool ChangeToProfile(int index, bool ask) = 0;
    // Whether the page of the basket view has an anchor of that name (none
    // by default).
    virtual bool HasBasketAnchor(const wxString& name) const { return false; }
    // Lays the basket view out and repaints it at once.
    virtual void LayoutBasket() {}
    // Sets the colours of the form's validation.
    virtual void InitValidationColours() {}
    // The image of the installation's file at that relative path; an empty
    // bitmap when it cannot be loaded.
    virtual wxBitmap LoadImage(const wxString& path) { return LoadImageFile(path); }

    // The image file at that path (relative to the working folder) as a
    // bitmap; an empty bitmap when there is none or it cannot be read.
    static wxBitmap LoadImageFile(const wxString& path);

protected:
    OrderForm() = default;
    OrderForm(const OrderForm&) = default;
    OrderForm& operator=(const OrderForm&) = default;
    ~OrderForm() = default;
};

// Creates the order form of the program context: parent, id, title,
// position, size and style of its frame.
using OrderFormFactory = std::function<OrderForm*(OrderContext&, wxWindow*, wxWindowID, const wxString&, const wxPoint&,
                                                  const wxSize&, long)>;
