// What happens when a configuration file of the installation cannot be read
// (an INI file that the reader refuses): the readers hand the error's texts to
// one handler, which each program installs at start-up. The programs show the
// texts in an error box and end the application (UI/ConfigurationFailureBox.h);
// without a handler the texts go to the log as an error and nothing ends.
#pragma once

#include <functional>

#include <wx/string.h>

namespace Halvorn {
class Goof;
}

// The handler: the error's texts joined by line breaks.
using ConfigurationFailureHandler = std::function<void(const wxString& text)>;

// Installed by assigning it; an empty handler restores the log.
extern ConfigurationFailureHandler ConfigurationFailureHook;

// Hands JoinTexts(failure, "\n") to the handler, or logs it as an error when
// none is installed.
void ReportConfigurationFailure(const Halvorn::Goof& failure);
