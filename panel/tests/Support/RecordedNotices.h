// The notices of a test: what the panel library and the programs would have
// shown the user (hints, message and error boxes, progress, configuration
// failures) and asked (files to choose), kept in order, on a record (the
// test program's by default) for as long as they live.
#pragma once

#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"

#include "TestSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

class wxWindow;

namespace PanelTest {

// Makes the notices the record's for its lifetime and gives the record back
// the notices it had before at its end.
class NoticesOnRecord {
public:
    NoticesOnRecord(GlobalSettingsRecord& settings, UserNotices* notices)
        : settings_(settings), previous_(settings.Notices)
    {
        settings.Notices = notices;
    }
    ~NoticesOnRecord() { settings_.Notices = previous_; }
    NoticesOnRecord(const NoticesOnRecord&) = delete;
    NoticesOnRecord& operator=(const NoticesOnRecord&) = delete;

private:
    GlobalSettingsRecord& settings_;
    UserNotices* previous_;
};

class RecordedNotices : public UserNotices {
public:
    struct Hint {
        std::int32_t number;
        bool mandatory;
        wxWindow* parent;
    };
    struct Box {
        wxString text;
        wxString caption;
        long style;
    };
    struct FileChoice {
        wxString title;
        wxString folder;
        wxString filter;
        bool several;
        wxWindow* parent;
    };

    // The notices of the record until they end.
    explicit RecordedNotices(GlobalSettingsRecord& settings = TestSettings()) : onRecord_(settings, this) {}

    // The numbers of the hints shown, in order.
    std::vector<std::int32_t> HintNumbers() const
    {
        std::vector<std::int32_t> numbers;
        for (const Hint& hint : hints)
            numbers.push_back(hint.number);
        return numbers;
    }

    std::vector<Hint> hints;
    std::vector<Box> messageBoxes;
    std::vector<wxString> errorBoxes;
    std::vector<wxString> configurationFailures;
    std::vector<FileChoice> fileChoices;
    // The answer to every file choice: the paths chosen; none (the user
    // cancelled) when empty.
    wxArrayString chosenFiles;
    // Every call in order, as "hint <number>[ mandatory]", "box <text> /
    // <caption>", "error <text>", "begin <title> <first><second>", "update
    // <bar> <percent> <text>", "end", "configuration <text>", "files
    // <title> / <folder>", and the thread each ran on.
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    // The answer of every progress update (whether the user asked to stop);
    // false when empty. Given the bar, percentage and text.
    std::function<bool(int bar, int percent, const wxString& text)> stopAsked;
    // The context of the last progress begin.
    void* progressContext = nullptr;

protected:
    void ShowHint(std::int32_t hint, bool mandatory, wxWindow* parent) override
    {
        hints.push_back({hint, mandatory, parent});
        Note("hint " + std::to_string(hint) + (mandatory ? " mandatory" : ""));
    }
    void ShowMessageBox(const wxString& text, const wxString& caption, long style) override
    {
        messageBoxes.push_back({text, caption, style});
        Note("box " + text.utf8_string() + " / " + caption.utf8_string());
    }
    void ShowErrorBox(const wxString& text) override
    {
        errorBoxes.push_back(text);
        Note("error " + text.utf8_string());
    }
    void BeginProgress(const wxString& title, int first, int second, void* context) override
    {
        progressContext = context;
        Note("begin " + title.utf8_string() + " " + std::to_string(first) + std::to_string(second));
    }
    bool UpdateProgress(int bar, int percent, const wxString& text) override
    {
        Note("update " + std::to_string(bar) + " " + std::to_string(percent) + " " + text.utf8_string());
        return stopAsked ? stopAsked(bar, percent, text) : false;
    }
    void EndProgress() override { Note("end"); }
    void ShowConfigurationFailure(const wxString& text) override
    {
        configurationFailures.push_back(text);
        Note("configuration " + text.utf8_string());
    }
    wxArrayString AskForFiles(const wxString& title, const wxString& folder, const wxString& filter, bool several,
                              wxWindow* parent) override
    {
        fileChoices.push_back({title, folder, filter, several, parent});
        Note("files " + title.utf8_string() + " / " + folder.utf8_string());
        return chosenFiles;
    }

private:
    void Note(const std::string& call)
    {
        calls.push_back(call);
        threads.push_back(std::this_thread::get_id());
    }

    NoticesOnRecord onRecord_;
};

} // namespace PanelTest
