// The form's article views and summary labels: made for the pages, bound,
// refreshed, and the actions the views hand to the window.
#include "ui/mainwin/FormViews.h"
#include "ui/mainwin/MainWin.h"

#include "ui/ArticleActionEvent.h"
#include "ui/ArticlesView.h"
#include "ui/ExprErrorDialog.h"
#include "ui/OrderApp.h"
#include "ui/UpdatableTextLabel.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/ScratchScope.h"

#include <utility>

#include <wx/html/htmlcell.h>

namespace {

// The interpreter variables that hold the summary labels' forms, in the
// order of the labels.
constexpr const char16_t* kLabelVariables[] = {
    u"UPDATE-BASKET1-AMOUNT",  u"UPDATE-BASKET-SUMMARY", u"UPDATE-BASKET2-AMOUNT",
    u"UPDATE-MANUF-COSTS",     u"UPDATE-VAT-STRING",     u"UPDATE-VAT",
    u"UPDATE-BASKET-INCL-SUM", u"UPDATE-SHIPPING-COSTS", u"UPDATE-SHIPPING-WEIGHT",
};

// What a view is made of: its hooks' prefix, its list, its id, name and
// border.
struct ViewMaking {
    int bit;
    const char* prefix;
    const char16_t* list;
    wxWindowID id;
    const char* name;
    long border;
};

constexpr ViewMaking kViewMakings[] = {
    {FormViews::kSearchResultBit, "SEARCHRESULT", u"SEARCHRESULT", MainWinIds::kSearchResultViewId, "SearchresultView",
     static_cast<long>(wxBORDER_SIMPLE)},
    {FormViews::kSmallBasketBit, "SBASKET", u"BASKET", MainWinIds::kSmallBasketViewId, "SBasketView",
     static_cast<long>(wxBORDER_SUNKEN)},
    {FormViews::kBasketBit, "BASKET", u"BASKET", MainWinIds::kBasketViewId, "BasketView",
     static_cast<long>(wxBORDER_SIMPLE)},
    {FormViews::kOrderBit, "ORDER", u"BASKET", MainWinIds::kOrderViewId, "OrderView",
     static_cast<long>(wxBORDER_SIMPLE)},
};

} // namespace

FormViews::FormViews(MainWin& window) : window_(window)
{
    window_.Bind(wxEVT_ARTICLE_ACTION, &FormViews::OnArticleAction, this);
}

ArticlesView* FormViews::MakeView(wxWindow* parent, int viewBit)
{
    for (const ViewMaking& making : kViewMakings) {
        if (making.bit != viewBit)
            continue;
        Expr::Context& context = window_.Interpreter();
        const wxString base = wxString("VIEW-") + making.prefix;
        auto* view =
            new ArticlesView(parent, &context, context.Intern(std::u16string_view(making.list)),
                             context.Intern(base + "-GENHEADER"), context.Intern(base + "-FORMATENTRY"),
                             context.Intern(base + "-GENFOOTER"), context.Intern(base + "-GC-LIFEBELT-HOOK"), making.id,
                             wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO | making.border, making.name);
        view->SetEntryRowHook(context.Intern(base + "-ENTRYROW"));
        view->ShareRefreshGuard(refreshing_);
        ArticlesView*& slot = viewBit == kSearchResultBit  ? searchResultView_
                              : viewBit == kSmallBasketBit ? smallBasketView_
                              : viewBit == kBasketBit      ? basketView_
                                                           : orderView_;
        slot = view;
        return view;
    }
    return nullptr;
}

Updatable_TextLabel* FormViews::MakeLabel(std::size_t index, wxWindow* parent, const wxString& text, long style)
{
    labels_[index] = new Updatable_TextLabel(parent, wxID_STATIC, text, wxDefaultPosition, wxDefaultSize, style);
    return labels_[index];
}

void FormViews::BindSummaryLabels()
{
    Expr::Context& context = window_.Interpreter();
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        Expr::Object* form = context.SymbolValue(context.Intern(std::u16string_view(kLabelVariables[i])));
        labels_[i]->SetValueExpr(form != nullptr ? form : Expr::NIL);
    }
}

void FormViews::UpdateAllViews()
{
    for (ArticlesView* view : {searchResultView_, smallBasketView_, basketView_, orderView_})
        view->UpdateView();
}

void FormViews::UpdateValues(int views)
{
    Expr::Context& context = window_.Interpreter();
    try {
        // The labels keep only the texts their expressions give: what the
        // evaluation makes is given back once they are set, unless a store
        // of the expressions keeps it.
        const Expr::ScratchScope scratch(context);
        for (Updatable_TextLabel* label : labels_)
            label->UpdateValue(context);
        const std::pair<int, ArticlesView*> byBit[] = {{kSearchResultBit, searchResultView_},
                                                       {kSmallBasketBit, smallBasketView_},
                                                       {kBasketBit, basketView_},
                                                       {kOrderBit, orderView_}};
        for (const auto& [bit, view] : byBit)
            if ((views & bit) != 0)
                view->UpdateLabels(context);
        window_.Basket().LayoutSummary();
    } catch (const Expr::Exn& error) {
        // The box shows what the error names while events come in.
        Expr::KeepScratch();
        ShowExprErrorDialog(error);
    }
}

void FormViews::UpdateBasketViews()
{
    smallBasketView_->UpdateView();
    basketView_->UpdateView();
    orderView_->UpdateView();
    UpdateValues(kAllViews);
}

void FormViews::ShowSource()
{
    for (ArticlesView* view : {searchResultView_, smallBasketView_, basketView_, orderView_})
        view->EnableSourceView(true);
}

bool FormViews::HasBasketAnchor(const wxString& name) const
{
    const wxHtmlContainerCell* page = basketView_->GetInternalRepresentation();
    return page != nullptr && page->Find(wxHTML_COND_ISANCHOR, &name) != nullptr;
}

void FormViews::LayoutBasket()
{
    basketView_->Refresh();
    basketView_->Update();
}

void FormViews::OnArticleAction(ArticleActionEvent& event)
{
    Expr::Context* context = &window_.Interpreter();
    if (event.GetAction() == nullptr)
        return;
    Expr::Object* value = event.GetValue() != nullptr ? event.GetValue() : Expr::NIL;
    // An action that changes the basket keeps it through the window
    // function it calls (UPDATE-BASKET-VIEWS, UPDATE-VALUES). What it makes
    // on its way is given back, unless it keeps some of it: a count changed
    // in place keeps only the value, which its control made before.
    const Expr::ScratchScope scratch(*context);
    context->EvalWithBindings(event.GetAction(), {{context->Intern(u"VALUE"), value}});
}
