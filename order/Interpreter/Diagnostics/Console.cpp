#include "Interpreter/Diagnostics/Console.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Stream.h"

#include <cstdio>

#include <wx/file.h>
#include <wx/strconv.h>
#include <wx/wfstream.h>

namespace Expr {
namespace {

// Text that the loop writes to standard output itself, past the interpreter.
void WriteConsole(const char* text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

// The console streams in place of the context's own for the life of the
// loop. On the way out the context's streams come back, the console streams
// are closed (they own nothing) and the descriptors are let go, not closed.
class ConsoleSession {
public:
    ConsoleSession(Context& context, wxFile& inFile, wxFile& outFile, wxInputStream& in, wxOutputStream& out)
        : context_(context), inFile_(inFile), outFile_(outFile), savedInput_(context.InputStream()),
          savedOutput_(context.OutputStream()), savedError_(context.ErrorStream()),
          input_(New<Stream>(in, false, wxConvUTF8)), output_(New<Stream>(out, false, wxConvUTF8))
    {
        context_.SetStandardStreams(input_, output_, output_);
    }

    ~ConsoleSession()
    {
        context_.SetStandardStreams(savedInput_, savedOutput_, savedError_);
        input_->Close();
        output_->Close();
        inFile_.Detach();
        outFile_.Detach();
    }

    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

private:
    Context& context_;
    wxFile& inFile_;
    wxFile& outFile_;
    Stream* savedInput_;
    Stream* savedOutput_;
    Stream* savedError_;
    Stream* input_;
    Stream* output_;
};

} // namespace

void Repl(Context& context)
{
    std::fflush(stdout);
    wxFile inFile(0);
    wxFile outFile(1);
    wxFileInputStream in(inFile);
    wxFileOutputStream out(outFile);
    ConsoleSession session(context, inFile, outFile, in, out);

    WriteConsole(":q or EOF to exit the repl.\n");
    for (;;) {
        WriteConsole("\n> ");
        try {
            Object* datum = context.Read(*context.InputStream());
            if (datum == context.Intern(u":Q") || datum == context.EofObject())
                break;
            Object* value = context.eval(datum);
            context.OutputStream()->Print(value, false);
        } catch (const Exn& error) {
            context.OutputStream()->PutString(error.Message()).PutString(u"\n");
        }
    }
}

} // namespace Expr
