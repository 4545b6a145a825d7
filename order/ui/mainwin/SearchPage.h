// The page "Artikel suchen": the vendor and category filters, the full text
// and the remembered searches over the application's current search, the
// articles found in the result view, and the small basket beside them. The
// filters only write into the current search; "Artikel auflisten" runs it.
#pragma once

#include <vector>

#include <wx/event.h>
#include <wx/string.h>

class MainWin;
class Search;
class wxButton;
class wxComboBox;
class wxPanel;
class wxTextCtrl;

class SearchPage : public wxEvtHandler {
public:
    // Binds the page's lists and buttons on the window.
    explicit SearchPage(MainWin& window);

    // The page's controls on the page panel.
    void Create(wxPanel* page);
    // Refill one filter list from the catalogue, "(alle)" first and
    // selected, and set that field of the current search to "*"; the
    // category levels show the names translated, without "*" entries. The
    // second level lists the subcategories of the search's category, the
    // third those of its subcategory.
    void FillVendorFilter();
    void FillCategoryFilter();
    void FillSubcategoryFilter();
    void FillSubsubcategoryFilter();
    // The names of the remembered searches in list order, none selected.
    void FillRememberedSearches(const std::vector<Search>& searches);
    // Refills the four filter lists with every entry (after the literal
    // "(alle)") and selects the search's values: "(alle)" for "*", no
    // selection for a value the catalogue no longer has. The full text
    // goes into its field; the search is not changed.
    void ShowSearchInFilters(const Search& search);
    // Runs the application's current search (Search::DoSearch): true when
    // SEARCHRESULT holds its articles; a failure is logged and false.
    bool DoSearch();
    // Makes the button "Artikel auflisten" bold.
    void FinishControls();

    wxComboBox* GetVendorFilter() const { return vendorFilter_; }
    wxComboBox* GetCategoryFilter() const { return categoryFilter_; }
    wxComboBox* GetSubcategoryFilter() const { return subcategoryFilter_; }
    wxComboBox* GetSubsubcategoryFilter() const { return subsubcategoryFilter_; }
    wxComboBox* GetRememberedSearchList() const { return rememberedSearchList_; }
    wxTextCtrl* GetFullTextField() const { return fullTextField_; }
    wxButton* GetListArticlesButton() const { return listArticlesButton_; }

private:
    // The application's search that the filters edit.
    Search& CurrentSearch() const;
    // Refills the filter list with "(alle)" and the entries, resets the
    // search's field to "*".
    void FillFilter(wxComboBox* list, const std::vector<wxString>& entries, wxString& field, bool category);
    // A filter's entry goes into the current search ("*" for "(alle)", a
    // category by its stored name); a category refills the levels below
    // it. No search runs.
    void OnVendorFilter(wxCommandEvent& event);
    void OnCategoryFilter(wxCommandEvent& event);
    void OnSubcategoryFilter(wxCommandEvent& event);
    void OnSubsubcategoryFilter(wxCommandEvent& event);
    // The full text into the current search, the search run, and the
    // result view regenerated when it succeeded (kept otherwise). The
    // button "Artikel auflisten" and Enter in the full-text field.
    void OnListArticles(wxCommandEvent& event);
    // Asks for a name and remembers the current search under it; the list
    // of remembered searches shows it then.
    void OnRememberSearch(wxCommandEvent& event);
    // The chosen remembered search becomes the current one and is shown in
    // the filters; no search runs.
    void OnRememberedSearch(wxCommandEvent& event);

    MainWin& window_;
    wxComboBox* vendorFilter_ = nullptr;
    wxComboBox* categoryFilter_ = nullptr;
    wxComboBox* subcategoryFilter_ = nullptr;
    wxComboBox* subsubcategoryFilter_ = nullptr;
    wxComboBox* rememberedSearchList_ = nullptr;
    wxTextCtrl* fullTextField_ = nullptr;
    wxButton* listArticlesButton_ = nullptr;
};
