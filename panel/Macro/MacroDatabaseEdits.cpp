// The operations on single categories and macros of a macro database: IDs,
// names, saving, renaming, deleting, ancestry and finding by name.
#include "Macro/CategoryObject.h"
#include "Macro/MacroDatabase.h"
#include "Macro/MacroObject.h"
#include "Other/GlobalSettings.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementProperties.h"

#include <set>

#include <wx/tokenzr.h>

using Halvorn::PWCore::Element;

namespace {

// IDs the program assigns stay below this.
constexpr std::int32_t AssignedIdLimit = 1000000;

} // namespace

// MAX over no matching rows gives NULL, which is read as 0, so the first ID is 1. Example: with
// the IDs 1, 7 and 1000005 the result is 8; gaps are not filled, but the number of a deleted last
// row is given out again. Both callers have begun their transaction before they ask, so the number
// is read and used within the same one.
std::int32_t MacroDatabase::NextFreeId(const wxString& table)
{
    wxSQLite3ResultSet rows =
        connection_.ExecuteQuery(wxString::Format("SELECT MAX(ID) FROM %s WHERE ID < %d", table, AssignedIdLimit));
    if (!rows.NextRow())
        return 0;
    const std::int32_t next = rows.GetInt(0, 0) + 1;
    // Only negative IDs in the table could lead to a negative result. It is raised to 0 because
    // the saving methods take a negative ID as the request for a new row.
    return next < 0 ? 0 : next;
}

void MacroDatabase::LoadTranslations(Element& element, std::int32_t id, const wxString& table)
{
    // The table name is the base name, as "Categories"; the suffix for the name table is added
    // here. A stored "DE" ends up in the property "TranslationDE/Name".
    wxSQLite3ResultSet rows =
        connection_.ExecuteQuery(wxString::Format("SELECT Lang, Name FROM %s_trns WHERE idDataset=%d", table, id));
    // Through SetProperty, so that a language the element does not hold yet
    // is added.
    while (rows.NextRow())
        element.SetProperty(Halvorn::PWCore::PropertyInfo("Translation" + rows.GetString(0) + "/Name",
                                                          Halvorn::PWCore::PropertyKind::TextValue, rows.GetString(1),
                                                          wxString()));
}

// Shared by categories and macros: whichever column holds the parent, its value goes into the
// property "Category", which the saving methods read back. An ID without a row is not an error;
// the object is still returned, with that property untouched. Null therefore means a database
// error and not a missing row.
std::unique_ptr<TCategoryObject> MacroDatabase::LoadInfo(const wxString& table, const wxString& parentColumn,
                                                         std::int32_t id)
{
    try {
        auto info = std::make_unique<TCategoryObject>(settings_);
        wxSQLite3ResultSet rows =
            connection_.ExecuteQuery(wxString::Format("SELECT %s FROM %s WHERE ID=%d", parentColumn, table, id));
        if (rows.NextRow())
            info->SetPropertyInt("Category", rows.GetInt(0, 0));
        // The first query is released before LoadTranslations starts the next one on the same
        // connection.
        rows.Finalize();
        LoadTranslations(*info, id, table);
        return info;
    } catch (const wxSQLite3Exception& error) {
        ShowError(error, wxString());
        return nullptr;
    }
}

std::unique_ptr<TCategoryObject> MacroDatabase::LoadCategory(std::int32_t categoryId)
{
    return LoadInfo("Categories", "ParentID", categoryId);
}

std::unique_ptr<TCategoryObject> MacroDatabase::LoadObjectInfo(std::int32_t macroId)
{
    return LoadInfo("Objects", "Category", macroId);
}

