#pragma once

#include <wx/log.h>

#include <vector>

namespace EngineFixture {

// Records the errors logged while it lives, with their source and function;
// the previous log target is active again afterwards.
class ErrorLog : public wxLog {
public:
    struct Entry {
        wxString text;
        wxString source;
        wxString function;
    };

    ErrorLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~ErrorLog() override { wxLog::SetActiveTarget(previous_); }

    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo& info) override
    {
        if (level == wxLOG_Error)
            entries.push_back({text, info.filename, info.func});
    }

    std::vector<Entry> entries;

private:
    wxLog* previous_;
};

} // namespace EngineFixture
