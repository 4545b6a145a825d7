// The script manager's window: construction, controls and layout, the
// editor's configuration, the event table, the compact and full views and
// the window's small commands.
#include "Scripting/ScriptingFrame.h"

#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptCollection.h"
#include "Scripting/ScriptPastePad.h"
#include "Scripting/ScriptingFrameIds.h"
#include "dlgOther/Common/DialogHost.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include "Other/WindowState.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "UI/HelpController.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/treectrl.h>

// Gives the class its run-time type information but no creation by name, which would need a
// default constructor.
wxIMPLEMENT_CLASS(ScriptingFrame, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(ScriptingFrame, wxFrame)
    EVT_CLOSE(ScriptingFrame::OnCloseWindow)
    EVT_SET_FOCUS(ScriptingFrame::OnSetFocus)
    EVT_KILL_FOCUS(ScriptingFrame::OnKillFocus)
    EVT_BUTTON(ScriptManagerIds::Reload, ScriptingFrame::OnButtonReloadClick)
    EVT_BUTTON(ScriptManagerIds::PastePadButton, ScriptingFrame::OnButtonPastePadClick)
    EVT_BUTTON(ScriptManagerIds::ViewButton, ScriptingFrame::OnButtonToggleEditorClick)
    EVT_TREE_SEL_CHANGING(ScriptManagerIds::Tree, ScriptingFrame::OnTreeSelChanging)
    EVT_TREE_ITEM_EXPANDED(ScriptManagerIds::Tree, ScriptingFrame::OnTreeItemExpanded)
    EVT_BUTTON(ScriptManagerIds::Add, ScriptingFrame::OnButtonScriptAddClick)
    EVT_BUTTON(ScriptManagerIds::New, ScriptingFrame::OnButtonScriptNewClick)
    EVT_BUTTON(ScriptManagerIds::Rename, ScriptingFrame::OnButtonRenameClick)
    EVT_BUTTON(ScriptManagerIds::Delete, ScriptingFrame::OnButtonDeleteClick)
    EVT_BUTTON(ScriptManagerIds::Help, ScriptingFrame::OnButtonHelpClick)
    EVT_BUTTON(ScriptManagerIds::Start, ScriptingFrame::OnButtonStartClick)
    EVT_BUTTON(ScriptManagerIds::Save, ScriptingFrame::OnButtonSaveClick)
    EVT_BUTTON(ScriptManagerIds::SaveAs, ScriptingFrame::OnButtonSaveAsClick)
    EVT_BUTTON(ScriptManagerIds::ClearOutput, ScriptingFrame::OnButtonClearOutputClick)
    EVT_STC_MODIFIED(ScriptManagerIds::Editor, ScriptingFrame::OnEditorModified)
    EVT_ACTIVATE(ScriptingFrame::OnActivate)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// Keyword set 0 of the lexer, shown in style 5. The words are separated by spaces, so each piece
// of the literal but the last has to end in one, or the words on either side of the break would
// join.
const char* const Keywords =
    "break export return case for switch comment function this continue if typeof default import var delete in "
    "void do label while else new with abstract implements protected boolean instanceOf public byte int short char "
    "interface static double long synchronized false native throws final null transient float package true goto "
    "private catch enum throw class extends try const finally debugger super";
// Keyword set 1, shown in style 16. The names of the script classes stand out here from the
// language's own words.
const char* const ClassKeywords = "Frontpanel Cavity DHole CurvedSlot RectHole DrillHole TextEngraving Line Rectangle "
                                  "Ellipse HpglEngraving DxfContour PressNut Bolt Dialog PrintGraphic";

// The lexer styles and their colours; bold for the two keyword sets.
const struct {
    // Style number of the C++ lexer that ConfigureEditor chooses. A style without an entry here
    // keeps the colours StyleClearAll gave it.
    int style;
    unsigned char red, green, blue;
    bool bold;
} StyleColours[] = {
    {1, 63, 127, 95, false}, {2, 63, 127, 95, false},  {3, 63, 127, 95, false},   {4, 42, 0, 255, false},
    {5, 127, 0, 85, true},   {6, 42, 0, 255, false},   {7, 42, 0, 255, false},    {9, 0, 134, 139, false},
    {11, 0, 0, 0, false},    {16, 184, 134, 11, true}, {17, 184, 134, 11, false}, {18, 184, 134, 11, false},
};

// Not a Latin-1 character, so it is kept as a code point and made into a wxUniChar when the button
// gets its label.
constexpr wxChar32 ReloadArrow = 0x21BB;

} // namespace

