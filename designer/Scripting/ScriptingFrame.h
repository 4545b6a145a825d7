// The script manager "Platewright Scripting" (window id 10324): the user's
// and the program's scripts as a tree of categories, the loaded script's
// description, an editor with its title line, the output panes and a
// console. It shows itself compact (tree, description and side output) or
// full (tree beside editor, output and console). At most one exists; the
// main window finds it by its id. Its sources: the window itself
// (ScriptingFrame.cpp), the tree (ScriptingFrameTree.cpp), runs and the
// console (ScriptingFrameRun.cpp), loading, saving and the file commands
// (ScriptingFrameFiles.cpp); adding files and bundles is ScriptCollection.h.
#pragma once

#include "Scripting/ConsoleHistory.h"
#include "Scripting/ScriptingFrameSizes.h"

#include <cstdint>
#include <vector>

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/treebase.h>

class DesignerScriptSession;
class DialogHost;
struct GlobalSettingsRecord;
class wxBoxSizer;
class wxButton;
class wxFlexGridSizer;
class wxPanel;
class wxSplitterWindow;
class wxStaticText;
class wxStyledTextCtrl;
class wxStyledTextEvent;
class wxTreeCtrl;
class wxTreeEvent;

// Ordering of the entries of one tree folder: by the name without extension
// of a file, the last folder name of a folder, without regard to case.
bool CompareScriptEntries(const wxFileName& a, const wxFileName& b);

class ScriptingFrame : public wxFrame {
public:
    // Members only, on the program's settings record (which must outlive
    // the window: its script folders, language and administrator mode),
    // running its scripts in the session (which must outlive the window;
    // null: nothing runs), whose host window its editors report their focus
    // to and whose script dialogs open over it from now on (the session
    // forgets it when it is destroyed); Create must follow.
    ScriptingFrame(const GlobalSettingsRecord& settings, DesignerScriptSession* session);
    // The window with its controls on the program's settings record and the
    // session, centred over its parent, not yet shown. Its help button opens
    // the help of the dialogs' host (which must outlive the window; null: no
    // help).
    ScriptingFrame(const GlobalSettingsRecord& settings, DesignerScriptSession* session, wxWindow* parent,
                   wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxSize(900, 700), long style = wxDEFAULT_FRAME_STYLE,
                   const DialogHost* dialogs = nullptr);
    // The main window's command: raises the script manager when one exists;
    // otherwise makes one over the parent ("Platewright Scripting", 900 x
    // 700), shows it, lets pending events happen once and switches it to
    // the compact view, at the size and place the session's last window
    // closed had (never below the least that shows its title and
    // controls; without a session, or before any closed, at 900 x 700
    // where the window manager puts it). A new one is made on the
    // program's settings record, the session and the dialogs' host (null:
    // no help).
    static void Open(wxWindow* parent, const GlobalSettingsRecord& settings, DesignerScriptSession* session,
                     const DialogHost* dialogs = nullptr);

    // The frame (window name "frame"), its controls, the icon, centred over
    // its parent, the sashes at 230, 50 and 50; true.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(900, 700), long style = wxDEFAULT_FRAME_STYLE);

