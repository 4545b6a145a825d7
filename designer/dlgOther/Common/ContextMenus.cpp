/*
 * Keeps one maker function for the whole program; CreatePopupMenu forwards to it and gives null
 * while none is installed.
 */
#include "dlgOther/Common/ContextMenus.h"

namespace {

PopupMenuMaker TheMaker = nullptr;

} // namespace

void InstallPopupMenuMaker(PopupMenuMaker maker)
{
    TheMaker = maker;
}

wxMenu* CreatePopupMenu(PopupMenuKind kind)
{
    return TheMaker != nullptr ? TheMaker(kind) : nullptr;
}
