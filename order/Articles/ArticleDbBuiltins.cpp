/*
 * Implements the ADB built-ins, through which interpreter programs open, change, search and
 * convert article databases, and a C++ function that opens a database file by looking at its first
 * byte. A built-in reads its arguments as variables of the context, checks their types and throws
 * an EvalError before touching a database if one is wrong. Most operations then go through
 * OnDatabase, which calls the same method on either the map or the SQLite kind. Results that are
 * null become NIL on the way back to the interpreter. RegisterArticleDbBuiltins ties the functions
 * to their names and parameter lists.
 */
#include "Articles/ArticleDbBuiltins.h"

#include "Articles/Article.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleDbSqlite.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Text/Text.h"

#include <cstdio>
#include <vector>

#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

using Expr::Object;

// An unset variable becomes NIL, so the type tests that follow fail with an ordinary error message
// instead of meeting null.
Expr::Object* Arg(Expr::Context& context, const char16_t* name)
{
    Object* value = context.GetVar(name);
    return value != nullptr ? value : Expr::NIL;
}

bool IsDatabase(Object* o)
{
    return AsArticleDbMap(o) != nullptr || AsArticleDbSqlite(o) != nullptr;
}

// Runs the operation on the database of whichever kind it is.
template <class Operation>
auto OnDatabase(Object* db, Operation&& operation)
{
    // The operation is compiled for both kinds, so both classes need the method it calls, and its
    // results must have one type. When the object is not a map it is taken to be SQLite without a
    // further test, so callers check with IsDatabase or RequireDatabase first.
    if (ArticleDB_Map* map = AsArticleDbMap(db))
        return operation(*map);
    return operation(*AsArticleDbSqlite(db));
}

// Being noreturn, it lets functions such as Open end in a refusal without a return value.
[[noreturn]] void Refuse(const char16_t* format, Object* value)
{
    throw Expr::EvalError(Expr::FormatToString(format, {value}));
}

// "The first argument to NAME must be an article database, not a %s".
void RequireDatabase(Object* db, const char16_t* name)
{
    if (!IsDatabase(db))
        throw Expr::EvalError(Expr::FormatToString(u"The first argument to %s must be an article database, not a %s",
                                                   {Expr::NewString(name), Expr::TypeName(db)}));
}

// The database for the built-ins that name the two types in one text.
Object* ExpectDatabase(Expr::Context& context, const char16_t* format)
{
    // The whole message comes from the caller, with one %S for the refused object.
    Object* db = Arg(context, u"DB");
    if (!IsDatabase(db))
        Refuse(format, db);
    return db;
}

// The text of CAT, refused before anything happens when it is none.
wxString CategoryArgument(Expr::Context& context, const char16_t* name)
{
    Object* cat = Arg(context, u"CAT");
    if (!IsString(cat))
        throw Expr::EvalError(
            Expr::FormatToString(u"The second argument to %s must be a category name (string), not a %s",
                                 {Expr::NewString(name), Expr::TypeName(cat)}));
    return TextOf(cat);
}

// The arguments are judged in the order file name, mode, type, so with several wrong ones the
// first of these is reported. No database object is made until all three have passed.
Object* Open(Expr::Context& context)
{
    Object* fname = Arg(context, u"FNAME");
    Object* type = Arg(context, u"TYPE");
    Object* modeSymbol = Arg(context, u"MODE");
    if (!IsString(fname))
        Refuse(u"The first argument to ADB-OPEN must be a filename (string), not %S.", fname);
    // This start value never reaches a database: each branch below either sets the mode or throws.
    std::int32_t mode = 0;
    if (modeSymbol == context.Intern(u"INPUT"))
        mode = ArticleDB_Map::kInput;
    else if (modeSymbol == context.Intern(u"OUTPUT"))
        mode = ArticleDB_Map::kOutput;
    else if (modeSymbol == context.Intern(u"INPUT-OUTPUT"))
        mode = ArticleDB_Map::kInputOutput;
    else
        Refuse(u"The third argument to ADB-OPEN must be INPUT, OUTPUT or INPUT-OUTPUT, not %S.", modeSymbol);
    if (type == context.Intern(u"MAP"))
        return Expr::New<ArticleDB_Map>(&context, TextOf(fname), mode);
    // The SQLite kind receives the same mode constants, although they are defined in the map
    // class.
    if (type == context.Intern(u"SQLITE"))
        return Expr::New<ArticleDB_SQLite>(&context, TextOf(fname), mode);
    Refuse(u"The second argument to ADB-OPEN must be MAP or SQLITE, not %S.", type);
}

