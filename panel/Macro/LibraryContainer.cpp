/*
 * Keeps one opened library container per folder and serves its entries to panels that are
 * documents.
 */
#include "Macro/LibraryContainer.h"

#include "Macro/MacroContainer.h"
#include "Other/FolderMemo.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/LibElement.h"
#include "Panel/Platte.h"

#include <memory>

#include <wx/filename.h>

MacroContainer& GetLibraryContainer(const GlobalSettingsRecord& settings)
{
    // Static, so that the returned reference stays good after the call.
    static Halvorn::FolderMemo<MacroContainer> containers;
    return containers.Get(settings.LibPath, [&] {
        return std::make_unique<MacroContainer>(wxFileName(settings.LibPath, "LibMacros.pwm").GetFullPath());
    });
}

std::unique_ptr<Halvorn::PWCore::Element> LibraryContainerEntries::LoadEntry(const wxString& key,
                                                                             Halvorn::PWCore::ElementPanel& panel) const
{
    // The settings that name the folder come from the document, so another kind of panel has no
    // library to look in.
    auto* document = dynamic_cast<Halvorn::PWCore::Platte*>(&panel);
    if (!document)
        return nullptr;
    return GetLibraryContainer(document->GetProgramSettings()).LoadEntry(key, *document);
}
