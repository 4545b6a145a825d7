// The canvas of one panel document in the design program: the panel and its
// file name; so far it shows the panel's price and asks to save its changes
// before it closes.
#pragma once

#include <memory>

#include <wx/panel.h>
#include <wx/string.h>

namespace Halvorn::PWCore {
class Platte;
}

class hvnCanvasPlatte : public wxPanel {
public:
    // Why the document is closed: the caption of the save question.
    enum CloseReason {
        ClosingFile = 0,   // "Datei schließen"
        EndingProgram = 1, // "Platewright beenden"
    };

    hvnCanvasPlatte(wxWindow* parent, std::shared_ptr<Halvorn::PWCore::Platte> panel, const wxString& fileName);

    const std::shared_ptr<Halvorn::PWCore::Platte>& GetPanel() const { return panel_; }
    const wxString& GetFileName() const { return fileName_; }

    // Prices the panel with an HTML sheet, shows the sheet in a price window
    // over the canvas until the user closes it and gives the net price; 0,
    // and no window, for a panel without outline. The calculation's errors
    // pass on.
    double ShowPriceWindow();

    // The document's name: its file name, or "(Unbenannt)" without one.
    wxString GetDisplayName() const;

    // When the panel is modified, asks "Änderungen speichern in '<name>'?"
    // (yes, no, cancel) with the reason's caption and saves the panel to its
    // file on yes. Whether closing may go on: false when the user cancels or
    // the save fails (reported).
    bool AskSaveChanges(int reason);

private:
    bool Save();

    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
    wxString fileName_;
};
