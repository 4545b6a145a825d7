// The order form's four article views (search results, small basket, basket,
// order) and its nine summary labels: the pages place them, this part makes
// them, binds the labels to their forms, refreshes both and runs the actions
// the views hand to the window.
#pragma once

#include <array>
#include <cstddef>

#include <wx/event.h>
#include <wx/string.h>

class ArticleActionEvent;
class ArticlesView;
class MainWin;
class Updatable_TextLabel;
class wxWindow;

class FormViews : public wxEvtHandler {
public:
    // The views, as bits of a set.
    enum ViewBits : int {
        kNoViews = 0,
        kSearchResultBit = 1,
        kSmallBasketBit = 2,
        kBasketBit = 4,
        kOrderBit = 8,
        kAllViews = 15,
    };
    // The summary labels, in the order they are bound and refreshed: basket
    // amount of the search page, basket line, basket amount, surcharge, VAT
    // text, VAT amount, total, shipping cost, shipping weight.
    static constexpr std::size_t kLabelCount = 9;

    // Binds the views' actions on the window.
    explicit FormViews(MainWin& window);

    // The view of the bit (one of the four) on the parent, with its page
    // hooks "VIEW-<prefix>-..." and its list; null for any other bit.
    ArticlesView* MakeView(wxWindow* parent, int viewBit);
    // The summary label of the index on the parent, showing the text until
    // its first refresh.
    Updatable_TextLabel* MakeLabel(std::size_t index, wxWindow* parent, const wxString& text, long style = 0);

    // Gives each summary label the form its variable holds now.
    void BindSummaryLabels();
    // Regenerates all four views.
    void UpdateAllViews();
    // Evaluates the nine summary labels, then the embedded widgets of the
    // views in the bit set, and lays the basket summary out again. An
    // interpreter error is shown and ends the refresh; the caller goes on.
    void UpdateValues(int views);
    // Regenerates the small-basket, basket and order views, then
    // UpdateValues of all views. The search results stay.
    void UpdateBasketViews();
    // The views' page source, for the expert tools.
    void ShowSource();
    // Whether the page of the basket view has an anchor of that name.
    bool HasBasketAnchor(const wxString& name) const;
    // Lays the basket view out and repaints it at once.
    void LayoutBasket();

    ArticlesView* GetSearchResultView() const { return searchResultView_; }
    ArticlesView* GetSmallBasketView() const { return smallBasketView_; }
    ArticlesView* GetBasketView() const { return basketView_; }
    ArticlesView* GetOrderView() const { return orderView_; }
    const std::array<Updatable_TextLabel*, kLabelCount>& GetSummaryLabels() const { return labels_; }

    // Evaluates the action of an article view with VALUE bound to its value
    // (NIL when it has none); the binding goes also when the action fails,
    // and its error passes on.
    void OnArticleAction(ArticleActionEvent& event);

private:
    MainWin& window_;
    ArticlesView* searchResultView_ = nullptr;
    ArticlesView* smallBasketView_ = nullptr;
    ArticlesView* basketView_ = nullptr;
    ArticlesView* orderView_ = nullptr;
    // The window's views' flag against a refresh started from within
    // another one.
    bool refreshing_ = false;
    std::array<Updatable_TextLabel*, kLabelCount> labels_{};
};
