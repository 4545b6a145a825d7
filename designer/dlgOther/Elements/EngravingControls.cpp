/*
 * Builds the shared check boxes and label of the engraving dialogs and tells whether the edited
 * element's panel is coated.
 */
#include "dlgOther/Elements/EngravingControls.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Elements/ProductionParts.h"

#include "Panel/Platte.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

wxCheckBox* CreateMillAfterwardsBox(wxWindow* parent)
{
    // The cast is unchecked; it relies on MillAfterwardsPart describing a check box.
    return static_cast<wxCheckBox*>(MakeRowPart(parent, MillAfterwardsPart(EngravingControlId::MillAfterwards)));
}

wxCheckBox* CreateReverseSideBox(wxWindow* parent)
{
    // Built directly instead of from ReverseSidePart, because that part carries no tool tip and
    // this box needs the hint about mirroring.
    return CheckBox(parent, EngravingControlId::ReverseSide, T(L"Auf der R\u00fcckseite &platzieren"),
                    T(L"Bitte beachten Sie, ob das Element gespiegelt werden muss. Hinweise zu Gravurelementen auf der "
                      L"R\u00fcckseite finden Sie in der Hilfe"));
}

wxCheckBox* CreateHelpElementBox(wxWindow* parent, int id)
{
    return static_cast<wxCheckBox*>(MakeRowPart(parent, NotMadePart(id)));
}

wxStaticText* CreateEngraveModeLabel(wxWindow* parent)
{
    return Label(parent, T(L"Drucken / Auslegen:"));
}

bool EditedPanelHasCoating(const Halvorn::PWCore::Element* element)
{
    // PanelOf takes a reference, so null has to be ruled out before the call.
    if (element == nullptr)
        return false;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = Halvorn::PWCore::PanelOf(*element);
    // An element without a panel yields an empty pointer, which counts as uncoated.
    return panel && panel->HasMaterialCoating();
}
