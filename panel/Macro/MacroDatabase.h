// One open macro database: an SQLite file (".pml") of macros, each a stored
// element in panel-file memory form, filed in a tree of categories whose
// names exist in several languages. The tables: Categories (ID, ParentID),
// Categories_trns (idDataset, Lang, Name), Objects (ID, Category, Flags,
// ObjectData), Objects_trns (idDataset, Lang, Name).
//
// Every database error is caught where it occurs: the operation rolls back
// its own transaction, reports the error with ShowError and gives its
// failure result (none, -1, false or nothing). Names a user typed reach SQL
// only as bound parameters; IDs, table names and the program's language
// codes are formatted into the statements.
#pragma once

#include "Geometry/Point.h"
#include "Macro/AggregateTranslation.h"

#include <cstdint>
#include <memory>
#include <optional>

#include <wx/string.h>
#include <wx/treebase.h>
#include <wx/wxsqlite3.h>

struct GlobalSettingsRecord;
class wxTreeCtrl;

namespace Halvorn::PWCore {
class Element;
class Platte;
} // namespace Halvorn::PWCore

class TCategoryObject;
class TMacroObject;

// The tree images of the macro trees: closed category, open category, macro.
inline constexpr int MacroTreeImageCategory = 0;
inline constexpr int MacroTreeImageCategoryOpen = 1;
inline constexpr int MacroTreeImageMacro = 2;

class MacroDatabase {
public:
    using Position = Halvorn::Point<long, 3u>;

    // Opens the file read-only or read-write, never creating it, and
    // registers "aggGetTranslation". The program's settings (kept by
    // reference) give the program's language (LanguageCode) of the names. A failure is reported (context
    // "Makroelemente nicht verfügbar") and leaves the database unopened:
    // every later operation then fails with a reported database error.
    MacroDatabase(const GlobalSettingsRecord& settings, const wxString& path, bool readOnly);
    MacroDatabase(const MacroDatabase&) = delete;
    MacroDatabase& operator=(const MacroDatabase&) = delete;
    ~MacroDatabase();

    // Logs as an error "Makroelement Datenbankfehler: " (translated), then
    // the context followed by " (", the primary result code, ": ", the
    // message and ")"; without context the code and message alone.
    static void ShowError(const wxSQLite3Exception& error, const wxString& context);

    // Adds the categories (with macros, each category's macros under it)
    // under the tree's root item, names in the program's language, images
    // 0 and 1 for categories and 2 for macros, each item with its
    // hvnMacroItemData. A category whose parent gets no item at all is moved
    // under category 1 in the file ("Kategoriebaum war defekt und wurde
    // repariert!" once the change is committed; on a failed change only the
    // database error) and shown there (at the top without an item of 1); a
    // category listed before its parent goes under the parent unchanged. A
    // database error ends the listing (reported; the items so far stay).
    // The item of the last top-level category, or an empty item; with
    // remember it becomes the top tree item.
    wxTreeItemId SetCategoriesTreeList(wxTreeCtrl& tree, bool withMacros, bool remember);
    // The macro listing of one category ("Category=" and the ID).
    void QueryObjectsOfCategory(std::int32_t categoryId);
    // Replaces the macro listing by the rows (ID, Category, picked name) of
    // the macros that meet the condition, ordered by the picked name. Throws
    // wxSQLite3Exception.
    void QueryObjects(const wxString& condition);
    // Appends one macro item (image 2, hvnMacroItemData of kind 1) per row of
    // the last listing under the parent.
    void AppendObjects(wxTreeCtrl& tree, const wxTreeItemId& parent);
    // Adds the names of the user category 1 in "ES" and "ES_MX" ("Usuario")
    // and "ZH_CN" when no category has names in those languages; a database
    // error rolls back silently.
    void EnsureUserCategoryNames();
    // True when no category has a name in the language; false on a database
    // error.
    bool IsLanguageMissing(const wxString& languageCode);

