// The interpreter's streams: an interpreter object of type STREAM and the
// channel through which the reader takes characters and the printer and the
// formatted output put text. Three kinds: a string stream over a text held by
// someone else, a wx stream over a byte stream of the toolkit (UTF-8 text),
// and an adapter stream that forwards to an Expr::Stream::Adapter.
// Characters are UTF-16 code units.
#pragma once

#include "Interpreter/Core/Object.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class wxFFile;
class wxInputStream;
class wxMBConv;
class wxOutputStream;

namespace Expr {

class Context;
class WxChannel;

class Stream : public Object {
public:
    enum Kind : std::uint32_t {
        kWx = 1,
        kString = 2,
        kAdapter = 3
    };
    enum Mode : int {
        kInput = 1,
        kOutput = 2,
        kInputOutput = 3
    };

    // What other code of the program implements to supply an adapter stream.
    class Adapter {
    public:
        virtual ~Adapter();
        // The next character; false at the end of input.
        virtual bool Get(char16_t& c) = 0;
        virtual char16_t Put(char16_t c) = 0;
        // True when the text was written.
        virtual bool PutString(const std::u16string& text) = 0;
        // Everything readable so far, which is then consumed.
        virtual std::u16string ReadAll() = 0;
        // Throw "Unsupported operation on adapter stream" unless overridden.
        virtual std::size_t ReadBytes(void* buffer, std::size_t count);
        virtual std::size_t WriteBytes(const void* buffer, std::size_t count);
        virtual bool Eof() = 0;
        virtual bool IsOk() = 0;
        // The next Get returns c.
        virtual void Unget(char16_t c) = 0;
        virtual void Flush();
        // Adds text to what can be read; returns the number of characters added.
        virtual std::size_t Append(const std::u16string& text) = 0;
    };

    // A wx stream over a supplied input stream (mode input), freed by the
    // stream when owns is set; open when the wx stream is ok.
    Stream(wxInputStream& in, bool owns, const wxMBConv& conversion);
    // The same over a supplied output stream (mode output).
    Stream(wxOutputStream& out, bool owns, const wxMBConv& conversion);
    // A wx stream over an opened file in the given mode; the file is closed
    // and freed by the stream when owns is set.
    Stream(wxFFile* file, int mode, bool owns, const wxMBConv& conversion);
    // A string stream over the text, which is referenced, not copied.
    Stream(std::u16string& text, int mode);
    // An adapter stream; the adapter is not owned.
    Stream(Adapter* adapter, int mode);
    // A copy: same kind, mode, channel, text, position and state, owning
    // nothing. Closing the original's wx channel closes every copy; closing
    // a copy closes only the copy.
    Stream(const Stream& other);
    Stream& operator=(const Stream&) = delete;
    // Closes an open stream.
    ~Stream();

    std::uint32_t GetKind() const { return kind_; }
    int GetMode() const { return mode_; }
    // Whether the stream is usable (a copy of a wx stream also needs its
    // original's channel to be open).
    bool IsOpen() const;

    // --- Operations; on a closed stream each throws "Attempt to use a closed stream." ---

    // The next character; false at the end of input (for a wx stream also on
    // undecodable input, which in addition marks the stream failed, and at a
    // zero byte).
    bool get(char16_t& c);
    // Gives a character back so that the next get returns it.
    void Unget(char16_t c);
    bool Eof();
    // False for a closed stream instead of throwing.
    bool IsOk();
    char16_t Put(char16_t c);
    bool WriteText(std::u16string_view text);
    std::size_t Append(std::u16string_view text);
    std::u16string ReadAll();
    void Clear();
    std::size_t ReadBytes(void* buffer, std::size_t count);
    std::size_t WriteBytes(const void* buffer, std::size_t count);
    void Flush();
    std::int64_t Tell();
    std::int64_t Seek(std::int64_t offset, int seekMode);
    wxInputStream& GetWxInputStream();
    wxOutputStream& GetWxOutputStream();
    // Releases what the stream owns and marks it closed; no effect when closed.
    void Close();

    // Whether the reader takes an integer written beyond the 32-bit range as
    // the FLOAT of its value rather than modulo 2^32, as a reader of files
    // from outside asks, which must not see 4294967301 as 5. Off by default;
    // a copy takes it over.
    void SetReadsExactIntegers(bool exact) { exactIntegers_ = exact; }
    bool ReadsExactIntegers() const { return exactIntegers_; }

    // --- Text output: need an output mode; return the stream for chaining ---

    Stream& PutString(std::u16string_view text);
    Stream& PutLong(std::int32_t n);
    Stream& PutUnsigned(std::uint32_t n);
    Stream& PutAddress(const void* address);
    // The printed form of the other stream.
    Stream& PutStream(const Stream& other);
    // The FIXPOINT text form of a count of ten-thousandths.
    Stream& PutFixpoint(std::int64_t units);

    // --- Printer and formatted output ---

    // Writes the plain or the readable form of the object (null allowed);
    // returns the object.
    Object* Print(Object* object, bool plain);
    Object* PrintPlain(Object* object) { return Print(object, true); }
    // Runs the FORMAT engine over the format and the arguments; %C takes its
    // currency symbol from the context's CURRENCY (none for a null context).
    void Format(Context* context, std::u16string_view format, std::span<Object* const> arguments);
    // The same without a context.
    Stream& Printf(std::u16string_view format, std::initializer_list<Object*> arguments);

private:
    void RequireOpen() const;
    void RequireTextOutput() const;
    void WriteOut(std::u16string_view text);
    void PrintList(Object* list, bool plain);

    std::uint32_t kind_;
    int mode_;
    std::shared_ptr<WxChannel> channel_;
    std::u16string* text_;
    std::uint64_t readPos_ = 0;
    std::uint64_t readLimit_ = 0;
    Adapter* adapter_ = nullptr;
    bool wrapsStream_ = false;
    bool owns_ = false;
    bool open_ = true;
    bool copy_ = false;
    bool exactIntegers_ = false;
};

} // namespace Expr
