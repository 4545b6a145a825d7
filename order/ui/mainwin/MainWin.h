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
#include "ui/ProfileActions.h"
#include "ui/mainwin/AddressControls.h"
#include "ui/mainwin/CheckResult.h"
#include "ui/mainwin/IdNameList.h"
#include "ui/mainwin/MainWinIds.h"
#include "ui/mainwin/PaymentControls.h"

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

class ArticleActionEvent;
class ArticlesView;
struct PanelIntake;
class Search;
class Updatable_TextLabel;
class UserProfile;
namespace Expr {
struct Object;
}
class wxBitmapButton;
class wxCheckBox;
class wxTextCtrl;
class wxButton;
class wxBoxSizer;
class wxChoice;
class wxComboBox;
class wxDropFilesEvent;
class wxGenericCalendarCtrl;
class wxGridBagSizer;
class wxNotebook;
class wxBookCtrlEvent;
class wxPanel;
class wxScrolledWindow;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;

class MainWin : public wxFrame, public OrderForm, public ProfileForm, public MainWinIds, public AddressLayout {
public:
    using AddressControls = ::AddressControls;
    using PaymentControls = ::PaymentControls;

    // The article views whose embedded widgets UpdateValues refreshes.
    enum ViewBits : int {
        kNoViews = 0,
        kSearchResultBit = 1,
        kSmallBasketBit = 2,
        kBasketBit = 4,
        kOrderBit = 8,
        kAllViews = 15,
    };

    static constexpr int kPageCount = 6;

    // Builds the frame with all its controls (MainWin::Create).
    MainWin(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
            long style);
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
    // Evaluates the nine summary labels, then the embedded widgets of the
    // views in the bit set (search results, small basket, basket, order),
    // and lays the basket summary out again. An interpreter error is shown
    // and ends the refresh; the caller goes on.
    void UpdateValues(int views = kAllViews);
    // Regenerates the small-basket, basket and order views, then
    // UpdateValues of all views. The search results stay.
    void UpdateBasketViews();
    // The basket changed: it is kept on disk, once (KeepBasketOnDisk), and
    // the basket views show it (UpdateBasketViews).
    void BasketChanged() override;
    // Keeps the basket on disk for the next start, as it is after a change
    // (once the kept basket of the last run has been reopened: before, an
    // empty basket would remove it). A basket that cannot be kept is logged.
    void KeepBasketOnDisk();

    // --- Intake of panel and basket files ------------------------------------

    // A basket file ("pwb") is loaded, a panel file ("plw") added, by the
    // extension in any case; anything else is passed over. A panel file goes
    // into the open batch (or one of messages); anything else ends the batch
    // first. Whether a file was added or loaded.
    bool ProcessCmdLineFile(const wxString& argument) override;
    // Adds the panel file as a basket position of count 1 and refreshes
    // (ending a batch that is open first). Changes nothing when the file is
    // missing or no panel comes of it: a refused panel has its one box
    // saying why (LoadFrontpanel), any other failure logs "Konnte
    // Frontplatte nicht aus Datei '%s' laden." (the full path).
    bool AddPLWFile(const wxString& path);
    // Adds the panel files one after the other as AddPLWFile does, in one
    // batch with one refresh at its end. The number of positions added.
    std::size_t AddPLWFiles(const wxArrayString& paths);
    // A batch of panel files: the positions come in one by one, the window
    // draws meanwhile, a batch that takes more than a second shows its
    // progress (whose cancel leaves the rest of the batch out), and the
    // basket is refreshed and kept once, when the batch ends. A batch of
    // messages (expected 0) ends once they stop coming. A batch already
    // open goes on.
    void BeginPanelIntake(std::size_t expected) override;
    // Adds the panel file as a position of count 1 within the open batch
    // (opening one of messages when none is), without refreshing; a file
    // already in the basket asks first. Whether a position was added.
    bool AddPanelToBasket(const wxString& path);
    // Ends the open batch: the intake refresh once when positions came, the
    // progress closed. Nothing without a batch.
    void FinishIntake() override;
    // Loads the basket file (or the import of an old project file, "pwp")
    // and refreshes. Over a basket with positions it asks first: the loaded
    // basket replaces it, or its positions are added, or (cancelled) nothing
    // changes. A file that cannot be read changes nothing and logs "Konnte
    // Warenkorb nicht aus Datei "%s" lesen." (the path as given) with the
    // note that the basket stays. Whether the basket was loaded.
    bool LoadBasketFile(const wxString& path);
    // The basket kept by the last run goes back into BASKET, with the
    // intake refresh; one that cannot be read is set aside, with a warning
    // naming it. A basket that may have gone to the order server, or that
    // the server confirmed, is shown with a warning that says so.
    void ReopenKeptBasket() override;
    // The start after an order the server confirmed: the kept basket comes
    // back without the sent rows, and the customer is asked whether to save
    // those as a basket before their note goes.
    void ReopenAfterConfirmedOrder(const KeptBasketSending& sending, const ArticlesList& sent);
    // A dropped basket file is loaded as LoadBasketFile does, any other file
    // added as a panel file, in the order of the drop.
    void OnDropFiles(wxDropFilesEvent& event);

