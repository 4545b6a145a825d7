// Loading script files along LOAD-PATH (folders and tar archives) and the
// autoload of functions and variables on first use.
#include "Interpreter/Core/AutoloadTables.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <memory>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tarstrm.h>
#include <wx/wfstream.h>

namespace Expr {
namespace {

// The file opened for reading as raw bytes, or null. A folder is refused
// here, since the C library opens one as if it were a file.
std::unique_ptr<wxFFile> OpenFile(const wxString& path)
{
    if (wxDirExists(path))
        return nullptr;
    wxLogNull quiet;
    auto file = std::make_unique<wxFFile>();
    if (!file->Open(path, "rb"))
        return nullptr;
    return file;
}

// The tar archive positioned at the data of its first entry of that name,
// or null when the archive does not open or has no such entry.
std::unique_ptr<wxTarInputStream> OpenArchiveEntry(const wxString& archive, const wxString& name)
{
    wxLogNull quiet;
    auto file = std::make_unique<wxFFileInputStream>(archive, "rb");
    if (!file->IsOk())
        return nullptr;
    auto tar = std::make_unique<wxTarInputStream>(file.release(), wxConvLocal);
    for (std::unique_ptr<wxTarEntry> entry(tar->GetNextEntry()); entry; entry.reset(tar->GetNextEntry())) {
        if (entry->GetName() == name)
            return tar;
    }
    return nullptr;
}

bool IsExistingFile(const wxString& path)
{
    return wxFileExists(path) && !wxDirExists(path);
}

} // namespace

Object* Context::load(const wxFileName& file)
{
    if (file.GetDirCount() == 0 && !file.IsAbsolute())
        return LoadFromLoadPath(file);
    std::unique_ptr<wxFFile> opened = OpenFile(file.GetFullPath());
    if (!opened)
        return nullptr;
    // The stream owns the file and closes it when it ends, also on an error.
    Stream stream(opened.release(), Stream::kInput, true, wxConvUTF8);
    return stream.IsOpen() ? LoadStream(stream) : nullptr;
}

Object* Context::LoadFromLoadPath(const wxFileName& file)
{
    Object* path = FindValue(u"LOAD-PATH");
    if (path == nullptr) {
        error_->PutString(u"Context::load(): LOAD-PATH is unbound.");
        return nullptr;
    }
    for (; Is(path, kConsType); path = static_cast<Cons*>(path)->cdr) {
        Object* element = static_cast<Cons*>(path)->car;
        if (!Is(element, kStringType)) {
            error_->PutString(u"Context::load(): LOAD-PATH must be a list of strings.");
            return nullptr;
        }
        const std::u16string& text = static_cast<StringObject*>(element)->text;
        const wxString place = wxFileName(ToWxString(text == u"." ? u"./" : text)).GetFullPath();
        if (wxDirExists(place)) {
            const wxString candidate = wxFileName(place, file.GetFullName()).GetFullPath();
            if (!IsExistingFile(candidate))
                continue;
            std::unique_ptr<wxFFile> opened = OpenFile(candidate);
            if (!opened)
                return nullptr;
            Stream stream(opened.release(), Stream::kInput, true, wxConvUTF8);
            return stream.IsOpen() ? LoadStream(stream) : nullptr;
        }
        if (IsExistingFile(place)) {
            std::unique_ptr<wxTarInputStream> entry = OpenArchiveEntry(place, file.GetFullPath());
            if (!entry)
                continue;
            // The stream owns the archive, which owns the file.
            Stream stream(*entry.release(), true, wxConvUTF8);
            if (stream.IsOpen())
                return LoadStream(stream);
        }
    }
    return nullptr;
}

Object* Context::LoadStream(Stream& stream)
{
    Object* result = NIL;
    for (;;) {
        Object* form = Read(stream);
        if (form == nullptr)
            return nullptr;
        if (Is(form, kEofType))
            return result;
        result = eval(form);
        if (result == nullptr)
            return nullptr;
    }
}

void Context::SetAutoloadFunction(Symbol* symbol, const wxFileName& file)
{
    autoload_->functions.insert_or_assign(symbol, file);
}

void Context::SetAutoloadVariable(Symbol* symbol, const wxFileName& file)
{
    autoload_->variables.insert_or_assign(symbol, file);
}

void Context::Autoload(Symbol* symbol, bool function)
{
    auto& table = function ? autoload_->functions : autoload_->variables;
    auto& loading = function ? autoload_->loadingFunctions : autoload_->loadingVariables;
    const auto found = table.find(symbol);
    // A lookup made while the symbol's own file is loading does not load it
    // once more: that would never end.
    if (found == table.end() || loading.count(symbol) != 0)
        return;
    // What the file defines stays.
    KeepScratch();
    const wxFileName file = found->second;
    output_->Printf(function ? u"; Autoloading function %s.\n" : u"; Autoloading variable %s.\n", {symbol});
    loading.insert(symbol);
    try {
        load(file);
    } catch (...) {
        loading.erase(symbol);
        throw;
    }
    loading.erase(symbol);
}

} // namespace Expr
