#include "Macro/LibraryContainer.h"

#include "Macro/MacroContainer.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/LibElement.h"
#include "Panel/Platte.h"

#include <wx/filename.h>

namespace {

std::unique_ptr<Halvorn::PWCore::Element> LoadLibraryEntry(const wxString& key, Halvorn::PWCore::ElementPanel& panel)
{
    auto* document = dynamic_cast<Halvorn::PWCore::Platte*>(&panel);
    if (!document)
        return nullptr;
    return GetLibraryContainer().LoadEntry(key, *document);
}

} // namespace

MacroContainer& GetLibraryContainer()
{
    static MacroContainer container(wxFileName(GlobalSettings.LibPath, "LibMacros.pwm").GetFullPath());
    return container;
}

void InstallLibraryEntryLoader()
{
    Halvorn::PWCore::LibElement::SetEntryLoader(&LoadLibraryEntry);
}