Object* Initialize(Expr::Context& context)
{
    OnDatabase(ExpectDatabase(context,
                              u"ADB-INITIALIZE expects an argument of type ARTICLEDB-MAP or ARTICLEDB-SQLITE, not %S."),
               [](auto& db) { db.initialize(); });
    return Expr::NIL;
}

Object* Clear(Expr::Context& context)
{
    OnDatabase(
        ExpectDatabase(context, u"ADB-CLEAR expects an argument of type ARTICLEDB-MAP or ARTICLEDB-SQLITE, not %S."),
        [](auto& db) { db.clear(); });
    return Expr::NIL;
}

Object* Close(Expr::Context& context)
{
    OnDatabase(
        ExpectDatabase(context, u"ADB-CLOSE expects an argument of type ARTICLEDB-MAP or ARTICLEDB-SQLITE, not %S."),
        [](auto& db) { db.close(); });
    return Expr::NIL;
}

// The article is checked before the database, so two wrong arguments are reported as a wrong
// article. The result is the article passed in, not NIL as in the other changing built-ins.
Object* InsertArticle(Expr::Context& context)
{
    Object* db = Arg(context, u"DB");
    Object* a = Arg(context, u"A");
    Article* article = AsArticle(a);
    if (article == nullptr)
        throw Expr::EvalError(Expr::FormatToString(
            u"The second argument to ADB-INSERT-ARTICLE must be an article, not a %s", {Expr::TypeName(a)}));
    RequireDatabase(db, u"ADB-INSERT-ARTICLE");
    // OnDatabase does not fit here because the two kinds differ in their parameter: the map takes
    // the article's pointer, the SQLite database a reference.
    if (ArticleDB_Map* map = AsArticleDbMap(db))
        map->insertArticle(article);
    else
        AsArticleDbSqlite(db)->insertArticle(*article);
    return a;
}

// An article serves merely as a carrier of its id, so any article object with the id of a stored
// one selects that entry.
Object* DeleteArticle(Expr::Context& context)
{
    Object* db = Arg(context, u"DB");
    Object* k = Arg(context, u"K");
    wxString id;
    if (IsString(k))
        id = TextOf(k);
    else if (Article* article = AsArticle(k))
        id = article->id;
    else
        throw Expr::EvalError(Expr::FormatToString(
            u"The second argument to ADB-DELETE-ARTICLE must be an article or article id (string), not a %s",
            {Expr::TypeName(k)}));
    RequireDatabase(db, u"ADB-DELETE-ARTICLE");
    OnDatabase(db, [&](auto& d) { d.deleteArticle(id); });
    return Expr::NIL;
}

Object* LookupArticle(Expr::Context& context)
{
    Object* db = Arg(context, u"DB");
    Object* k = Arg(context, u"K");
    if (!IsString(k))
        throw Expr::EvalError(
            Expr::FormatToString(u"The second argument to ADB-LOOKUP must be a string, not a %s", {Expr::TypeName(k)}));
    RequireDatabase(db, u"ADB-LOOKUP");
    // The stated return type turns the results of both kinds into Object*, so that both branches
    // of OnDatabase agree.
    Object* found = OnDatabase(db, [&](auto& d) -> Object* { return d.lookupArticle(TextOf(k)); });
    return found != nullptr ? found : Expr::NIL;
}

// The database and the text of CAT of a category built-in, both checked,
// the database first.
template <class Operation>
auto OnCategory(Expr::Context& context, const char16_t* name, Operation&& operation)
{
    // The operation receives the concrete database and the text, and its result is passed through.
    // Built-ins that change something ignore it, while GetSubcategories turns it into a list.
    Object* db = Arg(context, u"DB");
    RequireDatabase(db, name);
    const wxString cat = CategoryArgument(context, name);
    return OnDatabase(db, [&](auto& d) { return operation(d, cat); });
}

Object* InsertCategory(Expr::Context& context)
{
    OnCategory(context, u"ADB-INSERT-CATEGORY", [](auto& d, const wxString& cat) { d.insertCategory(cat); });
    return Expr::NIL;
}

