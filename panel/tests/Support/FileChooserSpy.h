// Stands in for the file dialog of a record's notices while it lives: it is
// the record's notices (the test program's by default), answers every file
// choice with the paths in chosen, counts the choices and keeps the title,
// start folder and filter it was last asked with, and hands every other
// notice to the notices the record had before (none: nothing is shown, the
// error boxes go to the log). The record has those back when it ends, also
// when a test stops early.
#pragma once

#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"

#include "RecordedNotices.h"
#include "TestSettings.h"

#include <cstdint>

#include <wx/arrstr.h>
#include <wx/string.h>

class wxWindow;

namespace PanelTest {

class FileChooserSpy : public UserNotices {
public:
    explicit FileChooserSpy(GlobalSettingsRecord& settings = TestSettings())
        : passOn_(settings.Notices), onRecord_(settings, this)
    {
    }

    wxArrayString chosen;
    wxString title;
    wxString folder;
    wxString filter;
    int asked = 0;

protected:
    wxArrayString AskForFiles(const wxString& askedTitle, const wxString& start, const wxString& pattern, bool,
                              wxWindow*) override
    {
        ++asked;
        title = askedTitle;
        folder = start;
        filter = pattern;
        return chosen;
    }
    void ShowHint(std::int32_t hint, bool mandatory, wxWindow* parent) override
    {
        if (passOn_ != nullptr)
            passOn_->Hint(hint, mandatory, parent);
    }
    void ShowMessageBox(const wxString& text, const wxString& caption, long style) override
    {
        if (passOn_ != nullptr)
            passOn_->MessageBox(text, caption, style);
    }
    void ShowErrorBox(const wxString& text) override
    {
        if (passOn_ != nullptr)
            passOn_->ErrorBox(text);
        else
            UserNotices::ShowErrorBox(text);
    }
    void BeginProgress(const wxString& progressTitle, int first, int second, void* context) override
    {
        if (passOn_ != nullptr)
            passOn_->ProgressBegin(progressTitle, first, second, context);
    }
    bool UpdateProgress(int bar, int percent, const wxString& text) override
    {
        return passOn_ != nullptr && passOn_->ProgressUpdate(bar, percent, text);
    }
    void EndProgress() override
    {
        if (passOn_ != nullptr)
            passOn_->ProgressEnd();
    }
    void ShowConfigurationFailure(const wxString& text) override
    {
        if (passOn_ != nullptr)
            passOn_->ConfigurationFailure(text);
        else
            UserNotices::ShowConfigurationFailure(text);
    }

private:
    UserNotices* passOn_;
    NoticesOnRecord onRecord_;
};

} // namespace PanelTest
