/*
 * Keeps the flags of three modifier keys, changed singly through Set or together from events.
 */
#include "Canvas/ModifierKeys.h"

#include <wx/defs.h>

void ModifierKeys::Follow(bool ctrl, bool shift)
{
    ctrl_ = ctrl;
    shift_ = shift;
}

void ModifierKeys::LoseCtrlAndAlt()
{
    ctrl_ = false;
    alt_ = false;
}

bool ModifierKeys::Set(int key, bool held)
{
    bool* flag = key == WXK_SHIFT ? &shift_ : key == WXK_CONTROL ? &ctrl_ : key == WXK_ALT ? &alt_ : nullptr;
    // A repeated press finds its flag set and reports no change.
    if (flag == nullptr || *flag == held)
        return false;
    *flag = held;
    return true;
}
