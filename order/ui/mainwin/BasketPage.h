// The page "Warenkorb": the basket view with its summary, emptying the
// basket and the manufacturing speed; and the recheck of promotion and
// shipping cost that follows every change of the basket.
#pragma once

#include <wx/event.h>

class MainWin;
class wxButton;
class wxChoice;
class wxGridBagSizer;
class wxPanel;

class BasketPage : public wxEvtHandler {
public:
    // Binds the page's buttons and choice on the window.
    explicit BasketPage(MainWin& window);

    // The page's controls on the page panel.
    void Create(wxPanel* page);
    // The speeds the site offers (the position of a speed, not its text,
    // gives the manufacturing days), the first selected; a site neither
    // home nor overseas offers none and logs it.
    void FinishForSite(bool home, bool overseas);
    // Lays the summary out again after its labels changed.
    void LayoutSummary();
    // Recomputes the shipping cost when its inputs changed (or with force),
    // checks the promotion code again, and recomputes the shipping cost
    // once more when the promotion grants free shipping. Refreshes nothing.
    void UpdatePromotion(bool force);
    // The manufacturing speed's position: 0 standard, 1 rush, 2 express.
    int GetSpeed() const;
    wxChoice* GetSpeedChoice() const { return speedChoice_; }

private:
    void OnClearBasket(wxCommandEvent& event);
    void OnManufacturingSpeed(wxCommandEvent& event);

    MainWin& window_;
    wxButton* clearBasketButton_ = nullptr;
    wxChoice* speedChoice_ = nullptr;
    wxGridBagSizer* summaryGrid_ = nullptr;
};
