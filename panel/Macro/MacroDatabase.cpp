// Opening a macro database, reporting its errors and listing its categories
// and macros in tree controls.
#include "Macro/MacroDatabase.h"

#include "Macro/MacroItemData.h"

#include <map>
#include <set>
#include <vector>

#include <wx/log.h>
#include <wx/translation.h>
#include <wx/treectrl.h>

namespace {

// The aggregate reduces the name rows of one category to a single picked name, so GROUP BY yields
// one row per category. The join is an inner one: a category without a name row does not appear
// here at all, and its children then find no item for their parent in the tree listing. Ordering
// by name within a parent gives siblings their order in the tree.
const wxString SelectCategories =
    "SELECT ID, ParentID, aggGetTranslation(Lang, Name) AS PickedName FROM Categories JOIN Categories_trns ON "
    "ID = idDataset GROUP BY ID, ParentID ORDER BY ParentID, PickedName";

// One category read from the file and waiting for its tree item. A NULL ParentID is read as 0, so
// such a category counts as top-level.
struct CategoryRow {
    std::int32_t id = 0;
    std::int32_t parent = 0;
    wxString name;
};

} // namespace

MacroDatabase::MacroDatabase(const GlobalSettingsRecord& settings, const wxString& path, bool readOnly)
    : settings_(settings), aggregate_(settings), readOnly_(readOnly), path_(path)
{
    try {
        connection_.Open(path, wxString(), readOnly ? WXSQLITE_OPEN_READONLY : WXSQLITE_OPEN_READWRITE);
        // Both listing queries call this function, so it has to be registered before the first of
        // them runs. The connection works with the member aggregate_, which therefore has to live
        // as long as the connection is open.
        connection_.CreateFunction("aggGetTranslation", 2, aggregate_, false);
    } catch (const wxSQLite3Exception& error) {
        ShowError(error, wxGetTranslation(L"Makroelemente nicht verfügbar"));
    }
}

MacroDatabase::~MacroDatabase()
{
    // The connection is closed here in the body, while aggregate_ still exists: members are
    // destroyed in reverse order, so aggregate_ would go before connection_. An exception must not
    // leave a destructor, hence the warning instead.
    try {
        listing_.Finalize();
        if (connection_.IsOpen())
            connection_.Close();
    } catch (const wxSQLite3Exception& error) {
        wxLogWarning("%s", error.GetMessage());
    }
}

void MacroDatabase::ShowError(const wxSQLite3Exception& error, const wxString& context)
{
    wxString text = wxGetTranslation(L"Makroelement Datenbankfehler: ");
    if (!context.empty())
        text << context << " (";
    text << error.GetErrorCode() << ": " << error.GetMessage();
    if (!context.empty())
        text << ")";
    // The text is passed as an argument and not as the format, because a database message may
    // contain percent signs.
    wxLogError("%s", text);
}

// Meant for catch blocks. Begin itself may have been what failed, and then there is no transaction
// and Rollback throws as well; catching that here lets the caller still report the first error.
void MacroDatabase::RollbackQuietly()
{
    try {
        connection_.Rollback();
    } catch (const wxSQLite3Exception& error) {
        wxLogWarning("%s", error.GetMessage());
    }
}

