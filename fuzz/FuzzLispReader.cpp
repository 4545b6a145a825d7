// Script text read as files are loaded, through a UTF-8 byte stream, datum by
// datum, and each datum printed readably; never evaluated (evaluation may
// open files). The interpreter's own errors (Expr::Exn) are answers, not
// findings. Its objects are never freed, by design.
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/mstream.h>
#include <wx/strconv.h>

namespace {

Expr::Context& FuzzContext()
{
    static std::u16string input, output, errors;
    static Expr::Stream in(input, Expr::Stream::kInput), out(output, Expr::Stream::kOutput),
        err(errors, Expr::Stream::kOutput);
    static Expr::Context context(&in, &out, &err);
    return context;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Expr::Context& context = FuzzContext();
    wxMemoryInputStream bytes(data, size);
    Expr::Stream stream(bytes, false, wxConvUTF8);
    try {
        for (;;) {
            Expr::Object* datum = context.Read(stream);
            if (datum == context.EofObject())
                break;
            std::u16string printed;
            Expr::Stream(printed, Expr::Stream::kOutput).Print(datum, false);
        }
    } catch (const Expr::Exn&) {
    }
    return 0;
}
