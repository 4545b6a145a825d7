/*
 * Locates installed and user files through interpreter variables and prepares the user's folder.
 * Start-up has to define the variables first; each lookup then reads its variable again and checks
 * its type, so a script's change takes effect at the next call. Installed files are searched
 * folder by folder with the first hit winning, while user files get a path built without looking
 * at the disk. The built-ins wrap these lookups, turning strings into wxString and an empty path
 * into NIL.
 */
#include "Articles/Paths.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Text/Text.h"

#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

using Expr::Object;

constexpr wxChar kSeparator = wxFILE_SEP_PATH;

Expr::StringObject* NewText(const wxString& text)
{
    return Expr::NewString(Expr::ToUtf16(text));
}

wxString TextOf(Object* o)
{
    return Expr::ToWxString(static_cast<Expr::StringObject*>(o)->text);
}

bool IsString(Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kStringType);
}

// The message prints an object, so a null value is shown as NIL.
[[noreturn]] void Refuse(const char16_t* format, Object* value)
{
    throw Expr::EvalError(Expr::FormatToString(format, {value != nullptr ? value : Expr::NIL}));
}

// The last component of a name: what follows its last separator.
wxString LastComponent(const wxString& name)
{
    // "img/a.png" gives "a.png"; a name ending in a separator, such as "img/", gives an empty
    // text.
    return wxFileName(name).GetFullName();
}

Object* PathOrNil(const wxString& path)
{
    return path.empty() ? static_cast<Object*>(Expr::NIL) : NewText(path);
}

Object* Argument(Expr::Context& context, const char16_t* name, const char16_t* error)
{
    Object* value = context.GetVar(name);
    if (!IsString(value))
        Refuse(error, value);
    return value;
}

Object* FindFileBuiltin(Expr::Context& context)
{
    Object* name = Argument(context, u"F", u"DISTRIB-FIND-FILE: expects a string (filename) as argument, not %S.");
    return PathOrNil(DistribFindFile(context, TextOf(name)));
}

Object* FindSubdirBuiltin(Expr::Context& context)
{
    Object* name = Argument(context, u"D", u"DISTRIB-FIND-SUBDIR: expects a string (folder name) as argument, not %S.");
    wxString path = DistribFindSubdir(context, TextOf(name));
    // Scripts receive forward slashes whatever the platform's separator: "C:\D\Order\" becomes
    // "C:/D/Order/".
    path.Replace("\\", "/");
    return PathOrNil(path);
}

Object* UserFilePathBuiltin(Expr::Context& context)
{
    Object* name = Argument(context, u"N", u"GET-USER-FILE-PATH: expects a string (filename) as argument, not %S.");
    return PathOrNil(UserFilePath(context, TextOf(name)));
}

} // namespace

void SetupOrderPaths(Expr::Context& context, GlobalSettingsRecord& settings)
{
    // Fills the settings record, so it has to run before the paths below are read from it.
    SetupPaths(settings, SettingsRoot, "Platewright", "Halvorn AG", true);
    const wxString& data = settings.DataPath;
    const wxString order = settings.LocalDataPath + kSeparator + "Order";
    context.DefineVariable(u"DISTRIB-PATH", Expr::MakeList(2, NewText(data), NewText(order)), 1);
    context.DefineVariable(
        u"LOAD-PATH",
        Expr::MakeList(2, NewText(order + kSeparator + "rtsupport"), NewText(order + kSeparator + "lisp")), 1);
    // No separator is inserted here, unlike above: a user path "/u/" gives "/u/Order".
    context.DefineVariable(u"USER-DATA-DIR", NewText(settings.UserDataPath + "Order"), 1);
}