wxTreeItemId MacroDatabase::SetCategoriesTreeList(wxTreeCtrl& tree, bool withMacros, bool remember)
{
    wxTreeItemId result;
    // The map leads from category ID to tree item. ID 0 stands for the top, so the root item must
    // exist before this method is called.
    std::map<std::int32_t, wxTreeItemId> items{{0, tree.GetRootItem()}};
    try {
        std::vector<CategoryRow> pending;
        {
            // GetTable holds the whole result in memory, so no query on Categories is still
            // running when a repair below updates that table.
            wxSQLite3Table rows = connection_.GetTable(SelectCategories);
            for (int row = 0; row < rows.GetRowCount(); ++row) {
                rows.SetRow(row);
                pending.push_back({rows.GetInt(0, 0), rows.GetInt(1, 0), rows.GetString(2)});
            }
        }
        // A category is placed once its parent has an item: rows come ordered
        // by parent ID, so a parent with a higher ID comes later. When no
        // pending row can be placed, the first is taken as broken.
        while (!pending.empty()) {
            // The search restarts at the front on every pass, which keeps siblings in name order.
            // Example: the rows 7 (parent 0), 5 (parent 2) and 2 (parent 7) are placed as 7, 2, 5,
            // because 5 has to wait until 2 has its item. Each pass removes one row, so the loop
            // ends even when parents form a ring.
            auto next = pending.end();
            for (auto row = pending.begin(); row != pending.end(); ++row)
                if (items.count(row->parent) != 0) {
                    next = row;
                    break;
                }
            if (next == pending.end()) {
                next = pending.begin();
                // Set in memory before the file is touched, so the category gets its place in the
                // tree even when the update fails, as it does on a read-only database.
                next->parent = 1;
                try {
                    connection_.Begin();
                    connection_.ExecuteUpdate(
                        wxString::Format("UPDATE Categories SET ParentID=1 WHERE ID=%d", next->id));
                    connection_.Commit();
                    wxLogError("%s", wxGetTranslation(L"Kategoriebaum war defekt und wurde repariert!"));
                } catch (const wxSQLite3Exception& error) {
                    RollbackQuietly();
                    ShowError(error, wxString());
                }
            }
            // Copied because erase invalidates the iterator.
            const CategoryRow row = *next;
            pending.erase(next);
            const auto parentItem = items.find(row.parent);
            // The root is the fallback for a repaired category when category 1 has no item yet.
            const wxTreeItemId parent = parentItem != items.end() ? parentItem->second : tree.GetRootItem();
            // The tree control owns the item data and deletes it with the item. The data receives
            // this database's pointer, so the items should not outlive the database.
            const wxTreeItemId item = tree.AppendItem(parent, row.name, MacroTreeImageCategory, MacroTreeImageCategory,
                                                      new hvnMacroItemData(row.id, this, MacroItemKindCategory));
            items[row.id] = item;
            if (row.parent == 0)
                result = item;
            tree.SetItemImage(item, MacroTreeImageCategoryOpen, wxTreeItemIcon_Expanded);
            if (withMacros) {
                // The two calls belong together: the first fills listing_, the second reads it. An
                // error in the query leaves the loop and ends the whole listing.
                QueryObjectsOfCategory(row.id);
                AppendObjects(tree, item);
            }
        }
    } catch (const wxSQLite3Exception& error) {
        ShowError(error, wxGetTranslation(L"Makroelemente nicht verfügbar"));
    }
    if (remember)
        topItem_ = result;
    return result;
}

void MacroDatabase::QueryObjectsOfCategory(std::int32_t categoryId)
{
    QueryObjects(wxString::Format("Category=%d", categoryId));
}

void MacroDatabase::QueryObjects(const wxString& condition)
{
    // The condition becomes part of the SQL text, so the caller must pass a finished expression
    // over the joined columns. As with the categories, a macro without a name row is not listed.
    listing_ = connection_.GetTable("SELECT ID, Category, aggGetTranslation(Lang, Name) AS PickedName FROM Objects "
                                    "JOIN Objects_trns ON ID = idDataset WHERE " +
                                    condition + " GROUP BY ID, Category ORDER BY PickedName");
}

void MacroDatabase::AppendObjects(wxTreeCtrl& tree, const wxTreeItemId& parent)
{
    for (int row = 0; row < listing_.GetRowCount(); ++row) {
        listing_.SetRow(row);
        tree.AppendItem(parent, listing_.GetString(2), MacroTreeImageMacro, MacroTreeImageMacro,
                        new hvnMacroItemData(listing_.GetInt(0, 0), this, MacroItemKindMacro));
    }
}

bool MacroDatabase::IsLanguageMissing(const wxString& languageCode)
{
    try {
        wxSQLite3Statement count = connection_.PrepareStatement("SELECT COUNT(*) FROM Categories_trns WHERE Lang=?");
        count.Bind(1, languageCode);
        wxSQLite3ResultSet rows = count.ExecuteQuery();
        // COUNT yields one row even for an empty table; the missing row is covered only as a
        // precaution.
        return !rows.NextRow() || rows.GetInt(0, 0) <= 0;
    } catch (const wxSQLite3Exception&) {
        // An unreadable database counts as having the language, so EnsureUserCategoryNames does
        // not try to write to it.
        return false;
    }
}

void MacroDatabase::EnsureUserCategoryNames()
{
    try {
        // The test for "ES" decides for "ES_MX" too. Since it looks at the names of all
        // categories, category 1 cannot already have an "ES" name when the insert runs.
        if (IsLanguageMissing("ES")) {
            connection_.Begin();
            connection_.ExecuteUpdate(
                "INSERT INTO Categories_trns (idDataset, Lang, Name) VALUES (1, 'ES', 'Usuario')");
            connection_.ExecuteUpdate(
                "INSERT INTO Categories_trns (idDataset, Lang, Name) VALUES (1, 'ES_MX', 'Usuario')");
            connection_.Commit();
        }
        // A transaction of its own, so the Spanish names stay committed if this step fails.
        if (IsLanguageMissing("ZH_CN")) {
            connection_.Begin();
            connection_.ExecuteUpdate(
                wxString::FromUTF8("INSERT INTO Categories_trns (idDataset, Lang, Name) VALUES (1, 'ZH_CN', '用户')"));
            connection_.Commit();
        }
    } catch (const wxSQLite3Exception&) {
        RollbackQuietly();
    }
}
