// Keeps what is logged while it is the active log target, and restores the
// previous target at its end.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <wx/log.h>

namespace PanelTest {

class LogRecorder : public wxLog {
public:
    LogRecorder() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(previous_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // The texts logged at the level, in order.
    std::vector<wxString> At(wxLogLevel level) const
    {
        std::vector<wxString> texts;
        for (const auto& [logged, text] : entries_)
            if (logged == level)
                texts.push_back(text);
        return texts;
    }

    // Every level and text logged, in order.
    const std::vector<std::pair<wxLogLevel, wxString>>& Entries() const { return entries_; }
    // The texts logged as errors, in order, as UTF-8.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> texts;
        for (const wxString& text : At(wxLOG_Error))
            texts.push_back(text.utf8_string());
        return texts;
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        entries_.emplace_back(level, text);
    }

private:
    wxLog* previous_;
    std::vector<std::pair<wxLogLevel, wxString>> entries_;
};

} // namespace PanelTest
