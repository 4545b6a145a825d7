/*
 * Helpers for trees of macros: one reads an item's data by checked cast, the other builds the
 * image list.
 */
#include "dlgOther/Common/MacroTreeItems.h"

#include "dlgOther/Common/ResourceBitmaps.h"

#include "Macro/MacroItemData.h"

#include <wx/imaglist.h>
#include <wx/treectrl.h>

hvnMacroItemData* MacroItemDataOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    return item.IsOk() ? dynamic_cast<hvnMacroItemData*>(tree.GetItemData(item)) : nullptr;
}

wxImageList* CreateMacroTreeImages(const GlobalSettingsRecord& settings)
{
    // Nothing here keeps or frees the list; it passes to the caller.
    auto* images = new wxImageList(20, 20, true);
    // The order sets the image index: 0 closed, 1 open, 2 macro.
    for (const char* name : {"Images/Macros/Category.png", "Images/Macros/CategoryOpen.png", "Images/Macros/Macro.png"})
        images->Add(LoadResourceBitmap(settings, name));
    return images;
}
