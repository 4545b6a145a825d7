/*
 * Stores an article catalogue in two tables of an SQLite file and sends each operation there as
 * SQL, so it holds no edits that close() would have to save. Statements go through Run(), which
 * prepares, binds and steps them; Strings() and EvaluateArticles() build on it to turn rows into
 * texts or interpreter objects. An article row holds plain columns for searching plus the complete
 * form in article_expr, and articles are rebuilt from that form alone. Methods that run SQL get
 * the connection from Handle(), which throws once it is closed. A new file has no tables until
 * initialize() has run.
 */
#include "Articles/ArticleDbSqlite.h"

#include "Articles/Article.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Core/TypeOperations.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include "Other/TextLists.h"

#include <functional>
#include <string>

#include <wx/log.h>
#include <sqlite3.h>

// Owns the SQLite handle and closes it when the last holder lets go. Whoever closes the handle
// earlier must set it to null, or it would be closed twice.
struct ArticleDB_SQLite::Connection {
    sqlite3* handle = nullptr;
    ~Connection()
    {
        if (handle != nullptr)
            sqlite3_close(handle);
    }
};

// Neither table declares a key, so an article id or category name can occur in several rows.
// insertArticle() relies on the column order of articles.
const char16_t* const ArticleDB_SQLite::kSchema =
    u"create table articles (article_id text, name_de text, name_en text, name_fr text, desc_de text, desc_en text, "
    u"desc_fr text, vendor text, vendor_article_id text, keywords text, categories text, article_expr text);"
    u"create table categories (category_name text, transl_de text, transl_en text, transl_fr text, subcategs_list "
    u"text);";

namespace {

// lookupArticle(), queryArticles() and queryText() report a closed database with the second
// wording, the other methods with the first.
const char16_t* const kNotOpen = u"Database not open.";
const char16_t* const kIsNotOpen = u"Database is not open.";

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// A column's text; NULL and text that is not UTF-8 read as the empty text.
wxString ColumnText(sqlite3_stmt* statement, int column)
{
    // The pointer belongs to SQLite and is good only until the statement is stepped or finalized,
    // so the text is copied at once.
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr)
        return wxString();
    return wxString::FromUTF8(reinterpret_cast<const char*>(text));
}

// The message needs one %s for SQLite's text. That text describes the latest call on the handle,
// so Fail must come directly after the failing call.
[[noreturn]] void Fail(const char16_t* message, sqlite3* handle)
{
    throw Expr::EvalError(Expr::FormatToString(message, {Expr::NewString(Expr::FromUtf8(sqlite3_errmsg(handle)))}));
}

// Runs every statement of the text in turn, binding the values to the
// parameters of each, and hands each result row to the callback. A failing
// statement stops the text (those before it stay done) and throws the
// message with SQLite's text; an exception from the callback passes on.
void Run(sqlite3* handle, const wxString& text, const std::vector<wxString>& values, const char16_t* failure,
         const std::function<void(sqlite3_stmt*)>& row = {})
{
    // rest and tail point into this string, so it has to live as long as the loop.
    const std::string source = Utf8(text);
    const char* rest = source.c_str();
    while (*rest != '\0') {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(handle, rest, -1, &statement, &tail) != SQLITE_OK)
            Fail(failure, handle);
        // Moves behind the statement just prepared: "drop table articles;drop table categories;"
        // takes two rounds.
        rest = tail;
        if (statement == nullptr) // blank space or a comment
            continue;
        // Finalizes the statement on every way out, also when Fail or the callback throws. A
        // statement left open would make sqlite3_close refuse to close the database.
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
        const int count = sqlite3_bind_parameter_count(statement);
        // Parameters count from 1 and values from 0, so values[0] goes to the first question mark.
        // Each statement starts again at the first value; parameters without a value stay NULL and
        // surplus values are ignored. SQLITE_TRANSIENT makes SQLite copy the text, which is needed
        // because the temporary string is gone after this line.
        for (int i = 0; i < count && i < static_cast<int>(values.size()); ++i)
            sqlite3_bind_text(statement, i + 1, Utf8(values[i]).c_str(), -1, SQLITE_TRANSIENT);
        for (;;) {
            const int step = sqlite3_step(statement);
            if (step == SQLITE_DONE)
                break;
            if (step != SQLITE_ROW)
                Fail(failure, handle);
            // Callers that expect no rows pass no callback, and calling an empty std::function
            // would throw.
            if (row)
                row(statement);
        }
    }
}

// Returns fixed column names only, which lets translateCategory() put them into the SQL text; null
// marks an unknown language.
const char* LanguageColumn(int language)
{
    switch (language) {
    case 0:
        return "transl_de";
    case 1:
        return "transl_en";
    case 2:
        return "transl_fr";
    default:
        return nullptr;
    }
}

