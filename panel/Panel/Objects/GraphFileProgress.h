// The progress of a job on a graphics file that is being taken in, while
// the renderer's worker does it: after a moment the progress window (the
// progress of the notices of the file's program, Other/UserNotices.h) with
// the share of the job's deadline that has passed, and its "Abbrechen"
// answered at once.
#pragma once

#include <chrono>
#include <memory>

#include <wx/string.h>

struct GlobalSettingsRecord;
class wxWindowDisabler;

class GraphFileProgress {
public:
    // The job of the deadline under the title of the progress window, shown
    // by the notices of the record, which must outlive the progress.
    GraphFileProgress(const GlobalSettingsRecord& settings, const wxString& title, std::chrono::milliseconds deadline);
    // Ends the progress window when it was opened.
    ~GraphFileProgress();
    GraphFileProgress(const GraphFileProgress&) = delete;
    GraphFileProgress& operator=(const GraphFileProgress&) = delete;

    // Asked while the job runs: false for the first quarter of a second;
    // then the progress window is opened (the program's other windows
    // disabled while it is), its bar moved on with the time passed every
    // 50 ms and the user's input to it served on the thread of the program's
    // windows; true once its cancel button was pressed.
    bool Cancelled();

private:
    const GlobalSettingsRecord& settings_;
    wxString title_;
    std::chrono::milliseconds deadline_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point shown_{};
    bool opened_ = false;
    bool cancelled_ = false;
    std::unique_ptr<wxWindowDisabler> disabler_;
};
