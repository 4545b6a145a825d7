// Looking up a special colour by its number in a RAL database of 2,000 rows:
// the first lookup reads the file, the others use what it read while the
// file is unchanged.
#include "BenchSettings.h"
#include "IO/ColorDatabases.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/wxsqlite3.h>

using namespace Halvorn::PWCore;

namespace {

// Rows are numbered from 1000, so 2,000 rows give the numbers 1000 to 2999; the lookup loop wraps
// its index at the same constant and therefore asks only for rows that exist.
constexpr int rowCount = 2000;

// A configuration folder whose RAL powder database holds RAL 1000 to 2999.
class RalDatabase {
public:
    RalDatabase()
    {
        // mkdtemp overwrites the six X characters in place, hence a modifiable string rather than
        // a constant.
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-bench-colors-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder_ / "Colors.d");
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8((folder_ / "Colors.d" / "AvailableColors_RAL_POWDER.db").string()));
        db.ExecuteUpdate("CREATE TABLE colors (id INTEGER, name TEXT, avail_coat1 INTEGER, avail_coat2 INTEGER, "
                         "avail_coat3 INTEGER, avail_coat4 INTEGER, colid_coat1 INTEGER, colid_coat2 INTEGER, "
                         "colid_coat3 INTEGER, colid_coat4 INTEGER, rgb0color INTEGER)");
        // One transaction around all the inserts spares SQLite a commit for every row.
        db.ExecuteUpdate("BEGIN TRANSACTION");
        // Only number, name and colour vary. Row 5 becomes 1005, "RAL 1005, Farbton 5" and 5 *
        // 4099 = 20495; the largest colour, 1999 * 4099 = 8193901, still fits 24 bits.
        wxSQLite3Statement insert = db.PrepareStatement("INSERT INTO colors VALUES (?, ?, 1, 1, 0, 1, 1, 2, 3, 4, ?)");
        for (int i = 0; i < rowCount; ++i) {
            insert.Reset();
            insert.Bind(1, 1000 + i);
            insert.Bind(2, wxString::Format("RAL %d, Farbton %d", 1000 + i, i));
            insert.Bind(3, i * 4099);
            insert.ExecuteUpdate();
        }
        // Releases the prepared statement before the connection it belongs to is closed.
        insert.Finalize();
        db.ExecuteUpdate("COMMIT");
        db.Close();
        // Changes the settings the benchmark later reads, so a RalDatabase has to exist before
        // paths are built from them.
        Bench::BenchSettings().IniPath = wxString::FromUTF8(folder_.string() + "/");
    }
    ~RalDatabase() { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

void BM_FindColorByNumber(benchmark::State& state)
{
    // Declared first, and so destroyed last: the folder stays on disk until the loop and the paths
    // are done with it.
    const RalDatabase database;
    const ColorDatabasePaths paths(Bench::BenchSettings());
    int next = 0;
    for (auto _ : state) {
        SpecialColor color;
        const std::int32_t number = SpecialColors::CheckRalNumber(1000 + next, 0, 1);
        // 797 shares no factor with 2,000, so the index jumps about (0, 797, 1594, 391) and meets
        // every row once before it repeats.
        next = (next + 797) % rowCount;
        if (!SpecialColors::findColorByNumber(paths, number, color))
            state.SkipWithError("colour not found");
        benchmark::DoNotOptimize(color);
    }
    state.counters["lookups/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindColorByNumber)->Unit(benchmark::kMillisecond);

} // namespace