    // --- Search page ---------------------------------------------------------

    // Refill one filter list from the catalogue, "(alle)" first and
    // selected, and set that field of the current search to "*"; the
    // category levels show the names translated, without "*" entries. The
    // second level lists the subcategories of the search's category, the
    // third those of its subcategory.
    void FillVendorFilter();
    void FillCategoryFilter();
    void FillSubcategoryFilter();
    void FillSubsubcategoryFilter();
    // The names of the remembered searches in list order, none selected.
    void FillRememberedSearches(const std::vector<Search>& searches);
    // Refills the four filter lists with every entry (after the literal
    // "(alle)") and selects the search's values: "(alle)" for "*", no
    // selection for a value the catalogue no longer has. The full text
    // goes into its field; the search is not changed.
    void ShowSearchInFilters(const Search& search);
    // A filter's entry goes into the current search ("*" for "(alle)", a
    // category by its stored name); a category refills the levels below
    // it. No search runs.
    void OnVendorFilter(wxCommandEvent& event);
    void OnCategoryFilter(wxCommandEvent& event);
    void OnSubcategoryFilter(wxCommandEvent& event);
    void OnSubsubcategoryFilter(wxCommandEvent& event);
    // Runs the application's current search (Search::DoSearch): true when
    // SEARCHRESULT holds its articles; a failure is logged and false.
    bool DoSearch();
    // The full text into the current search, the search run, and the
    // result view regenerated when it succeeded (kept otherwise). The
    // button "Artikel auflisten" and Enter in the full-text field.
    void OnListArticles(wxCommandEvent& event);
    // Asks for a name and remembers the current search under it; the list
    // of remembered searches shows it then.
    void OnRememberSearch(wxCommandEvent& event);
    // The chosen remembered search becomes the current one and is shown in
    // the filters; no search runs.
    void OnRememberedSearch(wxCommandEvent& event);
    wxComboBox* GetVendorFilter() const { return vendorFilter_; }
    wxComboBox* GetCategoryFilter() const { return categoryFilter_; }
    wxComboBox* GetSubcategoryFilter() const { return subcategoryFilter_; }
    wxComboBox* GetSubsubcategoryFilter() const { return subsubcategoryFilter_; }
    wxComboBox* GetRememberedSearchList() const { return rememberedSearchList_; }
    wxTextCtrl* GetFullTextField() const { return fullTextField_; }
    wxButton* GetListArticlesButton() const { return listArticlesButton_; }

    // --- Settings ------------------------------------------------------------

    // The settings dialog; after OK, even with nothing changed, the
    // settings taken over, the language symbols set and the settings saved
    // (EditSettings), the promotion and shipping cost computed again and
    // the form filled again. Cancel changes nothing.
    void OnSettings(wxCommandEvent& event);

    // --- Basket page ---------------------------------------------------------

    // Recomputes the shipping cost when its inputs changed (or with force),
    // checks the promotion code again, and recomputes the shipping cost
    // once more when the promotion grants free shipping. Refreshes nothing.
    void UpdatePromotion(bool force);

    // --- Addresses page ------------------------------------------------------

