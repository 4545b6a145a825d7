// The ordering program's one top-level window, the order form: a row of
// tool buttons above a notebook of six pages that the customer walks
// through from left to right ("Artikel suchen", "Warenkorb", "Adressen",
// "Zahlungsweise", "Versand und Sonstiges", "Übersicht und Bestellung").
// The window holds no order data: the basket, the profiles and every
// business value live in the interpreter, whose variables and functions it
// reads, sets and calls by name. It refreshes its summary labels and its
// article views on request and runs the page flow on every change of page.
#pragma once

#include "ui/OrderForm.h"
#include "ui/mainwin/AddressControls.h"
#include "ui/mainwin/AddressPage.h"
#include "ui/mainwin/BasketPage.h"
#include "ui/mainwin/CheckResult.h"
#include "ui/mainwin/DeliveryCalendar.h"
#include "ui/mainwin/FileIntake.h"
#include "ui/mainwin/FormViews.h"
#include "ui/mainwin/IdNameList.h"
#include "ui/mainwin/InputCheck.h"
#include "ui/mainwin/MainWinIds.h"
#include "ui/mainwin/OverviewPage.h"
#include "ui/mainwin/PaymentPage.h"
#include "ui/mainwin/ProfileRows.h"
#include "ui/mainwin/SearchPage.h"
#include "ui/mainwin/ShippingPage.h"
#include "ui/mainwin/ToolActions.h"

#include "Basket/ArticlesList.h"
#include "Basket/KeptBasket.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/string.h>

namespace Expr {
class Context;
}
class ArticlesView;
class OrderApp;
struct OrderContext;
class wxBitmapButton;
class wxBoxSizer;
class wxDropFilesEvent;
class wxNotebook;
class wxBookCtrlEvent;
class wxPanel;
class wxScrolledWindow;

class MainWin : public wxFrame, public OrderForm, public MainWinIds, public AddressLayout {
public:
    using AddressControls = ::AddressControls;
    using PaymentControls = ::PaymentControls;

    // The article views whose embedded widgets UpdateValues refreshes.
    static constexpr int kNoViews = FormViews::kNoViews;
    static constexpr int kSearchResultBit = FormViews::kSearchResultBit;
    static constexpr int kSmallBasketBit = FormViews::kSmallBasketBit;
    static constexpr int kBasketBit = FormViews::kBasketBit;
    static constexpr int kOrderBit = FormViews::kOrderBit;
    static constexpr int kAllViews = FormViews::kAllViews;

    static constexpr int kPageCount = 6;

    // Builds the frame of the program context with all its controls
    // (MainWin::Create); the application that runs the program saves and
    // sends the order, keeps the searches and watches the basket for it.
    MainWin(OrderApp& app, OrderContext& program, wxWindow* parent, wxWindowID id, const wxString& caption,
            const wxPoint& pos, const wxSize& size, long style);
    ~MainWin() override;

    // The frame, its controls, the icon, the label forms, the expert tools
    // with "-X", the basket page selected without a page flow, the first
    // fill and the stored window state "Order-Main". True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    // The content panel, the tool row, the notebook and its six pages, then
    // the finishing stage.
    void CreateControls();
    // Keeps the window on the display it opens on: no larger than the
    // display's client area and moved onto it (a maximised window stays).
    void FitToDisplay();
    // The picture of the resource archive: "Logo" is the shop logo of the
    // location and language, any other name the member of that path. An
    // invalid bitmap when the archive has no such picture.
    wxBitmap GetBitmapResource(const wxString& name);

    // Fills the form: the four article views, the labels (twice, around the
    // shipping types), then lets the content scroll over all it holds.
    // Interpreter errors of the labels are shown here.
    void InitForm() override;
    // The summary labels and the views in the bit set refreshed
    // (FormViews::UpdateValues).
    void UpdateValues(int views = kAllViews) { views_.UpdateValues(views); }
    // The basket views regenerated (FormViews::UpdateBasketViews).
    void UpdateBasketViews() { views_.UpdateBasketViews(); }
    // The basket changed: it is kept on disk, once (KeepBasketOnDisk), and
    // the basket views show it (UpdateBasketViews).
    void BasketChanged() override;
    // Keeps the basket on disk for the next start, as it is after a change
    // (once the kept basket of the last run has been reopened: before, an
    // empty basket would remove it). A basket that cannot be kept is logged.
    void KeepBasketOnDisk();

    // --- Intake of panel and basket files ------------------------------------

