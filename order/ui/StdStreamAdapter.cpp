/*
 * Stream operations go to buffer_, a stream over text_; Put() and PutString() also call Show(),
 * which has an open console display the output.
 */
#include "ui/StdStreamAdapter.h"

#include "ui/InteractionWindow.h"

StdStreamAdapter::StdStreamAdapter(InteractionWindow* const* console)
    : buffer_(text_, Expr::Stream::kInputOutput), console_(console)
{
}

StdStreamAdapter::~StdStreamAdapter() = default;

void StdStreamAdapter::Show()
{
    // Both levels are tested: the adapter may have been given no field, and the field holds null
    // while no console is open.
    if (console_ != nullptr && *console_ != nullptr)
        (*console_)->ShowOutput();
}

bool StdStreamAdapter::Get(char16_t& c)
{
    return buffer_.get(c);
}

char16_t StdStreamAdapter::Put(char16_t c)
{
    buffer_.Put(c);
    // Characters before a line feed just collect, so a line put singly is shown once.
    if (c == u'\n')
        Show();
    return c;
}

bool StdStreamAdapter::PutString(const std::u16string& text)
{
    const bool written = buffer_.WriteText(text);
    if (written)
        Show();
    return written;
}

std::u16string StdStreamAdapter::ReadAll()
{
    return buffer_.ReadAll();
}

bool StdStreamAdapter::Eof()
{
    return buffer_.Eof();
}

bool StdStreamAdapter::IsOk()
{
    return buffer_.IsOk();
}

void StdStreamAdapter::Unget(char16_t c)
{
    buffer_.Unget(c);
}

std::size_t StdStreamAdapter::Append(const std::u16string& text)
{
    return buffer_.Append(text);
}