// Only sets the fields. The control pointers are of no use until Create has been called as a
// second step.
ScriptingFrame::ScriptingFrame(const GlobalSettingsRecord& settings, DesignerScriptSession* session)
    : settings_(settings), session_(session)
{
    Init();
}

ScriptingFrame::ScriptingFrame(const GlobalSettingsRecord& settings, DesignerScriptSession* session, wxWindow* parent,
                               wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style,
                               const DialogHost* dialogs)
    : settings_(settings), session_(session), dialogs_(dialogs)
{
    // Init has to come first: Create loads the script list and writes the prompt, and Init
    // afterwards would reset the current index and the history behind them.
    Init();
    Create(parent, id, title, pos, size, style);
}

void ScriptingFrame::Init()
{
    normalStyle_ = wxTextAttr(wxColour(0, 0, 0), wxColour(255, 255, 255));
    infoStyle_ = wxTextAttr(wxColour(96, 96, 96), wxColour(255, 255, 255));
    errorStyle_ = wxTextAttr(wxColour(224, 32, 0), wxColour(255, 255, 255));
    history_ = ConsoleHistory();
    // -1 stands for no current script; an index into scriptItems_ is used only after a test for
    // it.
    m_currentIndex = -1;
    m_scriptEditable = false;
    m_scriptTime = wxDateTime::UNow();
    if (session_ != nullptr)
        session_->SetDialogParent(this);
}

// With a session the sizes outlive this window and the next one finds them; without one they go
// with the window. The result is a reference because callers also write through it.
ScriptingFrameSizes& ScriptingFrame::KeptSizes()
{
    return session_ != nullptr ? session_->ManagerSizes() : ownSizes_;
}

bool ScriptingFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                            const wxSize& size, long style)
{
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    CreateControls();
    SetIcon(GetAppIcon("Platewright"));
    // Centring overrides pos. A caller that wants its own place has to ask for it again
    // afterwards, as Open does.
    CentreOnParent(wxBOTH);
    const struct {
        int id;
        int sash;
    } sashes[] = {{ScriptManagerIds::MainSplitter, 230},
                  {ScriptManagerIds::EditorSplitter, 50},
                  {ScriptManagerIds::OutputSplitter, 50}};
    // Runs after CreateControls, as the splitters are looked up by id among the children. An id
    // that is missing or belongs to another kind of window gives null and is passed over.
    for (const auto& s : sashes) {
        if (auto* splitter = dynamic_cast<wxSplitterWindow*>(FindWindow(s.id)))
            splitter->SetSashPosition(s.sash, true);
    }
    return true;
}

// Keeps to one manager window: a living one is raised, otherwise a new one is made in the full
// view, shown, switched to the compact view and only then given its kept size. The order matters,
// since the switch records the sizes the window has at that moment and sets new ones itself.
void ScriptingFrame::Open(wxWindow* parent, const GlobalSettingsRecord& settings, DesignerScriptSession* session,
                          const DialogHost* dialogs)
{
    // A window closed a moment ago waits for its destruction: a new one
    // takes its place.
    if (wxWindow* existing = wxWindow::FindWindowById(WinId::ScriptManager);
        existing != nullptr && !existing->IsBeingDeleted()) {
        existing->Raise();
        return;
    }
    // Where the session's last window was closed, when that is still on a
    // display; without a session nothing was kept.
    const ScriptingFrameSizes::Closed closed =
        session != nullptr ? session->ManagerSizes().closed : ScriptingFrameSizes::Closed();
    // A width of 0 means that no window was closed yet. Only the top left corner is tested: a
    // place of (2500, 100) on a second display that has since been unplugged is on no display, and
    // the default position is used.
    const bool placed = closed.size.x > 0 && wxDisplay::GetFromPoint(closed.place) != wxNOT_FOUND;
    // Always made at 900 by 700, the size the first toggle then records for the full view.
    auto* frame = new ScriptingFrame(
        settings, session, parent, WinId::ScriptManager, ScriptUiText("Platewright Scripting"),
        placed ? closed.place : wxDefaultPosition, wxSize(900, 700),
        wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER, dialogs);
    // The window manager may put it where it likes: it is asked to move it
    // there once it has placed it.
    if (placed)
        KeepPlaceAskedFor(frame, closed.place);
    frame->Show();
    // Not from inside a yield (a script's run), where yielding again is
    // refused.
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop == nullptr || !loop->IsYielding())
        wxYield();
    // The editor is shown at first, so this toggle leads to the compact view. It is called
    // directly, not posted, because the sizes set below have to come after it.
    wxCommandEvent toggle(wxEVT_BUTTON, ScriptManagerIds::ViewButton);
    frame->OnButtonToggleEditorClick(toggle);
    // The size the user left the last window at comes back (the height the
    // two views share, the width of the view it showed), never below the
    // least that shows the title and the controls.
    if (closed.size.x > 0) {
        // A last height of 300 comes back as 400, the least height.
        const wxSize least = frame->CompactMinimum();
        const int height = std::max(closed.size.y, least.y);
        if (closed.full) {
            // Overwrites what the toggle has just recorded. The window stays compact and takes
            // only the height now; the width is used when the user next switches to the full view.
            // The left pane's width and the sash keep the values of the new window.
            ScriptingFrameSizes::View& view = frame->KeptSizes().view;
            view.frameWidth = std::max(closed.size.x, least.x);
            view.frameHeight = height;
            frame->SetSize(frame->GetSize().x, height);
        } else {
            frame->SetSize(std::max(closed.size.x, least.x), height);
        }
    }
}

