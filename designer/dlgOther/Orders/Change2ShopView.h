// The web-shop switch as the user sees it: the form with its texts (the
// sentences of the catalogue keys "REMARK0001" ... "REMARK0006" around the
// two links), the two boxes bound to the model and showing its state, the
// web-shop link opening the shop's entry page with the access token, the
// help link the help topic "plw_order". Its one button "Schließen" is the
// default and has the focus; Enter closes it wherever the focus is. It
// ends with the cancel code; the caller reads the choices from the model.
#pragma once

#include "dlgOther/Orders/Change2ShopModel.h"
#include "dlgOther/Orders/Change2Webshop.h"

class DialogHost;

struct GlobalSettingsRecord;
class wxKeyEvent;
class wxMouseEvent;

namespace Halvorn::PWGui {

class Change2ShopView : public Change2Webshop {
public:
    // Only for the class information: no model, not usable.
    Change2ShopView() = default;
    // The dialog (id 10000, 400 x 300) over the parent, bound to the model,
    // on the program's record (its "ShopURL"); both must outlive it.
    // On the dialogs' host it is handed (which must outlive it).
    Change2ShopView(DialogHost& host, wxWindow* parent, Change2ShopModel* model, const GlobalSettingsRecord& settings);
    // Drops the model's topic "update".
    ~Change2ShopView() override;

    // The boxes from the model: ticks, and the ask-again box's availability.
    void UpdateFromModel();
    // The shop's entry page ("https://" and the record's "ShopURL" with the
    // token) in the browser; nothing without record.
    void OpenWebshop();
    // The help topic "plw_order".
    void OpenOrderHelp();

    wxCheckBox* GetUseWebshopBox() const { return useWebshop_; }
    wxCheckBox* GetAskAgainBox() const { return askAgain_; }
    wxStaticText* GetShopLink() const { return shopLink_; }
    wxStaticText* GetHelpLink() const { return helpLink_; }

private:
    DialogHost* host_ = nullptr;
    void SetTexts();
    void OnUseWebshop(wxCommandEvent& event);
    void OnAskAgain(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnHelpLink(wxMouseEvent& event);
    void OnShopLink(wxMouseEvent& event);

    Change2ShopModel* model_ = nullptr;
    const GlobalSettingsRecord* settings_ = nullptr;
    TopicNotifier::Subscription subscription_;

    wxDECLARE_DYNAMIC_CLASS(Change2ShopView);
    wxDECLARE_EVENT_TABLE();
};

} // namespace Halvorn::PWGui
