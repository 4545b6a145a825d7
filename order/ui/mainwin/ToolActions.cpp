// The tool row: its buttons and what they do, the logo's link to the web
// shop and the expert tools.
#include "ui/mainwin/ToolActions.h"
#include "ui/mainwin/BrowserLaunch.h"
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/PageHelp.h"

#include "ui/ArchiveToolDialogs.h"
#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"
#include "ui/SettingsDlg.h"

#include "Shipping/OrderContext.h"

#include "Interpreter/Core/Context.h"

#include "IO/Orders/ShopAddress.h"
#include "Other/GlobalSettings.h"
#include "UI/HelpController.h"

#include <wx/bmpbuttn.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/utils.h>

ToolActions::ToolActions(MainWin& window) : window_(window)
{
    window_.Bind(wxEVT_BUTTON, &ToolActions::OnHelp, this, MainWinIds::kHelpButtonId);
    window_.Bind(wxEVT_BUTTON, &ToolActions::OnExit, this, MainWinIds::kExitButtonId);
    window_.Bind(wxEVT_BUTTON, &ToolActions::OnLispConsole, this, MainWinIds::kConsoleButtonId);
    window_.Bind(wxEVT_BUTTON, &ToolActions::OnPLX2Decrypter, this, MainWinIds::kDecrypterButtonId);
    window_.Bind(wxEVT_BUTTON, &ToolActions::OnConvertArticleDb, this, MainWinIds::kConvertDbButtonId);
    window_.Bind(wxEVT_BUTTON, &ToolActions::OnAddPanels, this, MainWinIds::kAddPanelsButtonId);
    window_.Bind(wxEVT_BUTTON, &ToolActions::OnLoadBasket, this, MainWinIds::kLoadBasketButtonId);
    window_.Bind(wxEVT_BUTTON, &ToolActions::OnSaveBasket, this, MainWinIds::kSaveBasketButtonId);
    window_.Bind(wxEVT_BUTTON, &ToolActions::OnSettings, this, MainWinIds::kSettingsButtonId);
}

wxBitmapButton* ToolActions::MakeToolButton(wxWindow* parent, wxWindowID id, const char* image, const wxString& tooltip)
{
    auto* button = new wxBitmapButton(parent, id, window_.GetBitmapResource(image), wxDefaultPosition, wxDefaultSize,
                                      wxBU_AUTODRAW, wxDefaultValidator, "button");
    button->SetToolTip(tooltip);
    return button;
}

