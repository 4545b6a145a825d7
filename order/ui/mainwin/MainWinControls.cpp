// The order window's controls: the content panel, the tool row, the
// notebook with its pages, the page buttons and the article views.
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/ShopLogo.h"

#include "ui/ArticleActionEvent.h"
#include "ui/ArticlesView.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"

#include "Other/GlobalSettings.h"
#include "Other/ResourceImages.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

namespace {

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
    // What the customer changes in a profile's fields is kept at once.
    for (wxPanel* page : {pages_[2], pages_[3]}) {
        page->Bind(wxEVT_TEXT, &MainWin::OnProfileFieldEdited, this);
        page->Bind(wxEVT_CHOICE, &MainWin::OnProfileFieldEdited, this);
        page->Bind(wxEVT_CHECKBOX, &MainWin::OnProfileFieldEdited, this);
        page->Bind(wxEVT_COMBOBOX, &MainWin::OnProfileFieldEdited, this);
    }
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

void MainWin::ShowExpertTools()
{
    for (wxWindow* expert : {static_cast<wxWindow*>(toolSeparator_), static_cast<wxWindow*>(consoleButton_),
                             static_cast<wxWindow*>(decrypterButton_), static_cast<wxWindow*>(convertDbButton_)})
        expert->Show();
    toolRow_->Layout();
    for (ArticlesView* view : {searchResultView_, smallBasketView_, basketView_, orderView_})
        view->EnableSourceView(true);
}
