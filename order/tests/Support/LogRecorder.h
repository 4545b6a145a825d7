// Keeps the texts logged through the toolkit while it is the active log
// target, by level; restores the previous target at its end.
#pragma once

#include <string>
#include <vector>

#include <wx/log.h>

namespace TestSupport {

class LogRecorder : public wxLog {
public:
    LogRecorder() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(previous_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // The texts logged at the level (UTF-8), in order.
    std::vector<std::string> At(wxLogLevel level) const
    {
        std::vector<std::string> texts;
        for (const auto& [logged, text] : entries_) {
            if (logged == level)
                texts.push_back(text);
        }
        return texts;
    }
    std::vector<std::string> Errors() const { return At(wxLOG_Error); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        entries_.emplace_back(level, message.utf8_string());
    }

private:
    wxLog* previous_;
    std::vector<std::pair<wxLogLevel, std::string>> entries_;
};

} // namespace TestSupport
