// What the panel library tells and asks the user: numbered hints, message
// and error boxes, the progress of long operations, a configuration file
// that cannot be read and the files to read in. The library opens no window: each program implements
// UserNotices, owns its notices and hands them down on its settings record
// (GlobalSettingsRecord::Notices); panels, elements, script sessions and
// functions reach them through the record they are handed. A record without
// notices shows nothing; its error boxes and configuration failures go to
// the log.
//
// The implementations open windows: they run on the window thread only. The
// front of UserNotices keeps that rule for all of them: called on another
// thread (a computation that runs beside the windows, such as a DXF import's
// recognition), a box or hint is handed to the window thread to be shown
// there once it is free (dropped when the notices are gone by then), the
// progress does nothing and no file is chosen.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/arrstr.h>
#include <wx/string.h>

struct GlobalSettingsRecord;
class wxWindow;

// While set, hints are not shown: code that changes elements on the user's
// behalf sets it around changes the user did not make. One flag per thread,
// so that a computation beside the windows neither sets nor reads the
// window thread's.
extern thread_local bool SuppressHints;

class UserNotices {
public:
    UserNotices() = default;
    virtual ~UserNotices() = default;
    UserNotices(const UserNotices&) = delete;
    UserNotices& operator=(const UserNotices&) = delete;

    // The hint (number 10000 to 10019 in use; mandatory: the user may not
    // switch it off) over the parent window or none: nothing while hints
    // are suppressed on this thread; off the window thread handed to it,
    // without parent.
    void Hint(std::int32_t hint, bool mandatory, wxWindow* parent);

    // A box with the text, caption and the toolkit's style bits (wxOK,
    // wxICON_WARNING ...); off the window thread handed to it.
    void MessageBox(const wxString& text, const wxString& caption, long style);

    // The text in a box captioned "Error" with the error icon; off the
    // window thread handed to it.
    void ErrorBox(const wxString& text);

    // The start of a long operation: title, first flag, second flag
    // (non-zero: a second bar), context or null; nothing off the window
    // thread.
    void ProgressBegin(const wxString& title, int first, int second, void* context);

    // Bar (0 main, 1 second), percentage 0 to 100, text (empty: keep the
    // current one); true when the user asked to stop. False (go on) off the
    // window thread.
    bool ProgressUpdate(int bar, int percent, const wxString& text);

    // The end of the long operation; nothing off the window thread.
    void ProgressEnd();

    // A configuration file that cannot be read: the error's texts joined by
    // line breaks. Shown on the thread it is reported on, as the readers
    // run once per folder on whichever thread asks first.
    void ConfigurationFailure(const wxString& text);

    // The files the user chooses to open, in a dialog with the title, start
    // folder and wildcard filter over the parent window or none (several:
    // more than one may be chosen): their paths in the dialog's order, none
    // when the user cancels. None off the window thread, where no dialog
    // opens.
    wxArrayString ChooseFiles(const wxString& title, const wxString& folder, const wxString& filter, bool several,
                              wxWindow* parent);

protected:
    // What an implementation shows, called on the window thread (the
    // configuration failure on the reporting thread). By default nothing,
    // no stop asked, and the error box and the configuration failure go to
    // the log as an error.
    virtual void ShowHint(std::int32_t hint, bool mandatory, wxWindow* parent);
    virtual void ShowMessageBox(const wxString& text, const wxString& caption, long style);
    virtual void ShowErrorBox(const wxString& text);
    virtual void BeginProgress(const wxString& title, int first, int second, void* context);
    virtual bool UpdateProgress(int bar, int percent, const wxString& text);
    virtual void EndProgress();
    virtual void ShowConfigurationFailure(const wxString& text);
    // The files chosen, called on the window thread; by default none.
    virtual wxArrayString AskForFiles(const wxString& title, const wxString& folder, const wxString& filter,
                                      bool several, wxWindow* parent);

private:
    // Lives as long as the notices: a call handed to the window thread runs
    // only while it does.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The same for the notices of the record's program: nothing for a record
// without notices (the error box then goes to the log as an error), false
// from ProgressUpdate and no file from ChooseFiles.
void ShowHintMessage(const GlobalSettingsRecord& settings, std::int32_t hint, bool mandatory, wxWindow* parent);
void ShowMessageBox(const GlobalSettingsRecord& settings, const wxString& text, const wxString& caption, long style);
void ShowErrorBox(const GlobalSettingsRecord& settings, const wxString& text);
void ProgressBegin(const GlobalSettingsRecord& settings, const wxString& title, int first, int second, void* context);
bool ProgressUpdate(const GlobalSettingsRecord& settings, int bar, int percent, const wxString& text);
void ProgressEnd(const GlobalSettingsRecord& settings);
wxArrayString ChooseFiles(const GlobalSettingsRecord& settings, const wxString& title, const wxString& folder,
                          const wxString& filter, bool several, wxWindow* parent);
