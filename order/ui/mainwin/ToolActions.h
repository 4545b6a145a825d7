// The tool row above the pages: the buttons that bring panel files into the
// basket, save and load the basket, open the settings, the help and end the
// program; the shop logo with its link to the web shop; and the expert tools
// of "-X" (console, archive decrypter, article database conversion).
#pragma once

#include <wx/event.h>
#include <wx/string.h>

class MainWin;
class wxBitmapButton;
class wxBoxSizer;
class wxStaticBitmap;
class wxStaticLine;
class wxWindow;

class ToolActions : public wxEvtHandler {
public:
    // Binds the tool buttons on the window.
    explicit ToolActions(MainWin& window);

    // The tool row on the parent, the expert tools hidden.
    wxBoxSizer* Create(wxWindow* parent);
    // Shows the expert tools.
    void ShowExpertTools();
    // The logo's click and the expert tools' translated tooltips.
    void FinishControls();

    wxBoxSizer* GetToolRow() const { return toolRow_; }
    wxStaticBitmap* GetLogo() const { return logo_; }

private:
    wxBitmapButton* MakeToolButton(wxWindow* parent, wxWindowID id, const char* image, const wxString& tooltip);
    // Panel files chosen in a dialog become positions, then the form is
    // checked without report.
    void OnAddPanels(wxCommandEvent& event);
    // A basket file chosen in a dialog is loaded.
    void OnLoadBasket(wxCommandEvent& event);
    void OnSaveBasket(wxCommandEvent& event);
    // The settings dialog; after OK, even with nothing changed, the
    // settings taken over, the language symbols set and the settings saved
    // (EditSettings), the promotion and shipping cost computed again and
    // the form filled again. Cancel changes nothing.
    void OnSettings(wxCommandEvent& event);
    // Help on the page shown.
    void OnHelp(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    // The interpreter console (opened once, raised later), the archive
    // decrypter and the article database conversion.
    void OnLispConsole(wxCommandEvent& event);
    void OnPLX2Decrypter(wxCommandEvent& event);
    void OnConvertArticleDb(wxCommandEvent& event);
    // Opens the web shop in the browser and lets the click go on.
    void OnLogoClick(wxMouseEvent& event);

    MainWin& window_;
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
};
