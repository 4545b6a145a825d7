/*
 * Gives the interpreter one stream object over three backings: a caller's UTF-16 string, an
 * adapter, or a channel over wxWidgets byte streams. The constructor fixes kind_ and mode_, and
 * the operations switch on kind_ to reach the backing. Copies share the backing but keep their own
 * read position and open flag; only the original releases the channel, and that closes its copies
 * too. The functions that return the stream are for chained text output and check mode_ first,
 * whereas Put and WriteText do not look at it.
 */
#include "Interpreter/Core/Stream.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/WxChannel.h"
#include "Interpreter/Text/Text.h"

#include <charconv>

#include <wx/ffile.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

namespace Expr {
namespace {

// The text of streams that are not string streams.
std::u16string& NoText()
{
    // One string shared by all streams of the other kinds, so that text_ is never null. It has to
    // stay empty, which is why text_ is changed only under kString.
    static std::u16string empty;
    return empty;
}

[[noreturn]] void ThrowNotOutput()
{
    throw StreamError(std::u16string(u"Not an output stream."));
}

[[noreturn]] void ThrowUnsupported()
{
    throw StreamError(std::u16string(u"Unsupported operation on adapter stream"));
}

bool HasOutputMode(int mode)
{
    return mode == Stream::kOutput || mode == Stream::kInputOutput;
}

} // namespace

// --- Adapter defaults ------------------------------------------------------------

Stream::Adapter::~Adapter() = default;

std::size_t Stream::Adapter::ReadBytes(void*, std::size_t)
{
    // An adapter without byte input ends up here through Stream::ReadBytes, so its caller gets a
    // StreamError and not a count of 0 that would look like the end of input.
    ThrowUnsupported();
}

std::size_t Stream::Adapter::WriteBytes(const void*, std::size_t)
{
    ThrowUnsupported();
}

void Stream::Adapter::Flush()
{
    ThrowUnsupported();
}

// --- Construction ------------------------------------------------------------------

Stream::Stream(wxInputStream& in, bool owns, const wxMBConv& conversion)
    : Object{kStreamType}, kind_(kWx), mode_(kInput),
      channel_(std::make_shared<WxChannel>(&in, nullptr, nullptr, owns, false, conversion)), text_(&NoText()),
      wrapsStream_(true), owns_(owns), open_(in.IsOk())
{
}

// A stream that is already in an error state starts out closed, so the first operation throws
// instead of writing to it.
Stream::Stream(wxOutputStream& out, bool owns, const wxMBConv& conversion)
    : Object{kStreamType}, kind_(kWx), mode_(kOutput),
      channel_(std::make_shared<WxChannel>(nullptr, &out, nullptr, owns, false, conversion)), text_(&NoText()),
      wrapsStream_(true), owns_(owns), open_(out.IsOk())
{
}

// Builds up to two byte streams over one file. With a null or unopened file both stay null and the
// stream starts closed, as it does for a mode outside the three known ones.
Stream::Stream(wxFFile* file, int mode, bool owns, const wxMBConv& conversion)
    : Object{kStreamType}, kind_(kWx), mode_(mode), text_(&NoText()), owns_(owns)
{
    wxInputStream* in = nullptr;
    wxOutputStream* out = nullptr;
    if (file != nullptr && file->IsOpened()) {
        if (mode == kInput || mode == kInputOutput)
            in = new wxFFileInputStream(*file);
        if (mode == kOutput || mode == kInputOutput)
            out = new wxFFileOutputStream(*file);
    }
    // The byte streams are always the stream's own; the file only when owned.
    channel_ = std::make_shared<WxChannel>(in, out, file, true, owns, conversion);
    switch (mode) {
    case kInput:
        open_ = in != nullptr && in->IsOk();
        break;
    case kOutput:
        open_ = out != nullptr && out->IsOk();
        break;
    case kInputOutput:
        // Both directions must be usable; a file that can only be read does not open as an input
        // and output stream.
        open_ = in != nullptr && in->IsOk() && out != nullptr && out->IsOk();
        break;
    default:
        open_ = false;
        break;
    }
}

// Keeps a reference to the caller's string, which must outlive the stream and its copies. What the
// string holds now is readable at once: for "abc" readLimit_ starts at 3.
Stream::Stream(std::u16string& text, int mode)
    : Object{kStreamType}, kind_(kString), mode_(mode), text_(&text), readLimit_(text.size())
{
}

// The adapter is only pointed to: Close never touches it, so it has to outlive the stream and
// stays the caller's to dispose of.
Stream::Stream(Adapter* adapter, int mode)
    : Object{kStreamType}, kind_(kAdapter), mode_(mode), text_(&NoText()), adapter_(adapter)
{
}

// Shares the channel, the string or the adapter, and starts at the other stream's read position.
// From then on the positions move apart: reading from a string through the copy does not advance
// the original.
Stream::Stream(const Stream& other)
    : Object{other.type}, kind_(other.kind_), mode_(other.mode_), channel_(other.channel_), text_(other.text_),
      readPos_(other.readPos_), readLimit_(other.readLimit_), adapter_(other.adapter_), wrapsStream_(false),
      owns_(other.owns_), open_(other.open_), copy_(true), exactIntegers_(other.exactIntegers_)
{
}

Stream::~Stream()
{
    Close();
}

bool Stream::IsOpen() const
{
    // open_ is this object's own flag. A copy's flag stays true when the original closes, so the
    // shared channel is asked as well.
    return open_ && (kind_ != kWx || !channel_->Released());
}

void Stream::RequireOpen() const
{
    if (!IsOpen())
        throw StreamError(std::u16string(u"Attempt to use a closed stream."));
}

void Stream::Close()
{
    // Makes a second Close harmless, which the destructor relies on after an explicit one.
    if (!open_)
        return;
    // Only the original releases the channel; a copy owns nothing.
    if (kind_ == kWx && !copy_)
        channel_->Release();
    open_ = false;
}

// --- Operations ----------------------------------------------------------------------

bool Stream::get(char16_t& c)
{
    RequireOpen();
    switch (kind_) {
    case kString:
        // Two bounds are needed: readLimit_ is how far this stream may read, and the size covers a
        // string that its owner or a copy of this stream has shortened since.
        if (readPos_ < readLimit_ && readPos_ < text_->size()) {
            c = (*text_)[readPos_++];
            return true;
        }
        return false;
    case kAdapter:
        return adapter_->Get(c);
    case kWx:
        return channel_->GetUnit(c);
    default:
        throw StreamError(std::u16string(u"Stream::get(): invalid stream type."));
    }
}

void Stream::Unget(char16_t c)
{
    RequireOpen();
    switch (kind_) {
    case kString:
        // The unit is still in the string, so stepping back is enough and c is not used. At the
        // start of the text nothing happens.
        if (readPos_ > 0)
            --readPos_;
        break;
    case kAdapter:
        adapter_->Unget(c);
        break;
    case kWx:
        channel_->UngetUnit(c);
        break;
    }
}

bool Stream::Eof()
{
    RequireOpen();
    switch (kind_) {
    case kString:
        return readPos_ == readLimit_;
    case kAdapter:
        return adapter_->Eof();
    case kWx:
        // Undecodable input is a failure, never the end of input.
        if (channel_->Failed())
            return false;
        // Pending input has still to be delivered, even when the byte stream below has already
        // reached its end.
        if (channel_->HasPendingInput())
            return false;
        return channel_->In() == nullptr || channel_->EndedAtZero() || channel_->In()->Eof();
    }
    return false;
}

bool Stream::IsOk()
{
    // Unlike the other queries, this one answers false for a closed stream and does not throw.
    if (!IsOpen())
        return false;
    switch (kind_) {
    case kString:
        return true;
    case kAdapter:
        return adapter_->IsOk();
    case kWx: {
        // A failed conversion makes the stream bad even while the byte streams below report no
        // error.
        if (channel_->Failed())
            return false;
        const wxInputStream* in = channel_->In();
        const wxOutputStream* out = channel_->Out();
        switch (mode_) {
        case kInput:
            return in != nullptr && in->IsOk();
        case kOutput:
            return out != nullptr && out->IsOk();
        case kInputOutput:
            return in != nullptr && in->IsOk() && out != nullptr && out->IsOk();
        }
        return false;
    }
    }
    return false;
}

char16_t Stream::Put(char16_t c)
{
    RequireOpen();
    switch (kind_) {
    case kString:
        text_->push_back(c);
        // The limit moves with the text, so a unit that was put can be read back: on an empty
        // string Put of 'a' makes the limit 1, and the next get returns 'a'.
        ++readLimit_;
        return c;
    case kAdapter:
        return adapter_->Put(c);
    case kWx:
        if (channel_->Out() == nullptr)
            ThrowNotOutput();
        channel_->WriteText(std::u16string_view(&c, 1));
        return c;
    }
    return c;
}

bool Stream::WriteText(std::u16string_view text)
{
    RequireOpen();
    switch (kind_) {
    case kString:
        // The read limit stays where it is. With "ab" in the string, writing "cd" still lets get
        // return only 'a' and 'b', while ReadAll also returns the new text.
        text_->append(text);
        return true;
    case kAdapter:
        return adapter_->PutString(std::u16string(text));
    case kWx:
        if (channel_->Out() == nullptr)
            ThrowNotOutput();
        channel_->WriteText(text);
        return true;
    }
    return true;
}

std::size_t Stream::Append(std::u16string_view text)
{
    RequireOpen();
    switch (kind_) {
    case kString:
        text_->append(text);
        readLimit_ += text.size();
        return text.size();
    case kAdapter:
        return adapter_->Append(std::u16string(text));
    }
    // A wx stream lands here: nothing is written and the count is 0.
    return 0;
}

std::u16string Stream::ReadAll()
{
    RequireOpen();
    switch (kind_) {
    case kString: {
        // Takes everything from the read position to the end of the string, past readLimit_ if
        // need be. The Clear that follows empties the caller's string, including the part read
        // before: "abcd" at position 1 returns "bcd" and leaves "".
        std::u16string rest = readPos_ < text_->size() ? text_->substr(readPos_) : std::u16string();
        Clear();
        return rest;
    }
    case kAdapter:
        return adapter_->ReadAll();
    case kWx: {
        std::u16string all;
        char16_t c;
        while (channel_->GetUnit(c))
            all.push_back(c);
        return all;
    }
    }
    return std::u16string();
}

void Stream::Clear()
{
    RequireOpen();
    if (kind_ == kString) {
        text_->clear();
        readPos_ = 0;
        readLimit_ = 0;
    }
}

std::size_t Stream::ReadBytes(void* buffer, std::size_t count)
{
    RequireOpen();
    switch (kind_) {
    case kAdapter:
        return adapter_->ReadBytes(buffer, count);
    case kWx: {
        wxInputStream* in = channel_->In();
        if (in == nullptr)
            return 0;
        // Raw bytes come straight from the wx stream, without the text conversion. The result can
        // be smaller than count, so callers must use it and not assume a full buffer.
        in->Read(buffer, count);
        return in->LastRead();
    }
    }
    return 0;
}

std::size_t Stream::WriteBytes(const void* buffer, std::size_t count)
{
    RequireOpen();
    switch (kind_) {
    case kAdapter:
        return adapter_->WriteBytes(buffer, count);
    case kWx: {
        wxOutputStream* out = channel_->Out();
        if (out == nullptr)
            ThrowNotOutput();
        out->Write(buffer, count);
        return out->LastWrite();
    }
    }
    return 0;
}

void Stream::Flush()
{
    RequireOpen();
    switch (kind_) {
    case kAdapter:
        adapter_->Flush();
        break;
    case kWx:
        if (HasOutputMode(mode_)) {
            // Only a buffered wx stream is synced here. The cast gives null for any other stream
            // and for a missing one, and then nothing is done.
            if (auto* buffered = dynamic_cast<wxBufferedOutputStream*>(channel_->Out()))
                buffered->Sync();
        }
        break;
    }
}

std::int64_t Stream::Tell()
{
    RequireOpen();
    if (kind_ != kWx)
        return -1;
    if (mode_ == kInput && channel_->In() != nullptr)
        return channel_->In()->TellI();
    // A stream open for both directions reports its output position, never the input one.
    if (HasOutputMode(mode_) && channel_->Out() != nullptr)
        return channel_->Out()->TellO();
    return -1;
}

std::int64_t Stream::Seek(std::int64_t offset, int seekMode)
{
    RequireOpen();
    if (kind_ != kWx)
        return -1;
    // Callers pass the numeric value of a wxSeekMode; it is not checked here.
    const auto mode = static_cast<wxSeekMode>(seekMode);
    if (mode_ == kInput && channel_->In() != nullptr) {
        // Pending input belongs to the old position and has to go before the move, or the next
        // read would return it first.
        channel_->DiscardPending();
        return channel_->In()->SeekI(offset, mode);
    }
    if (HasOutputMode(mode_) && channel_->Out() != nullptr) {
        channel_->DiscardPending();
        return channel_->Out()->SeekO(offset, mode);
    }
    return -1;
}

wxInputStream& Stream::GetWxInputStream()
{
    RequireOpen();
    // An input and output stream passes this test and the one in GetWxOutputStream, so both of its
    // byte streams can be fetched.
    if (kind_ != kWx || mode_ == kOutput || channel_->In() == nullptr)
        throw StreamError(std::u16string(u"Not a wx input stream."));
    return *channel_->In();
}

wxOutputStream& Stream::GetWxOutputStream()
{
    RequireOpen();
    if (kind_ != kWx || mode_ == kInput || channel_->Out() == nullptr)
        throw StreamError(std::u16string(u"Not a wx output stream."));
    return *channel_->Out();
}

// --- Text output -------------------------------------------------------------------

void Stream::RequireTextOutput() const
{
    // The mode is checked for every kind, being open only for wx streams: a closed string or
    // adapter stream still accepts text through the chained functions.
    if (!HasOutputMode(mode_))
        ThrowNotOutput();
    if (kind_ == kWx && !IsOpen())
        throw StreamError(std::u16string(u"Attempt to use a closed stream."));
}

void Stream::WriteOut(std::u16string_view text)
{
    switch (kind_) {
    case kString:
        text_->append(text);
        break;
    case kAdapter:
        adapter_->PutString(std::u16string(text));
        break;
    case kWx:
        channel_->WriteText(text);
        break;
    }
}

Stream& Stream::PutString(std::u16string_view text)
{
    RequireTextOutput();
    WriteOut(text);
    return *this;
}

Stream& Stream::PutLong(std::int32_t n)
{
    RequireTextOutput();
    WriteOut(DecimalText(n));
    return *this;
}

Stream& Stream::PutUnsigned(std::uint32_t n)
{
    RequireTextOutput();
    WriteOut(DecimalText(n));
    return *this;
}

Stream& Stream::PutAddress(const void* address)
{
    RequireTextOutput();
    // Room for "0x" and the 16 hexadecimal digits of a 64-bit address. to_chars writes no
    // terminating zero, so the text is bounded by the end pointer it returns.
    char digits[24] = {'0', 'x'};
    const char* end =
        std::to_chars(digits + 2, digits + sizeof digits, reinterpret_cast<std::uintptr_t>(address), 16).ptr;
    WriteOut(std::u16string(static_cast<const char*>(digits), end));
    return *this;
}

Stream& Stream::PutStream(const Stream& other)
{
    // Checked here for all kinds, because PutString would let a closed string or adapter stream
    // through.
    if (!IsOpen())
        throw StreamError(std::u16string(u"Attempt to use a closed stream."));
    PutString(u"#<Stream: ");
    switch (other.kind_) {
    case kString:
        PutString(u"String stream ");
        break;
    case kAdapter:
        PutString(u"Adapter stream (adapter @").PutAddress(other.adapter_).PutString(u") ");
        break;
    default:
        PutString(u"wxWidgets stream ");
        break;
    }
    switch (other.mode_) {
    case kInput:
        PutString(u"(input) ");
        break;
    case kOutput:
        PutString(u"(output) ");
        break;
    case kInputOutput:
        PutString(u"(input, output) ");
        break;
    }
    // The address is that of the stream described, not of the one written to. A string stream open
    // for input gives "#<Stream: String stream (input) @0x...>".
    return PutString(u"@").PutAddress(&other).PutString(u">");
}

} // namespace Expr
