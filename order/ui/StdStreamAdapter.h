// The interpreter's standard streams in the ordering program: each keeps its
// text in a buffer in memory and shows output in the interpreter console
// while one is open. Output written while none is open waits in the buffer
// until a console shows it.
#pragma once

#include "Interpreter/Core/Stream.h"

#include <string>

class InteractionWindow;

class StdStreamAdapter : public Expr::Stream::Adapter {
public:
    // console is the field that holds the open console or null; it is read
    // at every output.
    explicit StdStreamAdapter(InteractionWindow* const* console);
    ~StdStreamAdapter() override;
    StdStreamAdapter(const StdStreamAdapter&) = delete;
    StdStreamAdapter& operator=(const StdStreamAdapter&) = delete;

    // The next unread character; false at the end of the buffer.
    bool Get(char16_t& c) override;
    // Appends the character; a line feed shows the output in an open console.
    char16_t Put(char16_t c) override;
    // Appends the text and shows the output in an open console.
    bool PutString(const std::u16string& text) override;
    // All text not read yet; the buffer is emptied.
    std::u16string ReadAll() override;
    bool Eof() override;
    bool IsOk() override;
    void Unget(char16_t c) override;
    // Appends readable text without showing it; its length.
    std::size_t Append(const std::u16string& text) override;

private:
    void Show();

    std::u16string text_;
    Expr::Stream buffer_;
    InteractionWindow* const* console_;
};
