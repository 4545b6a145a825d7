// The documentation database "plw_docs.db": one read-only SQLite connection
// in serialised mode, ready only when the full-text table doc_chunks_fts is
// there, its statements serialised by a lock of its own; the database a tool
// server installs; and the ranked full-text search on it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace Scripting::MCP {

// One hit: the texts of its row (NULL read as empty) and its bm25 rank
// (lower is better).
struct DocSearchResult {
    std::string url;
    std::string title;
    std::string section;
    std::string content;
    std::string language;
    std::string breadcrumb;
    double score = 0;
};

class DocDatabase {
public:
    // Opens the file (UTF-8 path) read-only; without the table
    // doc_chunks_fts, or when the file cannot be opened, the database is
    // left without a connection and not ready. The connection's limits, and
    // a bound of 256 MB on SQLite's heap of the process, keep a damaged file
    // from making SQLite allocate what its records claim (a search then finds
    // nothing).
    explicit DocDatabase(const std::string& path);
    ~DocDatabase();
    DocDatabase(const DocDatabase&) = delete;
    DocDatabase& operator=(const DocDatabase&) = delete;

    // Whether the file is open and holds the full-text table.
    bool IsReady() const { return ready_; }
    // The opened path; empty without a connection.
    std::string Path() const;
    // The number of rows of doc_chunks; 0 when not ready or the statement
    // fails.
    std::int64_t ChunkCount() const;
    // The distinct languages of doc_chunks in order, NULL left out; empty
    // when not ready or the statement fails.
    std::vector<std::string> Languages() const;

    // The rows of the search statement for the match expression, the
    // language (empty: all) and the limit, in rank order; the rows read
    // before a failing step; none when the statement fails to prepare.
    std::vector<DocSearchResult> Search(const std::string& match, const std::string& language, int limit) const;

private:
    mutable std::mutex lock_;
    sqlite3* connection_ = nullptr;
    bool ready_ = false;
    std::string path_;
};

// The database one tool server has installed, behind a lock of its own, so
// that the server's connection threads share it.
class InstalledDocDatabase {
public:
    // The installed database; null while none is.
    std::shared_ptr<DocDatabase> Get() const;

    // Opens the file and installs it when ready; the database installed
    // afterwards, always a ready one (one installed earlier, by a search that
    // came first, is kept: an installed database is never replaced), or
    // null. A failed open leaves nothing behind, so the next call tries
    // again.
    std::shared_ptr<DocDatabase> Install(const std::string& path);

    // Removes the installed database; its connection closes when the last
    // search using it ends.
    void Close();

private:
    mutable std::mutex lock_;
    std::shared_ptr<DocDatabase> installed_;
};

// The words of a query: runs of ASCII letters and digits, '-', '_' and bytes
// of 128 and above; ASCII letters lowered, all other bytes kept.
std::vector<std::string> QueryWords(const std::string& query);

// The full-text expression of the words: each "word"* and, between two, OR
// with a blank on either side; empty for none.
std::string MatchExpression(const std::vector<std::string>& words);

// The statement of a search, with the language condition when filtered.
std::string SearchStatement(bool withLanguage);

// A content shortened for a search of that many hits: up to 3000, 2000 or
// 1500 bytes (1, 2-3, 4-5 hits), at the last paragraph break past half the
// limit with "\n\n[...]", else at the last white space with "..."; a cut
// never splits a UTF-8 character.
std::string ShortenContent(const std::string& content, std::size_t hitCount);

// The hits of the query in rank order, at most min(maxResults, 5), the
// contents shortened; empty for a database not ready, an empty query or one
// without words, and when the statement fails to prepare.
std::vector<DocSearchResult> QueryDocumentation(const DocDatabase& database, const std::string& query,
                                                const std::string& language, int maxResults);

} // namespace Scripting::MCP
