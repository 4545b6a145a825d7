// The commands of the menus "Be&stellen" and "&Hilfe".
#include "MainWin/Actions/ActionGroups.h"

#include "dlgOther/Common/MenuLabels.h"

#include "Other/GlobalSettings.h"

namespace {

// Shared by the fixed label and the stateLabel, so that both use the same text for the
// translation.
constexpr const char* StartOrderingLabel = "Bestellprogramm starten\tStrg+B";

} // namespace

std::vector<Action> OrderAndHelpActions()
{
    // Ordering all panels counts the open documents of the program, so it can be enabled while no
    // page is current.
    return {
        // In web-shop mode the ordering command opens the shop.
        {.id = Cmd::StartOrdering,
         .label = StartOrderingLabel,
         .stateLabel =
             [](const PageState& s) {
                 // The settings pointer is null in a state read of a page alone; the label is then
                 // the one of the ordering program.
                 const bool shop = s.settings != nullptr && s.settings->UseWebshop;
                 // Both texts keep the same accelerator, so the key does not change with the mode.
                 return TranslatedMenuLabel(
                     wxString::FromUTF8(shop ? "Webshop im Browser öffnen\tStrg+B" : StartOrderingLabel));
             }},
        {.id = Cmd::OrderCurrentPanel,
         .label = "Aktuelle Frontplatte bestellen\tStrg+Umschalt+B",
         .enabled = WithDocument},
        {.id = Cmd::OrderAllPanels,
         .label = "Alle geöffneten Frontplatten bestellen\tUmschalt+B",
         .enabled = When([](const PageState& s) { return s.openDocuments != 0; })},
        {.id = Cmd::Help, .label = "Hilfe...\tF1"},
        {.id = Cmd::Faq, .label = "FAQ"},
        {.id = wxID_ABOUT, .label = "Info..."},
    };
}
