/*
 * Searches documentation chunks in a read-only SQLite file through its full-text index.
 * QueryDocumentation splits the query into words, joins them into a match expression, has
 * DocDatabase run the statement and shortens the texts found. InstalledDocDatabase shares one
 * opened database between callers, and a mutex in each class guards its state. A database that
 * could not be opened, or lacks the index table, stays not ready and answers with empty results.
 */
#include "Scripting/Tools/DocDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace Scripting::MCP {

namespace {

// SQLite owns the column's text and may drop it at the next step or finalize, so it is copied;
// NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

// Bytes from 128 up belong to UTF-8 characters, so accented letters do not split a word. A double
// quote is no word byte, and MatchExpression relies on that when it puts words in quotes.
bool IsWordByte(unsigned char c)
{
    return (c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c >= 128;
}

bool IsSpaceByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The position moved back to the first byte of the UTF-8 character it
// stands in.
std::size_t CharacterStart(const std::string& text, std::size_t position)
{
    // Continuation bytes have the form 10xxxxxx: in C3 BC, a position at BC moves back to C3. A
    // position at the end of the text stays.
    while (position > 0 && position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80)
        --position;
    return position;
}

constexpr sqlite3_int64 MaxSqliteHeap = 256 * 1024 * 1024;

// The bounds of the connection: a damaged file must not make SQLite
// allocate what a record claims. No text or blob of the documentation comes
// near a megabyte, no statement of the search near 10 KB.
void SetLimits(sqlite3* connection)
{
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, 4 * 1024 * 1024);
    sqlite3_limit(connection, SQLITE_LIMIT_SQL_LENGTH, 64 * 1024);
    sqlite3_limit(connection, SQLITE_LIMIT_COLUMN, 100);
    sqlite3_limit(connection, SQLITE_LIMIT_EXPR_DEPTH, 100);
    sqlite3_limit(connection, SQLITE_LIMIT_COMPOUND_SELECT, 10);
    sqlite3_limit(connection, SQLITE_LIMIT_VDBE_OP, 100000);
    sqlite3_limit(connection, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(connection, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 1000);
    sqlite3_limit(connection, SQLITE_LIMIT_TRIGGER_DEPTH, 10);
    // A page cache of at most 8 MB, and no mapping of the file.
    sqlite3_exec(connection, "PRAGMA cache_size=-8192; PRAGMA mmap_size=0", nullptr, nullptr, nullptr);
    // The full-text index allocates what its damaged records claim, beyond
    // the connection's limits: SQLite's heap of the process is bounded too
    // (unless a lower bound is set), which the program's small databases
    // never come near.
    const sqlite3_int64 current = sqlite3_hard_heap_limit64(-1);
    // The call with -1 only asks for the present bound. 0 means that there is none, so it needs
    // its own test; compared by size alone it would pass for a lower bound.
    if (current == 0 || current > MaxSqliteHeap)
        sqlite3_hard_heap_limit64(MaxSqliteHeap);
}

} // namespace

DocDatabase::DocDatabase(const std::string& path)
{
    const std::lock_guard<std::mutex> guard(lock_);
    path_ = path;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed;
        // closing a null one does nothing.
        sqlite3_close(connection);
        return;
    }
    SetLimits(connection);
    sqlite3_stmt* statement = nullptr;
    // SQLite opens a file without proving that it is a database, so a query decides. The statement
    // is finalized before any close, because sqlite3_close refuses a connection that still has
    // statements.
    bool found = false;
    if (sqlite3_prepare_v2(connection,
                           "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='doc_chunks_fts'", -1,
                           &statement, nullptr) == SQLITE_OK) {
        found = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) > 0;
        sqlite3_finalize(statement);
    }
    if (!found) {
        sqlite3_close(connection);
        return;
    }
    // Set only after both checks; on the earlier returns the handle is already closed and must not
    // be kept.
    connection_ = connection;
    ready_ = true;
}

DocDatabase::~DocDatabase()
{
    const std::lock_guard<std::mutex> guard(lock_);
    if (connection_ != nullptr)
        sqlite3_close(connection_);
    connection_ = nullptr;
}

std::string DocDatabase::Path() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    // path_ is stored even when opening fails, so the connection decides whether there is a path
    // to tell.
    return connection_ == nullptr ? std::string() : path_;
}

std::int64_t DocDatabase::ChunkCount() const
{
    if (!ready_)
        return 0;
    const std::lock_guard<std::mutex> guard(lock_);
    sqlite3_stmt* statement = nullptr;
    // The constructor looked only for the index table, so this can still fail if doc_chunks is
    // absent; the count is then 0.
    if (sqlite3_prepare_v2(connection_, "SELECT COUNT(*) FROM doc_chunks", -1, &statement, nullptr) != SQLITE_OK)
        return 0;
    const std::int64_t count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return count;
}

std::vector<std::string> DocDatabase::Languages() const
{
    std::vector<std::string> languages;
    if (!ready_)
        return languages;
    const std::lock_guard<std::mutex> guard(lock_);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, "SELECT DISTINCT language FROM doc_chunks ORDER BY language", -1, &statement,
                           nullptr) != SQLITE_OK)
        return languages;
    while (sqlite3_step(statement) == SQLITE_ROW)
        if (sqlite3_column_text(statement, 0) != nullptr)
            languages.push_back(ColumnText(statement, 0));
    sqlite3_finalize(statement);
    return languages;
}

