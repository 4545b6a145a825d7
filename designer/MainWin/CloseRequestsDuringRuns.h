// The main window's close button and Strg+Q while a script runs. A run
// disables every window but its own, and the toolkit drops the window
// manager's close request and every key typed into a disabled window
// without a word; the watch hands both to the main window's close, which
// refuses it and says why.
#pragma once

// Starts watching the close requests the window manager sends and the keys
// typed (once for the program; later calls do nothing). A request for the
// disabled main window, or Strg+Q typed into it, while a script runs closes
// it as its close button would, which the close refuses with its box; every
// other request and key goes on as the toolkit handles it.
void WatchCloseRequestsDuringRuns();
