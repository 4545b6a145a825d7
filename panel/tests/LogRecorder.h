// Keeps what is logged while it is the active log target, and restores the
// previous target at its end.
#pragma once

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
