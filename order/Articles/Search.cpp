/*
 * Runs article searches through script functions and supplies the choices a search is built from.
 * A search turns its fields into filter values, has one script function build a query and another
 * run it on the database bound to ARTICLE-DB, and leaves the numbered hits in a global variable.
 * The vendor and category lists and the category translation ask that database directly, whichever
 * of its two kinds it is. Saved searches are lists of six strings, appended from a file and
 * written back whole. A search keeps a bare pointer to its context, so the context must outlive
 * it.
 */
#include "Articles/Search.h"

#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleDbSqlite.h"
#include "Articles/Paths.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include "Support/FileReplacement.h"

#include <cstdio>
#include <string>
#include <typeinfo>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

namespace {

using Expr::Object;

Expr::StringObject* NewText(const wxString& text)
{
    return Expr::NewString(Expr::ToUtf16(text));
}

Object* ArticleDbValue(Expr::Context& context)
{
    return context.FindValue(u"ARTICLE-DB");
}

// An empty or all-marked filter field as the query functions take it.
Object* FilterValue(const wxString& field)
{
    if (field.empty())
        return Expr::NIL;
    if (field == "*")
        return Expr::T;
    return NewText(field);
}

[[noreturn]] void Fail(const char16_t* format, Object* value)
{
    throw Expr::EvalError(Expr::FormatToString(format, {value}));
}

// The list of the database in ARTICLE-DB, empty when it is unbound; a value
// that is no database logs the error.
template <class Operation>
std::vector<wxString> FromDatabase(Expr::Context* context, const char* error, Operation&& operation)
{
    // The operation is called with either database class, so both must offer the method it uses. A
    // null context is treated like an unbound ARTICLE-DB: an empty list and nothing logged.
    Object* db = context != nullptr ? ArticleDbValue(*context) : nullptr;
    if (db == nullptr)
        return {};
    if (ArticleDB_Map* map = AsArticleDbMap(db))
        return operation(*map);
    if (ArticleDB_SQLite* sqlite = AsArticleDbSqlite(db))
        return operation(*sqlite);
    wxLogError("%s", error);
    return {};
}

void ReportFailure(const Expr::Exn& error)
{
    std::fprintf(stderr, "Exn: %s\n", Expr::ToUtf8(error.Message()).c_str());
    // What the customer is told first; the script's own words follow.
    wxLogError("%s", wxGetTranslation(L"Die Artikelsuche ist fehlgeschlagen.") + "\n\n" +
                         wxGetTranslation(L"Einzelheiten:") +
                         " MainWin::DoSearch(): Exception caught: " + Expr::ToWxString(error.Message()));
}

// The first match wins. For the list A, B, C the field B gives 2, while an absent field runs
// through the loop and gives 4, which is no valid position in the list.
unsigned Position(const std::vector<wxString>& list, const wxString& field)
{
    unsigned position = 1;
    for (const wxString& entry : list) {
        if (entry == field)
            return position;
        ++position;
    }
    return position;
}

wxString DefaultFile(Expr::Context& context, const wxString& fileName)
{
    return fileName.empty() ? UserFilePath(context, "searches") : fileName;
}

} // namespace

Search::Search(Expr::Context* context, Expr::Object* initializer) : context(context)
{
    if (initializer != nullptr)
        FromExpr(initializer);
}

void Search::FromExpr(Expr::Object* initializer)
{
    // This order is the stored form of a search and must stay the same as in ToExpr, or saved
    // searches come back with their texts in the wrong fields.
    wxString* const fields[] = {&description, &vendor, &category, &category2, &category3, &text};
    if (!Expr::IsCons(initializer))
        Fail(u"Search::FromExpr(): invalid search initializer list passed: %s.", initializer);
    Object* cell = initializer;
    for (wxString* field : fields) {
        // The rest of the list is checked just before it is used. A list of four strings fills
        // description, vendor, category and category2 and then throws at the fifth field; the
        // error shows the whole list, not the rest.
        if (!Expr::IsCons(cell) || !Expr::Is(Expr::Car(cell), Expr::kStringType))
            Fail(u"Search::FromExpr(): invalid search initializer list passed: %s.", initializer);
        *field = Expr::ToWxString(static_cast<Expr::StringObject*>(Expr::Car(cell))->text);
        cell = Expr::Cdr(cell);
    }
}