    // Resource functions of the window class: true; the null bitmap; the
    // program's icon of the name.
    static bool ShowToolTips();
    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);

    // --- The tree ---
    // Rebuilds the list of scripts and the tree from the script folders
    // (creating a missing user script folder, 0700), selects the loaded
    // script again and enables the script buttons when it is listed.
    void ReloadScriptList();
    // Appends the scripts and sub-folders of the folder to the list; with
    // adminOnly nothing unless administrator mode is on.
    void AddScriptsFromFolder(const wxString& folder, bool adminOnly);
    // Enables or disables the start, rename and delete buttons together.
    void EnableScriptButtons(bool enable);
    // The title line: the script's name (or "(Kein Skript)"), " [verändert]"
    // while modified, " [nur lesen]" while read-only.
    void UpdateTitle();
    // Sets the editor's save point.
    void MarkUnmodified();

    // --- Runs and the console ---
    // Runs the text under the name and shows what it printed, its result
    // and its errors; true when it ran to its end or halted. An empty text
    // is true at once. While any script runs, runs nothing, says "Es läuft
    // bereits ein Skript." and gives false.
    bool RunScript(const wxString& text, const wxString& name);
    // Runs the editor's text as the loaded script in its working folder
    // (the user script folder, or the bundle's), with the start and end
    // messages; the working folder is restored afterwards.
    void RunSelectedScript();
    // One text and a line end into both output panes, in the normal, info
    // or error style; the output pane is emptied above 1000 lines, the side
    // pane above 100.
    void AppendOutput(const wxString& text);
    void AppendInfo(const wxString& text);
    void AppendError(const wxString& text);
    // Empties the console and writes the prompt "> ".
    void WritePrompt();
    // The console's input (after the prompt), trailing white space removed.
    wxString GetConsoleInput() const;
    // Rewrites the console as the prompt and the text, caret at the end.
    void SetConsoleInput(const wxString& text);
    void HistoryAdd(const wxString& text);
    void HistoryPrevious();
    void HistoryNext();

    // --- Script files ---
    // Loads the script file, or the bundle folder (ending in a separator),
    // into the editor; false for an empty path, a cancelled save question
    // or an unreadable file.
    bool LoadScript(const wxString& path);
    // Loads the list entry at the position; -1 gives false.
    bool LoadScriptAt(int index);
    // Asks whether to save modified text: true when the caller may go on
    // (saved, discarded or unmodified), false on Cancel or when the save
    // failed (the text stays modified).
    bool AskSaveChanges();
    // Asks as AskSaveChanges does, but "No" leaves the text marked modified,
    // for a caller that has more to ask before it lets the text go.
    bool AskSaveKeepingMark();
    // Saves modified text to the loaded script's file (a bundle's
    // "script.pwjs"); true when saved or nothing to save.
    bool SaveScript();
    // Writes the editor's text as UTF-8 to the path (an empty path asks in
    // a file dialog) through a replacement file; true when written.
    bool SaveAsScript(const wxString& path);
    // Offers to reload the loaded script when its file changed on disk.
    void CheckExternalChange();
    // Moves the caret to the line (from 1); 0 asks in the go-to-line dialog.
    void OnGotoLine(int line);
    // The description of the editor's text for the language index: the
    // marked lines among its first ten.
    wxString BuildDescription(std::int32_t language) const;

    // What the tests look at.
    wxStyledTextCtrl* GetEditor() const { return editor_; }
    wxTreeCtrl* GetTree() const { return tree_; }
    wxTextCtrl* GetOutput() const { return output_; }
    wxTextCtrl* GetSideOutput() const { return sideOutput_; }
    wxTextCtrl* GetConsole() const { return console_; }
    wxTextCtrl* GetDescription() const { return description_; }
    wxStaticText* GetTitleLabel() const { return titleLabel_; }
    const std::vector<wxFileName>& GetScriptFiles() const { return scriptFiles_; }
    const std::vector<wxTreeItemId>& GetScriptItems() const { return scriptItems_; }
    const wxFileName& GetCurrentScript() const { return m_currentScript; }
    int GetCurrentIndex() const { return m_currentIndex; }
    bool IsScriptEditable() const { return m_scriptEditable; }
    bool IsRunning() const { return running_; }
    const ConsoleHistory& GetHistory() const { return history_; }
    const wxTextAttr& GetNormalStyle() const { return normalStyle_; }
    const wxTextAttr& GetInfoStyle() const { return infoStyle_; }
    const wxTextAttr& GetErrorStyle() const { return errorStyle_; }

    // The handlers, reachable for the tests.
    void OnButtonToggleEditorClick(wxCommandEvent& event);
    void OnConsoleKeyDown(wxKeyEvent& event);
    void OnConsoleContextMenu(wxContextMenuEvent& event);
    void OnEditorChar(wxKeyEvent& event);
    void OnButtonStartClick(wxCommandEvent& event);
    void OnButtonScriptAddClick(wxCommandEvent& event);

