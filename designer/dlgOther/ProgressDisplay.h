// The progress display behind the panel library's progress reporting
// (ProgressBegin, ProgressUpdate, ProgressEnd): a title and two lines, each
// a percentage and a text. It keeps what it was told; its window comes with
// the program's common dialogs.
#pragma once

#include <array>

#include <wx/string.h>

class ProgressDisplay {
public:
    struct Line {
        int percent = 0;
        wxString text;
    };

    // Opens the display: the title, whether the second line is in use; the
    // lines start at 0 % without text.
    void Begin(const wxString& title, bool secondLine);
    // Sets line 0 or 1 (others are ignored) to the percentage and, when the
    // text is not empty, to the text. Whether the user asked to stop: never
    // without a window.
    bool Update(int line, int percent, const wxString& text);
    // Closes the display.
    void End();

    bool IsOpen() const { return open_; }
    const wxString& Title() const { return title_; }
    bool HasSecondLine() const { return secondLine_; }
    const Line& GetLine(int line) const { return lines_.at(static_cast<std::size_t>(line)); }

private:
    bool open_ = false;
    bool secondLine_ = false;
    wxString title_;
    std::array<Line, 2> lines_;
};

// The program's one progress display.
ProgressDisplay& TheProgressDisplay();

// Installs the begin, update and end handlers of the panel library's
// progress reporting, which drive TheProgressDisplay(). Outside
// administrator mode every progress is shown; in administrator mode only one
// begun with its first flag set.
void InstallProgressHandlers();
