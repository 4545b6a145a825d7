// The ADB built-ins that reach both kinds of article database, the
// conversions between the kinds, and the opening of the installed catalogue.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Expr {
class BuiltinTable;
class Context;
struct Object;
} // namespace Expr

// Opens an existing catalogue file: an SQLite database when its first byte
// is "S", a map database otherwise. Throws Expr::StreamError "Dateifehler"
// (translated) for a file that cannot be opened or is empty, and the
// errors of the kind's constructor.
Expr::Object* openArticleDatabase(Expr::Context& context, const wxString& fileName, std::int32_t mode);

// Enters ADB-OPEN, ADB-INITIALIZE, ADB-CLEAR, ADB-CLOSE, ADB-INSERT-ARTICLE,
// ADB-DELETE-ARTICLE, ADB-LOOKUP-ARTICLE, ADB-INSERT-CATEGORY,
// ADB-DELETE-CATEGORY, ADB-GET-CATEGORIES, ADB-GET-SUBCATEGORIES-FOR,
// ADB-SET-SUBCATEGORIES-FOR, ADB-MAP-TO-SQLITE, ADB-SQLITE-TO-MAP,
// ADB-MAP-REWIND and ADB-MAP-GETNEXT.
void RegisterArticleDbBuiltins(Expr::BuiltinTable& table);
