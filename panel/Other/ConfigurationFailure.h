// What happens when a configuration file of the installation cannot be read
// (an INI file that the reader refuses): the readers hand the error's texts to
// the notices of their caller's program (Other/UserNotices.h). The design
// program shows the texts in an error box and ends the application
// (UI/ConfigurationFailureBox.h); without notices the texts go to the log as
// an error and nothing ends.
#pragma once

namespace Halvorn {
class Goof;
}

class UserNotices;

// Hands JoinTexts(failure, "\n") to the notices, or logs it as an error when
// there are none.
void ReportConfigurationFailure(UserNotices* notices, const Halvorn::Goof& failure);