void PrintSqlite(Expr::Stream& stream, Expr::Object* database)
{
    static_cast<ArticleDB_SQLite*>(database)->Print(stream);
}

// Uses the copy constructor and opens no second connection itself; the cast relies on
// SqliteOperations belonging to this type alone.
Expr::Object* CopySqlite(Expr::Object* database)
{
    return Expr::New<ArticleDB_SQLite>(*static_cast<ArticleDB_SQLite*>(database));
}

// How every article database of an SQLite file prints and copies; it has no
// comparison.
constexpr Expr::TypeOperations SqliteOperations{PrintSqlite, CopySqlite, nullptr};

} // namespace

ArticleDB_SQLite::ArticleDB_SQLite(Expr::Context* context_, const wxString& fileName_, std::int32_t mode_)
    : HostObject(Expr::kArticleDbSqliteType, SqliteOperations), context(context_), mode(mode_), fileName(fileName_)
{
    // Only kInput opens read-only and needs an existing file. Other modes create a missing file
    // and, unlike a map opened for output, keep the content of an existing one.
    const int flags = mode == kInput ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(Utf8(fileName).c_str(), &handle, flags, nullptr) != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails; it carries the error text and
        // must still be closed. The text is copied first because closing releases it.
        const std::u16string message = Expr::FromUtf8(handle ? sqlite3_errmsg(handle) : "out of memory");
        sqlite3_close(handle);
        throw Expr::StreamError(
            Expr::FormatToString(u"Couldn't open database %s for %s: %s",
                                 {NewText(fileName), Expr::NewString(mode == kInput ? u"reading" : u"reading+writing"),
                                  Expr::NewString(message)}));
    }
    // From here on the Connection is responsible for closing the handle.
    connection_ = std::make_shared<Connection>();
    connection_->handle = handle;
    isOpen = true;
}

// Looks at the handle as well as isOpen, because close() sets the handle to null in the
// Connection, where every holder of it sees the change.
bool ArticleDB_SQLite::IsUsable() const
{
    return isOpen && connection_ && connection_->handle != nullptr;
}

// Called anew for each operation, so a closed database gives an error and a null handle never
// reaches SQLite.
sqlite3* ArticleDB_SQLite::Handle(const char16_t* closedText) const
{
    if (!IsUsable())
        throw Expr::EvalError(std::u16string(closedText));
    return connection_->handle;
}

void ArticleDB_SQLite::close()
{
    // Closing twice is allowed here, whereas the map database throws.
    if (!IsUsable()) {
        isOpen = false;
        return;
    }
    // On failure SQLite keeps the connection open, so handle and isOpen stay as they are and
    // close() can be called again.
    if (sqlite3_close(connection_->handle) != SQLITE_OK)
        throw Expr::StreamError(Expr::FormatToString(
            u"Couldn't close database %s: %s",
            {NewText(fileName), Expr::NewString(Expr::FromUtf8(sqlite3_errmsg(connection_->handle)))}));
    // Keeps the Connection's destructor from closing the handle a second time.
    connection_->handle = nullptr;
    isOpen = false;
}

// The statements are plain "create table", so this fails on a file that already has the tables.
void ArticleDB_SQLite::initialize()
{
    queryStrings(Expr::ToWxString(kSchema));
}

// Both tables must exist: Run() stops at the first failing statement, so if a drop fails the
// tables are not created again.
void ArticleDB_SQLite::clear()
{
    queryStrings(wxString(wxS("drop table articles;drop table categories;")) + Expr::ToWxString(kSchema));
}

