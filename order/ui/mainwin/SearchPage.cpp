// The page "Artikel suchen": the vendor and category filters, the full text
// and the remembered searches over the application's current search, the
// articles found in the result view, and the small basket beside them.
// The filters only write into the current search; "Artikel auflisten" runs
// it.
#include "ui/mainwin/SearchPage.h"
#include "ui/mainwin/MainWin.h"

#include "ui/ArticlesView.h"
#include "ui/DialogPrompts.h"
#include "ui/MemoSearchDlg.h"
#include "ui/OrderApp.h"
#include "ui/UpdatableTextLabel.h"

#include "Articles/Search.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Refills the list between freeze and thaw: the first entry, then the
// entries (translated from the stored category names when translate is
// set, "*" entries then left out unless keepAll).
void RefillList(wxComboBox* list, const wxString& first, const std::vector<wxString>& entries, const Search* translate,
                bool keepAll)
{
    // Clear drops the selection together with the entries, so every caller selects again
    // afterwards. Neither Clear nor Append freezes the list; the callers hold the freeze around
    // this call.
    list->Clear();
    list->Append(first);
    // The order of the entries is kept. With "*", "A" and "B" and keepAll set, "first" is at 0,
    // "*" at 1, "A" at 2 and "B" at 3; without keepAll, a translated list has "A" at 1 and "B" at
    // 2.
    for (const wxString& entry : entries) {
        // Without a translator the entries go in as they are, a "*" among them too, whatever
        // keepAll says.
        if (translate == nullptr)
            list->Append(entry);
        else if (keepAll || entry != "*")
            list->Append(translate->TranslateCat(entry, false));
    }
}

// The value of the list's chosen entry: "*" for the first ("(alle)"), else
// its text, a category name back in the search's stored form.
wxString ChosenValue(Search& search, wxComboBox* list, bool category)
{
    // The first entry is known by its position and not by its text, because FillFilter adds it
    // translated and ShowSearchInFilters adds it literally.
    if (list->GetSelection() == 0)
        return "*";
    const wxString text = list->GetValue();
    // The flag true turns the shown name back into the stored one, the reverse of the false in
    // RefillList. Vendors are shown untranslated, so their text is already the value.
    return category ? search.TranslateCat(text, true) : text;
}

} // namespace

// The handlers sit on the window and not on the controls, which Create makes later. Command events
// travel up from a control to its parents, so the window gets them and the id picks the handler.
SearchPage::SearchPage(MainWin& window) : window_(window)
{
    window_.Bind(wxEVT_COMBOBOX, &SearchPage::OnSubsubcategoryFilter, this, MainWinIds::kSubsubcategoryFilterId);
    window_.Bind(wxEVT_COMBOBOX, &SearchPage::OnCategoryFilter, this, MainWinIds::kCategoryFilterId);
    window_.Bind(wxEVT_COMBOBOX, &SearchPage::OnVendorFilter, this, MainWinIds::kVendorFilterId);
    window_.Bind(wxEVT_COMBOBOX, &SearchPage::OnSubcategoryFilter, this, MainWinIds::kSubcategoryFilterId);
    window_.Bind(wxEVT_BUTTON, &SearchPage::OnListArticles, this, MainWinIds::kListArticlesId);
    // A text field sends this event only with the style wxTE_PROCESS_ENTER, which Create gives it.
    // It shares the button's handler, so both ways do the same.
    window_.Bind(wxEVT_TEXT_ENTER, &SearchPage::OnListArticles, this, MainWinIds::kFullTextId);
    window_.Bind(wxEVT_COMBOBOX, &SearchPage::OnRememberedSearch, this, MainWinIds::kRememberedSearchId);
    window_.Bind(wxEVT_BUTTON, &SearchPage::OnRememberSearch, this, MainWinIds::kRememberSearchId);
}