    // Fills the four country choices (the three address blocks and the card
    // holder's) from GET-COUNTRIES, each country once, in the order of the
    // list, then shows the current profile.
    void FillCountryChoices();
    // Refills the block's region choice from GET-REGIONS of the country
    // index and selects the entry; a country without regions leaves it
    // empty and disabled.
    void FillRegions(int block, std::int32_t country, std::int32_t entry);
    // The ids of the block's selected country and region; empty without a
    // selection.
    wxString CountryIdOf(int block) const;
    wxString RegionIdOf(int block) const;
    // A country choice rebuilds its block's regions with the first selected;
    // the billing country also keeps the payment method to those the
    // country allows (the first one when the chosen one is not).
    void OnCountryChoice(wxCommandEvent& event);
    // The copy boxes: a block that copies another is disabled; then the
    // form and the current profile are brought into step.
    void OnCopyAddressBox(wxCommandEvent& event);
    // The card holder's "Gleich Rechnungsadresse.": its address fields are
    // enabled while it is not ticked; then the profile is brought into step.
    void OnCardAddressCheckbox(wxCommandEvent& event);
    // Turning a page of the inner notebook brings the profile into step
    // (nothing before the window is ready).
    void OnAddressPageChanged(wxBookCtrlEvent& event);
    // Stores the form into CURRENT-PROFILE and, when that changed it, shows
    // the profile again (how a copied address reaches its disabled block).
    // The profile.
    UserProfile* SyncCurrentProfile();

    // --- Payment page --------------------------------------------------------

    // Refills the payment choice from GET-PAYMENT-NAMES, selects the entry
    // and shows its details.
    void FillPaymentChoice(int index);
    // Refills the card-issuer choice from GET-CREDIT-CARD-NAMES and selects
    // the entry.
    void FillCreditCardChoice(int index);
    // The id of the method that the payment choice selects (none selected
    // counts as the first): the first element of that entry of
    // AVAILABLE-PAYMENTS; NIL when the list has no such entry or the entry
    // is NIL.
    Expr::Object* GetSelectedPayment(Expr::Context& context) const;
    // Shows the detail panel of the selected method only: the card panel
    // for CC, the notes for IN and PP, the direct debit for BE, none else.
    void ShowPaymentDetails();
    // Enables the card holder's address fields exactly when "Gleich
    // Rechnungsadresse." is not ticked; their texts stay.
    void UpdateCardAddressFields();
    // Shows the method's details; cash on pick-up (CA) makes the shipping
    // master use "PICKUP", any other method takes that back.
    void OnPaymentChoice(wxCommandEvent& event);

    // --- Profile and form ----------------------------------------------------

    // Shows the profile in every control of the form: texts decoded, the
    // stored countries and regions selected, the payment method and, away
    // from the home site, the card data. Nothing before the window is ready.
    void FromProfile(UserProfile& profile) override;
    // Reads the form into the profile: texts escaped (not the card number,
    // which keeps its digits only, nor the check number), IBAN and BIC
    // without blanks in capitals; at the home site no card field. Marks the
    // profile dirty when that changed it (never clears the mark) and keeps
    // in formChangedProfile whether it did. Nothing before the window is
    // ready.
    void ToProfile(UserProfile& profile) override;
    // Refills both profile choices: "Kein Profil", then the names of
    // STORED-PROFILES in order; selects the stored profile of the current
    // one's name (the last of equal names), "Kein Profil" for none. Raises
    // "Invalid STORED-PROFILES" at an element that is no profile.
    void UpdateProfileChoices() override;
    // Whether the last ToProfile changed the profile.
    bool FormChangedProfile() const { return formChangedProfile_; }

    // --- Shipping page -------------------------------------------------------

