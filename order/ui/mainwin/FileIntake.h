// The intake of panel and basket files into the basket: from the command
// line, the messaging service, the tool buttons and drops, panel files in
// batches with one refresh at the end and a progress that can be cancelled;
// and the basket kept by the last run, reopened at the start.
#pragma once

#include <cstddef>
#include <memory>

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/string.h>

class ArticlesList;
struct KeptBasketSending;
class MainWin;
struct PanelIntake;
class wxDropFilesEvent;

class FileIntake : public wxEvtHandler {
public:
    // Binds the files dropped on the window.
    explicit FileIntake(MainWin& window);
    ~FileIntake() override;

    // A basket file ("pwb") is loaded, a panel file ("plw") added, by the
    // extension in any case; anything else is passed over. A panel file goes
    // into the open batch (or one of messages); anything else ends the batch
    // first. Whether a file was added or loaded.
    bool ProcessCmdLineFile(const wxString& argument);
    // Adds the panel file as a basket position of count 1 and refreshes
    // (ending a batch that is open first). Changes nothing when the file is
    // missing or no panel comes of it: a refused panel has its one box
    // saying why (LoadFrontpanel), any other failure logs "Konnte
    // Frontplatte nicht aus Datei '%s' laden." (the full path).
    bool AddPLWFile(const wxString& path);
    // Adds the panel files one after the other as AddPLWFile does, in one
    // batch with one refresh at its end. The number of positions added.
    std::size_t AddPLWFiles(const wxArrayString& paths);
    // A batch of panel files: the positions come in one by one, the window
    // draws meanwhile, a batch that takes more than a second shows its
    // progress (whose cancel leaves the rest of the batch out), and the
    // basket is refreshed and kept once, when the batch ends. A batch of
    // messages (expected 0) ends once they stop coming. A batch already
    // open goes on.
    void BeginPanelIntake(std::size_t expected);
    // Adds the panel file as a position of count 1 within the open batch
    // (opening one of messages when none is), without refreshing; a file
    // already in the basket asks first. Whether a position was added.
    bool AddPanelToBasket(const wxString& path);
    // Ends the open batch: the intake refresh once when positions came, the
    // progress closed. Nothing without a batch.
    void FinishIntake();
    // Loads the basket file (or the import of an old project file, "pwp")
    // and refreshes. Over a basket with positions it asks first: the loaded
    // basket replaces it, or its positions are added, or (cancelled) nothing
    // changes. A file that cannot be read changes nothing and logs "Konnte
    // Warenkorb nicht aus Datei "%s" lesen." (the path as given) with the
    // note that the basket stays. Whether the basket was loaded.
    bool LoadBasketFile(const wxString& path);
    // The basket kept by the last run goes back into BASKET, with the
    // intake refresh; one that cannot be read is set aside, with a warning
    // naming it. A basket that may have gone to the order server, or that
    // the server confirmed, is shown with a warning that says so.
    void ReopenKeptBasket();
    // The start after an order the server confirmed: the kept basket comes
    // back without the sent rows, and the customer is asked whether to save
    // those as a basket before their note goes.
    void ReopenAfterConfirmedOrder(const KeptBasketSending& sending, const ArticlesList& sent);
    // A dropped basket file is loaded as LoadBasketFile does, any other file
    // added as a panel file, in the order of the drop.
    void OnDropFiles(wxDropFilesEvent& event);
    // Whether the kept basket of the last run has been reopened: from then
    // on every change of the basket is kept.
    bool IsKeepingBasket() const { return keepingBasket_; }

private:
    MainWin& window_;
    // The kept basket of the last run has been reopened: changes are kept.
    bool keepingBasket_ = false;
    // The open batch of panel files; null while none is.
    std::unique_ptr<PanelIntake> batch_;
};
