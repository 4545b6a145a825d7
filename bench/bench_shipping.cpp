// The shipping master over a carrier whose zone table has 10,000 postcode
// ranges: loading the tables, and one forced recomputation (listing, weight,
// quote, free shipping and insurance checks) for an address in the last
// range, which the lookups reach last.
#include "Shipping/OrderContext.h"
#include "Shipping/ShippingMaster.h"
#include "ui/OrderBuiltins.h"

#include "Basket/UserProfile.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Times reading a carrier's shipping tables and recomputing shipping on top of them. Installation
// writes the carrier files to a temporary folder. LoadTables reads its Shipping subfolder
// directly, while Recompute hands the parent folder to an Interpreter, whose Lisp variables and
// user profile reach the ShippingMaster through an OrderContext. The row count sets both the
// length of the zone table and the customer's postcode, so the address stays in the last range
// when it changes.
constexpr int kRows = 10000;

// A shipping folder of one carrier with a zone table of kRows ranges of ten
// postcodes each, removed at the end.
class Installation {
public:
    // The process id in the folder name keeps runs at the same time apart.
    Installation()
        : folder_(std::filesystem::temp_directory_path() / ("pw-bench-shipping-" + std::to_string(::getpid())))
    {
        const std::filesystem::path shipping = folder_ / "Shipping";
        std::filesystem::create_directories(shipping);
        // The section name DPSTD returns as a column heading of the zone table and as the
        // profile's shipping method, so the three change together.
        std::ofstream(shipping / "DP.ini") << "[DPSTD]\nName = Paket\nTimeFrom = 1\nTimeTo = 2\n"
                                              "Payments = KK,VK\nCostsKK = 2500\nCostsValueVK = 1000\n";
        std::ofstream(shipping / "DPRates.dat") << "WEIGHT,Zone 1,Zone 2,Zone 3\n50000,5900,8900,14900\n"
                                                   "100000,7900,10900,19900\n200000,9900,12900,29900\n";
        std::ofstream zones(shipping / "DPZonesDE.dat");
        zones << "ZIP,DPSTD,DPSTD#TF,DPSTD#TT\n";
        // Row 0 becomes "0-9,1,1,2" and row 9999 becomes "99990-99999,1,1,3". The stream closes
        // when the constructor ends, so the file is complete before a benchmark reads it.
        for (int row = 0; row < kRows; ++row)
            zones << row * 10 << "-" << row * 10 + 9 << "," << 1 + row % 3 << ",1," << 2 + row % 2 << "\n";
    }
    ~Installation() { std::filesystem::remove_all(folder_); }
    std::string Folder() const { return folder_.string(); }

private:
    std::filesystem::path folder_;
};

// An interpreter with the program's built-ins and the scripts' functions as
// small stand-ins, over string streams.
class Interpreter {
public:
    explicit Interpreter(const std::string& folder)
    {
        // The built-ins are registered before the context is made from them, and the context must
        // exist before the first Run.
        Expr::BuiltinTable builtins;
        RegisterOrderBuiltins(builtins);
        context_ = std::make_unique<Expr::Context>(&input_, &output_, &error_, builtins);
        Run("(defvar distrib-path (list \"" + folder + "\"))");
        Run("(defvar shipping-us nil)");
        Run("(defvar site 'durnat)");
        Run("(defvar online-query-shipping nil)");
        Run("(defvar online-query-shipper-url nil)");
        // Both functions ignore their argument, so weight and price sum stay fixed whatever the
        // basket holds.
        Run("(defun calculated-shipping-weight (x) 1000.004)");
        Run("(defun articles-price-sum (b) 99.99)");
        Run("(defvar basket (articles-clear))");
        Run("(articles-add basket (article \"A1\") 2)");
        UserProfile* profile = NewUserProfile(*context_, "");
        profile->shippingAddr.lastname = "Muster";
        // 10000 * 10 - 5 gives 99995, inside the last range 99990-99999.
        profile->shippingAddr.postcode = std::to_string(kRows * 10 - 5);
        profile->shippingAddr.country = "DE";
        profile->shippingMethod = "DPSTD";
        profile->paymentType = context_->Intern(u"CC");
        context_->DefineVariable(u"CURRENT-PROFILE", profile, 1);
    }
    Expr::Context& Context() { return *context_; }

private:
    void Run(const std::string& text) { context_->eval(context_->ReadFromString(wxString::FromUTF8(text))); }

    // Declaration order matters: the streams are built on these strings and the context on the
    // streams, and destruction runs the other way.
    std::u16string inputText_, outputText_, errorText_;
    Expr::Stream input_{inputText_, Expr::Stream::kInput};
    Expr::Stream output_{outputText_, Expr::Stream::kOutput};
    Expr::Stream error_{errorText_, Expr::Stream::kOutput};
    std::unique_ptr<Expr::Context> context_;
};

void LoadTables(benchmark::State& state)
{
    const Installation installation;
    for (auto _ : state) {
        // Built anew in each pass, so the time includes releasing the tables.
        ShippingTables tables(installation.Folder() + "/Shipping");
        benchmark::DoNotOptimize(tables.Carriers().size());
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond);

void Recompute(benchmark::State& state)
{
    const Installation installation;
    Interpreter lisp(installation.Folder());
    OrderContext program(lisp.Context());
    ShippingMaster master(program);
    for (auto _ : state) {
        // Nothing changes between passes, so true is passed to force the work.
        master.UpdateIfChanged(true);
        benchmark::DoNotOptimize(master.GetShippingCost());
    }
    if (!master.IsPriceOk())
        state.SkipWithError("no price");
    state.counters["rows"] = kRows;
}
BENCHMARK(Recompute)->Unit(benchmark::kMicrosecond);

} // namespace
