// The script engine as scripts feel it. A counting loop of 300 million
// steps, timed inside the script with Date.now(), run through the program's
// script runner and in the engine's own shell (js102) in the same run, with
// their ratio; and the calls per second of a minimal native that converts a
// string and a number.
#include "BenchSettings.h"
#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/ScriptJS.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <jsapi.h>

namespace {

// The script session of the program, whose engine it starts once.
Scripting::ScriptSession& Session()
{
    static Scripting::ScriptSession session(Bench::BenchSettings());
    return session;
}

// The loop, then its time in milliseconds as its last expression.
const std::string loop = "var s = 0; var t = Date.now(); for (var i = 0; i < 3e8; i++) s += i % 7;";
const std::string elapsed = "Date.now() - t";

// The engine of the program, started once with the shipped start-up script
// and ended at exit in the program's order, before the engine library's own
// statics go.
Scripting::ScriptEnv_JS& Engine()
{
    static const bool started = [] {
        Bench::BenchSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        Scripting::InitScriptEngine(Session());
        std::atexit([] {
            Scripting::ShutdownScriptEngine(Session());
            Scripting::ShutdownEngineLibrary();
        });
        return true;
    }();
    (void)started;
    return *Session().Environment();
}

// The script's result as a number, run through the program's runner; -1
// when it fails.
double RunInProgram(const wxString& text)
{
    Session().Output().ClearPrintOutput();
    Scripting::Script_JS script(Engine(), text);
    if (!script.run("%s"))
        return -1;
    double value = -1;
    Session().Output().GetPrintOutput().ToCDouble(&value);
    return value;
}

// The value of the expression after the statements in the engine's shell;
// -1 when it cannot run.
double RunInShell(const std::string& statements, const std::string& expression)
{
    const std::string command = "js102 -e '" + statements + " print(" + expression + ");' 2>/dev/null";
    FILE* shell = popen(command.c_str(), "r");
    if (shell == nullptr)
        return -1;
    double value = -1;
    if (std::fscanf(shell, "%lf", &value) != 1)
        value = -1;
    return pclose(shell) == 0 ? value : -1;
}

void BM_LoopAgainstTheEngineShell(benchmark::State& state)
{
    double program = 0;
    double shell = 0;
    for (auto _ : state) {
        const double programMs = RunInProgram(wxString::FromUTF8(loop + " " + elapsed));
        const double shellMs = RunInShell(loop, elapsed);
        if (programMs < 0 || shellMs < 0) {
            state.SkipWithError("the loop did not run (is js102 installed?)");
            return;
        }
        state.SetIterationTime(programMs / 1000);
        program += programMs;
        shell += shellMs;
    }
    state.counters["program_ms"] = benchmark::Counter(program, benchmark::Counter::kAvgIterations);
    state.counters["js102_ms"] = benchmark::Counter(shell, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = program / shell;
}
BENCHMARK(BM_LoopAgainstTheEngineShell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Probe(text, number): converts "Sd" and gives the number back.
bool Probe(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString text;
    double number = 0;
    if (!Scripting::ConvertArgumentsOr(cx, args, "Probe", "Sd", {&text, &number}))
        return false;
    return Scripting::ReturnNumber(args, number + static_cast<double>(text.length()));
}

void BM_NativeCallsConvertingTextAndNumber(benchmark::State& state)
{
    Scripting::ScriptEnv_JS& engine = Engine();
    JS_DefineFunction(engine.Context(), engine.Global(), "Probe", Probe, 2, 0);
    const int calls = 1000000;
    Scripting::Script_JS script(engine, wxString::Format("var x = 0; for (var i = 0; i < %d; i++) x += Probe('abc', i);"
                                                         " x",
                                                         calls));
    for (auto _ : state)
        if (!script.run(wxString()))
            state.SkipWithError("the calls failed");
    state.SetItemsProcessed(state.iterations() * calls);
}
BENCHMARK(BM_NativeCallsConvertingTextAndNumber)->Unit(benchmark::kMillisecond);

} // namespace