    // Refills the shipping methods from the shipping master and selects the
    // profile's method: an old code is translated through the master's
    // section "ShippingTypes" and stored back; a code no longer offered is
    // cleared (an empty list changes neither), except while the postcode
    // gets no parcel: then no method is selected and the profile keeps its
    // own, which comes back with a postcode that does. Sets the own-account box from
    // the profile and hides the signature and insurance boxes at DURNAT.
    // The choice is as wide as its longest method; a postcode the tables do
    // not place shows the note why no parcel service is offered.
    void UpdateShippingTypes() override;
    // Stores the code of the selected method (the first without a
    // selection, nothing without methods) into the profile, recomputes the
    // shipping cost when its inputs changed and refills the methods.
    void StoreShippingMethod();
    // Brings the own-account labels and the profile flag in line with the
    // box; while it is ticked asks for the account number (without
    // alwaysAsk only when the field shows 5 characters or fewer). Then the
    // shipping cost is recomputed (forced), the methods refilled and the
    // calendar updated.
    void UpdateShippingAccount(bool alwaysAsk);
    // The delivery dates of the shipping page for the basket, the speed and
    // the shipping method at the window's clock: the date label with the
    // earliest arrival, the calendars with the arrival span marked and the
    // non-working days as holidays; "-------" and today's month when the
    // arrival cannot be had. Interpreter errors of the basket's value pass
    // on.
    void UpdateCalendar();
    // From the delivery-time limit (LIMIT-LIEFERZEIT, or
    // LIMIT-LIEFERZEIT-CUSTOM for customer material) on, the message takes
    // the place of the date and the calendars. Interpreter errors are
    // shown here.
    void ApplyDeliveryLimit();
    // The clock the calendar reads "now" from (the computer's by default).
    void SetClock(std::function<wxDateTime()> clock) { clock_ = std::move(clock); }
    void OnShippingMethodChoice(wxCommandEvent& event);
    void OnShippingAccountCheckbox(wxCommandEvent& event);
    void OnShippingAccountClick(wxMouseEvent& event);
    void OnSignatureCheckbox(wxCommandEvent& event);
    // Follows the goods value with the insurance recommendation (at
    // 1000.00 or more) and warns each time the box is cleared while it is
    // recommended; the warning is taken as declining the insurance.
    void OnInsuranceCheckbox(wxCommandEvent& event);
    void OnPromotionCodeText(wxCommandEvent& event);
    void OnTaxExemptCheckbox(wxCommandEvent& event);
    void OnTaxExemptExplain(wxCommandEvent& event);

    // --- Profiles ------------------------------------------------------------

    // Makes the stored profile index - 1 current (0 "Kein Profil", < 0 the
    // current one again), asking first about unsaved data when ask is set
    // and for the password of a protected profile. False when the customer
    // cancelled a question or the password prompt.
    bool ChangeToProfile(int index, bool ask) override;
    // Either profile choice: switches to the chosen entry, asking; a
    // refused switch puts both choices back on the current profile.
    void OnProfileChoice(wxCommandEvent& event);
    // Runs the management entry (1 to 4) over the form; others do nothing.
    void ManageProfiles(std::int32_t entry);
    // Writes the profiles file as the profiles are now (the stored ones, the
    // current one marked); a failure is logged by the writer.
    void KeepProfiles();
    // A field, choice or box of the pages "Adressen" and "Zahlungsweise"
    // changed by the customer: once the event's own handlers are done, the
    // edit is kept (KeepProfileEdit). The profile choices and the
    // management choices are no edit.
    void OnProfileFieldEdited(wxCommandEvent& event);
    // The form goes into the current profile; when that is a stored profile
    // and has changes, they are stored and the profiles file written at
    // once, so that no edit waits for a question. The form of no profile,
    // a profile not stored, and the form while a profile is being shown are
    // left as they are.
    void KeepProfileEdit();
    // Either management choice: the entry's operation, then the heading
    // "-- Profilverwaltung --" selected again.
    void OnProfileManagementChoice(wxCommandEvent& event);
    // How the window's profile sequences ask (the toolkit's by default).
    void SetPrompts(DialogPrompts prompts)
    {
        prompts_ = std::move(prompts);
        if (prompts_.parent == nullptr)
            prompts_.parent = this;
    }
    // The profile choice (0 on "Adressen", 1 on "Zahlungsweise") and the
    // management choice beside it.
    wxChoice* GetProfileChoice(int row) const { return profileChoices_[row]; }
    wxChoice* GetProfileManagementChoice(int row) const { return managementChoices_[row]; }

