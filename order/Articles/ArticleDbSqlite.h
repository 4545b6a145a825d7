// The SQLite kind of article database (ARTICLE-DB-SQLITE): a catalogue in an
// SQLite file with two tables, `articles` (one row per inserted article, its
// ARTICLE form in `article_expr`) and `categories` (one row per inserted
// category with its names and subcategory list). Every value from outside is
// bound to its statement; nothing is cached, so every lookup evaluates the
// stored form anew.
#pragma once

#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/TypeOperations.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class Article;
struct sqlite3;

namespace Expr {
class BuiltinTable;
class Context;
class Stream;
} // namespace Expr

class ArticleDB_SQLite : public Expr::HostObject {
public:
    enum Mode : std::int32_t {
        kInput = 1,
        kOutput = 2,
        kInputOutput = 3
    };

    // The statement text that creates both tables.
    static const char16_t* const kSchema;

    // Opens the file read-only (INPUT) or read-write, creating it (OUTPUT,
    // INPUT-OUTPUT). Throws Expr::StreamError "Couldn't open database %s for
    // %s: %s" with "reading" or "reading+writing" and SQLite's message.
    ArticleDB_SQLite(Expr::Context* context, const wxString& fileName, std::int32_t mode);
    // A copy sharing the connection: closing through any of them closes it
    // for all, which then report their closed errors.
    ArticleDB_SQLite(const ArticleDB_SQLite& other) = default;
    ArticleDB_SQLite& operator=(const ArticleDB_SQLite&) = delete;

    // Whether the connection is still open (also through the copies).
    bool IsUsable() const;

    // Releases the connection; no effect when closed already. Throws
    // Expr::StreamError "Couldn't close database %s: %s" when SQLite refuses,
    // leaving the database open.
    void close();
    // Creates the tables; clear drops them first. Errors: "Database not
    // open." when closed, "SQLite query error: %s".
    void initialize();
    void clear();

    // Inserts one row of the article (also when its id is stored already).
    // Errors: "Database not open.", "Insert article SQLite query error: %s".
    void insertArticle(const Article& article);
    // Deletes every row of the id. Errors: "Database not open.", "Delete
    // article SQLite query error: %s".
    void deleteArticle(const wxString& id);
    // The value of the first row's stored form, evaluated anew; null when no
    // row has the id. Several rows log a warning. Errors: "Database is not
    // open.", "SQLite query error: %s" and those of the stored text.
    Expr::Object* lookupArticle(const wxString& id);
    // Every row's stored form evaluated, in row order.
    std::vector<Expr::Object*> allArticles();
    // The evaluated `article_expr` columns of the statement's rows; empty
    // when it has no such column. Errors as for lookupArticle.
    std::vector<Expr::Object*> queryArticles(const wxString& statement);
    // The rows printed: per row a line of 72 "-", then "name: value" per
    // column. Errors: "Database is not open.", "SQLite query error: %s".
    wxString queryText(const wxString& statement);
    // The non-empty first columns of the rows. Errors: "Database not open.",
    // "SQLite query error: %s".
    std::vector<wxString> queryStrings(const wxString& statement);

    // Category operations, addressing rows by `category_name`; their errors
    // are those of queryStrings.
    std::vector<wxString> getCategories();
    void insertCategory(const wxString& name);
    void deleteCategory(const wxString& name);
    // The lists of every row of the name split at ",".
    std::vector<wxString> getSubcategories(const wxString& name);
    // Stores the names joined by "," in every row of the name; adds no row.
    void setSubcategories(const wxString& name, const std::vector<wxString>& names);
    // The first non-empty name in language to among the rows whose language
    // from holds the text; empty when none or a language is outside 0-2.
    wxString translateCategory(const wxString& text, int from, int to);
    void setCategoryNames(const wxString& category, const wxString& german, const wxString& english,
                          const wxString& french);
    // Every row's non-empty vendor, in row order, with repetitions.
    std::vector<wxString> getVendors();

    // Writes "#<Article-Database SQLite3 @…: Input, file "f">" ("Closed "
    // before "Article" when closed). Throws "Not an output stream.".
    void Print(Expr::Stream& stream) const;

    Expr::Context* context;
    bool isOpen = false;
    // The flag both kinds carry; every change goes to the file at once, so
    // the content never differs from the file and it stays false here.
    bool changed = false;
    std::int32_t mode;
    wxString fileName;

private:
    struct Connection;
    sqlite3* Handle(const char16_t* closedText) const;

    // The slot that every copy shares; empty once closed.
    std::shared_ptr<Connection> connection_;
};

// The object as an SQLite database, or null when it is none.
ArticleDB_SQLite* AsArticleDbSqlite(Expr::Object* o);

// Enters ADB-SQLITE-QUERY-ARTICLES (db q) and ADB-SQLITE-EXEC (db q).
void RegisterArticleDbSqliteBuiltins(Expr::BuiltinTable& table);
