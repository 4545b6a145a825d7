// A batch of panel files on their way into the basket (see
// FileIntake::BeginPanelIntake): what the intake keeps while it lasts.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <set>

#include <wx/progdlg.h>
#include <wx/string.h>
#include <wx/timer.h>

struct PanelIntake {
    // How many files the batch brings; 0 when that is not known (messages).
    std::size_t expected = 0;
    // The files handled so far and the positions they added.
    std::size_t handled = 0;
    std::size_t added = 0;
    // The customer cancelled: the rest of the batch is left out.
    bool cancelled = false;
    // The full paths of the panel files the basket holds.
    std::set<wxString> inBasket;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point drawn = start;
    // Shown once the batch has taken more than a second.
    std::unique_ptr<wxProgressDialog> progress;
    // Ends a batch of messages once they stop coming.
    wxTimer quiet;
};