// Works by deleting all name rows of the object and inserting the current ones, so a language
// dropped from the element also disappears from the file. If an insert throws, the old rows are
// already deleted; only the caller's rollback brings them back, so call this between Begin and
// Commit.
void MacroDatabase::SaveTranslations(const Element& element, std::int32_t id, const wxString& table)
{
    const std::optional<Halvorn::PWCore::PropertyInfo> list = element.GetProperty("TranslationList", true);
    // The entries stand in the property's unitOrLabels, one per line. The tokenizer mode drops
    // empty lines, and a missing property gives no entries, which leaves the object without names.
    const wxArrayString entries = wxStringTokenize(list ? list->unitOrLabels : wxString(), "\n", wxTOKEN_STRTOK);
    connection_.ExecuteUpdate(wxString::Format("DELETE FROM %s_trns WHERE idDataset=%d", table, id));
    wxSQLite3Statement insert = connection_.PrepareStatement(
        wxString::Format("INSERT INTO %s_trns (idDataset, Lang, Name) VALUES (?, ?, ?)", table));
    for (const wxString& entry : entries) {
        const std::optional<Halvorn::PWCore::PropertyInfo> name = element.GetProperty(entry + "/Name", true);
        const wxString text = name ? name->GetText(false) : wxString();
        // An empty name leaves no row behind, so the language counts as missing instead of having
        // a blank name.
        if (text.empty())
            continue;
        wxString language = entry;
        // The prefix is cut off to get the language code: "TranslationDE" is stored as "DE". An
        // entry without the prefix is stored unchanged.
        language.StartsWith("Translation", &language);
        insert.Bind(1, id);
        insert.Bind(2, language);
        insert.Bind(3, text);
        insert.ExecuteUpdate();
        // One prepared statement serves all entries; SQLite requires a reset before parameters can
        // be bound again.
        insert.Reset();
    }
}

// The row and its names are written in one transaction, so an error leaves neither. The parent
// comes from the element's property "Category".
std::int32_t MacroDatabase::SaveCategory(std::int32_t categoryId, const Element& element)
{
    try {
        connection_.Begin();
        const std::int32_t parent = Halvorn::PWCore::GetPropertyInt(element, "Category");
        if (categoryId < 0) {
            // The parameter takes over the new ID, so the names below are stored under it and the
            // caller gets it back.
            categoryId = NextFreeId("Categories");
            connection_.ExecuteUpdate(
                wxString::Format("INSERT INTO Categories (ID, ParentID) VALUES (%d, %d)", categoryId, parent));
        } else {
            connection_.ExecuteUpdate(
                wxString::Format("UPDATE Categories SET ParentID=%d WHERE ID=%d", parent, categoryId));
        }
        SaveTranslations(element, categoryId, "Categories");
        connection_.Commit();
        return categoryId;
    } catch (const wxSQLite3Exception& error) {
        // Rolled back before the error is reported, so the transaction is already closed while the
        // message is logged.
        RollbackQuietly();
        ShowError(error, wxString());
        return -1;
    }
}

void MacroDatabase::UpdateObjectInfo(std::int32_t macroId, const Element& element)
{
    // A negative ID belongs to a macro that has no row yet; unlike SaveObject, this method does
    // not create one.
    if (macroId < 0)
        return;
    try {
        connection_.Begin();
        // ObjectData is left out on purpose of the statement's scope: only the category and the
        // names change, the stored content stays.
        connection_.ExecuteUpdate(wxString::Format("UPDATE Objects SET Category=%d WHERE ID=%d",
                                                   Halvorn::PWCore::GetPropertyInt(element, "Category"), macroId));
        SaveTranslations(element, macroId, "Objects");
        connection_.Commit();
    } catch (const wxSQLite3Exception& error) {
        RollbackQuietly();
        ShowError(error, wxString());
    }
}

