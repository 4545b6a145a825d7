// Filling a macro tree from a database of 200 categories (ten top-level
// ones with 19 subcategories each) and 5,000 macros, as the macro side bar
// fills its tree; fills per second. Needs a display (make bench under Xvfb,
// or a desktop); without one it says so and measures nothing.
#include "BenchSettings.h"
#include "DesignerBench.h"

#include "Macro/MacroFileList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <wx/frame.h>
#include <wx/treectrl.h>
#include <wx/wxsqlite3.h>

namespace {

constexpr int categoryCount = 200;
// Divides evenly: 5000 / 200 gives each category 25 macros, the ten top-level ones included.
constexpr int macroCount = 5000;

// The database "Macros.pml" in the folder, with names in German and English.
void MakeDatabase(const std::filesystem::path& folder)
{
    // Local to this function, so the file is closed again on return, before the benchmark builds
    // its macro list on the folder.
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8((folder / "Macros.pml").string()), wxString(),
            WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
    db.ExecuteUpdate("CREATE TABLE Categories (ID INTEGER PRIMARY KEY, ParentID INTEGER);"
                     "CREATE TABLE Categories_trns (idDataset INTEGER, Lang TEXT, Name TEXT);"
                     "CREATE TABLE Objects (ID INTEGER PRIMARY KEY, Category INTEGER, Flags INTEGER, ObjectData BLOB);"
                     "CREATE TABLE Objects_trns (idDataset INTEGER, Lang TEXT, Name TEXT);"
                     "CREATE INDEX c ON Categories_trns (idDataset, Lang);"
                     "CREATE INDEX o ON Objects_trns (idDataset, Lang);"
                     "CREATE INDEX oc ON Objects (Category);");
    // One transaction around all 15,600 inserts (3 for each category and each macro); without it
    // SQLite would commit every statement on its own, and the setup would take far longer.
    db.Begin();
    for (int id = 1; id <= categoryCount; ++id) {
        // Ids 1 to 10 are top-level; the rest go round them in turn: 11 gets parent 1, 20 gets 10,
        // 21 gets 1 again. A parent's id is thus lower than its children's, and its row is
        // inserted first.
        const int parent = id <= 10 ? 0 : 1 + (id - 11) % 10;
        // The 0 marks a top-level category only here; the table stores NULL for it.
        db.ExecuteUpdate(parent == 0 ? wxString::Format("INSERT INTO Categories VALUES (%d, NULL)", id)
                                     : wxString::Format("INSERT INTO Categories VALUES (%d, %d)", id, parent));
        db.ExecuteUpdate(wxString::Format("INSERT INTO Categories_trns VALUES (%d, 'DE', 'Kategorie %d')", id, id));
        db.ExecuteUpdate(wxString::Format("INSERT INTO Categories_trns VALUES (%d, 'EN', 'Category %d')", id, id));
    }
    for (int id = 1; id <= macroCount; ++id) {
        // The remainder runs from 0 to 199 and the added 1 shifts it onto the category ids: macro
        // 199 falls in category 200, macro 200 in category 1.
        db.ExecuteUpdate(wxString::Format("INSERT INTO Objects VALUES (%d, %d, 0, x'00')", id, 1 + id % categoryCount));
        db.ExecuteUpdate(wxString::Format("INSERT INTO Objects_trns VALUES (%d, 'DE', 'Makro %d')", id, id));
        db.ExecuteUpdate(wxString::Format("INSERT INTO Objects_trns VALUES (%d, 'EN', 'Macro %d')", id, id));
    }
    db.Commit();
}

void BM_FillMacroTree(benchmark::State& state)
{
    // Tested before the folder, the settings or a window is touched, so that the early return has
    // nothing to undo.
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pw-bench-macros-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    MakeDatabase(folder);
    // Kept for the end of the run, since the settings object is shared and the folder set here is
    // deleted.
    const wxString dataPath = Bench::BenchSettings().DataPath;
    Bench::BenchSettings().DataPath = wxString::FromUTF8(folder.string() + "/");
    Bench::BenchSettings().LanguageCode = "DE";
    {
        // The inner block ends this object's life before the data path is put back and the folder
        // removed.
        MacroFileList macros(Bench::BenchSettings(), nullptr);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "macros");
        auto* tree = new wxTreeCtrl(frame, wxID_ANY);
        // Only the fills are timed; the database, the list and the window are made once, outside
        // the loop.
        for (auto _ : state)
            macros.FillTree(*tree, true, true, true);
        state.counters["fills/s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["items"] = static_cast<double>(tree->GetCount());
        // The tree is the frame's child and goes with it, so it needs no deletion of its own.
        frame->Destroy();
    }
    Bench::BenchSettings().DataPath = dataPath;
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_FillMacroTree)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return DesignerBench::Run(argc, argv, "bench_macro_tree", false);
}