Object* DeleteCategory(Expr::Context& context)
{
    OnCategory(context, u"ADB-DELETE-CATEGORY", [](auto& d, const wxString& cat) { d.deleteCategory(cat); });
    return Expr::NIL;
}

Object* GetCategories(Expr::Context& context)
{
    Object* db = Arg(context, u"DB");
    RequireDatabase(db, u"ADB-GET-CATEGORIES");
    return TextList(OnDatabase(db, [](auto& d) { return d.getCategories(); }));
}

Object* GetSubcategories(Expr::Context& context)
{
    return TextList(OnCategory(context, u"ADB-GET-SUBCATEGORIES-FOR",
                               [](auto& d, const wxString& cat) { return d.getSubcategories(cat); }));
}

// All names are collected and checked first, so a wrong element changes nothing in the database.
// Anything that is not a list, NIL included, gives an empty set of names. For ("a" 5) the message
// shows the whole list, not just the 5.
Object* SetSubcategories(Expr::Context& context)
{
    Object* db = Arg(context, u"DB");
    Object* subs = Arg(context, u"SUBS");
    std::vector<wxString> names;
    for (Object* rest = subs; Expr::IsCons(rest); rest = static_cast<Expr::Cons*>(rest)->cdr) {
        Object* element = static_cast<Expr::Cons*>(rest)->car;
        if (!IsString(element))
            throw Expr::EvalError(Expr::FormatToString(u"Invalid subcategory list: %s", {subs}));
        names.push_back(TextOf(element));
    }
    RequireDatabase(db, u"ADB-SET-SUBCATEGORIES-FOR");
    const wxString cat = CategoryArgument(context, u"ADB-SET-SUBCATEGORIES-FOR");
    OnDatabase(db, [&](auto& d) { d.setSubcategories(cat, names); });
    return Expr::NIL;
}

// Copies the categories with their subcategories and names; the names are
// found from the German name of each category.
template <class From, class To>
void CopyCategories(From& from, To& to)
{
    // The category is inserted before its subcategories and names are set for it. A category
    // without subcategories skips that call.
    for (const wxString& category : from.getCategories()) {
        to.insertCategory(category);
        const std::vector<wxString> subcategories = from.getSubcategories(category);
        if (!subcategories.empty())
            to.setSubcategories(category, subcategories);
        // The last argument picks the language wanted: 0 German, 1 English, 2 French. The 0 before
        // it says that the given name is German. Note that setCategoryNames takes them in the
        // order German, English, French.
        const wxString french = from.translateCategory(category, 0, 2);
        const wxString english = from.translateCategory(category, 0, 1);
        const wxString german = from.translateCategory(category, 0, 0);
        to.setCategoryNames(category, german, english, french);
    }
}

// Both databases are checked before the target is cleared, so a wrong argument costs no data.
// After that the target's former content is gone, as this replaces and does not merge.
Object* MapToSqlite(Expr::Context& context)
{
    ArticleDB_Map* from = AsArticleDbMap(Arg(context, u"FROM"));
    ArticleDB_SQLite* to = AsArticleDbSqlite(Arg(context, u"TO"));
    if (from == nullptr || to == nullptr)
        throw Expr::EvalError(std::u16string(
            u"ADB-MAP-TO-SQLITE expects a map article-db as first argument and an sqlite article-db as second."));
    // The map keeps a reading position that ADB-MAP-GETNEXT also moves. Without the rewind,
    // articles already read would be left out of the copy.
    from->rewind();
    to->clear();
    while (Article* article = from->getNext())
        to->insertArticle(*article);
    CopyCategories(*from, *to);
    return Expr::NIL;
}

// The reverse of MapToSqlite, with the same rule that both arguments are checked before the target
// is cleared.
Object* SqliteToMap(Expr::Context& context)
{
    ArticleDB_SQLite* from = AsArticleDbSqlite(Arg(context, u"FROM"));
    ArticleDB_Map* to = AsArticleDbMap(Arg(context, u"TO"));
    if (from == nullptr || to == nullptr)
        throw Expr::EvalError(std::u16string(
            u"ADB-SQLITE-TO-MAP expects an sqlite article-db as first argument and a map article-db as second."));
    to->clear();
    // Entries that are not articles are passed over.
    for (Object* value : from->allArticles())
        if (Article* article = AsArticle(value))
            to->insertArticle(article);
    CopyCategories(*from, *to);
    // Leaves the map rewound, so that a following ADB-MAP-GETNEXT does not depend on where the
    // inserts left the position.
    to->rewind();
    return Expr::NIL;
}