// Walks the list in order, so earlier folders take precedence over later ones.
wxString DistribFind(Expr::Context& context, const wxString& name, bool subfolder)
{
    Object* path = context.FindValue(u"DISTRIB-PATH");
    if (!Expr::IsCons(path))
        Refuse(u"DISTRIB-PATH must be a list of strings (pathnames), not %S.", path);
    // A subfolder is one folder level: an empty name or one with a separator
    // names none.
    const bool oneLevel = !name.empty() && name.find_first_of(wxFileName::GetPathSeparators()) == wxString::npos &&
                          name != "." && name != "..";
    for (Object* cell = path; Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
        Object* folder = Expr::Car(cell);
        if (!IsString(folder))
            Refuse(u"DISTRIB-PATH must be a list of strings (pathnames), not %S.", path);
        // DirName treats the whole text as a folder, so the last part of "D/Order" is not mistaken
        // for a file name when no separator follows it.
        wxFileName candidate = wxFileName::DirName(TextOf(folder));
        if (subfolder) {
            // Goes on instead of returning, so the remaining elements are still checked to be
            // strings even though nothing can be found.
            if (!oneLevel)
                continue;
            candidate.AppendDir(name);
            if (wxDirExists(candidate.GetPath()))
                return candidate.GetPath(wxPATH_GET_SEPARATOR);
        } else {
            // Dropping the folder part keeps the search directly inside the listed folder:
            // "../x/a.png" looks for "a.png" there.
            candidate.SetFullName(LastComponent(name));
            if (candidate.FileExists())
                return candidate.GetFullPath();
        }
    }
    return wxString();
}

wxString DistribFindFile(Expr::Context& context, const wxString& name)
{
    return DistribFind(context, name, false);
}

wxString DistribFindSubdir(Expr::Context& context, const wxString& name)
{
    return DistribFind(context, name, true);
}

wxString UserDataDir(Expr::Context& context)
{
    Object* folder = context.FindValue(u"USER-DATA-DIR");
    if (!IsString(folder))
        Refuse(u"USER-DATA-DIR must be a string (pathname), not %S.", folder);
    return TextOf(folder);
}

wxString UserFilePath(Expr::Context& context, const wxString& name)
{
    wxFileName path = wxFileName::DirName(UserDataDir(context));
    // As in DistribFind, only the last component counts, so the result stays directly in the user
    // folder.
    path.SetFullName(LastComponent(name));
    return path.GetFullPath();
}

// The steps build on each other: the folder must exist before "baskets" and "profiles" can be made
// in it, which is why a failure returns at once.
bool EnsureUserFilesExist(Expr::Context& context)
{
    const wxString folder = UserDataDir(context);
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL)) {
        wxLogError(_("Kann Verzeichnis \"%s\" nicht anlegen."), folder);
        return false;
    }
    const wxString baskets = folder + kSeparator + "baskets";
    // Needs no wxPATH_MKDIR_FULL, since the parent exists by now.
    if (!wxDirExists(baskets) && !wxFileName::Mkdir(baskets, 0700)) {
        wxLogError(_("Kann Verzeichnis \"%s\" nicht anlegen."), baskets);
        return false;
    }
    const wxString profiles = UserFilePath(context, "profiles");
    if (!wxFileExists(profiles)) {
        wxFile file;
        bool created;
        {
            // The failure is told below, once.
            wxLogNull quiet;
            // The false forbids overwriting, so a file that appeared since the check makes this
            // fail rather than lose its content.
            created = file.Create(profiles, false, wxS_IRUSR | wxS_IWUSR);
        }
        if (!created) {
            wxLogError(_("Kann Datei \"%s\" nicht anlegen."), profiles);
            return false;
        }
    }
    // Also reached for a file that existed before, whose permissions may differ from those given
    // above.
    if (!wxFile::Access(profiles, wxFile::read) || !wxFile::Access(profiles, wxFile::write)) {
        wxLogError(_("Datei \"%s\" muss les- und schreibbar sein."), profiles);
        return false;
    }
    return true;
}

void RegisterPathBuiltins(Expr::BuiltinTable& table)
{
    // The letters in the lists are the names the functions read, in upper case: F, D and N.
    table.AddNative(u"DISTRIB-FIND-FILE", u"(f)", FindFileBuiltin);
    table.AddNative(u"DISTRIB-FIND-SUBDIR", u"(d)", FindSubdirBuiltin);
    table.AddNative(u"GET-USER-FILE-PATH", u"(n)", UserFilePathBuiltin);
}