// Always adds a row, so inserting an id again gives a second one, whereas the map keeps its first
// article.
void ArticleDB_SQLite::insertArticle(const Article& article)
{
    sqlite3* handle = Handle(kNotOpen);
    wxString categories;
    // Each name is followed by a space: "Knöpfe" and "Tasten" become "Knöpfe Tasten ".
    for (const wxString& category : article.categories)
        categories += category + wxS(" ");
    // This text is what EvaluateArticles() later reads and evaluates to get the article back.
    const wxString form = Expr::ToWxString(Expr::WriteToString(article.ToList(*context, false))->text);
    // The twelve values must stay in the column order of kSchema, since the statement names no
    // columns.
    Run(handle, wxS("insert into articles values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
        {article.id, article.nameDe, article.nameEn, article.nameFr, article.descDe, article.descEn, article.descFr,
         article.vendor, article.vendorArticleId, article.keywords, categories, form},
        u"Insert article SQLite query error: %s");
}

// Removes every row with the id; an id that is not there is no error.
void ArticleDB_SQLite::deleteArticle(const wxString& id)
{
    Run(Handle(kNotOpen), wxS("delete from articles where article_id = ?;"), {id},
        u"Delete article SQLite query error: %s");
}

namespace {

// Evaluates the form in each result row. Exceptions from evaluation pass through Run(), which
// still finalizes the statement.
std::vector<Expr::Object*> EvaluateArticles(Expr::Context& context, sqlite3* handle, const wxString& statement,
                                            const std::vector<wxString>& values)
{
    std::vector<Expr::Object*> result;
    Run(handle, statement, values, u"SQLite query error: %s", [&](sqlite3_stmt* row) {
        for (int column = 0; column < sqlite3_column_count(row); ++column) {
            const char* name = sqlite3_column_name(row, column);
            // Columns are chosen by name, so "select *" works too, while a query without
            // article_expr yields no objects.
            if (name == nullptr || std::string(name) != "article_expr")
                continue;
            result.push_back(context.eval(context.ReadFromString(ColumnText(row, column))));
        }
    });
    return result;
}

} // namespace

// The form is read and evaluated on each call, so editing the returned object does not change the
// database.
Expr::Object* ArticleDB_SQLite::lookupArticle(const wxString& id)
{
    std::vector<Expr::Object*> found = EvaluateArticles(
        *context, Handle(kIsNotOpen), wxS("select article_expr from articles where article_id = ?;"), {id});
    if (found.empty())
        return nullptr;
    // Possible because the table does not enforce unique ids; the first row SQLite delivers is
    // returned.
    if (found.size() > 1)
        wxLogWarning("Duplicate article_id '%s' in database %s", id, fileName);
    return found.front();
}

std::vector<Expr::Object*> ArticleDB_SQLite::allArticles()
{
    return queryArticles(wxS("select article_expr from articles;"));
}

// Accepts any SQL: a statement without result rows is carried out and gives an empty list.
std::vector<Expr::Object*> ArticleDB_SQLite::queryArticles(const wxString& statement)
{
    return EvaluateArticles(*context, Handle(kIsNotOpen), statement, {});
}

// A row with article_id K-1 and a NULL vendor becomes a line of 72 dashes, "article_id: K-1" and
// "vendor: ". Without rows the text stays empty, which ExecBuiltin() uses to print nothing.
wxString ArticleDB_SQLite::queryText(const wxString& statement)
{
    wxString text;
    Run(Handle(kIsNotOpen), statement, {}, u"SQLite query error: %s", [&](sqlite3_stmt* row) {
        text += wxString(wxS('-'), 72) + wxS("\n");
        for (int column = 0; column < sqlite3_column_count(row); ++column)
            text +=
                wxString::FromUTF8(sqlite3_column_name(row, column)) + wxS(": ") + ColumnText(row, column) + wxS("\n");
    });
    return text;
}

namespace {

// Takes the first column only and drops NULL and empty texts, so the result can be shorter than
// the number of rows.
std::vector<wxString> Strings(sqlite3* handle, const wxString& statement, const std::vector<wxString>& values)
{
    std::vector<wxString> result;
    Run(handle, statement, values, u"SQLite query error: %s", [&](sqlite3_stmt* row) {
        if (sqlite3_column_count(row) == 0)
            return;
        wxString text = ColumnText(row, 0);
        if (!text.empty())
            result.push_back(std::move(text));
    });
    return result;
}

} // namespace

std::vector<wxString> ArticleDB_SQLite::queryStrings(const wxString& statement)
{
    return Strings(Handle(kNotOpen), statement, {});
}

// The order is SQLite's, not sorted as in the map, and a category entered twice appears twice.
std::vector<wxString> ArticleDB_SQLite::getCategories()
{
    return queryStrings(wxS("select category_name from categories;"));
}

// The other columns stay NULL, so translations and subcategories read as empty until they are set.
void ArticleDB_SQLite::insertCategory(const wxString& name)
{
    Strings(Handle(kNotOpen), wxS("insert into categories (category_name) values (?);"), {name});
}

void ArticleDB_SQLite::deleteCategory(const wxString& name)
{
    Strings(Handle(kNotOpen), wxS("delete from categories where category_name = ?;"), {name});
}

// Splits at each comma, so "Drehknöpfe,Tasten" gives two names; '\0' turns off wxSplit's escape
// character. A NULL list has already been dropped by Strings(), so such a category gives no names.
std::vector<wxString> ArticleDB_SQLite::getSubcategories(const wxString& name)
{
    std::vector<wxString> names;
    for (const wxString& list :
         Strings(Handle(kNotOpen), wxS("select subcategs_list from categories where category_name = ?;"), {name}))
        for (const wxString& part : wxSplit(list, ',', '\0'))
            names.push_back(part);
    return names;
}

// Only updates: for an unknown category no row changes and no error is raised, while the map would
// create it. The comma is the separator, so a name must not contain one.
void ArticleDB_SQLite::setSubcategories(const wxString& name, const std::vector<wxString>& names)
{
    Strings(Handle(kNotOpen), wxS("update categories set subcategs_list = ? where category_name = ?;"),
            {JoinStrings(names, ','), name});
}

wxString ArticleDB_SQLite::translateCategory(const wxString& text, int from, int to)
{
    // Fetched first, so a closed database throws even when a language is invalid.
    sqlite3* handle = Handle(kNotOpen);
    const char* fromColumn = LanguageColumn(from);
    const char* toColumn = LanguageColumn(to);
    if (fromColumn == nullptr || toColumn == nullptr)
        return wxString();
    // Column names cannot be bound as parameters, so they are formatted in; from 0 to 1 gives
    // "select transl_en from categories where transl_de = ?;". The name itself is bound.
    const wxString statement = wxString::Format("select %s from categories where %s = ?;", toColumn, fromColumn);
    std::vector<wxString> names = Strings(handle, statement, {text});
    return names.empty() ? wxString() : names.front();
}

void ArticleDB_SQLite::setCategoryNames(const wxString& category, const wxString& german, const wxString& english,
                                        const wxString& french)
{
    // The values follow the question marks, so the category comes last. It selects the row and
    // must exist, whereas the map ignores it.
    Strings(Handle(kNotOpen),
            wxS("update categories set transl_de = ?, transl_en = ?, transl_fr = ? where category_name = ?;"),
            {german, english, french, category});
}

std::vector<wxString> ArticleDB_SQLite::getVendors()
{
    // Gives one entry per article with a vendor, so names repeat and are unsorted, unlike the
    // map's list.
    return queryStrings(wxS("select vendor from articles;"));
}

void ArticleDB_SQLite::Print(Expr::Stream& stream) const
{
    // Asks IsUsable() and not isOpen alone, so a connection whose handle is gone also prints as
    // closed.
    stream.PutString(IsUsable() ? u"#<Article-Database SQLite3 @" : u"#<Closed Article-Database SQLite3 @");
    stream.PutAddress(this);
    stream.PutString(u": ");
    stream.PutString(mode == kInput ? u"Input, " : mode == kOutput ? u"Output, " : u"Input-Output, ");
    stream.PutString(u"file \"");
    stream.PutString(Expr::ToUtf16(fileName));
    stream.PutString(u"\">");
}

ArticleDB_SQLite* AsArticleDbSqlite(Expr::Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kArticleDbSqliteType) ? static_cast<ArticleDB_SQLite*>(o) : nullptr;
}

