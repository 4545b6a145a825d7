// The message memory: one entry per name under "/Options/MsgNoShow/" of the
// program's settings store (each function is handed it; null for none),
// never deleted. The numbered hints keep there whether the
// user switched them off (1) or not (0, also when missing); other parts of
// the program keep answers under names of their own ("changeToWebshop").
#pragma once

#include <cstdint>

#include <wx/string.h>

class wxConfigBase;

// The settings key of the entry: "/Options/MsgNoShow/" and the name.
wxString MsgNoShowKey(const wxString& name);

// The entry's value; 0 when it is missing, holds no number of 32 bits, the
// name is empty or there is no settings store.
std::int32_t ReadMsgNoShow(const wxConfigBase* store, const wxString& name);

// Writes the entry; the settings store's result (false for an empty name or
// without a settings store).
bool WriteMsgNoShow(wxConfigBase* store, const wxString& name, std::int32_t value);

// Whether the entry is set (not 0).
bool IsMessageSuppressed(const wxConfigBase* store, const wxString& name);

// Writes 1 or 0 to the entry; the settings store's result.
bool SetMessageSuppressed(wxConfigBase* store, const wxString& name, bool suppressed);

// Writes 0 to the entry of the hint: it is shown again.
void EnableHint(wxConfigBase* store, std::int32_t hint);

// Writes 0 to the entry of every hint of the table (named entries stay),
// then tells the user so in a message box.
void ResetMessageMemory(wxConfigBase* store);
