/*
 * Turns state and step counts into announcements, testing the abort flag before any count changes.
 * NextState fixes the percentage, which Step then sends unchanged with a growing count; Tick and
 * StepTo adjust the count and leave announcing to Step. Only the abort flag is atomic, so the
 * other calls belong to one thread at a time.
 */
#include "Support/ProgressHerald.h"

#include "Support/Goof.h"

#include <algorithm>
#include <iostream>

namespace Halvorn {

ProgressHerald::ProgressHerald(std::int32_t totalStates, bool throwOnAbort)
    : totalStates_(totalStates), throwOnAbort_(throwOnAbort)
{
    Reset();
}

void ProgressHerald::Reset()
{
    step_ = 0;
    stateNumber_ = 0;
    percent_ = 0;
    stepsInState_ = 0;
    label_.clear();
    abortRequested_.store(false);
}

void ProgressHerald::RequestAbort()
{
    abortRequested_.store(true);
}

bool ProgressHerald::CheckAbort(bool throwIfAborted) const
{
    if (!abortRequested_.load())
        return true;
    if (throwIfAborted)
        throw AbortError("ProgressHerald received abort signal.");
    return false;
}

void ProgressHerald::WarnStateNumber() const
{
    std::cerr << "ProgressHerald::Warning: Current state number (" << stateNumber_
              << ") exceeds total number of states (" << totalStates_ << ")" << std::endl;
}

bool ProgressHerald::NextState(const wxString& label, std::int64_t steps)
{
    if (!CheckAbort(throwOnAbort_))
        return false;
    stepsInState_ = steps;
    ++stateNumber_;
    step_ = 0;
    label_ = label + "...";
    // A surplus state is still announced, but its number is put back to the total, so it repeats
    // the last state's percentage.
    if (stateNumber_ > totalStates_) {
        WarnStateNumber();
        --stateNumber_;
    }
    if (totalStates_ > 0) {
        if (stateNumber_ > totalStates_) {
            WarnStateNumber();
            --stateNumber_;
        }
        // Whole-number division: 3 states start at 0, 33 and 66, and more than 100 states all stay
        // at 0.
        percent_ = (stateNumber_ - 1) * (100 / totalStates_);
    }
    if (percent_ > 100)
        std::cerr << "ProgressHerald::Warning: Current state's progress percentage is > 100%" << std::endl;
    ProgressSignal(label_, percent_);
    return true;
}

bool ProgressHerald::Step()
{
    if (!CheckAbort(throwOnAbort_))
        return false;
    ++step_;
    wxString text = label_;
    // An eleventh step of an expected 10 raises the total and reads "11 / 11".
    if (stepsInState_ > 0) {
        if (step_ > stepsInState_)
            stepsInState_ = step_;
        text += wxString::Format(" %lld / %lld", static_cast<long long>(step_), static_cast<long long>(stepsInState_));
    } else {
        text += wxString::Format(" %lld", static_cast<long long>(step_));
    }
    ProgressSignal(text, percent_);
    return true;
}

bool ProgressHerald::Tick()
{
    if (!CheckAbort(throwOnAbort_))
        return false;
    // With 1000 steps the stride is 3: counts 3, 6 and so on to 999 are announced, then 1000 as
    // the last step.
    const std::int64_t stride = stepsInState_ > 0 ? std::max<std::int64_t>(1, stepsInState_ / 256) : 256;
    if ((step_ + 1) % stride != 0 && step_ + 1 != stepsInState_) {
        ++step_;
        return true;
    }
    return Step();
}

bool ProgressHerald::StepTo(std::int64_t step)
{
    if (!CheckAbort(throwOnAbort_))
        return false;
    // Step adds the one back: 5 is stored as 4 and announced as 5.
    step_ = std::max<std::int64_t>(step, 0) - 1;
    return Step();
}

double ProgressHerald::PercentWithSteps() const
{
    if (stepsInState_ <= 0 || totalStates_ <= 0)
        return percent_;
    // In the second of 4 states, 5 of 10 steps give 25 + 0.5 * 25 = 37.5. The cap matters because
    // Tick can count past the total without raising it.
    const double share = std::min(1.0, static_cast<double>(step_) / static_cast<double>(stepsInState_));
    return percent_ + share * (100 / totalStates_);
}

void ProgressHerald::Finish(const wxString& text)
{
    // Handlers run before Reset, which also drops an abort request still pending.
    ProgressSignal(text, 100);
    FinishedSignal(text);
    Reset();
}

} // namespace Halvorn
