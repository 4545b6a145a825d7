// The do-not-show-again answers of the program's questions and hints: one
// boolean entry per key in the settings group "/Options/MsgNoShow/".
#pragma once

#include <wx/string.h>

// Whether the key's entry is set; false when it is missing or there is no
// settings store.
bool IsMessageSuppressed(const wxString& key);

// Writes the key's entry; the settings store's result (false without one).
bool SetMessageSuppressed(const wxString& key, bool suppressed);
