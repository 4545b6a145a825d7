#include "Other/ConfigurationFailure.h"

#include "Support/Goof.h"

#include <wx/log.h>

ConfigurationFailureHandler ConfigurationFailureHook;

void ReportConfigurationFailure(const Halvorn::Goof& failure)
{
    const wxString text = Halvorn::JoinTexts(failure, "\n");
    if (ConfigurationFailureHook)
        ConfigurationFailureHook(text);
    else
        wxLogError("%s", text);
}
