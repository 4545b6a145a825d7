// The commands of the menu "&Datei".
#include "MainWin/Actions/ActionGroups.h"

// The entries without a condition, such as new, open, import, the two XML commands and exit, are
// not changed by SetItemState, so they stay usable when no page is open.
std::vector<Action> FileActions()
{
    return {
        {.id = wxID_NEW, .label = "&Neu\tStrg+N"},
        {.id = wxID_OPEN, .label = "Ö&ffnen\tStrg+O"},
        // Filled with the recent files, whose items are no commands.
        {.id = Cmd::RecentFiles, .label = "&Erneut öffnen"},
        {.id = Cmd::Import, .label = "&Importieren...\tStrg+I"},
        // The canvas asks to save and then lets its page go.
        {.id = wxID_CLOSE, .label = "&Schließen\tStrg+W", .enabled = WithDocument},
        {.id = wxID_CLOSE_ALL, .label = "&Alle schließen\tStrg+Umschalt+W", .enabled = WithDocument},
        {.id = wxID_SAVE, .label = "S&peichern\tStrg+S", .enabled = When([](const PageState& s) {
                                                             // canSave is the canvas's own answer from the moment
                                                             // the state was read. An open document that answers
                                                             // false therefore disables saving, while "Speichern
                                                             // unter" below does not ask for canSave.
                                                             return s.document && s.canSave;
                                                         })},
        {.id = wxID_SAVEAS, .label = "Speichern &unter...\tUmschalt+Strg+S", .enabled = WithDocument},
        {.id = Cmd::Export, .label = "E&xportieren\tStrg+L", .enabled = WithDocument},
        {.id = Cmd::ExportXml, .label = "XML exportieren unter..."},
        {.id = Cmd::OpenXml, .label = "XML öffnen"},
        {.id = wxID_PRINT, .label = "&Drucken...\tStrg+P", .enabled = WithDocument},
        {.id = Cmd::PanelProperties, .label = "&Eigenschaften Frontplatte...\tStrg+F", .enabled = WithDocument},
        {.id = Cmd::CalculatePrice, .label = "P&reis berechnen ...\tStrg+K", .enabled = WithDocument},
        {.id = wxID_EXIT, .label = "&Beenden"},
    };
}
