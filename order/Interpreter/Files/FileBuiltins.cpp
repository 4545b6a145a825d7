// FOPEN, FCLOSE, FTELL, FSEEK and FFLUSH: files opened as wx streams in the
// runtime library's binary file modes, and the positions of wx streams.
#include "Interpreter/Files/FileBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <memory>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/strconv.h>
#include <wx/stream.h>

namespace Expr {
namespace {

// Being [[noreturn]], it can stand as the last branch of a check, as in StreamArgument and Fseek,
// with no return or value after it.
[[noreturn]] void Fail(const char16_t* message)
{
    throw EvalError(std::u16string(message));
}

// The type is checked before the cast, since a script can pass an object of another type. The
// caller supplies the message so that the error names the built-in that was called.
Stream* StreamArgument(Object* s, const char16_t* message)
{
    if (!Is(s, kStreamType))
        Fail(message);
    return static_cast<Stream*>(s);
}

// A position as scripts see it: the low 32 bits, so -1 stays -1.
Object* PositionObject(std::int64_t position)
{
    return NewInteger(static_cast<std::int32_t>(static_cast<std::uint32_t>(position)));
}

// Serves both a call without a mode list and a list such as (CREAT), which asks for neither
// reading nor writing.
constexpr const char16_t* kModeMissing = u"FOPEN mode must include one of RDONLY, WRONLY, RDWR, APPEND .";

// What the mode symbols ask for.
struct OpenRequest {
    bool read = false;
    bool write = false;
    bool append = false;
    bool create = false;
};

// The symbols act in list order: RDONLY, WRONLY and RDWR each set both read and write, so the last
// of them wins, while APPEND and CREAT only switch flags on. (RDONLY APPEND) thus ends with read,
// write and append set, (APPEND RDONLY) with read and append.
OpenRequest ReadModes(Context& context, Object* modes)
{
    if (!Is(modes, kConsType))
        Fail(kModeMissing);
    // The loop compares symbols by pointer, so each name is interned once, before it starts.
    Symbol* rdonly = context.Intern(u"RDONLY");
    Symbol* wronly = context.Intern(u"WRONLY");
    Symbol* rdwr = context.Intern(u"RDWR");
    Symbol* append = context.Intern(u"APPEND");
    Symbol* creat = context.Intern(u"CREAT");
    OpenRequest request;
    for (; Is(modes, kConsType); modes = Cdr(modes)) {
        Object* mode = Car(modes);
        if (!Is(mode, kSymbolType))
            Fail(u"FOPEN expects symbols as mode specifiers.");
        if (mode == rdonly) {
            request.read = true;
            request.write = false;
        } else if (mode == wronly) {
            request.read = false;
            request.write = true;
        } else if (mode == rdwr) {
            request.read = true;
            request.write = true;
        } else if (mode == append) {
            request.write = true;
            request.append = true;
        } else if (mode == creat) {
            request.create = true;
        } else {
            Fail(u"FOPEN mode specifiers must be some of RDONLY, WRONLY, RDWR, APPEND, CREAT.");
        }
    }
    if (!request.read && !request.write)
        Fail(kModeMissing);
    return request;
}

// The fopen mode and the stream mode of a request.
struct FileMode {
    const char* fopenMode;
    int streamMode;
};

// Append is settled before create is looked at. CREAT changes the outcome only for reading and
// writing without APPEND; writing alone gives "wb" with or without it.
FileMode ChooseFileMode(const OpenRequest& request)
{
    if (request.read && request.append)
        return FileMode{"a+b", Stream::kInputOutput};
    // "w+b" creates the file or empties an existing one, while "r+b" keeps the contents and fails
    // when there is no file.
    if (request.read && request.write)
        return request.create ? FileMode{"w+b", Stream::kInputOutput} : FileMode{"r+b", Stream::kInputOutput};
    if (request.append)
        return FileMode{"ab", Stream::kOutput};
    if (request.write)
        return FileMode{"wb", Stream::kOutput};
    return FileMode{"rb", Stream::kInput};
}

Object* Fopen(Context& context)
{
    Object* f = context.GetVar(u"F");
    Object* r = context.GetVar(u"R");
    if (!Is(f, kStringType))
        Fail(u"FOPEN expects a string (filename) as first argument.");
    const FileMode mode = ChooseFileMode(ReadModes(context, r));
    const wxString path = ToWxString(static_cast<StringObject*>(f)->text);
    // A folder is no file; the C library would open one for reading.
    if (wxDirExists(path))
        return NIL;
    // The unique_ptr deletes the wxFFile when the open fails; on success release() hands it over
    // to the Stream.
    auto file = std::make_unique<wxFFile>();
    if (!file->Open(path, mode.fopenMode))
        return NIL;
    return New<Stream>(file.release(), mode.streamMode, true, wxConvUTF8);
}

Object* Fclose(Context& context)
{
    StreamArgument(context.GetVar(u"S"), u"FCLOSE expects a stream as argument.")->Close();
    return NIL;
}

Object* Ftell(Context& context)
{
    return PositionObject(StreamArgument(context.GetVar(u"S"), u"FTELL expects a stream as argument.")->Tell());
}

Object* Fseek(Context& context)
{
    Stream* stream = StreamArgument(context.GetVar(u"S"), u"FSEEK expects a stream as first argument.");
    Object* pos = context.GetVar(u"POS");
    if (!Is(pos, kIntegerType))
        Fail(u"FSEEK expects an integer as second argument.");
    Object* whence = context.GetVar(u"WHENCE");
    if (!Is(whence, kSymbolType))
        Fail(u"FSEEK expects a symbol as third argument.");
    // Needs no initial value: the one branch that sets none ends in Fail, which does not return.
    wxSeekMode seekMode;
    if (whence == context.Intern(u"FROM-START"))
        seekMode = wxFromStart;
    else if (whence == context.Intern(u"FROM-CURRENT"))
        seekMode = wxFromCurrent;
    else if (whence == context.Intern(u"FROM-END"))
        seekMode = wxFromEnd;
    else
        Fail(u"Seek mode for FSEEK must be either FROM-START, FROM-CURRENT or FROM-END.");
    return PositionObject(stream->Seek(static_cast<Integer*>(pos)->value, seekMode));
}

Object* Fflush(Context& context)
{
    StreamArgument(context.GetVar(u"S"), u"FFLUSH expects a stream as first argument.")->Flush();
    return NIL;
}

} // namespace

void RegisterFileBuiltins(BuiltinTable& table)
{
    // The names in each parameter list must match, in upper case, what the function asks GetVar
    // for: pos is POS in Fseek. Through &rest the FOPEN modes arrive as one list in R.
    table.AddNative(u"FOPEN", u"(f &rest r)", Fopen);
    table.AddNative(u"FCLOSE", u"(s)", Fclose);
    table.AddNative(u"FTELL", u"(s)", Ftell);
    table.AddNative(u"FSEEK", u"(s pos whence)", Fseek);
    table.AddNative(u"FFLUSH", u"(s)", Fflush);
}

} // namespace Expr
