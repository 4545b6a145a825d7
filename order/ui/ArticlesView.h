// An HTML window showing one list of articles (the search result, the basket,
// the order) as a page that interpreter hooks write: a header, one fragment
// per entry and a footer. The page may embed controls through the WIDGET
// tag, and its "eval:" links send interpreter actions to the main window.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

#include <wx/html/htmlwin.h>

namespace Expr {
class Context;
struct Object;
struct Symbol;
} // namespace Expr
class Resettable;
class Updatable_TextLabel;

class ArticlesView : public wxHtmlWindow {
public:
    // Window id of the source viewer the view opens.
    static constexpr wxWindowID kSourceViewerId = 10035;
    // The highest index a control may claim in the reset table.
    static constexpr unsigned long kMaxResetIndex = 65535;

    // Makes the HTML window and sets the lifebelt symbol to NIL. The symbols
    // are the list the view shows, its three hooks and the variable that
    // holds every expression the view read for its controls to keep.
    ArticlesView(wxWindow* parent, Expr::Context* context, Expr::Symbol* listSymbol, Expr::Symbol* headerHook,
                 Expr::Symbol* entryHook, Expr::Symbol* footerHook, Expr::Symbol* lifebelt, wxWindowID id = wxID_ANY,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxHW_SCROLLBAR_AUTO, const wxString& name = "ArticlesView");
    // Sets the lifebelt symbol to NIL.
    ~ArticlesView() override;

    // Makes the view share the flag against a refresh started from within
    // another with the views of its window, which owns it and outlives the
    // view; until then the view has one of its own.
    void ShareRefreshGuard(bool& refreshing) { refreshing_ = &refreshing; }

    // Sets the hook called with an entry's values before its fragment is
    // made, so that what it keeps (a row's key, say) is not kept with what
    // the fragment makes; null (the default) or an undefined function: none.
    void SetEntryRowHook(Expr::Symbol* hook) { entryRowHook_ = hook; }

    // Rebuilds the page from the hooks and the list and shows its controls.
    // The controls of the page before are taken over where the new page has
    // a control of the same kind (TakeKeptWidget), so that rows that stay
    // keep theirs. Returns at once while any view rebuilds; an interpreter
    // error is shown in the error dialog and leaves the page without labels
    // and reset slots.
    void UpdateView();
    // Lets every label of the page show its expression's value anew; a text
    // grown too wide for its label has the page built again once the event
    // loop is back, which makes room for it.
    void UpdateLabels(Expr::Context& context);
    // Sets the control registered under the index back to its start value;
    // nothing for an index without one.
    void ResetValue(std::size_t index);

    // The expression the text reads as, for a control of the page to keep:
    // the one read for the same text on this page or the page before, else
    // the text read anew and put in front of the lifebelt's list, so that it
    // outlasts any scratch scope open while the page is laid out. A page
    // that shows what the page before showed reads nothing. Reading errors
    // pass on.
    Expr::Object* KeptExpression(const wxString& text);
    // Adds the label to the page's labels.
    void AddUpdatableLabel(Updatable_TextLabel* label);
    // Registers a control under a reset index, replacing an earlier one; the
    // table grows as needed.
    void SetResettable(std::size_t index, Resettable* control);
    // A control made while the page is laid out; hidden again if the page
    // fails before it is laid out.
    void AddMadeWidget(wxWindow* widget);
    // While a page is laid out, a control of the page before that the new
    // page takes over: the one made for the same parameter text, else the
    // first one left in page order made for the same key (the type and the
    // settings a control keeps for good, see ArticleWidgetCell.h); null when
    // there is none. The controls left once the page is laid out are
    // destroyed.
    wxWindow* TakeKeptWidget(const wxString& key, const wxString& params);

    // F8 and right clicks open the page's HTML source while this is on.
    void EnableSourceView(bool enable) { sourceViewEnabled_ = enable; }
    // Opens the source viewer with the text of the last page laid out.
    void ShowHtmlSource();

    Expr::Context* GetContext() const { return context_; }
    Expr::Symbol* GetLifebelt() const { return lifebelt_; }
    // The HTML text of the last page handed to the toolkit.
    const wxString& GetPageText() const { return pageText_; }
    const std::vector<Updatable_TextLabel*>& GetLabels() const { return labels_; }
    const std::vector<Resettable*>& GetResettables() const { return resettables_; }
    // True while a refresh of this view, or of a view it shares its guard
    // with, runs.
    bool IsUpdating() const { return *refreshing_; }

protected:
    // Append the header, the entries' fragments and the footer to the page
    // text; interpreter errors pass on.
    virtual void AddHeader();
    virtual void AddEntries();
    virtual void AddFooter();

    wxSize DoGetBestSize() const override { return wxSize(-1, -1); }

private:
    // A control of the page before, with what it was made for.
    struct KeptWidget {
        wxString key;
        wxString params;
        wxWindow* control;
    };

    // Takes the controls out of the page's cells, in page order, so that
    // replacing the page does not destroy them.
    void KeepPageWidgets();
    // Destroys the kept controls that no new cell took over.
    void DestroyKeptWidgets();
    // Puts every control of the page where the layout placed its cell.
    void PlaceControls();
    void AddHookText(Expr::Symbol* hook, const char16_t* error);
    void OnLinkClicked(wxHtmlLinkEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnRightDown(wxMouseEvent& event);

    Expr::Symbol* listSymbol_;
    Expr::Symbol* headerHook_;
    Expr::Symbol* entryHook_;
    Expr::Symbol* footerHook_;
    Expr::Symbol* entryRowHook_ = nullptr;
    Expr::Symbol* lifebelt_;
    Expr::Context* context_;
    // Whether a refresh runs: the view's own flag, or its window's
    // (ShareRefreshGuard). A refresh started from within another one does
    // nothing.
    bool ownRefreshing_ = false;
    bool* refreshing_ = &ownRefreshing_;
    std::vector<Updatable_TextLabel*> labels_;
    // A rebuild for a label's grown text is on its way.
    bool rebuildAsked_ = false;
    wxString pageText_;
    std::vector<wxWindow*> madeWidgets_;
    bool sourceViewEnabled_ = false;
    std::vector<Resettable*> resettables_;
    std::vector<KeptWidget> kept_;
    // Per parameter text and per key the places in kept_ in page order.
    std::unordered_map<wxString, std::deque<std::size_t>> keptByParams_;
    std::unordered_map<wxString, std::deque<std::size_t>> keptByKey_;
    // The expressions the controls of this page and of the page before keep,
    // by their text.
    std::unordered_map<wxString, Expr::Object*> expressions_;
    std::unordered_map<wxString, Expr::Object*> pageBeforeExpressions_;

    wxDECLARE_CLASS(ArticlesView);
    wxDECLARE_EVENT_TABLE();
};