    // The ID for a new row of the table ("Categories" or "Objects"): one
    // more than the largest ID below 1,000,000 (1 for none). Throws
    // wxSQLite3Exception.
    std::int32_t NextFreeId(const wxString& table);
    // Sets "Translation" + Lang + "/Name" of the element for each stored
    // name of the object. Throws wxSQLite3Exception.
    void LoadTranslations(Halvorn::PWCore::Element& element, std::int32_t id, const wxString& table);
    // A category's parent and names; none on a database error.
    std::unique_ptr<TCategoryObject> LoadCategory(std::int32_t categoryId);
    // A macro's category and names (not its content); none on a database
    // error.
    std::unique_ptr<TCategoryObject> LoadObjectInfo(std::int32_t macroId);
    // Replaces the stored names of the object by the element's non-empty
    // names (the entries of its "TranslationList"). No transaction of its
    // own: throws wxSQLite3Exception to the caller.
    void SaveTranslations(const Halvorn::PWCore::Element& element, std::int32_t id, const wxString& table);
    // Stores the category: a negative ID makes a new one with NextFreeId.
    // Its ID, or -1 on a database error.
    std::int32_t SaveCategory(std::int32_t categoryId, const Halvorn::PWCore::Element& element);
    // Stores a macro's category and names; nothing for a negative ID.
    void UpdateObjectInfo(std::int32_t macroId, const Halvorn::PWCore::Element& element);
    // Stores a macro's category, content and names; a negative ID makes a
    // new one.
    void SaveObject(std::int32_t macroId, const TMacroObject& macro);
    // The object's name in the program's language ("EN" when it is empty);
    // the other names stay.
    void SetTranslation(const wxString& name, std::int32_t id, const wxString& table);
    void RenameCategory(std::int32_t categoryId, const wxString& name);
    void RenameObject(std::int32_t macroId, const wxString& name);
    // Deletes the macro and its names; in a transaction of its own, else in
    // the caller's.
    void DeleteObject(std::int32_t macroId, bool ownTransaction);
    // Deletes the category with every category and macro below it and their
    // names; a nested deletion's error is reported and the rest goes on.
    void DeleteCategory(std::int32_t categoryId, bool ownTransaction);
    // Whether the ancestor lies on the category's parent chain (0 for the
    // top); false for a category of 0 or less, a missing row, a chain that
    // comes back to a category already seen, and a database error.
    bool HasAncestor(std::int32_t categoryId, std::int32_t ancestorId);
    // The first category (macro) whose name in any language equals the name,
    // ASCII letters compared without case, under the selected parent: -1 a
    // NULL parent, -2 any, else that ID. -1 when none is found or on a
    // database error.
    std::int32_t FindCategoryByName(std::int32_t parentSelector, const wxString& name);
    std::int32_t FindObjectByName(std::int32_t categorySelector, const wxString& name);
    // Reads the stored macro into the panel: its imported files into the
    // panel's collections, the element marked new, its reference point on
    // the point when one is given; with insert put into the panel as one
    // undo step and validated. The element: the panel's once inserted, else
    // the caller's. None for an ID without row, a database error, data
    // without element or data the reader refuses (logged as an error).
    Halvorn::PWCore::Element* InsertMacro(std::int32_t macroId, const std::shared_ptr<Halvorn::PWCore::Platte>& panel,
                                          const std::optional<Position>& point, bool insert);
    // InsertMacro of the macro the path names: categories and the macro
    // separated by "/", empty parts skipped, the first looked for at the top
    // (NULL parent). None as soon as a part is not found.
    Halvorn::PWCore::Element* InsertMacroByPath(const wxString& path,
                                                const std::shared_ptr<Halvorn::PWCore::Platte>& panel,
                                                const std::optional<Position>& point, bool insert);

    const wxString& GetPath() const { return path_; }
    bool IsReadOnly() const { return readOnly_; }
    // The top-level item of the last listing that was asked to remember it.
    const wxTreeItemId& GetTopTreeItem() const { return topItem_; }
    bool IsOpen() { return connection_.IsOpen(); }
    // The program's settings the database was opened with.
    const GlobalSettingsRecord& GetProgramSettings() const { return settings_; }

private:
    // The parent (the column of the table, as "Category") and the names of
    // a row of "Categories" or "Objects"; none on a database error.
    std::unique_ptr<TCategoryObject> LoadInfo(const wxString& table, const wxString& parentColumn, std::int32_t id);
    // Rolls back after an error; a rollback that fails in turn is logged as
    // a warning.
    void RollbackQuietly();
    // The ID of the first name row that matches, under the parent condition.
    std::int32_t FindByName(const wxString& table, const wxString& parentColumn, std::int32_t selector,
                            const wxString& name);

    const GlobalSettingsRecord& settings_;
    wxSQLite3Database connection_;
    wxSQLite3Table listing_;
    hvnAggregateTranslation aggregate_;
    bool readOnly_ = false;
    wxString path_;
    wxTreeItemId topItem_;
};
