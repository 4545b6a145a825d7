// One article search of the search page: a vendor, three category levels
// and a free text, run through the start-up scripts' CONSTRUCT-QUERY and
// EXEC-QUERY over ARTICLE-DB, with the hits left in SEARCHRESULT; the vendor
// and category lists and positions that fill the page's choices; the
// translation of category names; and the memorised searches in the file
// "searches" of the user folder.
//
// The all marker "*" stands for every vendor or category; a search passes
// its fields on as they are, so the query functions take T and NIL alike
// for no restriction.
#pragma once

#include <vector>

#include <wx/string.h>

namespace Expr {
class Context;
struct Object;
} // namespace Expr

class Search {
public:
    // All texts empty; with an initializer list, then FromExpr of it (whose
    // error passes on).
    explicit Search(Expr::Context* context = nullptr, Expr::Object* initializer = nullptr);

    // Sets the six texts from a list of at least six STRINGs: description,
    // vendor, category, category2, category3, text; further elements are
    // ignored. Anything else throws Expr::EvalError "Search::FromExpr():
    // invalid search initializer list passed: %s."; fields set before the
    // fault keep their new values.
    void FromExpr(Expr::Object* initializer);
    // A new list of six new STRINGs in the order FromExpr takes.
    Expr::Object* ToExpr() const;

    void SetVendor(const wxString& text) { vendor = text; }
    void SetCategory(const wxString& text) { category = text; }
    void SetCategory2(const wxString& text) { category2 = text; }
    void SetCategory3(const wxString& text) { category3 = text; }
    void SetText(const wxString& text) { this->text = text; }
    wxString GetText() const { return text; }

    // Runs the search: CONSTRUCT-QUERY of the five fields (empty: NIL; "*"
    // in the first four: T; else a STRING), whose non-empty list goes to
    // LAST-SEARCH-EXPR and, with ARTICLE-DB, to EXEC-QUERY; its list of hits
    // (or NIL) becomes the entries (n hit 1), n counted from 0, of the
    // articles list in SEARCHRESULT. True when SEARCHRESULT was set. A
    // failure, every Expr::EvalError or Expr::StreamError, and every error
    // that leaves the scripts' functions (which the interpreter passes on as
    // a plain Expr::Exn) is written to the standard error output ("Exn: "),
    // logged as an error and answered with false; SEARCHRESULT keeps its
    // value. Errors of other kinds pass on.
    bool DoSearch();

    // The name translated by ARTICLE-DB from the language of LANGUAGE into
    // German (toGerman) or back. DEUTSCH, ENGLISH and FRANCAIS choose their
    // languages, ESPANOL and ESPANOLMX English. Another LANGUAGE, or an
    // ARTICLE-DB that is no article database, logs an error and gives the
    // name unchanged, as does an unbound ARTICLE-DB (silently).
    wxString TranslateCat(const wxString& name, bool toGerman) const;

    // The vendors, categories and subcategories of ARTICLE-DB as the
    // database gives them; empty when it is unbound, and with a logged error
    // when it is no article database.
    std::vector<wxString> Vendors() const;
    std::vector<wxString> Categories() const;
    std::vector<wxString> Subcategories(const wxString& name) const;
    std::vector<wxString> VendorList() const { return Vendors(); }
    std::vector<wxString> CategoryList() const { return Categories(); }
    std::vector<wxString> Category2List() const { return Subcategories(category); }
    std::vector<wxString> Category3List() const { return Subcategories(category2); }

    // The 1-based position of the field in its list (the page shows
    // "(alle)" first); the list's length + 1 when it is not there.
    unsigned VendorIndex() const;
    unsigned CategoryIndex() const;
    unsigned Category2Index() const;
    unsigned Category3Index() const;

    wxString vendor;
    wxString category;
    wxString category2;
    wxString category3;
    wxString text;
    Expr::Context* context;
    wxString description;
};

// Appends the searches of the file (empty: the user file "searches") to the
// list. No file, or one that does not open, adds nothing. A datum that is
// no initializer list, and the reader's errors, pass on; the searches read
// before stay. True otherwise.
bool LoadSavedSearches(std::vector<Search>& list, Expr::Context& context, const wxString& fileName = wxString());
// Replaces the file (empty: the user file "searches") with the searches of
// the list, printed readably one after the other. The old file stays intact
// until the new one is complete; a failure is logged and gives false.
bool SaveSavedSearches(const std::vector<Search>& list, Expr::Context& context, const wxString& fileName = wxString());
// Start-up: defines SEARCHRESULT as an empty articles list (0) and loads the
// saved searches of the user file. True.
bool InitSavedSearches(std::vector<Search>& list, Expr::Context& context);
