// The article catalogues: opening a map file of 5,000 articles, and looking
// an article up in an SQLite catalogue of 10,000 rows, where every lookup
// scans the table (it has no index) and evaluates the stored form anew.
#include "Articles/Article.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleDbSqlite.h"
#include "Articles/ArticleForm.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Stream.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// The trailing newline gives each article a line of its own in the map file. The price is a form,
// not a number: with durchmesser 12 the test (> durchmesser 20) is false, so it yields ##2.2500.
std::string ArticleForm(int i)
{
    const std::string id = "A-" + std::to_string(i);
    return "(article \"" + id + "\" name-de \"Drehknopf " + id + "\" name-en \"Knob\" name-fr \"Bouton\" " +
           "vendor \"Acme\" keywords \"knopf achse\" categories (\"Knöpfe\" \"Drehknöpfe\") " +
           "parameter (farbe value \"rot\" editor choice label \"Farbe\") " +
           "parameter (durchmesser value 12 editor spinctrl unit \"mm\") " +
           "price (if (> durchmesser 20) ##3.5000 ##2.2500))\n";
}

// A context for the catalogues, set as the application's, over a fresh
// folder that is removed again.
class Catalogues {
public:
    Catalogues()
        : input_(in_, Expr::Stream::kInput), output_(out_, Expr::Stream::kOutput), error_(err_, Expr::Stream::kOutput),
          context_(&input_, &output_, &error_, Host())
    {
        // The process id in the name keeps two runs at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("pw-bench-articles-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    // The body runs before the members are destroyed, so the folder goes while the context still
    // exists.
    ~Catalogues() { std::filesystem::remove_all(folder_); }

    Expr::Context& Context() { return context_; }
    wxString File(const char* name) const { return wxString::FromUTF8((folder_ / name).string()); }

private:
    static const Expr::BuiltinTable& Host()
    {
        // Built on the first call and shared by each later context, so the article builtins are
        // registered once per process.
        static Expr::BuiltinTable table = [] {
            Expr::BuiltinTable t;
            RegisterArticleBuiltins(t);
            return t;
        }();
        return table;
    }

    // The order of these members matters: the streams are built on the strings and the context
    // takes the streams' addresses, so strings come first, then streams, then the context.
    std::u16string in_, out_, err_;
    Expr::Stream input_, output_, error_;
    Expr::Context context_;
    std::filesystem::path folder_;
};

void OpenMapFile(benchmark::State& state)
{
    constexpr int kArticles = 5000;
    Catalogues catalogues;
    const wxString path = catalogues.File("articles-db");
    {
        // The inner block closes the stream, so the whole text is on disk before the first pass
        // opens the file.
        std::ofstream file(path.utf8_string(), std::ios::binary);
        file << "; a catalogue of " << kArticles << " articles\n";
        for (int i = 0; i < kArticles; ++i)
            file << ArticleForm(i);
    }
    for (auto _ : state) {
        auto* db = Expr::New<ArticleDB_Map>(&catalogues.Context(), path, ArticleDB_Map::kInput);
        // The ids run from A-0 to A-4999, so this asks for the last article written, and a file
        // read only in part fails here.
        if (db->lookupArticle("A-4999") == nullptr)
            state.SkipWithError("the map file did not read");
        benchmark::DoNotOptimize(db);
    }
    state.SetItemsProcessed(state.iterations() * kArticles);
    state.SetLabel("items = articles read");
}

void LookupInSqlite(benchmark::State& state)
{
    constexpr int kRows = 10000;
    Catalogues catalogues;
    Expr::Context& cx = catalogues.Context();
    auto* db = Expr::New<ArticleDB_SQLite>(&cx, catalogues.File("articles.db"), ArticleDB_SQLite::kOutput);
    db->initialize();
    // One transaction around the inserts spares SQLite a commit for each of the 10,000 rows.
    db->queryText("begin;");
    for (int i = 0; i < kRows; ++i)
        db->insertArticle(*AsArticle(cx.eval(cx.ReadFromString(wxString::FromUTF8(ArticleForm(i))))));
    db->queryText("commit;");
    int i = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 10,000, so successive ids jump about the table instead of
        // following the order of insertion: i = 0, 1, 2 gives A-0, A-7919, A-5838.
        const wxString id = "A-" + std::to_string((i++ * 7919) % kRows);
        if (db->lookupArticle(id) == nullptr)
            state.SkipWithError("an article was not found");
    }
    // Closed here, before the destructor of catalogues removes the folder that holds the database
    // file.
    db->close();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = lookups");
}

BENCHMARK(OpenMapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LookupInSqlite)->Unit(benchmark::kMicrosecond);

} // namespace
