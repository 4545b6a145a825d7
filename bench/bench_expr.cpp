// Reading and evaluating a script of 10,000 forms with the ordering
// program's interpreter: forms per second.
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/Stream.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kForms = 10000;

std::u16string Script()
{
    // Each string holds exactly one top-level form, as the count check in ReadAndEvaluate relies
    // on it. The closing newline matters too: without it the comment in the third string would
    // swallow the form after it.
    static const char16_t* const forms[] = {
        u"(format \"%d items at %N: %s\" 42 ##19.95 '(a b \"c\"))\n",
        u"((lambda (x y &rest r) (symbol-value 'y)) 1 2 3 4)\n",
        u"(funcall 'symbolp 'article) ; a comment\n",
        u"(apply (lambda (&rest r) r) '(1 2.5 ##3.0000 \"text\"))\n",
        u"(reads \"(price (quantity 10) (rebate ##-0.05))\")\n",
        u"(eval '(quote (nested (list (of symbols)))))\n",
    };
    std::u16string text;
    for (int i = 0; i < kForms; ++i)
        text += forms[i % std::size(forms)];
    return text;
}

void ReadAndEvaluate(benchmark::State& state)
{
    std::u16string in, out, err;
    Expr::Stream input(in, Expr::Stream::kInput);
    Expr::Stream output(out, Expr::Stream::kOutput);
    Expr::Stream error(err, Expr::Stream::kOutput);
    // Takes the streams by address, so they are declared first and outlive it. One context serves
    // all iterations, and its setup is not timed.
    Expr::Context context(&input, &output, &error);
    std::u16string script = Script();
    for (auto _ : state) {
        Expr::Stream stream(script, Expr::Stream::kInput);
        int forms = 0;
        for (;;) {
            Expr::Object* form = context.Read(stream);
            // The end is told by the identity of the returned object, not by its value.
            if (form == context.EofObject())
                break;
            benchmark::DoNotOptimize(context.eval(form));
            ++forms;
        }
        // Catches a reader that stops early or splits forms differently, which would falsify the
        // rate computed from kForms.
        if (forms != kForms)
            state.SkipWithError("the script did not read as 10,000 forms");
    }
    state.SetItemsProcessed(state.iterations() * kForms);
    state.SetLabel("items = forms");
}

BENCHMARK(ReadAndEvaluate)->Unit(benchmark::kMillisecond);

} // namespace
