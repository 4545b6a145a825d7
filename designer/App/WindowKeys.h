// The keys the program takes wherever the focus is in its windows: the
// application looks at every event before it is processed.
#pragma once

class MainFrame;
class wxEvent;

// -1 (process the event normally) or 1 (handled here), for key-down events
// with a main window (frame; always -1 for null):
// - Ctrl+Q while a script runs, whose run leaves only its own window
//   working: the main window is asked to close, which refuses and says why,
//   as its close button does;
// - Ctrl+Tab and Ctrl+Shift+Tab with the focus in the main window outside a
//   document page (the property pane, the element tree): the next or
//   previous page, as on a page, which takes the keys itself.
int FilterWindowKeys(wxEvent& event, MainFrame* frame);
