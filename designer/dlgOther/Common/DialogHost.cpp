// The base dialog host's settings record.
#include "dlgOther/Common/DialogHost.h"

#include "Other/DefaultSettings.h"

const GlobalSettingsRecord& DialogHost::ProgramSettings() const
{
    return settings_ != nullptr ? *settings_ : DefaultSettings();
}