// Reports failure only through the log, and a newly assigned ID stays inside the method, since
// macroId is passed by value. A caller that needs the ID has to look the macro up, for example by
// name.
void MacroDatabase::SaveObject(std::int32_t macroId, const TMacroObject& macro)
{
    try {
        connection_.Begin();
        const std::int32_t category = Halvorn::PWCore::GetPropertyInt(macro, "Category");
        wxString statement;
        if (macroId < 0) {
            macroId = NextFreeId("Objects");
            // The numbers are formatted in, the content is left as the single parameter. Insert
            // and update both have it at index 1, so the binding below serves either statement.
            statement = wxString::Format("INSERT INTO Objects (ID, Category, Flags, ObjectData) VALUES (%d, %d, 0, ?)",
                                         macroId, category);
        } else {
            statement = wxString::Format("UPDATE Objects SET Category=%d, ObjectData=? WHERE ID=%d", category, macroId);
        }
        wxSQLite3Statement write = connection_.PrepareStatement(statement);
        // SQLite stores NULL when it is given a null pointer for a blob. A valid address with
        // length 0 stores an empty blob instead, so a macro without content still has a non-NULL
        // ObjectData.
        static const unsigned char none = 0;
        write.Bind(1, macro.objectData ? macro.objectData : &none, macro.objectData ? macro.objectDataSize : 0);
        write.ExecuteUpdate();
        write.Finalize();
        SaveTranslations(macro, macroId, "Objects");
        connection_.Commit();
    } catch (const wxSQLite3Exception& error) {
        RollbackQuietly();
        ShowError(error, wxString());
    }
}

// Deleting and then inserting covers both cases, a language that already has a name and one that
// has none. The transaction keeps the old name if the insert fails. The name is stored as given,
// even when empty, whereas SaveTranslations skips empty names.
void MacroDatabase::SetTranslation(const wxString& name, std::int32_t id, const wxString& table)
{
    try {
        connection_.Begin();
        const wxString language = settings_.LanguageCode.empty() ? wxString("EN") : settings_.LanguageCode;
        wxSQLite3Statement remove =
            connection_.PrepareStatement(wxString::Format("DELETE FROM %s_trns WHERE idDataset=? AND Lang=?", table));
        remove.Bind(1, id);
        remove.Bind(2, language);
        remove.ExecuteUpdate();
        remove.Finalize();
        wxSQLite3Statement insert = connection_.PrepareStatement(
            wxString::Format("INSERT INTO %s_trns (idDataset, Lang, Name) VALUES (?, ?, ?)", table));
        insert.Bind(1, id);
        insert.Bind(2, language);
        insert.Bind(3, name);
        insert.ExecuteUpdate();
        insert.Finalize();
        connection_.Commit();
    } catch (const wxSQLite3Exception& error) {
        RollbackQuietly();
        ShowError(error, wxString());
    }
}

void MacroDatabase::RenameCategory(std::int32_t categoryId, const wxString& name)
{
    SetTranslation(name, categoryId, "Categories");
}

void MacroDatabase::RenameObject(std::int32_t macroId, const wxString& name)
{
    SetTranslation(name, macroId, "Objects");
}

// The error is caught here in either mode. With ownTransaction false the caller neither sees it
// nor gets a rollback, so DeleteCategory carries on and commits whatever else was deleted.
void MacroDatabase::DeleteObject(std::int32_t macroId, bool ownTransaction)
{
    try {
        if (ownTransaction)
            connection_.Begin();
        connection_.ExecuteUpdate(wxString::Format("DELETE FROM Objects_trns WHERE idDataset=%d", macroId));
        connection_.ExecuteUpdate(wxString::Format("DELETE FROM Objects WHERE ID=%d", macroId));
        if (ownTransaction)
            connection_.Commit();
    } catch (const wxSQLite3Exception& error) {
        if (ownTransaction)
            RollbackQuietly();
        ShowError(error, wxString());
    }
}

