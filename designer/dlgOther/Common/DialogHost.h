// What the dialogs of the program ask of the program around them: the
// document the user works on (the current canvas's panel), whether that
// canvas has the keyboard focus and giving it back, the refreshes of the
// order-data pane and the error pane, the order-data pane's requests (open
// an order position, highlight a choice, its caption), the main window's
// keyboard shortcuts, the main window as the parent of the boxes they show,
// its macro tree and its remembered folders, the program's settings
// record for what a dialog opened without a document reads, the program's
// settings store, its list of macro databases and its help, the popup menus
// and the 3D window's tools made of the main window's actions; and what the
// host keeps for its dialogs: the choices they remember, the print settings
// of the run and the opener of web addresses.
// The dialogs live below the canvas and the main
// window and see them only through this interface: whoever makes a dialog
// hands it the host (the main window and its canvases the program's, a
// dialog that opens another its own, a test one of its own). This base is
// the host without canvas or main window: every answer empty, every
// refresh nothing.
#pragma once

#include "dlgOther/Common/RememberedChoices.h"

#include <functional>
#include <memory>

#include <wx/string.h>

class hvnEditElementDlg;
struct GlobalSettingsRecord;
class HelpController;
class MacroFileList;
class wxAuiToolBar;
class wxConfigBase;
class wxMenu;
class wxPrintDialogData;
class wxTreeCtrl;
class wxWindow;
enum class PopupMenuKind; // ContextMenus.h

namespace Halvorn::PWCore {
class Platte;
}

class DialogHost {
public:
    // A host that answers the constant record of defaults, no settings
    // store, no macro list and no help.
    DialogHost();
    // A host that answers the record, the settings store, the macro list and
    // the help it is made with (null: none); all must outlive it.
    DialogHost(const GlobalSettingsRecord& settings, wxConfigBase* settingsStore, MacroFileList* macroFiles = nullptr,
               const HelpController* help = nullptr);
    virtual ~DialogHost();
    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    // The current canvas's panel; null without a current canvas.
    virtual std::shared_ptr<Halvorn::PWCore::Platte> CurrentPanel() const { return nullptr; }
    // The program's settings record, which a dialog reads where it has no
    // document (an element dialog's preview panel, the system holes'
    // folder); this base's answer is the record it was made with, else the
    // constant record of defaults (DefaultSettings, Other/DefaultSettings.h).
    virtual const GlobalSettingsRecord& ProgramSettings() const;
    // The program's settings store, which the dialogs read and write their
    // remembered answers and options in; this base's answer is the store it
    // was made with, null for none.
    virtual wxConfigBase* ProgramSettingsStore() const { return settingsStore_; }
    // The program's list of open macro databases, which the category picker
    // lists and the options dialog edits; this base's answer is the list it
    // was made with, null for none.
    virtual MacroFileList* MacroFiles() const { return macroFiles_; }
    // The program's help, which the dialogs' help buttons open their topics
    // with; this base's answer is the help it was made with, null for none.
    virtual const HelpController* Help() const { return help_; }
    // Whether the current canvas has the keyboard focus; false without one.
    virtual bool CanvasHasFocus() const { return false; }
    // Gives the keyboard focus to the current canvas; nothing without one.
    virtual void FocusCanvas() {}
    // Refreshes the current canvas's order-data pane; nothing without one.
    virtual void RefreshOrderDataPane() {}
    // Refreshes the error pane for the current canvas; nothing without one
    // or without main window.
    virtual void RefreshErrorPane() {}
    // Switches the main window's keyboard shortcuts on or off (off while a
    // pane's grid takes the keys); nothing without main window.
    virtual void SetAcceleratorsWanted(bool) {}
    // The DXF import of a panel outline into the outline dialog's work copy
    // (the file asked for, the drawing recognised, the dialog refreshed);
    // nothing when the user cancels or without program.
    virtual void ImportDxfOutline(hvnEditElementDlg&) {}
    // The choices the dialogs start from as the user left them in this run,
    // which the host owns: its own for every host, fresh at its making.
    RememberedChoices& Remembered() { return remembered_; }
    // The print settings the print dialogs on this host keep between them
    // for the run (copies, print to file, the printer's name, the last print
    // file, paper and driver settings), which the host owns: the toolkit's
    // defaults at their first use, never saved.
    wxPrintDialogData& PrintSettings();
    // Opens the web address with the opener the host was handed, else in the
    // system's default browser (a browser that cannot be started is reported
    // by the toolkit).
    void OpenAddress(const wxString& address) const;
    // Hands the host the opener its dialogs open web addresses with (empty:
    // the system's default browser); gives the one it had (empty for the
    // browser).
    std::function<void(const wxString&)> SetAddressOpener(std::function<void(const wxString&)> opener);
    // A new popup menu of the kind (ContextMenus.h), made of the main
    // window's actions, which the caller owns; this base makes none (null).
    virtual wxMenu* CreatePopupMenu(PopupMenuKind) const { return nullptr; }
    // Adds the 3D window's tools (View3DTools.h of the 3D windows), made of
    // the main window's actions, to the toolbar; this base adds none.
    virtual void AddView3DTools(wxAuiToolBar&) const {}
    // The main window; null before it exists.
    virtual wxWindow* MainWindow() const { return nullptr; }
    // The main window's macro tree, which the macro libraries fill; null
    // without one.
    virtual wxTreeCtrl* MacroTree() const { return nullptr; }
    // The main window's remembered folder of a kind of file (3 HPGL files,
    // 4 graphics files); empty when none is remembered or without main
    // window.
    virtual wxString RememberedFolder(int) const { return wxString(); }
    // Remembers the folder of a kind of file in the main window; nothing
    // without main window.
    virtual void RememberFolder(int, const wxString&) {}
    // Opens the position of the current order (revision -1: its current
    // one) as a document; nothing without main window.
    virtual void OpenOrderPosition(int position, int testLevel, int revision) {}
    // Tells the current canvas the highlight choice picked in the order-data
    // pane (its value and row); nothing without one.
    virtual void SelectOrderDataRow(const wxString& value, int row) {}
    // The caption of the order-data pane; nothing without main window.
    virtual void SetOrderDataCaption(const wxString& caption) {}

private:
    const GlobalSettingsRecord* settings_ = nullptr;
    wxConfigBase* settingsStore_ = nullptr;
    MacroFileList* macroFiles_ = nullptr;
    const HelpController* help_ = nullptr;
    RememberedChoices remembered_;
    std::unique_ptr<wxPrintDialogData> printSettings_;
    std::function<void(const wxString&)> addressOpener_;
};
