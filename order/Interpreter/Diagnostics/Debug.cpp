#include "Interpreter/Diagnostics/Debug.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Memory.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Diagnostics/Diagnostics.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include <cstdio>

#include <wx/datetime.h>
#include <wx/string.h>

namespace Expr {
namespace {

void WriteOut(const std::string& bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

// The text in the local character set; UTF-8 when that cannot hold it.
std::string ToLocalCharset(const std::u16string& text)
{
    const wxString wide = ToWxString(text);
    const wxScopedCharBuffer local = wide.mb_str(wxConvLibc);
    if (local.data() == nullptr || (local.length() == 0 && !wide.empty()))
        return ToUtf8(text);
    return std::string(local.data(), local.length());
}

std::u16string UnitsOfLocal(const char* name)
{
    return ToUtf16(wxString(name != nullptr ? name : "", wxConvLibc));
}

Vector* AsVector(Object* object)
{
    if (object == nullptr || !Is(object, kVectorType)) {
        WriteOut("Not a vector.\n");
        return nullptr;
    }
    return static_cast<Vector*>(object);
}

// The elements that the vector holds.
std::size_t ElementCount(const Vector* vector)
{
    const std::size_t length = vector->length > 0 ? static_cast<std::size_t>(vector->length) : 0;
    return length < vector->slots.size() ? length : vector->slots.size();
}

// A dump of the context collected in a string stream.
template <class Dump>
void PrintDump(Context& context, Dump dump)
{
    std::u16string text;
    Stream stream(text, Stream::kOutput);
    dump(context, stream);
    WriteOut(ToUtf8(text) + "\n");
}

} // namespace

void DebugDumpObject(Object* object)
{
    if (object == nullptr) {
        WriteOut("Object is null.\n");
        return;
    }
    WriteOut(ToLocalCharset(WriteToString(object)->text) + "\n");
}

void DebugDumpVector(Object* object)
{
    Vector* vector = AsVector(object);
    if (vector == nullptr)
        return;
    const std::size_t count = ElementCount(vector);
    WriteOut("Vector length " + std::to_string(count) + "\n");
    for (std::size_t i = 0; i < count; ++i)
        DebugDumpObject(vector->slots[i]);
}

void DebugDumpVectorAddresses(Object* object)
{
    Vector* vector = AsVector(object);
    if (vector == nullptr)
        return;
    const std::size_t count = ElementCount(vector);
    WriteOut("Vector length " + std::to_string(count) + "\n");
    for (std::size_t i = 0; i < count; ++i) {
        const Object* element = vector->slots[i];
        std::printf("%lu: %p, tyid = %lu\n", static_cast<unsigned long>(i), static_cast<const void*>(element),
                    static_cast<unsigned long>(element != nullptr ? element->type : 0));
    }
    std::fflush(stdout);
}

void DebugPrintAllocStatistics()
{
    WriteOut(ToUtf8(AllocStatistics()));
}

void DebugDumpText(const std::u16string& text)
{
    WriteOut("\"" + ToUtf8(text) + "\"\n");
}

void DebugDumpDateTime(const wxDateTime& time)
{
    WriteOut(time.Format("%c", wxDateTime::Local).utf8_string());
}

void DebugPrintVariableBindings(Context& context)
{
    PrintDump(context, PrintVariableBindings);
}

void DebugPrintFunctionBindings(Context& context)
{
    PrintDump(context, PrintFunctionBindings);
}

void DebugPrintCallTrace(Context& context)
{
    PrintDump(context, PrintCallTrace);
}

Function* DebugFindFunction(Context& context, const char* name)
{
    return context.FindFunction(UnitsOfLocal(name));
}

Object* DebugFindValue(Context& context, const char* name)
{
    return context.FindValue(UnitsOfLocal(name));
}

} // namespace Expr
