// What the candidate popup asks of the window whose click hit several
// elements: their names, the highlight of one of them, the end of the
// choice and the keyboard focus back.
#pragma once

#include <wx/arrstr.h>

class CandidateChooser {
public:
    virtual ~CandidateChooser() = default;
    // The element type names of the hit candidates, in their order.
    virtual wxArrayString CandidateNames() const = 0;
    // Highlights the candidate of the row.
    virtual void SetHighlightedElement(int index) = 0;
    // Ends the choice: with cancel nothing is selected, else the
    // highlighted candidate.
    virtual void EndHighlight(bool cancel) = 0;
    // Queues the request to take the keyboard focus.
    virtual void RequestDeferredFocus() = 0;
};
