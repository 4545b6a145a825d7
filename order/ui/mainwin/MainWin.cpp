#include "ui/mainwin/MainWin.h"

#include "ui/ArticleActionEvent.h"
#include "ui/ArticlesView.h"
#include "ui/ExprErrorDialog.h"
#include "ui/OrderApp.h"
#include "ui/UpdatableTextLabel.h"

#include "Basket/ExtendedMode.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"

#include "Other/GlobalSettings.h"
#include "Other/ResourceImages.h"
#include "Other/WindowState.h"

#include <wx/bmpbuttn.h>
#include <wx/gbsizer.h>
#include <wx/icon.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/mainwin/OrderIcon.xpm"

wxIMPLEMENT_CLASS(MainWin, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(MainWin, wxFrame)
    EVT_CLOSE(MainWin::OnClose)
    EVT_BUTTON(MainWin::kHelpButtonId, MainWin::OnHelp)
    EVT_BUTTON(MainWin::kExitButtonId, MainWin::OnExit)
    EVT_BUTTON(MainWin::kConsoleButtonId, MainWin::OnLispConsole)
    EVT_CHOICE(MainWin::kBillingCountryId, MainWin::OnCountryChoice)
    EVT_CHOICE(MainWin::kShippingCountryId, MainWin::OnCountryChoice)
    EVT_CHOICE(MainWin::kTechCountryId, MainWin::OnCountryChoice)
    EVT_CHECKBOX(MainWin::kShipToBillingBoxId, MainWin::OnCopyAddressBox)
    EVT_CHECKBOX(MainWin::kTechToShippingBoxId, MainWin::OnCopyAddressBox)
    EVT_CHOICE(MainWin::kCardCountryId, MainWin::OnCountryChoice)
    EVT_CHECKBOX(MainWin::kCardAddressBoxId, MainWin::OnCardAddressCheckbox)
    EVT_NOTEBOOK_PAGE_CHANGED(MainWin::kAddressNotebookId, MainWin::OnAddressPageChanged)
    EVT_CHOICE(MainWin::kPaymentChoiceId, MainWin::OnPaymentChoice)
    EVT_BUTTON(MainWin::kDecrypterButtonId, MainWin::OnPLX2Decrypter)
    EVT_BUTTON(MainWin::kConvertDbButtonId, MainWin::OnConvertArticleDb)
    EVT_NOTEBOOK_PAGE_CHANGED(MainWin::kNotebookId, MainWin::OnPageChanged)
    EVT_BUTTON(MainWin::kForwardButtonId, MainWin::OnNextPage)
    EVT_BUTTON(MainWin::kClearBasketButtonId, MainWin::OnClearBasket)
    EVT_CHOICE(MainWin::kSpeedChoiceId, MainWin::OnManufacturingSpeed)
    EVT_BUTTON(MainWin::kBackButtonId, MainWin::OnPreviousPage)
    EVT_BUTTON(MainWin::kDebugSaveButtonId, MainWin::OnDebugSave)
    EVT_DROP_FILES(MainWin::OnDropFiles)
    EVT_CHOICE(MainWin::kShippingMethodChoiceId, MainWin::OnShippingMethodChoice)
    EVT_CHECKBOX(MainWin::kShippingAccountBoxId, MainWin::OnShippingAccountCheckbox)
    EVT_CHECKBOX(MainWin::kSignatureBoxId, MainWin::OnSignatureCheckbox)
    EVT_CHECKBOX(MainWin::kInsuranceBoxId, MainWin::OnInsuranceCheckbox)
    EVT_TEXT(MainWin::kPromotionCodeId, MainWin::OnPromotionCodeText)
    EVT_CHECKBOX(MainWin::kTaxExemptBoxId, MainWin::OnTaxExemptCheckbox)
    EVT_BUTTON(MainWin::kTaxExemptExplainId, MainWin::OnTaxExemptExplain)
    EVT_ACTIVATE(MainWin::OnActivate)
    EVT_CHECKBOX(MainWin::kTermsBoxId, MainWin::OnTermsToggled)
    EVT_BUTTON(MainWin::kWhatIsMissingId, MainWin::OnWhatIsMissing)
    EVT_BUTTON(MainWin::kShowTermsId, MainWin::OnShowTerms)
    EVT_BUTTON(MainWin::kSaveOrderFileId, MainWin::OnSaveOrderFile)
    EVT_BUTTON(MainWin::kSendOrderId, MainWin::OnSendOrder)
    EVT_BUTTON(MainWin::kRequestQuotationId, MainWin::OnRequestQuotation)
    EVT_BUTTON(MainWin::kQuotationFileId, MainWin::OnWriteQuotationFile)
    EVT_BUTTON(MainWin::kPrintOverviewId, MainWin::OnPrintOverview)
    EVT_BUTTON(MainWin::kAddPanelsButtonId, MainWin::OnAddPanels)
    EVT_BUTTON(MainWin::kLoadBasketButtonId, MainWin::OnLoadBasket)
    EVT_BUTTON(MainWin::kSaveBasketButtonId, MainWin::OnSaveBasket)
    EVT_CHOICE(MainWin::kProfileChoiceId, MainWin::OnProfileChoice)
    EVT_CHOICE(MainWin::kPaymentProfileChoiceId, MainWin::OnProfileChoice)
    EVT_CHOICE(MainWin::kProfileManagementId, MainWin::OnProfileManagementChoice)
    EVT_CHOICE(MainWin::kPaymentProfileManagementId, MainWin::OnProfileManagementChoice)
    EVT_COMBOBOX(MainWin::kSubsubcategoryFilterId, MainWin::OnSubsubcategoryFilter)
    EVT_COMBOBOX(MainWin::kCategoryFilterId, MainWin::OnCategoryFilter)
    EVT_COMBOBOX(MainWin::kVendorFilterId, MainWin::OnVendorFilter)
    EVT_COMBOBOX(MainWin::kSubcategoryFilterId, MainWin::OnSubcategoryFilter)
    EVT_BUTTON(MainWin::kListArticlesId, MainWin::OnListArticles)
    EVT_TEXT_ENTER(MainWin::kFullTextId, MainWin::OnListArticles)
    EVT_COMBOBOX(MainWin::kRememberedSearchId, MainWin::OnRememberedSearch)
    EVT_BUTTON(MainWin::kRememberSearchId, MainWin::OnRememberSearch)
    EVT_BUTTON(MainWin::kSettingsButtonId, MainWin::OnSettings)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The interpreter variables that hold the summary labels' forms, in the
    // order of the labels.
    constexpr const char16_t* kLabelVariables[] = {
        u"UPDATE-BASKET1-AMOUNT",  u"UPDATE-BASKET-SUMMARY", u"UPDATE-BASKET2-AMOUNT",
        u"UPDATE-MANUF-COSTS",     u"UPDATE-VAT-STRING",     u"UPDATE-VAT",
        u"UPDATE-BASKET-INCL-SUM", u"UPDATE-SHIPPING-COSTS", u"UPDATE-SHIPPING-WEIGHT",
    };

    // The page titles, in notebook order.
    wxString PageTitle(int index)
    {
        switch (index) {
        case 0:
            return _("Artikel suchen");
        case 1:
            return _("Warenkorb");
        case 2:
            return _("Adressen");
        case 3:
            return _("Zahlungsweise");
        case 4:
            return _("Versand und Sonstiges");
        default:
            return wxGetTranslation(wxString::FromUTF8("Übersicht und Bestellung"));
        }
    }

} // namespace

