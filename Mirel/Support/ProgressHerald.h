// Progress of a long computation in numbered states of counted steps, broadcast
// to connected handlers, with an abort that another thread may request.
#pragma once

#include <atomic>
#include <cstdint>

#include <wx/string.h>
#include <boost/signals2/signal.hpp>

namespace Halvorn {

class ProgressHerald {
public:
    // A herald for totalStates states; throwOnAbort chooses whether an
    // announcement after an abort request throws Halvorn::AbortError or
    // returns false.
    ProgressHerald(std::int32_t totalStates, bool throwOnAbort);
    ProgressHerald(const ProgressHerald&) = delete;
    ProgressHerald& operator=(const ProgressHerald&) = delete;

    // Back to the start: no state, no step, percent 0, empty label, abort
    // request cleared.
    void Reset();

    // Asks the computation to stop at its next announcement. Safe to call from
    // any thread; announces nothing.
    void RequestAbort();

    // True while no abort was requested; otherwise false, or, when
    // throwIfAborted, throws Halvorn::AbortError
    // "ProgressHerald received abort signal.".
    bool CheckAbort(bool throwIfAborted) const;

    // Starts the next state with the label and the expected number of steps
    // (0 or less: not counted) and announces "<label>..." with the state's
    // percentage. False, with nothing announced, after an abort request.
    bool NextState(const wxString& label, std::int64_t steps);

    // Announces one more step of the current state as "<label>... 3 / 10"
    // (or "<label>... 3" when not counted) with the state's percentage. False,
    // with nothing announced, after an abort request.
    bool Step();
    // Counts one more step of the current state as Step does, but announces
    // it only when the count reaches a further 256th of the state's steps
    // (every step of a state of 256 steps or fewer), or the state's last
    // step, and every 256th step of a state without a count: for loops of
    // many cheap steps, whose every announcement would cost more than the
    // step. False, with nothing counted, after an abort request.
    bool Tick();
    // Announces the current state at the step given, as Step announces the
    // step after the one before it (a step below 0 counts as 0), for a
    // computation that counts its steps faster than it announces them.
    // False, with nothing announced, after an abort request.
    bool StepTo(std::int64_t step);
    // The percentage of the current state raised by the share of its counted
    // steps announced so far, towards the next state's: the state's own
    // percentage for a state without a count (and with 0 states or less).
    double PercentWithSteps() const;

    // Announces text at 100 percent, emits the finished signal with text and
    // resets the herald.
    void Finish(const wxString& text);

    // Every announcement: the text and the percentage.
    boost::signals2::signal<void(const wxString&, int)> ProgressSignal;
    // The finishing text.
    boost::signals2::signal<void(const wxString&)> FinishedSignal;

private:
    // Writes the warning about a state number above the total to stderr.
    void WarnStateNumber() const;

    std::int32_t totalStates_;
    bool throwOnAbort_;
    std::int64_t stepsInState_ = 0;
    std::int32_t stateNumber_ = 0;
    std::int32_t percent_ = 0;
    wxString label_;
    std::int64_t step_ = 0;
    std::atomic<bool> abortRequested_{false};
};

} // namespace Halvorn