    // --- Input check ---------------------------------------------------------

    // The normal colours stock white and black; the highlight (255, 230,
    // 160) with the colour database's "BLACK".
    void InitValidationColours() override;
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
    // The send buttons enabled and light green only with valid inputs and
    // the terms ticked; the terms panel highlighted while unticked; "Was
    // fehlt noch?" shown whenever sending is not possible.
    void UpdateSendControls();
    bool AreInputsValid() const { return inputsValid_; }
    // The terms box checks without report; "Was fehlt noch?" with it, and
    // with every input complete says that the terms are to be accepted.
    void OnTermsToggled(wxCommandEvent& event);
    void OnWhatIsMissing(wxCommandEvent& event);

    // --- Overview page -------------------------------------------------------

    // Opens AGB-URL in the browser when it holds a text, else the terms
    // shipped with the help pages (topic "plw_Order_Terms").
    void OnShowTerms(wxCommandEvent& event);
    // After the checks: the order written to a file of the customer's
    // choice, then the question whether to save the basket before it is
    // emptied; the "Warenkorb" page afterwards.
    void OnSaveOrderFile(wxCommandEvent& event);
    // After the checks and a Yes: the order, or the request for a
    // quotation, uploaded.
    void OnSendOrder(wxCommandEvent& event);
    void OnRequestQuotation(wxCommandEvent& event);
    // The hidden "Gronk": a quotation request written to a file.
    void OnWriteQuotationFile(wxCommandEvent& event);
    // What is printed: the page the order view shows (see PrintableOverview)
    // with the billing and shipping address, the payment method and the
    // delivery date (or the note of the delivery limit) as the form shows
    // them (see WithOverviewDetails).
    wxString PrintedOverview() const;
    // Prints PrintedOverview under the header of OverviewPrintHeader, after
    // the print dialog.
    void OnPrintOverview(wxCommandEvent& event);
    // The overview page's send buttons: online order, order file, quotation.
    wxButton* GetSendButton(int index) const { return sendButtons_[index]; }
    wxCheckBox* GetTermsBox() const { return termsBox_; }
    wxButton* GetWhatIsMissingButton() const { return whatIsMissingButton_; }
    const CheckResult& GetCheckResult() const { return checkResult_; }
    wxStaticText* GetVersionLabel() const { return versionLabel_; }

    // --- The order form as the application sees it ---------------------------

    wxFrame* GetFrame() override { return this; }
    wxString GetRemarks() const override;
    wxString GetCustomerOrderNo() const override;
    wxString GetPromotionCodeText() const override;
    void SetRemarks(const wxString& text) override;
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
    // The tool buttons: panel files chosen in a dialog become positions,
    // then the form is checked without report; a basket file replaces the
    // basket; the basket saved.
    void OnAddPanels(wxCommandEvent& event);
    void OnLoadBasket(wxCommandEvent& event);
    void OnSaveBasket(wxCommandEvent& event);
    wxBitmap LoadImage(const wxString& path) override { return GetBitmapResource(path); }
    bool HasBasketAnchor(const wxString& name) const override;
    void LayoutBasket() override;
    bool IsOwnShipperAccountChecked() const override;
    wxString GetShipperAccountText() const override;
    bool IsSignatureChecked() const override;
    bool IsInsuranceChecked() const override;
    void SetInsuranceChecked(bool checked) override;

    // --- Event handlers ------------------------------------------------------