bool ScriptingFrame::ShowToolTips()
{
    return true;
}

wxBitmap ScriptingFrame::GetBitmapResource(const wxString&)
{
    // No bitmap is looked up: whatever the name, the result is the null bitmap.
    return wxNullBitmap;
}

wxIcon ScriptingFrame::GetIconResource(const wxString& name)
{
    return GetAppIcon(name);
}

// Builds the window from the outside in. mainSplitter_ has the script list on the left and
// editorSplitter_ on the right; that has the editor above outputSplitter_, which in turn has the
// output above the console. Each control belongs to its parent window, which deletes it, so the
// members are plain pointers. The engine version, the prompt and the script list come last, when
// the panes they need exist.
void ScriptingFrame::CreateControls()
{
    namespace Id = ScriptManagerIds;
    const auto text = [](const char* utf8) { return ScriptUiText(utf8); };
    const auto button = [](wxWindow* parent, int id, const wxString& label, long style = 0) {
        return new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, style);
    };

    mainSplitter_ =
        new wxSplitterWindow(this, Id::MainSplitter, wxDefaultPosition, wxSize(100, 100), wxSP_3DSASH | wxNO_BORDER);
    // Neither side can be dragged narrower than 230, nor the sash to an edge, which would unsplit
    // the window past the view button.
    mainSplitter_->SetMinimumPaneSize(230);

    leftPanel_ =
        new wxPanel(mainSplitter_, Id::LeftPanel, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    leftSizer_ = new wxBoxSizer(wxVERTICAL);
    leftPanel_->SetSizer(leftSizer_);
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    leftSizer_->Add(header, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    header->Add(new wxStaticText(leftPanel_, wxID_STATIC, text("Skripte:")), 1,
                wxALIGN_BOTTOM | wxLEFT | wxRIGHT | wxTOP, 0);
    // The label only holds the place until the arrow is set at the end of this method.
    reloadButton_ = button(leftPanel_, Id::Reload, "__", wxBU_EXACTFIT);
    header->Add(reloadButton_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    pastePadButton_ = button(leftPanel_, Id::PastePadButton, text("PastePad"), wxBU_EXACTFIT);
    header->Add(pastePadButton_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    viewButton_ = button(leftPanel_, Id::ViewButton, "<<", wxBU_EXACTFIT);
    header->Add(viewButton_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);

    // The root is hidden, so its children appear as the top level of the list.
    tree_ = new wxTreeCtrl(leftPanel_, Id::Tree, wxDefaultPosition, wxDefaultSize,
                           wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_TWIST_BUTTONS | wxTR_HIDE_ROOT |
                               wxTR_FULL_ROW_HIGHLIGHT | wxTR_SINGLE);
    leftSizer_->Add(tree_, 1, wxEXPAND | wxALL, 5);

    descriptionPanel_ =
        new wxPanel(leftPanel_, Id::DescriptionPanel, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // Belongs to the compact view. The window starts in the full one, where output_ is visible,
    // and a hidden panel takes no room in the sizer.
    descriptionPanel_->Show(false);
    leftSizer_->Add(descriptionPanel_, 1, wxEXPAND | wxALL, 5);
    descriptionSizer_ = new wxBoxSizer(wxVERTICAL);
    descriptionPanel_->SetSizer(descriptionSizer_);
    descriptionSizer_->Add(new wxStaticText(descriptionPanel_, wxID_STATIC, text("Beschreibung:")), 0,
                           wxEXPAND | wxTOP | wxBOTTOM, 5);
    description_ = new wxTextCtrl(descriptionPanel_, Id::Description, text("(Keine Beschreibung)"), wxDefaultPosition,
                                  wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY | wxNO_BORDER);
    descriptionSizer_->Add(description_, 0, wxEXPAND | wxALL, 0);
    descriptionSizer_->Add(new wxStaticText(descriptionPanel_, wxID_STATIC, text("Ausgabe:")), 0, wxTOP | wxBOTTOM, 5);
    sideOutput_ = new wxTextCtrl(descriptionPanel_, Id::SideOutput, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_READONLY | wxNO_BORDER);
    descriptionSizer_->Add(sideOutput_, 1, wxEXPAND | wxALL, 0);

    // Two columns and as many rows as needed, filled from left to right: the order of the calls
    // below is the order on the screen.
    buttonGrid_ = new wxFlexGridSizer(0, 2, 0, 0);
    leftSizer_->Add(buttonGrid_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    const auto gridButton = [&](int id, const char* label, const char* tip) {
        wxButton* made = button(leftPanel_, id, text(label));
        made->SetToolTip(text(tip));
        buttonGrid_->Add(made, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
        return made;
    };
    gridButton(Id::Add, "Hinzufügen...", "Fügt ein Skript der Skriptliste hinzu");
    gridButton(Id::New, "Neu", "Neues Skript erzeugen");
    renameButton_ = gridButton(Id::Rename, "Umbenennen...", "Skript umbenennen");
    // No script is current yet, so there is nothing to rename or delete.
    renameButton_->Enable(false);
    deleteButton_ = gridButton(Id::Delete, "Löschen", "Skript löschen");
    deleteButton_->Enable(false);
    // The two spacers fill the third row, which sets Help and Start in the fourth apart from Add,
    // New, Rename and Delete in the first two.
    buttonGrid_->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonGrid_->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    gridButton(Id::Help, "Hilfe", "Hilfe zu Skripting");
    startButton_ = gridButton(Id::Start, "Start!", "Aktuelles Skript ausführen");

    editorSplitter_ = new wxSplitterWindow(mainSplitter_, Id::EditorSplitter, wxDefaultPosition, wxSize(100, 100),
                                           wxSP_3DSASH | wxNO_BORDER);
    // With 1 instead of 0 the user cannot unsplit the panes by dragging the sash to the edge.
    editorSplitter_->SetMinimumPaneSize(1);
    editorSplitter_->SetSashGravity(0.8);

    editorPanel_ =
        new wxPanel(editorSplitter_, Id::EditorPanel, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* editorSizer = new wxBoxSizer(wxVERTICAL);
    editorPanel_->SetSizer(editorSizer);
    editor_ = new wxStyledTextCtrl(editorPanel_, Id::Editor, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
    editorSizer->Add(editor_, 1, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    editorSizer->Add(titleRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    titleLabel_ = new wxStaticText(editorPanel_, wxID_STATIC, "--");
    titleRow->Add(titleLabel_, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    saveButton_ = button(editorPanel_, Id::Save, text("Speichern"));
    saveButton_->SetToolTip(text("Änderungen speichern"));
    saveButton_->Enable(false);
    titleRow->Add(saveButton_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 1);
    wxButton* saveAs = button(editorPanel_, Id::SaveAs, text("Speichern unter..."));
    saveAs->SetToolTip(text("Unter neuem Namen speichern"));
    titleRow->Add(saveAs, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 1);
    titleRow->Add(new wxStaticLine(editorPanel_, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                  wxEXPAND | wxLEFT | wxRIGHT, 5);
    wxButton* clear = button(editorPanel_, Id::ClearOutput, "C", wxBU_EXACTFIT);
    clear->SetToolTip(text("Ausgabe löschen"));
    titleRow->Add(clear, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);

    outputSplitter_ = new wxSplitterWindow(editorSplitter_, Id::OutputSplitter, wxDefaultPosition, wxSize(100, 100),
                                           wxSP_3DSASH | wxNO_BORDER);
    outputSplitter_->SetMinimumPaneSize(1);
    // The gravities work one inside the other: of 100 pixels gained in height the editor gets 80
    // and this splitter 20, of which about 12 go to the output and 8 to the console.
    outputSplitter_->SetSashGravity(0.6);
    outputPanel_ =
        new wxPanel(outputSplitter_, Id::OutputPanel, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* outputSizer = new wxBoxSizer(wxVERTICAL);
    outputPanel_->SetSizer(outputSizer);
    outputInnerPanel_ = new wxPanel(outputPanel_, Id::OutputInnerPanel, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL | wxNO_BORDER);
    outputSizer->Add(outputInnerPanel_, 1, wxEXPAND | wxALL, 0);
    auto* innerSizer = new wxBoxSizer(wxVERTICAL);
    outputInnerPanel_->SetSizer(innerSizer);
    output_ = new wxTextCtrl(outputInnerPanel_, Id::Output, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxTE_RICH2);
    // Shared by the output and the console. The teletype family gives a fixed-width font where
    // none named Monospace is installed.
    const wxFont paneFont(9, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Monospace");
    output_->SetFont(paneFont);
    innerSizer->Add(output_, 1, wxEXPAND | wxALL, 5);
    consolePanel_ =
        new wxPanel(outputSplitter_, Id::ConsolePanel, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* consoleSizer = new wxBoxSizer(wxVERTICAL);
    consolePanel_->SetSizer(consoleSizer);
    // Not read-only, unlike the output pane, as commands are typed here; the keys pass through
    // OnConsoleKeyDown first.
    console_ = new wxTextCtrl(consolePanel_, Id::Console, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
    console_->SetFont(paneFont);
    consoleSizer->Add(console_, 1, wxEXPAND | wxALL, 5);

    // The panes are joined from the inside out. The sash positions are provisional, as the window
    // has no final size yet; Create sets them again.
    outputSplitter_->SplitHorizontally(outputPanel_, consolePanel_, 50);
    editorSplitter_->SplitHorizontally(editorPanel_, outputSplitter_, 50);
    mainSplitter_->SplitVertically(leftPanel_, editorSplitter_, 230);

    editor_->Bind(wxEVT_CHAR, &ScriptingFrame::OnEditorChar, this, Id::Editor);
    // While the editor or the console has the focus its keys are its own.
    // They may lose the focus while the window is destroyed: the handlers
    // hold the session, not the window.
    for (wxWindow* own : {static_cast<wxWindow*>(editor_), static_cast<wxWindow*>(console_)}) {
        own->Bind(wxEVT_SET_FOCUS, [session = session_](wxFocusEvent& event) {
            ReportScriptEditorFocus(session, false);
            event.Skip();
        });
        own->Bind(wxEVT_KILL_FOCUS, [session = session_](wxFocusEvent& event) {
            ReportScriptEditorFocus(session, true);
            event.Skip();
        });
    }
    console_->Bind(wxEVT_CONTEXT_MENU, &ScriptingFrame::OnConsoleContextMenu, this, Id::Console);
    // One handler for both events: a key arrives first as a key down and, only if that was
    // skipped, again as a character, so the handler has to reckon with seeing it twice.
    console_->Bind(wxEVT_CHAR, &ScriptingFrame::OnConsoleKeyDown, this, Id::Console);
    console_->Bind(wxEVT_KEY_DOWN, &ScriptingFrame::OnConsoleKeyDown, this, Id::Console);
    editorSplitter_->SetSashGravity(0.8);
    outputSplitter_->SetSashGravity(0.6);
    if (session_ != nullptr)
        AppendInfo(Scripting::GetEngineVersion(*session_));
    WritePrompt();
    ReloadScriptList();
    reloadButton_->SetLabel(wxString(wxUniChar(ReloadArrow)));
    ConfigureEditor();
    running_ = false;
    PaintStartButton();
}

// The order of the style calls matters: StyleClearAll gives every style the default look, the font
// loop then sets font and weight, and the colour table comes last. Run any earlier, the table's
// colours or its bold would be lost.
void ScriptingFrame::ConfigureEditor()
{
    editor_->SetMarginType(0, wxSTC_MARGIN_NUMBER);
    editor_->SetMarginWidth(0, 40);
    // The lexer for C++ serves for the scripts as well; the two keyword sets below adapt it.
    editor_->SetLexer(wxSTC_LEX_CPP);
    editor_->StyleClearAll();
    editor_->SetWrapMode(wxSTC_WRAP_NONE);
    // Read-only also holds for changes made by the program, so code that puts a text into the
    // editor has to lift it first.
    editor_->SetReadOnly(true);
    editor_->SetTabWidth(8);
    // Tabs stay tab characters, shown 8 columns wide, and the Tab key inserts one in the
    // indentation too, where it would otherwise indent the line.
    editor_->SetUseTabs(true);
    editor_->SetTabIndents(false);
    const wxFont font(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxString());
    editor_->SetFont(font);
    // Covers the lexer's styles and also the editor's predefined ones from 32 on, such as the line
    // numbers' at 33.
    for (int style = 0; style <= 38; ++style)
        editor_->StyleSetFont(style, font);
    for (const auto& c : StyleColours) {
        editor_->StyleSetForeground(c.style, wxColour(c.red, c.green, c.blue));
        // Has to follow the font loop: StyleSetFont also sets the weight from the font, which is
        // normal, and would take the bold away again.
        editor_->StyleSetBold(c.style, c.bold);
    }
    editor_->SetKeyWords(0, Keywords);
    editor_->SetKeyWords(1, ClassKeywords);
    // Only changes of the text count as modifications.
    editor_->SetModEventMask(wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT | wxSTC_PERFORMED_UNDO | wxSTC_PERFORMED_REDO);
}

// The least size is 400 high and at least 230 wide, or wider for a long title: a title of 170
// pixels gives 170 + 160 = 330, while one of 60 would give 220 and so stays at 230. The bold font
// stands for that of the title bar. The width depends on the title, so the result is of use only
// once Create has set it.
wxSize ScriptingFrame::CompactMinimum() const
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.MakeBold();
    int titleWidth = 0;
    int titleHeight = 0;
    GetTextExtent(GetTitle(), &titleWidth, &titleHeight, nullptr, nullptr, &font);
    // The title bar's icon and its three buttons take about 40 pixels each.
    return {std::max(230, titleWidth + 4 * 40), 400};
}

// Switches between the two views. Unsplitting hides the editor's side and splitting shows it
// again, so its visibility alone tells which view is on and no separate flag can disagree with it.
void ScriptingFrame::OnButtonToggleEditorClick(wxCommandEvent&)
{
    // Sizes the window manager has not applied yet, or took away, are no
    // size to come back to: the window never shrinks to its title bar.
    const wxSize least = CompactMinimum();
    SetMinSize(least);
    ScriptingFrameSizes::View& view = KeptSizes().view;
    if (editorSplitter_->IsShown()) {
        const wxSize frame = GetSize();
        const wxSize left = leftPanel_->GetSize();
        // Recorded before Unsplit, after which the left pane fills the whole window and the sash
        // is gone. A frame of 900 by 30, below the least height, is kept as 900 by 700.
        view = {std::max(frame.x, least.x), frame.y >= least.y ? frame.y : 700, left.x, left.y,
                mainSplitter_->GetSashPosition()};
        mainSplitter_->Unsplit(editorSplitter_);
        // The compact window is as wide as the left pane was, but no narrower than the title
        // needs: a pane of 230 with a least width of 330 gives 330.
        SetSize(std::max(view.leftWidth, least.x), view.frameHeight);
        descriptionPanel_->Show(true);
        viewButton_->SetLabel(">>");
    } else {
        // Position 0 splits in the middle for now. The kept sash position is set only after the
        // window has grown, since a window that is still narrow would limit it.
        mainSplitter_->SplitVertically(leftPanel_, editorSplitter_, 0);
        // The width is the kept one but the height is the current one, so a height changed in the
        // compact view carries over to the full view.
        SetSize(std::max(view.frameWidth, least.x), std::max(GetSize().y, least.y));
        leftPanel_->SetSize(view.leftWidth, view.leftHeight);
        mainSplitter_->SetSashPosition(view.sash, true);
        descriptionPanel_->Show(false);
        viewButton_->SetLabel("<<");
    }
    // Showing or hiding a panel does not lay out its sizer by itself; without this the list and
    // the description would keep their old places.
    leftSizer_->Layout();
}

void ScriptingFrame::OnButtonPastePadClick(wxCommandEvent&)
{
    // One pad at a time: an open one is brought to the front with its script and output as they
    // are.
    if (wxWindow* pad = wxWindow::FindWindowById(WinId::PastePad)) {
        pad->Raise();
        return;
    }
    // Its parent is the manager's parent and not the manager, so closing the manager does not take
    // the pad with it. Both windows run their scripts in the same session.
    auto* pad = new ScriptPastePad(session_, GetParent(), WinId::PastePad,
                                   ScriptUiText("Scripting PastePad (Platewright)"), wxDefaultPosition,
                                   wxSize(800, 600), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    pad->Show();
}

void ScriptingFrame::OnButtonHelpClick(wxCommandEvent&)
{
    // Without dialogs, or without a help controller from them, the button does nothing.
    if (const HelpController* help = dialogs_ != nullptr ? dialogs_->Help() : nullptr)
        help->OpenContext("plw_Tools_Assistance_API");
}

void ScriptingFrame::OnButtonClearOutputClick(wxCommandEvent&)
{
    // Only one of the two is visible in either view. Both are emptied, so that switching the view
    // does not bring old text back; the console keeps its content.
    output_->Clear();
    sideOutput_->Clear();
}

void ScriptingFrame::OnButtonReloadClick(wxCommandEvent&)
{
    ReloadScriptList();
}

void ScriptingFrame::OnTreeItemExpanded(wxTreeEvent&)
{
    // The test for a negative index has to come first, as the cast would turn -1 into a huge
    // number. With a current script whose item is valid, the selection goes back to that item
    // after a branch has been opened.
    if (m_currentIndex >= 0 && static_cast<std::size_t>(m_currentIndex) < scriptItems_.size() &&
        scriptItems_[static_cast<std::size_t>(m_currentIndex)].IsOk())
        tree_->SelectItem(scriptItems_[static_cast<std::size_t>(m_currentIndex)], true);
}

void ScriptingFrame::OnConsoleContextMenu(wxContextMenuEvent& event)
{
    long from = 0;
    long to = 0;
    console_->GetSelection(&from, &to);
    // Keeps the first two characters of the console out of what the menu acts on: a selection from
    // 0 to 10 becomes 2 to 10. A bare caret, where both ends are equal, is left alone.
    if (from <= 1 && from != to)
        console_->SetSelection(2, to);
    event.Skip();
}

void ScriptingFrame::OnSetFocus(wxFocusEvent& event)
{
    CheckExternalChange();
    ReportScriptEditorFocus(session_, false);
    event.Skip();
}

void ScriptingFrame::OnKillFocus(wxFocusEvent& event)
{
    ReportScriptEditorFocus(session_, true);
    event.Skip();
}

void ScriptingFrame::OnActivate(wxActivateEvent& event)
{
    // Activation events can still arrive while the window is being destroyed, when its controls
    // may already be gone.
    if (!IsBeingDeleted()) {
        CheckExternalChange();
        ReportScriptEditorFocus(session_, false);
    }
    event.Skip();
}

void ScriptingFrame::OnCloseWindow(wxCloseEvent& event)
{
    // A running script goes on using the window: it closes after the run.
    if (running_ && event.CanVeto()) {
        closeRequested_ = true;
        event.Veto();
        return;
    }
    ReportScriptEditorFocus(session_, true);
    // Asked before anything is kept or closed; false means that the window is to stay.
    if (AskSaveChanges()) {
        // A maximized or minimized window does not have the size it should come back with, so the
        // values of an earlier close stay as they are. The second value says whether the full view
        // was on; Open reads it to decide which view the width belongs to.
        if (!IsMaximized() && !IsIconized())
            KeptSizes().closed = {GetSize(), editorSplitter_->IsShown(), GetPosition()};
        // Passes the event on to the frame's default handler, which destroys the window.
        event.Skip();
        return;
    }
    // The event is not skipped here, so the default handler does not run; the veto tells the
    // caller of Close that it was refused.
    if (event.CanVeto())
        event.Veto();
}
