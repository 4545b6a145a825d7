/*
 * Keeps the state by which a click on stacked elements steps through the candidates. Record comes
 * before Begin, as HighlightNext wraps at the recorded count, and End arms the one release that
 * TakeIgnoredRelease swallows.
 */
#include "Canvas/CandidateChoice.h"

void CandidateChoice::Record(int count, bool shift)
{
    count_ = count;
    shiftAtClick_ = shift;
}

void CandidateChoice::Begin()
{
    active_ = true;
    highlighted_ = 0;
}

bool CandidateChoice::HighlightNext()
{
    if (!active_ || count_ <= 0)
        return false;
    // With three candidates the index runs 0, 1, 2, 0.
    highlighted_ = highlighted_ + 1 >= count_ ? 0 : highlighted_ + 1;
    return true;
}

int CandidateChoice::End()
{
    if (!active_)
        return -1;
    active_ = false;
    ignoreNextRelease_ = true;
    const int index = highlighted_;
    highlighted_ = -1;
    return index;
}

void CandidateChoice::Drop()
{
    active_ = false;
    highlighted_ = -1;
}

bool CandidateChoice::TakeIgnoredRelease(bool leftUp)
{
    const bool ignored = leftUp && ignoreNextRelease_;
    ignoreNextRelease_ = false;
    return ignored;
}