    // The intake's own (FileIntake), which the application calls through
    // the order form.
    bool ProcessCmdLineFile(const wxString& argument) override { return intake_.ProcessCmdLineFile(argument); }
    void BeginPanelIntake(std::size_t expected) override { intake_.BeginPanelIntake(expected); }
    void FinishIntake() override { intake_.FinishIntake(); }
    void ReopenKeptBasket() override { intake_.ReopenKeptBasket(); }

    // --- Shipping and profiles -----------------------------------------------

    // The shipping methods for the current profile and site
    // (ShippingPage::UpdateShippingTypes).
    void UpdateShippingTypes() override { shipping_.UpdateShippingTypes(); }
    // The profile rows' switch (ProfileRows::ChangeToProfile), which the
    // application calls through the order form.
    bool ChangeToProfile(int index, bool ask) override { return profiles_.ChangeToProfile(index, ask); }
    // How the window and its parts ask (the toolkit's by default).
    void SetPrompts(DialogPrompts prompts)
    {
        prompts_ = std::move(prompts);
        if (prompts_.parent == nullptr)
            prompts_.parent = this;
    }

    // --- Input check ---------------------------------------------------------

    // The check's colours (InputCheck::InitColours).
    void InitValidationColours() override { check_.InitColours(); }
    // The form checked (InputCheck::CheckInputs).
    bool CheckInputs(bool showReport, bool forQuotation = false)
    {
        return check_.CheckInputs(showReport, forQuotation);
    }

    // --- The order form as the application sees it ---------------------------

    wxFrame* GetFrame() override { return this; }
    wxString GetRemarks() const override { return shipping_.GetRemarks(); }
    wxString GetCustomerOrderNo() const override { return shipping_.GetCustomerOrderNo(); }
    wxString GetPromotionCodeText() const override { return shipping_.GetPromotionCodeText(); }
    void SetRemarks(const wxString& text) override { shipping_.SetRemarks(text); }
    void ChangePage(int page) override;
    // Asks for a file and writes BASKET there; "pwb" is added to a name
    // without extension (asking before that file is overwritten). False,
    // with nothing written, when cancelled or refused; a failed write is
    // logged.
    bool SaveCurrentBasket() override;
    // The same for the rows in place of BASKET, which stays as it is.
    bool SaveBasketRows(const ArticlesList& rows) override;
    // Before an order leaves: the form check with its report, then the
    // basket's panel files: a file changed on disk reloads the basket
    // ("Warenkorb aktualisieren"), unsaved changes in the design program
    // refuse ("Ungespeicherte Frontplatten"). Whether sending may go on;
    // for a quotation, rows priced on request may stay.
    bool CheckBasketFiles(bool forQuotation = false);
    // The attachments a basket file named that the customer has not yet
    // confirmed are listed by their full paths and asked about:
    // "Mitschicken" confirms them, "Weglassen", the default that Enter gives,
    // takes them off their rows, "Abbrechen" (false) stops the send.
    bool ConfirmBasketFileAttachments();
    // The last question before an order is sent online: "Bestellung jetzt
    // abschicken?" (Yes by default); when an earlier sending of the basket's
    // rows has an unknown outcome, the question says when it went and what
    // it carried, and Enter gives "Nicht abschicken". Whether to send.
    bool ConfirmOrderSending();
    wxBitmap LoadImage(const wxString& path) override { return GetBitmapResource(path); }
    bool HasBasketAnchor(const wxString& name) const override { return views_.HasBasketAnchor(name); }
    void LayoutBasket() override { views_.LayoutBasket(); }
    bool IsOwnShipperAccountChecked() const override { return shipping_.IsOwnShipperAccountChecked(); }
    wxString GetShipperAccountText() const override { return shipping_.GetShipperAccountText(); }
    bool IsSignatureChecked() const override { return shipping_.IsSignatureChecked(); }
    bool IsInsuranceChecked() const override { return shipping_.IsInsuranceChecked(); }
    void SetInsuranceChecked(bool checked) override { shipping_.SetInsuranceChecked(checked); }

    // --- Event handlers ------------------------------------------------------