// Works from the bottom up: subcategories with their contents, then the category's own macros,
// then its names and its row. Example: for category 5 with subcategory 6 and macro 12, first 6 and
// everything under it goes, then 12, then 5.
void MacroDatabase::DeleteCategory(std::int32_t categoryId, bool ownTransaction)
{
    try {
        if (ownTransaction)
            connection_.Begin();
        // The children are read before any of them is deleted.
        std::vector<std::int32_t> children;
        std::vector<std::int32_t> macros;
        {
            // Both results are held in memory and copied into vectors, so no query is open on the
            // tables while the recursion deletes from them.
            wxSQLite3Table rows =
                connection_.GetTable(wxString::Format("SELECT ID FROM Categories WHERE ParentID=%d", categoryId));
            for (int row = 0; row < rows.GetRowCount(); ++row) {
                rows.SetRow(row);
                children.push_back(rows.GetInt(0, 0));
            }
            wxSQLite3Table objects =
                connection_.GetTable(wxString::Format("SELECT ID FROM Objects WHERE Category=%d", categoryId));
            for (int row = 0; row < objects.GetRowCount(); ++row) {
                objects.SetRow(row);
                macros.push_back(objects.GetInt(0, 0));
            }
        }
        // A category entered as its own parent is found among its children and must be skipped, or
        // the call would repeat itself without end. Nested calls pass false because SQLite does
        // not allow a BEGIN inside a running transaction; the outermost call commits for all.
        for (const std::int32_t child : children)
            if (child != categoryId)
                DeleteCategory(child, false);
        for (const std::int32_t macro : macros)
            DeleteObject(macro, false);
        connection_.ExecuteUpdate(wxString::Format("DELETE FROM Categories_trns WHERE idDataset=%d", categoryId));
        connection_.ExecuteUpdate(wxString::Format("DELETE FROM Categories WHERE ID=%d", categoryId));
        if (ownTransaction)
            connection_.Commit();
    } catch (const wxSQLite3Exception& error) {
        if (ownTransaction)
            RollbackQuietly();
        ShowError(error, wxString());
    }
}

// Steps up one parent at a time and compares after each step, so a category is not its own
// ancestor in a sound tree. Example: with 7 under 3 and 3 at the top, the ancestors 3 and 0 of
// category 7 give true, 7 itself gives false.
bool MacroDatabase::HasAncestor(std::int32_t categoryId, std::int32_t ancestorId)
{
    try {
        std::set<std::int32_t> seen;
        std::int32_t current = categoryId;
        while (current > 0) {
            // A repeated ID means the parents form a ring; without this check the loop would not
            // end.
            if (!seen.insert(current).second)
                return false;
            wxSQLite3ResultSet rows =
                connection_.ExecuteQuery(wxString::Format("SELECT ParentID FROM Categories WHERE ID=%d", current));
            if (!rows.NextRow())
                return false;
            // A NULL parent is read as 0 like a stored 0. The comparison comes before the loop
            // condition is tested again, which is why an ancestor of 0 can match.
            current = rows.GetInt(0, 0);
            if (current == ancestorId)
                return true;
        }
        return false;
    } catch (const wxSQLite3Exception&) {
        return false;
    }
}

// The inner SELECT picks the objects under the wanted parent, the outer one compares their names
// in every language. Grouping gives one row per object even when several of its languages match.
std::int32_t MacroDatabase::FindByName(const wxString& table, const wxString& parentColumn, std::int32_t selector,
                                       const wxString& name)
{
    wxString condition;
    // NULL needs its own form, since a comparison with "=" is never true for it. A stored parent
    // of 0 is not covered by -1; it needs the selector 0.
    if (selector == -1)
        condition = parentColumn + " IS NULL";
    else if (selector == -2)
        condition = "1";
    else
        condition = wxString::Format("%s=%d", parentColumn, selector);
    try {
        wxSQLite3Statement query = connection_.PrepareStatement(
            wxString::Format("SELECT idDataset FROM %s_trns WHERE idDataset IN (SELECT ID FROM %s WHERE %s) AND "
                             "upper(Name) = upper(?) GROUP BY idDataset",
                             table, table, condition));
        // Only the name is bound, so quotes in it do no harm to the statement; the parent ID is a
        // number already formatted into the condition.
        query.Bind(1, name);
        wxSQLite3ResultSet rows = query.ExecuteQuery();
        return rows.NextRow() ? rows.GetInt(0, -1) : -1;
    } catch (const wxSQLite3Exception& error) {
        ShowError(error, wxString());
        return -1;
    }
}

std::int32_t MacroDatabase::FindCategoryByName(std::int32_t parentSelector, const wxString& name)
{
    return FindByName("Categories", "ParentID", parentSelector, name);
}

std::int32_t MacroDatabase::FindObjectByName(std::int32_t categorySelector, const wxString& name)
{
    return FindByName("Objects", "Category", categorySelector, name);
}
