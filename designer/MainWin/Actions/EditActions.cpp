// The commands of the menu "&Bearbeiten".
#include "MainWin/Actions/ActionGroups.h"

#include "dlgOther/Common/MenuLabels.h"

#include "Panel/Model/ElementNames.h"

#include <wx/intl.h>

namespace {

// The label of undo, redo or repeat: the format's text up to its ": ", the
// action after it when one is pending, then the accelerator.
wxString PendingLabel(const char* format, const wxString& action)
{
    // The whole format is the key of the translation, and the translated text must keep ": %s" as
    // it stands, or the replacements below find nothing to replace.
    wxString label = wxGetTranslation(wxString::FromUTF8(format));
    // "&Rückgängig: %s\tStrg+Z" becomes "&Rückgängig\tStrg+Z" for an empty action, and
    // "&Rückgängig: X\tStrg+Z" for an action X. The accelerator after the tab stays in both cases.
    if (action.empty())
        label.Replace(": %s", wxString(), false);
    else
        label.Replace("%s", action, false);
    return ToolkitMenuLabel(label);
}

} // namespace

// Undo, redo and repeat have two labels: ActionMenuLabel reads the fixed one, and SetItemState
// puts the stateLabel in its place when it is called with labels.
std::vector<Action> EditActions()
{
    // Pasting, the HPGL and DXF files, the options and the scripts have no condition, so
    // SetItemState does not change them, with or without a document.
    return {
        {.id = wxID_UNDO,
         .label = "&Rückgängig\tStrg+Z",
         .enabled = When([](const PageState& s) { return s.undoCount != 0; }),
         .stateLabel =
             [](const PageState& s) {
                 // The count decides, not the kind: the name is looked up only while there is a
                 // step to undo.
                 return PendingLabel("&Rückgängig: %s\tStrg+Z",
                                     s.undoCount != 0 ? Halvorn::PWCore::GetUndoActionName(s.undoKind) : wxString());
             }},
        {.id = wxID_REDO,
         .label = "&Wiederherstellen\tUmschalt+Strg+Z",
         .enabled = When([](const PageState& s) { return s.redoCount != 0; }),
         .stateLabel =
             [](const PageState& s) {
                 return PendingLabel("&Wiederherstellen: %s\tUmschalt+Strg+Z",
                                     s.redoCount != 0 ? Halvorn::PWCore::GetUndoActionName(s.redoKind) : wxString());
             }},
        {.id = Cmd::RepeatAction,
         .label = "Wieder&holen\tStrg+R",
         .enabled = When([](const PageState& s) { return s.repeatKind != 0; }),
         .stateLabel =
             [](const PageState& s) {
                 // Repeating has no count; a repeatKind of 0 itself means that nothing can be
                 // repeated.
                 return PendingLabel("Wieder&holen: %s\tStrg+R",
                                     s.repeatKind != 0 ? Halvorn::PWCore::GetRepeatActionName(s.repeatKind)
                                                       : wxString());
             }},
        {.id = wxID_CUT, .label = "&Ausschneiden\tStrg+X", .enabled = When([](const PageState& s) {
                                                               // No test for a document is needed, as selected
                                                               // stays 0 without one.
                                                               return s.selected > 0;
                                                           })},
        {.id = wxID_COPY, .label = "&Kopieren\tStrg+C", .enabled = WithDocument},
        {.id = wxID_PASTE, .label = "&Einfügen\tStrg+V"},
        {.id = Cmd::PanelSize, .label = "Größe der Frontplatte ...", .enabled = WithDocument},
        {.id = Cmd::HpglFiles, .label = "HPGL-&Dateien...\tUmschalt+Strg+H"},
        {.id = Cmd::DxfFiles, .label = "D&XF-Dateien...\tUmschalt+Strg+X"},
        {.id = Cmd::SpecialProcessings, .label = "Spezialarbeiten...\tUmschalt+Strg+A", .enabled = WithDocument},
        {.id = Cmd::Options, .label = "Ein&stellungen...\tStrg+E"},
        {.id = Cmd::Scripts, .label = "Skripte\tStrg+J"},
    };
}