// The text is thrown as it stands, without formatting. The reference points to the interpreter's
// object and gives the caller no ownership.
ArticleDB_Map& MapArgument(Expr::Context& context, const char16_t* text)
{
    ArticleDB_Map* map = AsArticleDbMap(Arg(context, u"DB"));
    if (map == nullptr)
        throw Expr::EvalError(std::u16string(text));
    return *map;
}

Object* MapRewind(Expr::Context& context)
{
    MapArgument(context, u"ADB-MAP-REWIND expects an ARTICLE-DB-MAP.").rewind();
    return Expr::NIL;
}

Object* MapGetNext(Expr::Context& context)
{
    Article* next = MapArgument(context, u"ADB-MAP-GETNEXT expects an ARTICLE-DB-MAP.").getNext();
    // The cast gives both arms of the conditional a common pointer type. NIL tells the program
    // that there are no more articles.
    return next != nullptr ? static_cast<Object*>(next) : Expr::NIL;
}

} // namespace

Expr::Object* openArticleDatabase(Expr::Context& context, const wxString& fileName, std::int32_t mode)
{
    // EOF is negative, so it cannot be mistaken for a byte, which is 0 to 255 here. It stays in
    // place when the name is empty, the file can't be opened or the file has no content, and all
    // three end in the same StreamError.
    int first = EOF;
    {
        // The inner block ends both the silence and the open file: its end restores logging and
        // closes the file before a database opens it by name.
        wxLogNull quiet; // the failure is reported by the exception
        wxFFile file;
        unsigned char byte = 0;
        if (!fileName.empty() && file.Open(fileName, "rb") && file.Read(&byte, 1) == 1)
            first = byte;
    }
    if (first == EOF)
        throw Expr::StreamError(Expr::ToUtf16(wxGetTranslation("Dateifehler")));
    // An SQLite 3 file begins with the text "SQLite format 3", so an S selects that kind. Any
    // other first byte means a map. Just this one byte is tested, and whether the rest is well
    // formed is left to the chosen class.
    if (first == 'S')
        return Expr::New<ArticleDB_SQLite>(&context, fileName, mode);
    return Expr::New<ArticleDB_Map>(&context, fileName, mode);
}

// The names in the parameter lists belong to the variables the functions read with Arg: (fname
// type mode) supplies FNAME, TYPE and MODE. Renaming one here without changing its function would
// make Arg return NIL, and the argument would be refused.
void RegisterArticleDbBuiltins(Expr::BuiltinTable& table)
{
    table.AddNative(u"ADB-OPEN", u"(fname type mode)", Open);
    table.AddNative(u"ADB-INITIALIZE", u"(db)", Initialize);
    table.AddNative(u"ADB-CLEAR", u"(db)", Clear);
    table.AddNative(u"ADB-CLOSE", u"(db)", Close);
    table.AddNative(u"ADB-INSERT-ARTICLE", u"(db a)", InsertArticle);
    table.AddNative(u"ADB-DELETE-ARTICLE", u"(db k)", DeleteArticle);
    table.AddNative(u"ADB-LOOKUP-ARTICLE", u"(db k)", LookupArticle);
    table.AddNative(u"ADB-INSERT-CATEGORY", u"(db cat)", InsertCategory);
    table.AddNative(u"ADB-DELETE-CATEGORY", u"(db cat)", DeleteCategory);
    table.AddNative(u"ADB-GET-CATEGORIES", u"(db)", GetCategories);
    table.AddNative(u"ADB-GET-SUBCATEGORIES-FOR", u"(db cat)", GetSubcategories);
    table.AddNative(u"ADB-SET-SUBCATEGORIES-FOR", u"(db cat subs)", SetSubcategories);
    table.AddNative(u"ADB-MAP-TO-SQLITE", u"(from to)", MapToSqlite);
    table.AddNative(u"ADB-SQLITE-TO-MAP", u"(from to)", SqliteToMap);
    table.AddNative(u"ADB-MAP-REWIND", u"(db)", MapRewind);
    table.AddNative(u"ADB-MAP-GETNEXT", u"(db)", MapGetNext);
}