    void OnPageChanged(wxBookCtrlEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnNextPage(wxCommandEvent& event);
    void OnPreviousPage(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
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
    // The always hidden "Debug Save" button: does nothing.
    void OnDebugSave(wxCommandEvent& event);
    void OnClearBasket(wxCommandEvent& event);
    void OnManufacturingSpeed(wxCommandEvent& event);
    // The expert tools: the interpreter console (opened once, raised
    // later), the archive decrypter and the article database conversion.
    void OnLispConsole(wxCommandEvent& event);
    void OnPLX2Decrypter(wxCommandEvent& event);
    void OnConvertArticleDb(wxCommandEvent& event);
    // Evaluates the action of an article view with VALUE bound to its value
    // (NIL when it has none); the binding goes also when the action fails,
    // and its error passes on.
    void OnArticleAction(ArticleActionEvent& event);
    // Opens the web shop in the browser and lets the click go on.
    void OnLogoClick(wxMouseEvent& event);

    // --- Controls, for the window's own parts and its tests ------------------

    wxNotebook* GetNotebook() const { return notebook_; }
    wxScrolledWindow* GetContentPanel() const { return contentPanel_; }
    wxBoxSizer* GetToolRow() const { return toolRow_; }
    wxStaticBitmap* GetLogo() const { return logo_; }
    ArticlesView* GetSearchResultView() const { return searchResultView_; }
    ArticlesView* GetSmallBasketView() const { return smallBasketView_; }
    ArticlesView* GetBasketView() const { return basketView_; }
    ArticlesView* GetOrderView() const { return orderView_; }
    wxChoice* GetSpeedChoice() const { return speedChoice_; }
    // The inner notebook of the "Adressen" page; null until the page has it.
    wxNotebook* GetAddressNotebook() const { return addressNotebook_; }
    // The page panel of the index (0 to 5).
    wxPanel* GetPage(int index) const { return pages_[index]; }
    // The forward and back buttons of the page.
    wxBitmapButton* GetForwardButton(int page) const { return forwardButtons_[page]; }
    wxBitmapButton* GetBackButton(int page) const { return backButtons_[page]; }
    const std::array<Updatable_TextLabel*, 9>& GetSummaryLabels() const { return labels_; }
    bool IsFormReady() const { return formReady_; }
    const AddressControls& GetAddressBlock(int block) const { return addressBlocks_[block]; }
    wxCheckBox* GetShipToBillingBox() const { return shipToBillingBox_; }
    wxCheckBox* GetTechToShippingBox() const { return techToShippingBox_; }
    wxPanel* GetShippingFields() const { return shippingFields_; }
    wxPanel* GetTechFields() const { return techFields_; }
    const PaymentControls& GetPaymentControls() const { return payment_; }
    // The shipping page's controls.
    wxChoice* GetShippingMethodChoice() const { return shippingMethodChoice_; }
    wxStaticText* GetShippingNote() const { return shippingNote_; }
    wxCheckBox* GetShippingAccountBox() const { return shippingAccountBox_; }
    wxStaticText* GetShippingAccountCaption() const { return shippingAccountCaption_; }
    // The account number, a label inside its sunken panel.
    wxStaticText* GetShippingAccountNumber() const { return shippingAccountNumber_; }
    wxStaticText* GetShippingAccountNote() const { return shippingAccountNote_; }
    wxCheckBox* GetSignatureBox() const { return signatureBox_; }
    wxCheckBox* GetInsuranceBox() const { return insuranceBox_; }
    wxTextCtrl* GetPromotionCodeField() const { return promotionCodeField_; }
    wxTextCtrl* GetCustomerOrderNoField() const { return customerOrderNoField_; }
    wxCheckBox* GetTaxExemptBox() const { return taxExemptBox_; }
    wxButton* GetTaxExemptButton() const { return taxExemptButton_; }
    wxTextCtrl* GetRemarksField() const { return remarksField_; }
    wxStaticText* GetDeliveryDateLabel() const { return deliveryDateLabel_; }
    wxStaticText* GetDeliveryCaption() const { return deliveryCaption_; }
    wxStaticText* GetDeliveryLimitNote() const { return deliveryLimitNote_; }
    // The first calendar (0) and the second (1).
    wxGenericCalendarCtrl* GetCalendar(int index) const { return calendars_[index]; }

protected:
    // Notes where the program puts the window (see OnMove).
    void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;

private:
    // The labels, views and buttons of each page.
    wxPanel* CreatePage(int index, wxWindowID id);
    void CreateSearchPage(wxPanel* page);
    void CreateBasketPage(wxPanel* page);
    void CreateShippingPage(wxPanel* page);
    void CreateAddressPage(wxPanel* page);
    void CreatePaymentPage(wxPanel* page);
    wxPanel* CreateCardPanel(wxWindow* parent);
    wxPanel* CreateDebitPanel(wxWindow* parent);
    // Fills the card's expiry choices: the months 01 to 12, the current
    // year and the twenty following, each with the first selected.
    void FillCardDateChoices();
    // The country and region ids of the block as the profile stores them
    // (escaped): no selection counts as the first entry, a region list
    // without entries gives the empty text.
    wxString StoredCountryOf(int block) const;
    wxString StoredRegionOf(int block) const;
    // Selects the stored country (the first when no country has its id) and
    // rebuilds the block's regions with the stored region selected.
    void ShowCountryAndRegion(int block, const wxString& country, const wxString& region);
    // The grid of the address block on a panel of its own.
    wxPanel* CreateAddressGrid(wxWindow* parent, int block, wxWindowID panelId);
    void CreateOverviewPage(wxPanel* page);
    // The profile row of "Adressen" (row 0) and "Zahlungsweise" (row 1):
    // the profile choice, the management choice and the page buttons.
    wxBoxSizer* MakeProfileRow(wxPanel* parent, int row, int page);
    // The back and forward buttons of the page, in a row at its bottom.
    wxBoxSizer* MakePageButtons(wxPanel* page, int index);
    // Gives the profile choice the width of its longest entry, 100 pixels at
    // least, and lays its row out again.
    void FitProfileChoice(wxChoice* choice);
    // The delivery-date area in the shipping page's lower left column.
    void CreateDeliveryArea(wxPanel* page);
    wxBitmapButton* MakeToolButton(wxWindowID id, const char* image, const wxString& tooltip);
    ArticlesView* MakeView(wxWindow* parent, const char* prefix, const char16_t* list, wxWindowID id,
                           const wxString& name, long border = wxBORDER_SIMPLE);
    // Refills the filter list with "(alle)" and the entries, resets the
    // search's field to "*".
    void FillFilter(wxComboBox* list, const std::vector<wxString>& entries, wxString& field, bool category);
    // The last stage of CreateControls, once all pages exist: the run-time
    // bindings of the logo, the account number and the calendars, the
    // first entries, what differs by SITE (week start, card data, speed
    // entries, tax exemption, invoice note), fonts, tooltips, colours,
    // wraps, dropped files and the version label.
    void FinishControls();
    // Gives each summary label the form its variable holds now.
    void BindSummaryLabels();
    // Shows the expert tools of "-X" and the views' page source.
    void ShowExpertTools();
    // The controls the check can highlight, in no particular order.
    std::vector<wxWindow*> CheckedControls() const;
    // Selects the page with the page-change notification.
    void SelectPage(int page);

    wxScrolledWindow* contentPanel_ = nullptr;
    wxBoxSizer* toolRow_ = nullptr;
    wxBitmapButton* addPanelsButton_ = nullptr;
    wxBitmapButton* saveBasketButton_ = nullptr;
    wxBitmapButton* loadBasketButton_ = nullptr;
    wxBitmapButton* settingsButton_ = nullptr;
    wxBitmapButton* helpButton_ = nullptr;
    wxBitmapButton* exitButton_ = nullptr;
    wxBitmapButton* consoleButton_ = nullptr;
    wxBitmapButton* decrypterButton_ = nullptr;
    wxBitmapButton* convertDbButton_ = nullptr;
    wxStaticBitmap* logo_ = nullptr;
    wxStaticLine* toolSeparator_ = nullptr;
    wxNotebook* notebook_ = nullptr;
    wxNotebook* addressNotebook_ = nullptr;
    std::array<AddressControls, kCountryBlockCount> addressBlocks_{};
    PaymentControls payment_;
    wxCheckBox* shipToBillingBox_ = nullptr;
    wxCheckBox* techToShippingBox_ = nullptr;
    wxPanel* shippingFields_ = nullptr;
    wxPanel* techFields_ = nullptr;
    std::vector<IdAndName> countries_;
    std::array<std::vector<wxString>, kCountryBlockCount> regionIds_;
    std::array<wxPanel*, kPageCount> pages_{};
    std::array<wxBitmapButton*, kPageCount> forwardButtons_{};
    std::array<wxBitmapButton*, kPageCount> backButtons_{};
    wxComboBox* vendorFilter_ = nullptr;
    wxComboBox* categoryFilter_ = nullptr;
    wxComboBox* subcategoryFilter_ = nullptr;
    wxComboBox* subsubcategoryFilter_ = nullptr;
    wxComboBox* rememberedSearchList_ = nullptr;
    wxTextCtrl* fullTextField_ = nullptr;
    wxButton* listArticlesButton_ = nullptr;
    ArticlesView* searchResultView_ = nullptr;
    ArticlesView* smallBasketView_ = nullptr;
    ArticlesView* basketView_ = nullptr;
    ArticlesView* orderView_ = nullptr;
    // In the order they are bound and refreshed: basket amount of the search
    // page, basket line, basket amount, surcharge, VAT text, VAT amount,
    // total, shipping cost, shipping weight.
    std::array<Updatable_TextLabel*, 9> labels_{};
    wxGridBagSizer* summaryGrid_ = nullptr;
    wxButton* clearBasketButton_ = nullptr;
    wxChoice* speedChoice_ = nullptr;
    wxChoice* shippingMethodChoice_ = nullptr;
    // Why the tables offer no parcel service for the address; hidden while
    // they do.
    wxStaticText* shippingNote_ = nullptr;
    wxCheckBox* shippingAccountBox_ = nullptr;
    wxStaticText* shippingAccountCaption_ = nullptr;
    wxStaticText* shippingAccountNumber_ = nullptr;
    wxStaticText* shippingAccountNote_ = nullptr;
    wxCheckBox* signatureBox_ = nullptr;
    wxCheckBox* insuranceBox_ = nullptr;
    wxTextCtrl* promotionCodeField_ = nullptr;
    wxStaticText* promotionNote_ = nullptr;
    wxTextCtrl* customerOrderNoField_ = nullptr;
    wxStaticLine* taxExemptLine_ = nullptr;
    wxCheckBox* taxExemptBox_ = nullptr;
    wxButton* taxExemptButton_ = nullptr;
    wxTextCtrl* remarksField_ = nullptr;
    // The left column of the page's lower area, the delivery dates.
    wxBoxSizer* deliveryColumn_ = nullptr;
    wxStaticText* deliveryCaption_ = nullptr;
    wxStaticText* deliveryDateLabel_ = nullptr;
    std::array<wxGenericCalendarCtrl*, 2> calendars_{};
    wxStaticText* deliveryLimitNote_ = nullptr;
    std::function<wxDateTime()> clock_;
    std::array<wxChoice*, 2> profileChoices_{};
    std::array<wxChoice*, 2> managementChoices_{};
    DialogPrompts prompts_;
    ValidationColours colours_;
    // Where the program last put the window; whether the window's place is
    // settled: it opened without a stored place, or a move of the shown
    // window has come (see OnMove).
    wxPoint placedAt_ = wxDefaultPosition;
    bool placeSettled_ = true;
    bool placing_ = false;
    CheckResult checkResult_;
    // The overview page's send buttons (online order, order file, quotation),
    // the terms box and its panel, "Was fehlt noch?".
    std::array<wxButton*, 3> sendButtons_{};
    wxCheckBox* termsBox_ = nullptr;
    wxPanel* termsPanel_ = nullptr;
    wxButton* whatIsMissingButton_ = nullptr;
    wxButton* debugSaveButton_ = nullptr;
    wxButton* quotationFileButton_ = nullptr;
    wxStaticText* versionLabel_ = nullptr;

    bool formReady_ = false;
    // The kept basket of the last run has been reopened: changes are kept.
    bool keepingBasket_ = false;
    // The open batch of panel files; null while none is.
    std::unique_ptr<PanelIntake> intake_;
    bool formChangedProfile_ = false;
    // While FromProfile fills the form; a kept edit waiting for its turn.
    bool showingProfile_ = false;
    bool profileEditPending_ = false;
    bool inputsValid_ = false;
    wxString shownProfileName_;

    wxDECLARE_CLASS(MainWin);
    wxDECLARE_EVENT_TABLE();
};

// Registers the main window as the order form that start-up creates.
void RegisterMainWin();