Expr::Object* Search::ToExpr() const
{
    return Expr::MakeList(6, NewText(description), NewText(vendor), NewText(category), NewText(category2),
                          NewText(category3), NewText(text));
}

bool Search::DoSearch()
{
    if (context == nullptr)
        return false;
    try {
        Expr::Function* construct = context->FindFunction(u"CONSTRUCT-QUERY");
        Expr::Function* exec = context->FindFunction(u"EXEC-QUERY");
        if (construct == nullptr || exec == nullptr)
            throw Expr::EvalError(u"MainWin::DoSearch(): Couldn't obtain query functions.");
        // The text skips FilterValue, so a "*" typed there goes on as a STRING and does not become
        // T. The description takes no part in the query.
        Object* arguments =
            Expr::MakeList(5, FilterValue(vendor), FilterValue(category), FilterValue(category2),
                           FilterValue(category3), text.empty() ? static_cast<Object*>(Expr::NIL) : NewText(text));
        Object* query = context->ApplyFunction(construct, arguments);
        if (!Expr::IsCons(query))
            Fail(u"CONSTRUCT-QUERY failed, arguments: %s", arguments);
        // The query is stored before the database is looked up, so LAST-SEARCH-EXPR holds the new
        // query even when ARTICLE-DB turns out unbound or EXEC-QUERY fails.
        context->SetGlobalValue(context->Intern(u"LAST-SEARCH-EXPR"), query);
        Object* db = ArticleDbValue(*context);
        if (db == nullptr)
            throw Expr::EvalError(u"ARTICLE-DB is unbound.");
        Object* hits = context->ApplyFunction(exec, Expr::MakeList(2, query, db));
        if (hits != Expr::NIL && !Expr::IsCons(hits))
            Fail(u"EXEC-QUERY failed, returned: %s", hits);
        std::int32_t count = 0;
        // The hit list is changed in place: a cons keeps its cdr, so the walk goes on undisturbed,
        // while its car turns from the bare hit into a row, which must take the old car before the
        // store replaces it. Hits (A B) give the SEARCHRESULT (2 (0 A 1) (1 B 1)); NIL gives (0).
        for (Object* cell = hits; Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
            Expr::Cons* entry = Expr::AsCons(cell);
            Object* row = Expr::MakeList(3, Expr::NewInteger(count), entry->car, Expr::NewInteger(1));
            Expr::NoteStoreInto(entry, row);
            entry->car = row;
            ++count;
        }
        context->SetGlobalValue(context->Intern(u"SEARCHRESULT"), Expr::NewCons(Expr::NewInteger(count), hits));
        return true;
    } catch (const Expr::EvalError& error) {
        // The derived kinds are caught ahead of Expr::Exn because the first handler that fits is
        // taken; behind it, these errors would reach the typeid test and be thrown on.
        ReportFailure(error);
    } catch (const Expr::StreamError& error) {
        ReportFailure(error);
    } catch (const Expr::Exn& error) {
        // An error that leaves a script function is passed on as the root
        // kind, whatever kind it was raised as: it is the scripts' failure
        // and caught like theirs. Errors of the other derived kinds pass.
        if (typeid(error) != typeid(Expr::Exn))
            throw;
        ReportFailure(error);
    }
    return false;
}

