#include "Canvas/DocumentIdentity.h"

void DocumentIdentity::SetOrder(const wxString& reference, std::int32_t number, std::int32_t line,
                                std::int32_t revision, std::int32_t testLevel)
{
    orderReference_ = reference;
    orderNumber_ = number;
    orderLine_ = line;
    orderRevision_ = revision;
    orderTestLevel_ = testLevel;
    titlePrefix_ = wxString::Format("%06d_%03d", number, line);
    if (revision >= 0)
        titlePrefix_ += wxString::Format("#%02d", revision);
}

void DocumentIdentity::BecomePlainFile()
{
    untitled_ = false;
    titlePrefix_.clear();
    orderReference_.clear();
}