    void OnPageChanged(wxBookCtrlEvent& event);
    void OnNextPage(wxCommandEvent& event);
    void OnPreviousPage(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    // The first move of the shown window that does not take it where the
    // program put it (a window manager placing a new window by its own
    // rules) is answered by putting it there again, once; later moves are
    // the user's.
    void OnMove(wxMoveEvent& event);
    // After the profile question (a cancel vetoes), the basket is kept for
    // the next start (asking whether to close all the same when it cannot
    // be), the window state and the profiles file are stored.
    void OnClose(wxCloseEvent& event);

    // --- The parts, for each other and the window's tests --------------------

    // The program context the window was made for: its interpreter, its
    // settings and its shipping master.
    OrderContext& Program() const { return program_; }
    // The application the window was made by.
    OrderApp& Application() const { return app_; }
    Expr::Context& Interpreter() const;
    SearchPage& Search() { return search_; }
    FormViews& Views() { return views_; }
    const FormViews& Views() const { return views_; }
    ToolActions& Tools() { return tools_; }
    BasketPage& Basket() { return basket_; }
    AddressPage& Addresses() { return addresses_; }
    const AddressPage& Addresses() const { return addresses_; }
    ShippingPage& Shipping() { return shipping_; }
    const ShippingPage& Shipping() const { return shipping_; }
    DeliveryCalendar& Calendar() { return calendar_; }
    const DeliveryCalendar& Calendar() const { return calendar_; }
    const BasketPage& Basket() const { return basket_; }
    PaymentPage& Payment() { return payment_; }
    const PaymentPage& Payment() const { return payment_; }
    OverviewPage& Overview() { return overview_; }
    const OverviewPage& Overview() const { return overview_; }
    InputCheck& Check() { return check_; }
    const InputCheck& Check() const { return check_; }
    FileIntake& Intake() { return intake_; }
    ProfileRows& Profiles() { return profiles_; }
    const ProfileRows& Profiles() const { return profiles_; }

    // How the window asks (see SetPrompts).
    const DialogPrompts& GetPrompts() const { return prompts_; }
    // The back and forward buttons of the page, in a row at its bottom.
    wxBoxSizer* MakePageButtons(wxPanel* page, int index);

    // --- Controls, for the window's own parts and its tests ------------------

    wxNotebook* GetNotebook() const { return notebook_; }
    wxScrolledWindow* GetContentPanel() const { return contentPanel_; }
    // The four article views (FormViews), for the window functions.
    ArticlesView* GetSearchResultView() const { return views_.GetSearchResultView(); }
    ArticlesView* GetSmallBasketView() const { return views_.GetSmallBasketView(); }
    ArticlesView* GetBasketView() const { return views_.GetBasketView(); }
    ArticlesView* GetOrderView() const { return views_.GetOrderView(); }
    // The inner notebook of the "Adressen" page (AddressPage), for the
    // window functions; null until the page has it.
    wxNotebook* GetAddressNotebook() const { return addresses_.GetAddressNotebook(); }
    // The page panel of the index (0 to 5).
    wxPanel* GetPage(int index) const { return pages_[index]; }
    // The forward and back buttons of the page.
    wxBitmapButton* GetForwardButton(int page) const { return forwardButtons_[page]; }
    wxBitmapButton* GetBackButton(int page) const { return backButtons_[page]; }
    bool IsFormReady() const { return formReady_; }

protected:
    // Notes where the program puts the window (see OnMove).
    void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;

private:
    // The labels, views and buttons of each page.
    wxPanel* CreatePage(int index, wxWindowID id);
    // The last stage of CreateControls, once all pages exist: the run-time
    // bindings of the logo, the account number and the calendars, the
    // first entries, what differs by SITE (week start, card data, speed
    // entries, tax exemption, invoice note), fonts, tooltips, colours,
    // wraps, dropped files and the version label.
    void FinishControls();
    // Shows the expert tools of "-X" and the views' page source.
    void ShowExpertTools();
    // Selects the page with the page-change notification.
    void SelectPage(int page);

    OrderApp& app_;
    OrderContext& program_;
    FormViews views_;
    SearchPage search_;
    ToolActions tools_;
    BasketPage basket_;
    AddressPage addresses_;
    DeliveryCalendar calendar_;
    ShippingPage shipping_;
    PaymentPage payment_;
    OverviewPage overview_;
    InputCheck check_;
    FileIntake intake_;
    ProfileRows profiles_;
    wxScrolledWindow* contentPanel_ = nullptr;
    wxNotebook* notebook_ = nullptr;
    std::array<wxPanel*, kPageCount> pages_{};
    std::array<wxBitmapButton*, kPageCount> forwardButtons_{};
    std::array<wxBitmapButton*, kPageCount> backButtons_{};
    DialogPrompts prompts_;
    // Where the program last put the window; whether the window's place is
    // settled: it opened without a stored place, or a move of the shown
    // window has come (see OnMove).
    wxPoint placedAt_ = wxDefaultPosition;
    bool placeSettled_ = true;
    bool placing_ = false;

    bool formReady_ = false;

    wxDECLARE_CLASS(MainWin);
    wxDECLARE_EVENT_TABLE();
};

// Makes the main window the order form that the application's start-up
// creates.
void RegisterMainWin(OrderApp& app);
