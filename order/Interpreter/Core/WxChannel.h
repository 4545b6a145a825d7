// The toolkit side of a wx stream: the byte streams, the file, the UTF-8
// decoding into UTF-16 units and the text writer. One channel is shared by a
// stream and all its copies, so that closing the original releases it once
// and leaves the copies with a closed channel instead of freed memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class wxFFile;
class wxInputStream;
class wxMBConv;
class wxOutputStream;
class wxTextOutputStream;

namespace Expr {

class WxChannel {
public:
    // Over supplied or made byte streams; the streams are freed on release
    // when ownsStreams is set, the file (closed first) when ownsFile is set.
    WxChannel(wxInputStream* in, wxOutputStream* out, wxFFile* file, bool ownsStreams, bool ownsFile,
              const wxMBConv& conversion);
    ~WxChannel();
    WxChannel(const WxChannel&) = delete;
    WxChannel& operator=(const WxChannel&) = delete;

    // Frees the text writer, the owned streams and the owned file, once.
    void Release();
    bool Released() const { return released_; }

    wxInputStream* In() const { return in_; }
    wxOutputStream* Out() const { return out_; }

    // The next UTF-16 unit: a character above U+FFFF comes as two units.
    // False at the end of input; from a zero byte on, which ends the input;
    // and on bytes that are not strict UTF-8 (an encoded surrogate included),
    // which also mark the channel failed.
    bool GetUnit(char16_t& unit);
    // Gives a unit back: a plain character as its UTF-8 bytes into the byte
    // stream, a surrogate (or anything behind one) into the channel itself.
    void UngetUnit(char16_t unit);
    // Whether undecodable input was met; it stays so.
    bool Failed() const { return failed_; }
    // Whether a zero byte ended the input; it stays so until a seek.
    bool EndedAtZero() const { return endedAtZero_; }
    // Whether units were given back or are left of a surrogate pair.
    bool HasPendingInput() const { return !pendingIn_.empty(); }
    // Forgets pending units and a zero byte met (after a seek).
    void DiscardPending();

    // Writes text through the text writer as UTF-8; a surrogate pair split
    // over two writes is joined, a lone surrogate is written as U+FFFD.
    void WriteText(std::u16string_view text);

private:
    int ReadByte();
    void FlushPendingOutput();

    wxInputStream* in_;
    wxOutputStream* out_;
    wxFFile* file_;
    bool ownsStreams_;
    bool ownsFile_;
    std::unique_ptr<wxMBConv> conversion_;
    std::unique_ptr<wxTextOutputStream> textOut_;
    std::u16string pendingIn_; // given-back units, the next one last
    char16_t pendingHigh_ = 0; // the first half of a pair written last
    bool failed_ = false;
    bool endedAtZero_ = false;
    bool released_ = false;
};

} // namespace Expr
