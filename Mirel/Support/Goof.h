// The exception family of the libraries. Every failure is thrown as a class
// derived from Halvorn::Goof, which carries a list of internal message texts
// (oldest first, the newest last) and an optional customer message.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <list>
#include <utility>

#include <wx/string.h>

namespace Halvorn {

class Goof {
public:
    // The message list, oldest first; the last entry is the current message.
    const std::list<wxString>& Messages() const { return messages_; }
    std::list<wxString>& Messages() { return messages_; }

    // The newest message, or an empty text when the list is empty.
    wxString Message() const { return messages_.empty() ? wxString() : messages_.back(); }

    // The text for the user; empty unless the throw site gave one.
    const wxString& CustomerMessage() const { return customerMessage_; }

protected:
    explicit Goof(const wxString& message, const wxString& customerMessage = wxString())
        : messages_{message}, customerMessage_(customerMessage)
    {
    }
    Goof(std::list<wxString> messages, const wxString& customerMessage)
        : messages_(std::move(messages)), customerMessage_(customerMessage)
    {
    }

private:
    std::list<wxString> messages_;
    wxString customerMessage_;
};

// Ordinary failures caused by input, data or files.
class Error : public Goof {
public:
    explicit Error(const wxString& message, const wxString& customerMessage = wxString())
        : Goof(message, customerMessage)
    {
    }

protected:
    Error(std::list<wxString> messages, const wxString& customerMessage) : Goof(std::move(messages), customerMessage) {}
};

class AbortError : public Error {
public:
    using Error::Error;
};
class DomainError : public Error {
public:
    using Error::Error;
};
class ErrorSizeZero : public Error {
public:
    using Error::Error;
};
class IOError : public Error {
public:
    using Error::Error;
};
class IndexError : public Error {
public:
    using Error::Error;
};
class KeyError : public Error {
public:
    using Error::Error;
};
class NotAvailableError : public Error {
public:
    using Error::Error;
};
class RuntimeError : public Error {
public:
    using Error::Error;
};
class TechError : public Error {
public:
    using Error::Error;
};
class TypeError : public Error {
public:
    using Error::Error;
};
class ValueError : public Error {
public:
    using Error::Error;
};

// A text that does not follow its format; may tell the file and line where
// the text was found.
class FormatError : public Error {
public:
    struct Location {
        wxString file;
        std::int32_t line = 0;
    };

    // The message alone: no file, line 0.
    explicit FormatError(const wxString& message);

    // Appends "<file>:<line>" and then the message to the message list.
    FormatError(const Location& location, const wxString& message, const wxString& customerMessage = wxString());

    const wxString& FileName() const { return fileName_; }
    std::int32_t LineNumber() const { return lineNumber_; }

private:
    wxString fileName_;
    std::int32_t lineNumber_ = 0;
};

// Internal failures that are not the user's doing.
class Failure : public Goof {
public:
    explicit Failure(const wxString& message, const wxString& customerMessage = wxString())
        : Goof(message, customerMessage)
    {
    }
};

// A state that the program's own logic rules out.
class Bug : public Failure {
public:
    using Failure::Failure;
};

// A condition under which a later attempt may succeed.
class Retry : public Goof {
public:
    explicit Retry(const wxString& message, const wxString& customerMessage = wxString())
        : Goof(message, customerMessage)
    {
    }
};

class NotAvailableRetry : public Retry {
public:
    using Retry::Retry;
};

// The non-empty messages, newest first, with the separator between two of them.
wxString JoinTexts(const Goof& goof, const wxString& separator);

// Writes JoinTexts(goof, "\n") as UTF-8; writes nothing when the conversion
// fails. No line end is added.
std::ostream& operator<<(std::ostream& out, const Goof& goof);

} // namespace Halvorn
