// Everything that asks the main window to open something: the window
// commands, scripts, whole orders, order positions and panel files, one
// argument at a time, and the queue through which documents are opened one
// after the other; with the scripts queued before the event loop runs.
#pragma once

#include <deque>
#include <vector>

#include <wx/string.h>

class MainFrame;
class hvnCanvasPlatte;
class wxArrayString;

class DocumentOpening {
public:
    // Opens into the frame's pages, through its OpenDocument.
    explicit DocumentOpening(MainFrame& frame) : frame_(frame) {}

    // One argument: the window commands "--tile-windows",
    // "--close-open-files" and "--lower-window"; "--eval-file=<script>" (run
    // in the paste pad, or queued before the event loop runs); a whole order
    // (every position of it), an order position or a panel file, each
    // focused when a page shows it and otherwise opened through the queue. A
    // failed order retrieval is logged as an error and opens nothing; so is
    // a folder, named as one. An empty text does nothing.
    void Open(const wxString& text);
    // Each path of an open dialog, in order: a script (".pwjs" in any case)
    // runs in the paste pad, a DXF drawing (".dxf") goes to the DXF import,
    // anything else to Open.
    void OpenSelectedPaths(const wxArrayString& paths);
    // Opens the line of the held order as its order position reference.
    void OpenOrderPosition(int line, int testLevel, int revision);
    // Opens "PLW:" followed by the text with the order-data pane busy;
    // nothing for an empty text.
    void OpenOrderNumber(const wxString& text);
    // The position keys (1 to 9, 10 for the keypad 0): position n x 10 of
    // the held order, or the same position plus 100 when the current
    // document shows position n x 10 (+ k x 100) and the order has the next
    // one; nothing without held lines or without the position.
    void OpenPositionByKey(int n);
    // The open canvas that shows the file (the same file, however it is
    // spelled; a relative name counts from the working folder), or null.
    hvnCanvasPlatte* FindCanvasOfFile(const wxString& path) const;
    // Opens the paste pad (once; an open one is raised) and runs the script
    // file in it; nothing for an empty path.
    void EvalScriptFile(const wxString& path);
    // Runs the queued scripts in the paste pad, in order, and empties the
    // queue.
    void RunPendingScripts();

    const std::deque<wxString>& PendingOpens() const { return pendingOpens_; }
    const std::vector<wxString>& PendingScripts() const { return pendingScripts_; }

private:
    // The pending opens, front first, each as a new page.
    void DrainPendingOpens();
    // A whole order: every held line as its order position.
    void OpenWholeOrder(int orderNumber, int testLevel);
    // The canvas loaded from exactly the order reference, or null.
    hvnCanvasPlatte* FindCanvasOfReference(const wxString& reference) const;

    MainFrame& frame_;
    std::vector<wxString> pendingScripts_;
    std::deque<wxString> pendingOpens_;
    // Set while the pending opens are drained: a request that comes
    // meanwhile (from an event processed during a load) is only queued.
    bool draining_ = false;
};