namespace {

// Finds the argument by its variable name, which has to agree with the "(db q)" parameter list
// given at registration.
ArticleDB_SQLite& DatabaseArgument(Expr::Context& context, const char16_t* text)
{
    ArticleDB_SQLite* db = AsArticleDbSqlite(context.GetVar(u"DB"));
    if (db == nullptr)
        throw Expr::EvalError(std::u16string(text));
    return *db;
}

wxString QueryArgument(Expr::Context& context, const char16_t* text)
{
    Expr::Object* q = context.GetVar(u"Q");
    if (!IsString(q))
        throw Expr::EvalError(std::u16string(text));
    return TextOf(q);
}

// Both arguments are checked before any SQL runs, so a wrong one leaves the database untouched.
Expr::Object* QueryArticlesBuiltin(Expr::Context& context)
{
    ArticleDB_SQLite& db =
        DatabaseArgument(context, u"The first parameter to ADB-SQLITE-QUERY-ARTICLES must be an ARTICLE-DB-SQLITE.");
    const wxString q =
        QueryArgument(context, u"The second parameter to ADB-SQLITE-QUERY-ARTICLES must be a query (string).");
    Expr::ListBuilder list;
    for (Expr::Object* value : db.queryArticles(q))
        list.Add(value);
    return list.List();
}

// Prints the rows to the interpreter's output instead of returning them; the result is NIL in
// every case that does not throw.
Expr::Object* ExecBuiltin(Expr::Context& context)
{
    ArticleDB_SQLite& db =
        DatabaseArgument(context, u"The first parameter to ADB-SQLITE-EXEC must be an ARTICLE-DB-SQLITE.");
    const wxString q = QueryArgument(context, u"The second parameter to ADB-SQLITE-EXEC must be a query (string).");
    const wxString text = db.queryText(q);
    if (!text.empty()) {
        Expr::Stream& out = *context.OutputStream();
        out.PutString(u"SQLite query result:\n====================\n");
        out.PutString(Expr::ToUtf16(text));
    }
    return Expr::NIL;
}

} // namespace

void RegisterArticleDbSqliteBuiltins(Expr::BuiltinTable& table)
{
    table.AddNative(u"ADB-SQLITE-QUERY-ARTICLES", u"(db q)", QueryArticlesBuiltin);
    table.AddNative(u"ADB-SQLITE-EXEC", u"(db q)", ExecBuiltin);
}
