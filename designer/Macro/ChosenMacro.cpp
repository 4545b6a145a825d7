/*
 * Opens the library of the selected macro record and lets that database insert the macro into the
 * panel; without a record or an opened library, nothing counts as chosen.
 */
#include "Macro/ChosenMacro.h"

#include "Macro/SelectedMacro.h"

#include "Macro/MacroDatabase.h"
#include "Panel/Platte.h"

Halvorn::PWCore::Element* InsertChosenMacro(SelectedMacroRecord* selected, Halvorn::PWCore::Platte& panel,
                                            const Halvorn::Point<long, 3u>& point, bool& chosen)
{
    MacroDatabase* database = selected != nullptr ? selected->OpenDatabase() : nullptr;
    chosen = database != nullptr;
    if (!chosen)
        return nullptr;
    return database->InsertMacro(selected->objectId, panel.shared_from_this(), point, true);
}
