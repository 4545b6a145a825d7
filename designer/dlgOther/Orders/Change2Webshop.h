// The form of the web-shop switch: a title, a sentence with the web-shop
// link, an explanation, the box "order through the web shop", a hint, a
// sentence with the help link, the box "ask again" and a close button, all
// labelled "Webshop" until the view gives them their texts.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxStaticText;

class Change2Webshop : public wxDialog {
public:
    // Only the control pointers cleared; Create makes the window.
    Change2Webshop();
    Change2Webshop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                   long style);

    // The dialog (command events kept inside, window name "dialog") with its
    // controls, fitted to its sizer (also its minimum size) and centred.
    // Whether it was made.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    static constexpr int TitleId = 10005;
    static constexpr int ShopLinkId = 10374;
    static constexpr int UseWebshopId = 10001;
    static constexpr int SecondLineId = 10373;
    static constexpr int HelpLinkId = 10003;
    static constexpr int AskAgainId = 10002;

protected:
    void CreateControls();

    wxStaticText* title_ = nullptr;
    wxStaticText* firstStart_ = nullptr;
    wxStaticText* shopLink_ = nullptr;
    wxStaticText* firstEnd_ = nullptr;
    wxStaticText* explanation_ = nullptr;
    wxCheckBox* useWebshop_ = nullptr;
    wxStaticText* hint_ = nullptr;
    wxStaticText* secondStart_ = nullptr;
    wxStaticText* helpLink_ = nullptr;
    wxStaticText* secondEnd_ = nullptr;
    wxCheckBox* askAgain_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Change2Webshop);
};
