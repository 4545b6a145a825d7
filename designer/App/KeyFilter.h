// The administrator's keys on the main window: the application looks at
// every event before it is processed, and takes a few numeric-pad keys and
// Esc for the order-data pane, quick open and the tiled view.
#pragma once

struct GlobalSettingsRecord;
class MainFrame;
class wxEvent;

// -1 (process the event normally) or 1 (handled here); always -1 without a
// main window (null). Only key-down events
// in administrator mode (of the program's settings record) whose focus window lies in the main window, not in
// the property pane, are taken: Esc when the order-data pane moved back to
// its first position, numeric-pad "*" (quick open), numeric-pad decimal
// point or separator when the main window holds the focus (next order
// position), numeric-pad "/" (notebook or tiled view).
int FilterAdminKeys(wxEvent& event, MainFrame* frame, const GlobalSettingsRecord& settings);