MainWin::MainWin(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                 long style)
{
    Create(parent, id, caption, pos, size, style);
}

MainWin::~MainWin()
{
    // Texts that arrive while the program ends, and the basket watch, must
    // not reach a window that is gone.
    OrderApp* app = dynamic_cast<OrderApp*>(wxApp::GetInstance());
    if (app != nullptr && app->GetMainWin() == this)
        app->SetMainWin(nullptr);
}

bool MainWin::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                     long style)
{
    wxFrame::Create(parent, id, caption, pos, size, style, "frame");
    CreateControls();
    SetIcon(wxIcon(OrderIcon_xpm));
    formReady_ = true;
    BindSummaryLabels();
    if (ExtendedMode())
        ShowExpertTools();
    notebook_->ChangeSelection(1);
    InitForm();
    RestoreWindowState(this, "Order-Main", nullptr, false, true);
    return true;
}

wxBitmapButton* MainWin::MakeToolButton(wxWindowID id, const char* image, const wxString& tooltip)
{
    auto* button = new wxBitmapButton(contentPanel_, id, GetBitmapResource(image), wxDefaultPosition, wxDefaultSize,
                                      wxBU_AUTODRAW, wxDefaultValidator, "button");
    button->SetToolTip(tooltip);
    return button;
}

void MainWin::CreateControls()
{
    contentPanel_ = new wxScrolledWindow(this, kContentPanelId, wxDefaultPosition, wxDefaultSize,
                                         wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER | wxCLIP_CHILDREN | wxTAB_TRAVERSAL |
                                             wxFULL_REPAINT_ON_RESIZE,
                                         "panel");
    contentPanel_->SetScrollRate(1, 1);
    auto* column = new wxBoxSizer(wxVERTICAL);
    contentPanel_->SetSizer(column);

    toolRow_ = new wxBoxSizer(wxHORIZONTAL);
    column->Add(toolRow_, 0, wxEXPAND | wxALL, FromDIP(5));
    const int border = FromDIP(5);
    const auto addItem = [&](wxWindow* item) { toolRow_->Add(item, 0, wxALIGN_CENTER_VERTICAL | wxALL, border); };
    const wxSize spacer = FromDIP(wxSize(5, 5));

    addPanelsButton_ =
        MakeToolButton(kAddPanelsButtonId, "Images/Order/button-add.png",
                       wxGetTranslation(wxString::FromUTF8("Frontplatten-Datei zum Warenkorb hinzufügen")));
    addItem(addPanelsButton_);
    toolRow_->Add(spacer.x, spacer.y, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    saveBasketButton_ = MakeToolButton(kSaveBasketButtonId, "Images/Order/button-save.png", _("Warenkorb speichern"));
    addItem(saveBasketButton_);
    loadBasketButton_ = MakeToolButton(kLoadBasketButtonId, "Images/Order/button-load.png", _("Warenkorb laden"));
    addItem(loadBasketButton_);
    toolRow_->Add(spacer.x, spacer.y, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    settingsButton_ = MakeToolButton(kSettingsButtonId, "Images/Order/button-settings.png", _("Einstellungen"));
    addItem(settingsButton_);
    toolRow_->Add(spacer.x, spacer.y, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    logo_ = new wxStaticBitmap(contentPanel_, wxID_STATIC, GetBitmapResource("Logo"), wxDefaultPosition, wxDefaultSize,
                               0, "staticBitmap");
    addItem(logo_);
    toolRow_->Add(spacer.x, spacer.y, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    helpButton_ = MakeToolButton(kHelpButtonId, "Images/Order/button-help.png", _("Hilfe"));
    addItem(helpButton_);
    exitButton_ = MakeToolButton(kExitButtonId, "Images/Order/button-exit.png", _("Programm beenden"));
    addItem(exitButton_);
    toolSeparator_ = new wxStaticLine(contentPanel_, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    toolRow_->Add(toolSeparator_, 0, wxEXPAND | wxALL, border);
    consoleButton_ = MakeToolButton(kConsoleButtonId, "Images/Order/button-repl.png", _("Lisp Dialog"));
    addItem(consoleButton_);
    decrypterButton_ =
        MakeToolButton(kDecrypterButtonId, "Images/Order/button-xplx2.png",
                       wxGetTranslation(wxString::FromUTF8("ZIP-Datei aus PLX2-Dateien entschlüsseln+extrahieren")));
    addItem(decrypterButton_);
    convertDbButton_ =
        MakeToolButton(kConvertDbButtonId, "Images/Order/button-cvadb.png", _("Convert Article Database"));
    addItem(convertDbButton_);
    for (wxWindow* expert : {static_cast<wxWindow*>(toolSeparator_), static_cast<wxWindow*>(consoleButton_),
                             static_cast<wxWindow*>(decrypterButton_), static_cast<wxWindow*>(convertDbButton_)})
        expert->Hide();

    notebook_ = new wxNotebook(contentPanel_, kNotebookId, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    const wxWindowID pageIds[kPageCount] = {kSearchPageId,  kBasketPageId,   kAddressPageId,
                                            kPaymentPageId, kShippingPageId, kOverviewPageId};
    for (int index = 0; index < kPageCount; ++index) {
        wxPanel* page = CreatePage(index, pageIds[index]);
        notebook_->AddPage(page, PageTitle(index), false);
    }
    column->Add(notebook_, 1, wxEXPAND | wxALL, FromDIP(2));
    contentPanel_->FitInside();
    Bind(wxEVT_ARTICLE_ACTION, &MainWin::OnArticleAction, this);
    FinishControls();
}

wxPanel* MainWin::CreatePage(int index, wxWindowID id)
{
    auto* page = new wxPanel(notebook_, id, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME | wxTAB_TRAVERSAL);
    pages_[index] = page;
    switch (index) {
    case 0:
        CreateSearchPage(page);
        break;
    case 1:
        CreateBasketPage(page);
        break;
    case 2:
        CreateAddressPage(page);
        break;
    case 3:
        CreatePaymentPage(page);
        break;
    case 4:
        CreateShippingPage(page);
        break;
    case 5:
        CreateOverviewPage(page);
        break;
    default: {
        auto* column = new wxBoxSizer(wxVERTICAL);
        page->SetSizer(column);
        column->AddStretchSpacer(1);
        column->Add(MakePageButtons(page, index), 0, wxALIGN_RIGHT | wxALL, FromDIP(5));
        break;
    }
    }
    return page;
}

wxBoxSizer* MainWin::MakePageButtons(wxPanel* page, int index)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const wxSize size = FromDIP(wxSize(40, 20));
    backButtons_[index] = new wxBitmapButton(page, kBackButtonId, GetBitmapResource("Images/Order/button-backward.png"),
                                             wxDefaultPosition, size, wxBU_AUTODRAW);
    forwardButtons_[index] =
        new wxBitmapButton(page, kForwardButtonId, GetBitmapResource("Images/Order/button-forward.png"),
                           wxDefaultPosition, size, wxBU_AUTODRAW);
    row->Add(backButtons_[index], 0, wxALIGN_CENTER_VERTICAL);
    row->Add(forwardButtons_[index], 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

ArticlesView* MainWin::MakeView(wxWindow* parent, const char* prefix, const char16_t* list, wxWindowID id,
                                const wxString& name, long border)
{
    Expr::Context& context = *GetExprContext();
    const wxString base = wxString("VIEW-") + prefix;
    return new ArticlesView(parent, &context, context.Intern(std::u16string_view(list)),
                            context.Intern(base + "-GENHEADER"), context.Intern(base + "-FORMATENTRY"),
                            context.Intern(base + "-GENFOOTER"), context.Intern(base + "-GC-LIFEBELT-HOOK"), id,
                            wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO | border, name);
}

wxBitmap MainWin::GetBitmapResource(const wxString& name)
{
    return GetResourceBitmap(name == "Logo" ? LogoImagePath(GlobalSettings.Site, GlobalSettings.LanguageCode) : name);
}

void MainWin::BindSummaryLabels()
{
    Expr::Context& context = *GetExprContext();
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        Expr::Object* form = context.SymbolValue(context.Intern(std::u16string_view(kLabelVariables[i])));
        labels_[i]->SetValueExpr(form != nullptr ? form : Expr::NIL);
    }
}

void MainWin::ShowExpertTools()
{
    for (wxWindow* expert : {static_cast<wxWindow*>(toolSeparator_), static_cast<wxWindow*>(consoleButton_),
                             static_cast<wxWindow*>(decrypterButton_), static_cast<wxWindow*>(convertDbButton_)})
        expert->Show();
    toolRow_->Layout();
    for (ArticlesView* view : {searchResultView_, smallBasketView_, basketView_, orderView_})
        view->EnableSourceView(true);
}

void MainWin::InitForm()
{
    ShowPaymentDetails();
    UpdateCardAddressFields();
    FillCardDateChoices();
    FillRememberedSearches(wxGetApp().SavedSearches());
    FillVendorFilter();
    FillCategoryFilter();
    FillSubcategoryFilter();
    FillSubsubcategoryFilter();
    for (ArticlesView* view : {searchResultView_, smallBasketView_, basketView_, orderView_})
        view->UpdateView();
    UpdateValues();
    FillCountryChoices();
    UpdateShippingTypes();
    UpdateValues();
    UpdateCalendar();
}

void MainWin::UpdateValues(int views)
{
    Expr::Context& context = *GetExprContext();
    try {
        for (Updatable_TextLabel* label : labels_)
            label->UpdateValue(context);
        const std::pair<int, ArticlesView*> byBit[] = {{kSearchResultBit, searchResultView_},
                                                       {kSmallBasketBit, smallBasketView_},
                                                       {kBasketBit, basketView_},
                                                       {kOrderBit, orderView_}};
        for (const auto& [bit, view] : byBit)
            if ((views & bit) != 0)
                view->UpdateLabels(context);
        summaryGrid_->Layout();
    } catch (const Expr::Exn& error) {
        ShowExprErrorDialog(error);
    }
}

void MainWin::UpdateBasketViews()
{
    smallBasketView_->UpdateView();
    basketView_->UpdateView();
    orderView_->UpdateView();
    UpdateValues();
}

void MainWin::ChangePage(int page)
{
    notebook_->SetSelection(page);
}

void MainWin::OnDebugSave(wxCommandEvent&)
{
}

wxString LogoImagePath(const wxString& site, const wxString& language)
{
    if (site.Left(2) == "US")
        return "Images/Order/PHX-Shop.png";
    return "Images/Order/Halvorn-Shop-" + language + ".png";
}

void RegisterMainWin()
{
    SetOrderFormFactory([](wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size,
                           long style) -> OrderForm* { return new MainWin(parent, id, caption, pos, size, style); });
}