wxString Search::TranslateCat(const wxString& name, bool toGerman) const
{
    static const struct {
        const char16_t* symbol;
        int language;
    } kLanguages[] = {{u"DEUTSCH", 0}, {u"ENGLISH", 1}, {u"FRANCAIS", 2}, {u"ESPANOL", 1}, {u"ESPANOLMX", 1}};
    Object* setting = context != nullptr ? context->FindValue(u"LANGUAGE") : nullptr;
    int language = -1;
    if (setting != nullptr && Expr::Is(setting, Expr::kSymbolType)) {
        for (const auto& row : kLanguages) {
            if (static_cast<Expr::Symbol*>(setting)->name == row.symbol) {
                language = row.language;
                break;
            }
        }
    }
    // A null context also ends here, since it leaves the setting null; that is why the context can
    // be dereferenced below.
    if (language < 0) {
        wxLogError("Search::TranslateCat: invalid language setting.");
        return name;
    }
    Object* db = ArticleDbValue(*context);
    if (db == nullptr)
        return name;
    // German is one end of the translation in both directions. With LANGUAGE FRANCAIS, toGerman
    // asks for 2 to 0 and the way back for 0 to 2; with DEUTSCH both are 0.
    const int from = toGerman ? language : 0;
    const int to = toGerman ? 0 : language;
    if (ArticleDB_Map* map = AsArticleDbMap(db))
        return map->translateCategory(name, from, to);
    if (ArticleDB_SQLite* sqlite = AsArticleDbSqlite(db))
        return sqlite->translateCategory(name, from, to);
    wxLogError("Search::TranslateCat: ARTICLE-DB is not an article database.");
    return name;
}

std::vector<wxString> Search::Vendors() const
{
    return FromDatabase(context, "Can't obtain vendors: ARTICLE-DB is not an article database.",
                        [](auto& db) { return db.getVendors(); });
}

std::vector<wxString> Search::Categories() const
{
    return FromDatabase(context, "Can't obtain categories: ARTICLE-DB is not an article database.",
                        [](auto& db) { return db.getCategories(); });
}

std::vector<wxString> Search::Subcategories(const wxString& name) const
{
    return FromDatabase(context, "Can't obtain subcategories: ARTICLE-DB is not an article database.",
                        [&name](auto& db) { return db.getSubcategories(name); });
}

unsigned Search::VendorIndex() const
{
    return Position(Vendors(), vendor);
}

unsigned Search::CategoryIndex() const
{
    return Position(Categories(), category);
}

// A level is looked up under the field above it, so category must be set before this position
// means anything, as category2 must for Category3Index. The list is fetched from the database
// again at each call.
unsigned Search::Category2Index() const
{
    return Position(Subcategories(category), category2);
}

unsigned Search::Category3Index() const
{
    return Position(Subcategories(category2), category3);
}

bool LoadSavedSearches(std::vector<Search>& list, Expr::Context& context, const wxString& fileName)
{
    const wxString path = DefaultFile(context, fileName);
    if (!wxFileExists(path))
        return true;
    wxFFileInputStream file(path);
    if (!file.IsOk())
        return true;
    Expr::Stream stream(file, false, wxConvUTF8);
    for (;;) {
        Object* datum = context.Read(stream);
        if (datum == context.EofObject())
            break;
        list.push_back(Search(&context, datum));
    }
    return true;
}

bool SaveSavedSearches(const std::vector<Search>& list, Expr::Context& context, const wxString& fileName)
{
    const wxString path = DefaultFile(context, fileName);
    // All searches are printed before the file is touched, so an error while printing leaves the
    // old file as it was. They need no separator: each is a complete list whose closing
    // parenthesis ends it for the reader.
    std::string bytes;
    for (const Search& search : list)
        bytes += Expr::ToUtf8(Expr::WriteToString(search.ToExpr())->text);
    const Halvorn::FileReplacement result =
        Halvorn::ReplaceFileContents(path, [&bytes](wxOutputStream& out) { out.Write(bytes.data(), bytes.size()); });
    if (result != Halvorn::FileReplacement::Replaced) {
        wxLogError(wxGetTranslation(L"Die gespeicherten Suchen konnten nicht in \"%s\" geschrieben werden."), path);
        return false;
    }
    return true;
}

bool InitSavedSearches(std::vector<Search>& list, Expr::Context& context)
{
    context.DefineVariable(u"SEARCHRESULT", Expr::MakeList(1, Expr::NewInteger(0)), 1);
    return LoadSavedSearches(list, context);
}
