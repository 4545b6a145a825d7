#include "Macro/ChosenMacro.h"

#include "Macro/SelectedMacro.h"

#include "Macro/MacroDatabase.h"
#include "Panel/Platte.h"

Halvorn::PWCore::Element* InsertChosenMacro(Halvorn::PWCore::Platte& panel, const Halvorn::Point<long, 3u>& point,
                                            bool& chosen)
{
    MacroDatabase* database = SelectedMacroDatabase();
    chosen = database != nullptr;
    if (!chosen)
        return nullptr;
    return database->InsertMacro(SelectedMacro.objectId, panel.shared_from_this(), point, true);
}
