#include "dlgOther/Elements/EngravingControls.h"

#include "Panel/Platte.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/stattext.h>

namespace {

wxCheckBox* Box(wxWindow* parent, int id, const wchar_t* label, const wchar_t* tip)
{
    auto* box = new wxCheckBox(parent, id, wxGetTranslation(label));
    box->SetValue(false);
    box->SetToolTip(wxGetTranslation(tip));
    return box;
}

} // namespace

wxCheckBox* CreateMillAfterwardsBox(wxWindow* parent)
{
    return Box(parent, EngravingControlId::MillAfterwards, L"Nach der Oberfl\u00e4chenveredelung fr\u00e4sen",
               L"Dieses Element wird in einem weiteren Arbeitsgang nach dem Pulverbeschichten gefertigt");
}

wxCheckBox* CreateReverseSideBox(wxWindow* parent)
{
    return Box(parent, EngravingControlId::ReverseSide, L"Auf der R\u00fcckseite &platzieren",
               L"Bitte beachten Sie, ob das Element gespiegelt werden muss. Hinweise zu Gravurelementen auf der "
               L"R\u00fcckseite finden Sie in der Hilfe");
}

wxCheckBox* CreateHelpElementBox(wxWindow* parent, int id)
{
    return Box(parent, id, L"Element nicht fertigen",
               L"Dieses Element wird in der Fertigung nicht ber\u00fccksichtigt.");
}

wxStaticText* CreateEngraveModeLabel(wxWindow* parent)
{
    return new wxStaticText(parent, wxID_STATIC, wxGetTranslation(L"Drucken / Auslegen:"));
}

bool EditedPanelHasCoating(const Halvorn::PWCore::Element* element)
{
    if (element == nullptr)
        return false;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = Halvorn::PWCore::PanelOf(*element);
    return panel && panel->HasMaterialCoating();
}
