#include "Interpreter/Core/WxChannel.h"

#include "Interpreter/Text/Text.h"

#include <wx/ffile.h>
#include <wx/strconv.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>

namespace Expr {

WxChannel::WxChannel(wxInputStream* in, wxOutputStream* out, wxFFile* file, bool ownsStreams, bool ownsFile,
                     const wxMBConv& conversion)
    : in_(in), out_(out), file_(file), ownsStreams_(ownsStreams), ownsFile_(ownsFile), conversion_(conversion.Clone())
{
    if (out_ != nullptr)
        textOut_ = std::make_unique<wxTextOutputStream>(*out_, wxEOL_UNIX, *conversion_);
}

WxChannel::~WxChannel()
{
    Release();
}

void WxChannel::Release()
{
    if (released_)
        return;
    released_ = true;
    if (textOut_) {
        FlushPendingOutput();
        textOut_.reset();
    }
    // The byte streams refer to the file, so they go first.
    if (ownsStreams_) {
        delete in_;
        delete out_;
    }
    in_ = nullptr;
    out_ = nullptr;
    if (ownsFile_ && file_ != nullptr) {
        file_->Close();
        delete file_;
    }
    file_ = nullptr;
}

int WxChannel::ReadByte()
{
    const int c = in_->GetC();
    if (in_->LastRead() == 0)
        return -1;
    return c & 0xFF;
}

bool WxChannel::GetUnit(char16_t& unit)
{
    if (!pendingIn_.empty()) {
        unit = pendingIn_.back();
        pendingIn_.pop_back();
        return true;
    }
    if (in_ == nullptr || failed_ || endedAtZero_)
        return false;
    const int first = ReadByte();
    if (first < 0)
        return false;
    if (first < 0x80) {
        unit = static_cast<char16_t>(first);
        endedAtZero_ = first == 0;
        return !endedAtZero_;
    }
    // Take bytes until they decode to one character; no character of UTF-8
    // needs more than four.
    char bytes[4] = {static_cast<char>(first)};
    std::size_t count = 1;
    for (;;) {
        wchar_t decoded[4];
        const std::size_t n = conversion_->ToWChar(decoded, 4, bytes, count);
        if (n != wxCONV_FAILED && n >= 1) {
            const char32_t c = static_cast<char32_t>(decoded[0]);
            if (IsHighSurrogate(c) || IsLowSurrogate(c) || c > 0x10FFFF)
                break;
            if (c > 0xFFFF) {
                std::u16string pair;
                AppendCodePoint(pair, c);
                unit = pair[0];
                pendingIn_.push_back(pair[1]);
            } else {
                unit = static_cast<char16_t>(c);
            }
            return true;
        }
        if (count == sizeof bytes)
            break;
        const int next = ReadByte();
        if (next < 0)
            break;
        bytes[count++] = static_cast<char>(next);
    }
    failed_ = true;
    return false;
}

void WxChannel::UngetUnit(char16_t unit)
{
    if (in_ == nullptr)
        return;
    if (!pendingIn_.empty() || IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
        pendingIn_.push_back(unit);
        return;
    }
    const std::string bytes = ToUtf8(std::u16string_view(&unit, 1));
    in_->Ungetch(bytes.data(), bytes.size());
}

void WxChannel::DiscardPending()
{
    pendingIn_.clear();
    endedAtZero_ = false;
}

void WxChannel::WriteText(std::u16string_view text)
{
    if (!textOut_ || text.empty())
        return;
    std::u16string whole;
    if (pendingHigh_ != 0) {
        whole.push_back(pendingHigh_);
        pendingHigh_ = 0;
    }
    whole.append(text);
    if (IsHighSurrogate(whole.back())) {
        pendingHigh_ = whole.back();
        whole.pop_back();
    }
    if (!whole.empty())
        textOut_->WriteString(ToWxString(whole));
}

void WxChannel::FlushPendingOutput()
{
    if (pendingHigh_ != 0) {
        pendingHigh_ = 0;
        const char16_t replacement = kReplacementCharacter;
        textOut_->WriteString(ToWxString(std::u16string_view(&replacement, 1)));
    }
}

} // namespace Expr
