// Where the ordering program finds its installed files and keeps the
// user's: the interpreter variables DISTRIB-PATH (installation folders
// searched for installed files), LOAD-PATH (the folders LOAD searches) and
// USER-DATA-DIR (the user's folder), set once at start-up and read anew by
// every lookup, so that scripts may change them.
#pragma once

#include <wx/string.h>

namespace Expr {
class BuiltinTable;
class Context;
} // namespace Expr
struct GlobalSettingsRecord;

// Sets up the panel library's folders in the program's settings record
// (vendor "Halvorn AG", application "Platewright", the second data folder
// too) and defines, with its data folder D and user folder U:
//   DISTRIB-PATH  (D  D/Order)
//   LOAD-PATH     (D/Order/rtsupport  D/Order/lisp)
//   USER-DATA-DIR U + "Order"
// A separator is put between the parts even when D ends with one.
void SetupOrderPaths(Expr::Context& context, GlobalSettingsRecord& settings);

// The full path of the first file named like the last component of the
// name (its folder part ignored) in the folders of DISTRIB-PATH, or with
// subfolder set of the first folder of that name below them, ending in a
// separator (a subfolder name that is empty, "." or "..", or holds a
// separator, finds none); empty when none exists. A folder is no file hit and a file no
// folder hit; empty folder components count as absent, so "a//b" finds what
// "a/b" does. Throws Expr::EvalError "DISTRIB-PATH must be a list of strings
// (pathnames), not %S." when DISTRIB-PATH is not a non-empty list or an
// element examined before a hit is not a string.
wxString DistribFind(Expr::Context& context, const wxString& name, bool subfolder);
// DistribFind of files and of subfolders.
wxString DistribFindFile(Expr::Context& context, const wxString& name);
wxString DistribFindSubdir(Expr::Context& context, const wxString& name);

// The text of USER-DATA-DIR; Expr::EvalError "USER-DATA-DIR must be a string
// (pathname), not %S." when it holds anything else.
wxString UserDataDir(Expr::Context& context);
// The path of a file named like the last component of the name in the user
// folder, whether or not it exists; the folder with a final separator for an
// empty name.
wxString UserFilePath(Expr::Context& context, const wxString& name);

// Creates what the user folder must hold, stopping at the first failure,
// which it logs as an error and answers with false:
// - the folder itself with its missing parents ("Kann Verzeichnis "%s" nicht
//   anlegen.");
// - its subfolder "baskets" (the same text);
// - an empty file "profiles" when none exists ("Kann Datei "%s" nicht
//   anlegen."), which must open for reading and writing ("Datei "%s" muss
//   les- und schreibbar sein.").
// The folders are made for the user alone (0700), the file 0600: they hold
// addresses and payment data. Existing ones are left as they are.
bool EnsureUserFilesExist(Expr::Context& context);

// Enters DISTRIB-FIND-FILE (f), DISTRIB-FIND-SUBDIR (d) and
// GET-USER-FILE-PATH (n): the path as a new STRING, or NIL when none is
// found (or, for GET-USER-FILE-PATH, the path is empty). A non-string
// argument throws "<NAME>: expects a string (...) as argument, not %S.".
void RegisterPathBuiltins(Expr::BuiltinTable& table);