// Has to run before any method that fills or reads a control, since the pointers are null until
// then. The grid has four rows: columns 0 to 5 hold the filters, column 6 a dividing line and
// column 7 the small basket, the last two across all the rows.
void SearchPage::Create(wxPanel* page)
{
    const int border = window_.FromDIP(5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);

    auto* grid = new wxGridBagSizer(0, 0);
    // Gives a size to cells without visible content, such as row 1, whose own controls are all
    // hidden.
    grid->SetEmptyCellSize(window_.FromDIP(wxSize(10, 20)));
    column->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    const auto text = [&](const wxString& label, int row, int col) {
        auto* item = new wxStaticText(page, wxID_STATIC, label);
        grid->Add(item, wxGBPosition(row, col), wxDefaultSpan, wxALIGN_CENTER_VERTICAL | wxALL, border);
        return item;
    };
    // The lists are read-only, so the user can pick an entry but not type one. ChosenValue relies
    // on this when it translates the text back into a stored name.
    const auto list = [&](wxWindowID id, int row, int col, int width) {
        auto* item = new wxComboBox(page, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
        grid->Add(item, wxGBPosition(row, col), wxGBSpan(1, width), wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, border);
        return item;
    };
    const wxSize spacer = window_.FromDIP(wxSize(5, 5));

    text(_("Hersteller:"), 0, 0);
    vendorFilter_ = list(MainWinIds::kVendorFilterId, 0, 1, 1);
    grid->Add(spacer.x, spacer.y, wxGBPosition(0, 2), wxDefaultSpan, wxALL, border);
    text(_("Kategorie:"), 0, 3);
    categoryFilter_ = list(MainWinIds::kCategoryFilterId, 0, 4, 1);
    grid->Add(spacer.x, spacer.y, wxGBPosition(0, 5), wxDefaultSpan, wxALL, border);
    grid->Add(new wxStaticLine(page, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), wxGBPosition(0, 6),
              wxGBSpan(4, 1), wxEXPAND | wxALL, border);

    auto* basketColumn = new wxBoxSizer(wxVERTICAL);
    grid->Add(basketColumn, wxGBPosition(0, 7), wxGBSpan(4, 1), wxEXPAND | wxALL, window_.FromDIP(1));
    auto* amountRow = new wxBoxSizer(wxHORIZONTAL);
    basketColumn->Add(amountRow, 0, wxEXPAND);
    amountRow->Add(new wxStaticText(page, wxID_STATIC, _("Im Warenkorb:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                   window_.FromDIP(2));
    // The label starts with a dummy text. Without automatic resizing it keeps the width the sizer
    // gave it, which right alignment needs when a text of another length is set.
    amountRow->Add(window_.Views().MakeLabel(0, page, "xxxx", wxALIGN_RIGHT | wxST_NO_AUTORESIZE), 1,
                   wxALIGN_CENTER_VERTICAL | wxALL, window_.FromDIP(2));
    basketColumn->Add(window_.Views().MakeView(page, FormViews::kSmallBasketBit), 1, wxEXPAND | wxALL,
                      window_.FromDIP(2));

    // The lower category levels are never shown; their values ("*" unless
    // a remembered search brings others) take part in every search.
    const auto hidden = [](wxWindow* item) {
        // FillFilter and ShowSearchInFilters enable these lists again when they fill them, so it
        // is Hide that keeps them off the page for good.
        item->Hide();
        item->Disable();
    };
    hidden(text(_("Kategorie 3:"), 1, 3));
    subsubcategoryFilter_ = list(MainWinIds::kSubsubcategoryFilterId, 1, 4, 1);
    hidden(subsubcategoryFilter_);
    subcategoryFilter_ = list(MainWinIds::kSubcategoryFilterId, 1, 5, 1);
    hidden(subcategoryFilter_);

    text(_("Volltext:"), 2, 0);
    // Enter in the field lists the articles, as the default button would.
    fullTextField_ =
        new wxTextCtrl(page, MainWinIds::kFullTextId, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    grid->Add(fullTextField_, wxGBPosition(2, 1), wxGBSpan(1, 3), wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, border);
    listArticlesButton_ = new wxButton(page, MainWinIds::kListArticlesId, _("Artikel auflisten"));
    listArticlesButton_->SetDefault();
    grid->Add(listArticlesButton_, wxGBPosition(2, 4), wxDefaultSpan, wxEXPAND | wxALL, border);
    hidden(text(_("Kategorie 2:"), 2, 5));

    text(_("Gemerkte Suche:"), 3, 0);
    rememberedSearchList_ = list(MainWinIds::kRememberedSearchId, 3, 1, 3);
    grid->Add(new wxButton(page, MainWinIds::kRememberSearchId, _("Diese Suche merken...")), wxGBPosition(3, 4),
              wxDefaultSpan, wxEXPAND | wxALL, border);
    // Extra width goes to the basket's column alone; the filters keep their size.
    grid->AddGrowableCol(7);

    auto* results = new wxBoxSizer(wxVERTICAL);
    // With proportion 1 against the grid's 0, the results take all the extra height.
    column->Add(results, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    results->Add(new wxStaticLine(page, wxID_STATIC), 0, wxEXPAND | wxALL, border);
    results->Add(new wxStaticText(page, wxID_STATIC, _("Gefundene Artikel:")), 0, wxALL, border);
    results->Add(window_.Views().MakeView(page, FormViews::kSearchResultBit), 1, wxEXPAND | wxALL, border);
    results->Add(window_.MakePageButtons(page, 0), 0, wxALIGN_RIGHT | wxALL, border);
}

Search& SearchPage::CurrentSearch() const
{
    return window_.Application().CurrentSearch();
}

// Selecting an entry in code sends no wxEVT_COMBOBOX, so the filter's handler does not run and the
// search's field has to be reset here as well. List and search then agree on "(alle)" and "*".
void SearchPage::FillFilter(wxComboBox* list, const std::vector<wxString>& entries, wxString& field, bool category)
{
    list->Freeze();
    // The search is handed over as translator for categories only. Leaving out "*" shifts the
    // entries against the catalogue's positions, which does no harm because ChosenValue reads an
    // entry by its text.
    RefillList(list, _("(alle)"), entries, category ? &CurrentSearch() : nullptr, false);
    field = "*";
    // "(alle)" is always there.
    list->SetSelection(0);
    list->Enable();
    list->Thaw();
}

void SearchPage::FillVendorFilter()
{
    Search& search = CurrentSearch();
    FillFilter(vendorFilter_, search.Vendors(), search.vendor, false);
}

void SearchPage::FillCategoryFilter()
{
    Search& search = CurrentSearch();
    FillFilter(categoryFilter_, search.Categories(), search.category, true);
}

// Reads search.category, so the category has to be set first. It also resets category2 to "*",
// which is why the third level is filled after this one.
void SearchPage::FillSubcategoryFilter()
{
    Search& search = CurrentSearch();
    FillFilter(subcategoryFilter_, search.Subcategories(search.category), search.category2, true);
}

void SearchPage::FillSubsubcategoryFilter()
{
    Search& search = CurrentSearch();
    FillFilter(subsubcategoryFilter_, search.Subcategories(search.category2), search.category3, true);
}

// The list must keep the order of the searches it is given, because OnRememberedSearch passes the
// chosen position on as the index of the search to restore.
void SearchPage::FillRememberedSearches(const std::vector<Search>& searches)
{
    rememberedSearchList_->Clear();
    for (const Search& search : searches)
        rememberedSearchList_->Append(search.description);
    rememberedSearchList_->SetSelection(wxNOT_FOUND);
}

void SearchPage::ShowSearchInFilters(const Search& search)
{
    // The field refers into the search that was passed in, so these records may not outlive the
    // call.
    struct Filter {
        wxComboBox* list;
        std::vector<wxString> entries;
        const wxString& field;
        unsigned position; // 1 + the field's place among the entries
        bool category;
    };
    // Each position counts from 1, which matches the list once "(alle)" stands at 0. For "A" among
    // "*", "A" and "B" the place is 1 and the position 2, and entry 2 of the refilled list is "A".
    const Filter filters[] = {
        {vendorFilter_, search.Vendors(), search.vendor, search.VendorIndex(), false},
        {categoryFilter_, search.Categories(), search.category, search.CategoryIndex(), true},
        {subcategoryFilter_, search.Subcategories(search.category), search.category2, search.Category2Index(), true},
        {subsubcategoryFilter_, search.Subcategories(search.category2), search.category3, search.Category3Index(),
         true},
    };
    for (const Filter& filter : filters) {
        filter.list->Freeze();
        // Every entry, "*" too, so that the positions are those of the
        // catalogue's lists.
        RefillList(filter.list, "(alle)", filter.entries, filter.category ? &search : nullptr, true);
        // "*" is tested before the position, as it may also be an entry of the catalogue's list;
        // it then selects "(alle)" at 0 and not its own entry.
        if (filter.field == "*") {
            filter.list->SetSelection(0);
            filter.list->Enable();
        } else if (filter.position <= filter.entries.size()) {
            // Valid positions run from 1 to the number of entries: with three entries, 3 is the
            // last one and 4 means that the value was not found.
            filter.list->SetSelection(static_cast<int>(filter.position));
            filter.list->Enable();
        } else {
            // The search keeps the value that is not in the list, and a run uses it until another
            // entry is chosen.
            filter.list->SetSelection(wxNOT_FOUND);
        }
        filter.list->Thaw();
    }
    // ChangeValue sends no text event, unlike SetValue.
    fullTextField_->ChangeValue(search.text);
}

void SearchPage::OnVendorFilter(wxCommandEvent&)
{
    CurrentSearch().SetVendor(ChosenValue(CurrentSearch(), vendorFilter_, false));
}

void SearchPage::OnCategoryFilter(wxCommandEvent&)
{
    // The order matters: the second level is listed from the category just set and resets
    // category2 to "*", and the third level is then listed from that "*". Otherwise the lower
    // fields could keep values from the category chosen before.
    CurrentSearch().SetCategory(ChosenValue(CurrentSearch(), categoryFilter_, true));
    FillSubcategoryFilter();
    FillSubsubcategoryFilter();
}

void SearchPage::OnSubcategoryFilter(wxCommandEvent&)
{
    // The third level depends on category2 and is refilled after it is set; the category above
    // stays as it is.
    CurrentSearch().SetCategory2(ChosenValue(CurrentSearch(), subcategoryFilter_, true));
    FillSubsubcategoryFilter();
}

void SearchPage::OnSubsubcategoryFilter(wxCommandEvent&)
{
    CurrentSearch().SetCategory3(ChosenValue(CurrentSearch(), subsubcategoryFilter_, true));
}

bool SearchPage::DoSearch()
{
    return CurrentSearch().DoSearch();
}

void SearchPage::OnListArticles(wxCommandEvent&)
{
    // Typing in the field does not touch the search; the text is taken over here, just before the
    // run.
    CurrentSearch().SetText(fullTextField_->GetValue());
    if (DoSearch())
        window_.Views().GetSearchResultView()->UpdateView();
}

void SearchPage::OnRememberSearch(wxCommandEvent&)
{
    OrderApp& app = window_.Application();
    // The text is passed along because the current search may still hold an earlier one. The list
    // is refilled only on success, which also clears its selection.
    if (RememberSearch(app, fullTextField_->GetValue(), window_.GetPrompts()))
        FillRememberedSearches(app.SavedSearches());
}

void SearchPage::OnRememberedSearch(wxCommandEvent&)
{
    const int position = rememberedSearchList_->GetSelection();
    // No selection is -1, which the cast to unsigned below would turn into a huge index.
    if (position < 0)
        return;
    OrderApp& app = window_.Application();
    app.RestoreSearch(static_cast<unsigned>(position));
    // The current search is fetched after the restore, so the filters show the restored one.
    ShowSearchInFilters(app.CurrentSearch());
}

void SearchPage::FinishControls()
{
    // GetFont returns a copy, so the bold weight takes effect only with SetFont. The button must
    // exist, so Create has to run first.
    wxFont font = listArticlesButton_->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    listArticlesButton_->SetFont(font);
}
