// The questions before the design program quits: nothing may close under a
// running script or 3D export, and every page and the script manager ask to
// save their changes before anything closes.
#pragma once

class DocumentNotebook;
class MainFrame;

// Whether the program may quit now, its pages closed. While a script or a
// 3D export runs: false at once, before any question, with a box on the
// frame that says why when the close may be refused (canVeto). Otherwise,
// back from the tiled view, each page and then the script manager ask to
// save their changes: "Abbrechen" in any of them (or a save that fails)
// gives false with every page and the script manager as they were, those
// answered "Nein" still modified. Once every answer is given the pages
// close without asking again; false when one is left even so.
bool ClosePagesForQuitting(MainFrame& frame, DocumentNotebook& documents, bool canVeto);