private:
    const GlobalSettingsRecord& settings_;
    DesignerScriptSession* const session_;
    const DialogHost* dialogs_ = nullptr;
    // The sizes a window without a session keeps for its own view switch.
    ScriptingFrameSizes ownSizes_;

    // The session's kept sizes and place; without a session the window's
    // own, which no other window sees.
    ScriptingFrameSizes& KeptSizes();

    void Init();
    void CreateControls();
    void ConfigureEditor();
    void Append(const wxString& text, const wxTextAttr& style);
    void RunConsoleInput();
    void ShowIdleButton();
    // The start button in the colour of its state: green while idle, red
    // while a script runs, the toolkit's own colours while disabled, so that
    // its grey label stays readable.
    void PaintStartButton();
    // The least outer size of the compact view: the title whole beside the
    // title bar's buttons, and room for the list below the buttons.
    wxSize CompactMinimum() const;
    // The loaded script's file: a bundle's "script.pwjs".
    wxFileName CurrentScriptFile() const;

    void OnCloseWindow(wxCloseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnButtonReloadClick(wxCommandEvent& event);
    void OnButtonPastePadClick(wxCommandEvent& event);
    void OnTreeSelChanging(wxTreeEvent& event);
    void OnTreeItemExpanded(wxTreeEvent& event);
    void OnButtonScriptNewClick(wxCommandEvent& event);
    void OnButtonRenameClick(wxCommandEvent& event);
    void OnButtonDeleteClick(wxCommandEvent& event);
    void OnButtonHelpClick(wxCommandEvent& event);
    void OnButtonSaveClick(wxCommandEvent& event);
    void OnButtonSaveAsClick(wxCommandEvent& event);
    void OnButtonClearOutputClick(wxCommandEvent& event);
    void OnEditorModified(wxStyledTextEvent& event);

    wxSplitterWindow* mainSplitter_ = nullptr;
    wxPanel* leftPanel_ = nullptr;
    wxBoxSizer* leftSizer_ = nullptr;
    wxButton* reloadButton_ = nullptr;
    wxButton* pastePadButton_ = nullptr;
    wxButton* viewButton_ = nullptr;
    wxTreeCtrl* tree_ = nullptr;
    wxPanel* descriptionPanel_ = nullptr;
    wxBoxSizer* descriptionSizer_ = nullptr;
    wxTextCtrl* description_ = nullptr;
    wxTextCtrl* sideOutput_ = nullptr;
    wxFlexGridSizer* buttonGrid_ = nullptr;
    wxButton* renameButton_ = nullptr;
    wxButton* deleteButton_ = nullptr;
    wxButton* startButton_ = nullptr;
    wxSplitterWindow* editorSplitter_ = nullptr;
    wxPanel* editorPanel_ = nullptr;
    wxStyledTextCtrl* editor_ = nullptr;
    wxStaticText* titleLabel_ = nullptr;
    wxButton* saveButton_ = nullptr;
    wxSplitterWindow* outputSplitter_ = nullptr;
    wxPanel* outputPanel_ = nullptr;
    wxPanel* outputInnerPanel_ = nullptr;
    wxTextCtrl* output_ = nullptr;
    wxPanel* consolePanel_ = nullptr;
    wxTextCtrl* console_ = nullptr;
    std::vector<wxFileName> scriptFiles_;
    std::vector<wxTreeItemId> scriptItems_;
    wxTreeItemId folderItems_[7];
    wxFileName m_currentScript;
    wxDateTime m_scriptTime;
    bool m_scriptEditable = false;
    // Set while the question about an external change shows: the box
    // activates and focuses windows, whose handlers ask again.
    bool checkingExternalChange_ = false;
    wxTextAttr normalStyle_;
    wxTextAttr infoStyle_;
    wxTextAttr errorStyle_;
    std::int32_t m_currentIndex = -1;
    bool running_ = false;
    // Whether the user stopped the current or last run with "Stop!".
    bool stopped_ = false;
    ConsoleHistory history_;
    bool closeRequested_ = false;

    wxDECLARE_CLASS(ScriptingFrame);
    wxDECLARE_EVENT_TABLE();
};