std::vector<DocSearchResult> DocDatabase::Search(const std::string& match, const std::string& language, int limit) const
{
    std::vector<DocSearchResult> hits;
    if (!ready_)
        return hits;
    // The statement and the binding below must agree on whether there is a language: with one, the
    // parameters are match, language, limit; without one, the limit is the second.
    const std::string text = SearchStatement(!language.empty());
    const std::lock_guard<std::mutex> guard(lock_);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, text.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return hits;
    int parameter = 1;
    sqlite3_bind_text(statement, parameter++, match.c_str(), -1, SQLITE_TRANSIENT);
    if (!language.empty())
        sqlite3_bind_text(statement, parameter++, language.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, parameter, limit);
    // Any result other than a row ends the loop, an error included, and the hits read so far are
    // returned. The column numbers follow the order in SearchStatement.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        DocSearchResult hit;
        hit.url = ColumnText(statement, 0);
        hit.title = ColumnText(statement, 1);
        hit.section = ColumnText(statement, 2);
        hit.content = ColumnText(statement, 3);
        hit.language = ColumnText(statement, 4);
        hit.breadcrumb = ColumnText(statement, 5);
        hit.score = sqlite3_column_double(statement, 6);
        hits.push_back(std::move(hit));
    }
    sqlite3_finalize(statement);
    return hits;
}

// The caller gets a share of its own, so a search under way keeps its database open when Close
// drops the installed one.
std::shared_ptr<DocDatabase> InstalledDocDatabase::Get() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return installed_;
}

std::shared_ptr<DocDatabase> InstalledDocDatabase::Install(const std::string& path)
{
    const std::lock_guard<std::mutex> guard(lock_);
    // A search that came first has installed it meanwhile.
    if (installed_)
        return installed_;
    // Opened under the lock, so that two first searches do not both open the file. A failed
    // database is not kept: the result is null and the next call tries again.
    auto database = std::make_shared<DocDatabase>(path);
    if (database->IsReady())
        installed_ = std::move(database);
    return installed_;
}

void InstalledDocDatabase::Close()
{
    // Declared outside the block so that the database, if this was its last holder, is closed
    // after the lock is released.
    std::shared_ptr<DocDatabase> removed;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        removed.swap(installed_);
    }
}

// Only ASCII letters are lowered; other bytes pass unchanged. "Drill-Hole (M3)" gives "drill-hole"
// and "m3".
std::vector<std::string> QueryWords(const std::string& query)
{
    std::vector<std::string> words;
    std::string word;
    for (const char byte : query) {
        const auto c = static_cast<unsigned char>(byte);
        if (IsWordByte(c)) {
            word += c < 128 ? static_cast<char>(std::tolower(c)) : byte;
            continue;
        }
        if (!word.empty())
            words.push_back(std::move(word));
        // A moved-from string has no promised content, so it is emptied before the next word.
        word.clear();
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

// The words drill and m3 give "drill"* OR "m3"*: one word is enough for a hit, and the star also
// matches longer words with that beginning. The quotes keep a hyphen from being read as query
// syntax.
std::string MatchExpression(const std::vector<std::string>& words)
{
    std::string expression;
    for (const std::string& word : words) {
        if (!expression.empty())
            expression += " OR ";
        expression += "\"" + word + "\"*";
    }
    return expression;
}

std::string SearchStatement(bool withLanguage)
{
    std::string text = "SELECT d.url, d.title, d.section, d.content, d.language, d.breadcrumb, "
                       "bm25(doc_chunks_fts, 2.0, 1.5, 1.0, 0.5) as score "
                       "FROM doc_chunks_fts f JOIN doc_chunks d ON f.rowid = d.id "
                       "WHERE doc_chunks_fts MATCH ?";
    if (withLanguage)
        text += " AND d.language = ?";
    // bm25 gives better matches smaller numbers, so ascending order puts the best first and the
    // limit cuts off the weakest.
    text += " ORDER BY score LIMIT ?";
    return text;
}

std::string ShortenContent(const std::string& content, std::size_t hitCount)
{
    // Fewer hits may be longer: one keeps 3000 bytes, three keep 2000 each, five keep 1500 each.
    // The marker added at a cut comes on top.
    const std::size_t limit = hitCount <= 1 ? 3000 : hitCount <= 3 ? 2000 : 1500;
    const std::size_t floor = limit / 2;
    if (content.size() <= limit)
        return content;
    const std::size_t paragraph = content.rfind("\n\n", limit);
    // A paragraph end is taken only in the upper half: at a limit of 2000, one at 1400 is used,
    // while one at 900 would lose too much and the last space is sought instead.
    if (paragraph != std::string::npos && paragraph > floor)
        return content.substr(0, paragraph) + "\n\n[...]";
    std::size_t cut = limit;
    for (std::size_t i = limit; i >= 1; --i)
        if (IsSpaceByte(content[i])) {
            cut = i;
            break;
        }
    // Matters when no space was found and the cut stayed at the limit, which may lie inside a
    // character.
    return content.substr(0, CharacterStart(content, cut)) + "...";
}

std::vector<DocSearchResult> QueryDocumentation(const DocDatabase& database, const std::string& query,
                                                const std::string& language, int maxResults)
{
    if (!database.IsReady() || query.empty())
        return {};
    const std::vector<std::string> words = QueryWords(query);
    if (words.empty())
        return {};
    // A maxResults of 8 becomes 5, while 3 stays 3.
    std::vector<DocSearchResult> hits = database.Search(MatchExpression(words), language, std::min(maxResults, 5));
    for (DocSearchResult& hit : hits)
        hit.content = ShortenContent(hit.content, hits.size());
    return hits;
}

} // namespace Scripting::MCP
