// What the trees of macro categories share: the side bar's tree and the
// category picker's drop-down.
#pragma once

struct GlobalSettingsRecord;
class hvnMacroItemData;
class wxImageList;
class wxTreeCtrl;
class wxTreeItemId;

// The macro data of the tree's item; null for an invalid item or one
// without macro data.
hvnMacroItemData* MacroItemDataOf(const wxTreeCtrl& tree, const wxTreeItemId& item);

// The 20 x 20 images of the trees, in the order the macro libraries fill
// them in: a category, an open category, a macro element; from the
// resource archive of the record's data folder.
wxImageList* CreateMacroTreeImages(const GlobalSettingsRecord& settings);