wxBoxSizer* ToolActions::Create(wxWindow* parent)
{
    toolRow_ = new wxBoxSizer(wxHORIZONTAL);
    const int border = window_.FromDIP(5);
    const auto addItem = [&](wxWindow* item) { toolRow_->Add(item, 0, wxALIGN_CENTER_VERTICAL | wxALL, border); };
    const wxSize spacer = window_.FromDIP(wxSize(5, 5));

    addPanelsButton_ =
        MakeToolButton(parent, MainWinIds::kAddPanelsButtonId, "Images/Order/button-add.png",
                       wxGetTranslation(wxString::FromUTF8("Frontplatten-Datei zum Warenkorb hinzufügen")));
    addItem(addPanelsButton_);
    toolRow_->Add(spacer.x, spacer.y, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    saveBasketButton_ = MakeToolButton(parent, MainWinIds::kSaveBasketButtonId, "Images/Order/button-save.png",
                                       _("Warenkorb speichern"));
    addItem(saveBasketButton_);
    loadBasketButton_ =
        MakeToolButton(parent, MainWinIds::kLoadBasketButtonId, "Images/Order/button-load.png", _("Warenkorb laden"));
    addItem(loadBasketButton_);
    toolRow_->Add(spacer.x, spacer.y, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    settingsButton_ =
        MakeToolButton(parent, MainWinIds::kSettingsButtonId, "Images/Order/button-settings.png", _("Einstellungen"));
    addItem(settingsButton_);
    toolRow_->Add(spacer.x, spacer.y, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    logo_ = new wxStaticBitmap(parent, wxID_STATIC, window_.GetBitmapResource("Logo"), wxDefaultPosition, wxDefaultSize,
                               0, "staticBitmap");
    addItem(logo_);
    toolRow_->Add(spacer.x, spacer.y, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    helpButton_ = MakeToolButton(parent, MainWinIds::kHelpButtonId, "Images/Order/button-help.png", _("Hilfe"));
    addItem(helpButton_);
    exitButton_ =
        MakeToolButton(parent, MainWinIds::kExitButtonId, "Images/Order/button-exit.png", _("Programm beenden"));
    addItem(exitButton_);
    toolSeparator_ = new wxStaticLine(parent, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    toolRow_->Add(toolSeparator_, 0, wxEXPAND | wxALL, border);
    consoleButton_ =
        MakeToolButton(parent, MainWinIds::kConsoleButtonId, "Images/Order/button-repl.png", _("Lisp Dialog"));
    addItem(consoleButton_);
    decrypterButton_ =
        MakeToolButton(parent, MainWinIds::kDecrypterButtonId, "Images/Order/button-xplx2.png",
                       wxGetTranslation(wxString::FromUTF8("ZIP-Datei aus PLX2-Dateien entschlüsseln+extrahieren")));
    addItem(decrypterButton_);
    convertDbButton_ = MakeToolButton(parent, MainWinIds::kConvertDbButtonId, "Images/Order/button-cvadb.png",
                                      _("Convert Article Database"));
    addItem(convertDbButton_);
    for (wxWindow* expert : {static_cast<wxWindow*>(toolSeparator_), static_cast<wxWindow*>(consoleButton_),
                             static_cast<wxWindow*>(decrypterButton_), static_cast<wxWindow*>(convertDbButton_)})
        expert->Hide();
    return toolRow_;
}

void ToolActions::ShowExpertTools()
{
    for (wxWindow* expert : {static_cast<wxWindow*>(toolSeparator_), static_cast<wxWindow*>(consoleButton_),
                             static_cast<wxWindow*>(decrypterButton_), static_cast<wxWindow*>(convertDbButton_)})
        expert->Show();
    toolRow_->Layout();
}

void ToolActions::FinishControls()
{
    logo_->Bind(wxEVT_LEFT_UP, &ToolActions::OnLogoClick, this);
    decrypterButton_->SetToolTip(TranslatedText("ZIP-Datei aus PLX2-Dateien entschlüsseln+extrahieren"));
    convertDbButton_->SetToolTip(TranslatedText("Artikeldatenbank konvertieren"));
}

void ToolActions::OnAddPanels(wxCommandEvent&)
{
    const wxArrayString paths = window_.GetPrompts().chooseFiles(
        TranslatedText("Frontplatte laden"), TranslatedText("Frontplatten (*.plw)|*.plw|Alle Dateien (*.*)|*"),
        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    if (paths.empty())
        return;
    window_.Intake().AddPLWFiles(paths);
    window_.CheckInputs(false);
}

void ToolActions::OnLoadBasket(wxCommandEvent&)
{
    const wxArrayString paths = window_.GetPrompts().chooseFiles(
        TranslatedText("Warenkorb laden"),
        TranslatedText("Warenkörbe (*.pwb)|*.pwb|Projektdateien Version <= 3.51 (*.pwp)|*.pwp|Alle Dateien (*.*)|*"),
        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (!paths.empty())
        window_.Intake().LoadBasketFile(paths[0]);
}

void ToolActions::OnSaveBasket(wxCommandEvent&)
{
    window_.SaveCurrentBasket();
}

void ToolActions::OnSettings(wxCommandEvent&)
{
    if (!EditSettings(window_.Program().settingsStore.get(), window_.Program().settings, window_.GetPrompts()))
        return;
    window_.Basket().UpdatePromotion(true);
    window_.InitForm();
}

void ToolActions::OnHelp(wxCommandEvent&)
{
    if (const HelpController* help = window_.Program().help.get())
        help->OpenContext(HelpTopicOfPage(window_.GetNotebook()->GetSelection()));
}

void ToolActions::OnExit(wxCommandEvent&)
{
    window_.Close(false);
}

void ToolActions::OnLispConsole(wxCommandEvent&)
{
    window_.Application().ShowConsole();
}

void ToolActions::OnPLX2Decrypter(wxCommandEvent&)
{
    DecryptArchive();
}

void ToolActions::OnConvertArticleDb(wxCommandEvent&)
{
    ConvertArticleDatabase(window_.Interpreter());
}

void ToolActions::OnLogoClick(wxMouseEvent& event)
{
    // The ordering program holds no web-shop login: the token is empty.
    LaunchBrowser(ShopAddress(window_.Program().programSettings.ShopURL, wxString()));
    event.Skip();
}
