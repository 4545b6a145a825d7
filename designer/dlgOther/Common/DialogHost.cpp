// The base dialog host's settings record, print settings and address
// opener.
#include "dlgOther/Common/DialogHost.h"

#include "Other/DefaultSettings.h"

#include <utility>

#include <wx/cmndata.h>
#include <wx/utils.h>

DialogHost::DialogHost() = default;

DialogHost::DialogHost(const GlobalSettingsRecord& settings, wxConfigBase* settingsStore, MacroFileList* macroFiles,
                       const HelpController* help)
    : settings_(&settings), settingsStore_(settingsStore), macroFiles_(macroFiles), help_(help)
{
}

// Defined here, where wxPrintDialogData is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
DialogHost::~DialogHost() = default;

const GlobalSettingsRecord& DialogHost::ProgramSettings() const
{
    return settings_ != nullptr ? *settings_ : DefaultSettings();
}

wxPrintDialogData& DialogHost::PrintSettings()
{
    // Made once and not replaced afterwards, so the reference stays valid as long as the host.
    if (!printSettings_)
        printSettings_ = std::make_unique<wxPrintDialogData>();
    return *printSettings_;
}

void DialogHost::OpenAddress(const wxString& address) const
{
    if (addressOpener_)
        addressOpener_(address);
    else
        wxLaunchDefaultBrowser(address);
}

std::function<void(const wxString&)> DialogHost::SetAddressOpener(std::function<void(const wxString&)> opener)
{
    // The previous opener is handed back so that a caller can put it back later.
    return std::exchange(addressOpener_, std::move(opener));
}
