// Refreshing a basket view of 200 entries, each row with a count control, a
// label and a button, on the display in DISPLAY (skipped without one): the
// page as the user has it refreshed unchanged, and refreshed after one row's
// count changed. The first build of the page, which makes every control, is
// reported beside them (first_build_ms) and timed on its own in a new view
// each time, until the page is drawn.
#include "ui/ArticlesView.h"
#include "ui/OrderApp.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <benchmark/benchmark.h>

#include <string>

#include <wx/frame.h>
#include <wx/init.h>
#include <wx/stopwatch.h>

namespace {

class BenchApp : public OrderApp {
public:
    bool OnInit() override { return true; }
};

bool StartToolkit()
{
    static const bool started = [] {
        wxApp::SetInstance(new BenchApp);
        int argc = 1;
        static char name[] = "bench_article_views";
        static char* argv[] = {name, nullptr};
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return started;
}

// The basket of 200 entries and its hooks in the context.
void DefineBasket(Expr::Context& cx)
{
    std::string basket = "(defvar basket '(200";
    for (int i = 1; i <= 200; ++i)
        basket += " (" + std::to_string(i) + " \"Knopf " + std::to_string(i) + "\" " + std::to_string(i % 7 + 1) + ")";
    basket += "))";
    const std::string hooks =
        "(defun view-b-genheader () \"<table>\")"
        "(defun view-b-genfooter () \"</table>\")"
        "(defun view-b-formatentry (id a n)"
        "  (format \"<tr><td>%s</td><td><widget type='spinctrl' initial-value-expr='%d' max-value='999'"
        " action-expr='(set-count %d value)'></td><td><widget type='textlabel' initial-value-expr='\\\"1,00\\\"'>"
        "</td><td><widget type='button' text='Entfernen' action-expr='(remove %d)'></td></tr>\" a n id id))"
        // The count of the hundredth entry between 5 and 6.
        "(defun toggle-count () (let ((e (nth 100 basket))) (setcar (cdr (cdr e)) (if (= (nth 2 e) 5) 6 5))))";
    for (const std::string& text : {basket, hooks}) {
        std::u16string source = Expr::FromUtf8(text);
        Expr::Stream stream(source, Expr::Stream::kInput);
        for (Expr::Object* form = cx.Read(stream); form != cx.EofObject(); form = cx.Read(stream))
            cx.eval(form);
    }
}

// An interpreter of its own with the basket of DefineBasket, the program's
// interpreter while it lives.
struct BasketInterpreter {
    std::u16string in, out, err;
    Expr::Stream input{in, Expr::Stream::kInput};
    Expr::Stream output{out, Expr::Stream::kOutput};
    Expr::Stream error{err, Expr::Stream::kOutput};
    Expr::Context cx{&input, &output, &error};

    BasketInterpreter() { DefineBasket(cx); }
    BasketInterpreter(const BasketInterpreter&) = delete;
    BasketInterpreter& operator=(const BasketInterpreter&) = delete;

    // The basket's view in the window, on the basket's hooks.
    ArticlesView* NewView(wxWindow* parent)
    {
        return new ArticlesView(parent, &cx, cx.Intern(u"BASKET"), cx.Intern(u"VIEW-B-GENHEADER"),
                                cx.Intern(u"VIEW-B-FORMATENTRY"), cx.Intern(u"VIEW-B-GENFOOTER"),
                                cx.Intern(u"VIEW-B-GC-LIFEBELT-HOOK"), 10030);
    }
};

// Refreshes of the view; with changeOne, the count of one entry changes
// before each.
void RefreshBasketView(benchmark::State& state, bool changeOne)
{
    if (!StartToolkit()) {
        state.SkipWithError("no display");
        return;
    }
    BasketInterpreter basket;
    Expr::Context& cx = basket.cx;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Basket", wxDefaultPosition, wxSize(800, 600));
    ArticlesView* view = basket.NewView(frame);
    frame->Show();
    const wxStopWatch first;
    view->UpdateView();
    state.counters["first_build_ms"] = static_cast<double>(first.Time());
    Expr::Object* toggle = cx.ReadFromString("(toggle-count)");
    for (auto _ : state) {
        if (changeOne)
            cx.eval(toggle);
        view->UpdateView();
        benchmark::DoNotOptimize(view->GetPageText().size());
    }
    state.SetItemsProcessed(state.iterations() * 200);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

void BM_RefreshBasketView(benchmark::State& state)
{
    RefreshBasketView(state, false);
}
BENCHMARK(BM_RefreshBasketView)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RefreshBasketViewOneCountChanged(benchmark::State& state)
{
    RefreshBasketView(state, true);
}
BENCHMARK(BM_RefreshBasketViewOneCountChanged)->Unit(benchmark::kMillisecond)->Iterations(20);

// First builds of the basket page, each in a new view in a shown frame,
// until the page with its controls is drawn.
void BM_FirstBuildBasketView(benchmark::State& state)
{
    if (!StartToolkit()) {
        state.SkipWithError("no display");
        return;
    }
    BasketInterpreter basket;
    Expr::Context& cx = basket.cx;
    for (auto _ : state) {
        state.PauseTiming();
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Basket", wxDefaultPosition, wxSize(800, 600));
        ArticlesView* view = basket.NewView(frame);
        frame->Show();
        frame->Update();
        state.ResumeTiming();
        view->UpdateView();
        view->Update();
        benchmark::DoNotOptimize(view->GetChildren().size());
        state.PauseTiming();
        frame->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FirstBuildBasketView)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
