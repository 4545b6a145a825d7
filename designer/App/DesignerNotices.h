// What the design program shows the user for the panel library and its own
// code (Other/UserNotices.h): the hint dialog, message and error boxes
// without owner window, the progress in the context's progress window, a
// configuration file that cannot be read in an error box that ends the
// program, and the toolkit's file-open dialog for the files to read in. The program's context owns it and puts it on its settings
// record before the first window.
#pragma once

#include "Other/UserNotices.h"

#include <cstdint>

#include <wx/string.h>

class DialogHost;
class ProgressDisplay;
class wxWindow;

class DesignerNotices : public UserNotices {
public:
    // The notices on the progress display and the program's record (whose
    // administrator mode hides most progress); neither is owned, both must
    // outlive the notices. Boxes and configuration failures are shown at
    // once, hints and progress from ShowHintsAndProgress on.
    DesignerNotices(ProgressDisplay& progress, const GlobalSettingsRecord& settings);

    // Shows hints (on the dialogs' host, which must outlive the notices) and
    // progress from now on; the start calls it once the main window has
    // taken the files of its command line and the help is there.
    void ShowHintsAndProgress(DialogHost& dialogs);

protected:
    // The hint's dialog (ShowHintDialog) on the host once hints are shown.
    void ShowHint(std::int32_t hint, bool mandatory, wxWindow* parent) override;
    // A modal box without owner window.
    void ShowMessageBox(const wxString& text, const wxString& caption, long style) override;
    // A modal box captioned "Error" with the error icon, without owner window.
    void ShowErrorBox(const wxString& text) override;
    // The display's begin (first: shown also in administrator mode; second:
    // the second bar; context: the web-shop client or null) once progress
    // is shown.
    void BeginProgress(const wxString& title, int first, int second, void* context) override;
    // The display's update once progress is shown; false before.
    bool UpdateProgress(int bar, int percent, const wxString& text) override;
    // The display's end once progress is shown.
    void EndProgress() override;
    // The error box of UI/ConfigurationFailureBox.h, which ends the program.
    void ShowConfigurationFailure(const wxString& text) override;
    // The toolkit's modal file-open dialog of existing files over the
    // parent (several: with more than one choosable): the chosen paths,
    // none when it is cancelled.
    wxArrayString AskForFiles(const wxString& title, const wxString& folder, const wxString& filter, bool several,
                              wxWindow* parent) override;

private:
    ProgressDisplay& progress_;
    const GlobalSettingsRecord& settings_;
    DialogHost* dialogs_ = nullptr;
};
