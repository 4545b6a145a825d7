// The encrypting and decrypting stream filters over Blowfish: one continuous
// cipher stream however the data is cut, completion on Sync and on
// destruction, and the parent's failures.
#include "PWOrder/CryptoStreams.h"

#include "CipherMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/mstream.h>

namespace {

const std::uint8_t kKey[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 12, 13, 14, 15, 16};
const std::uint8_t kIV[8] = {1, 3, 5, 7, 9, 11, 13, 15};

// The product repeats every 256 bytes; mixing in the higher part of the index makes the pages
// differ, so a swapped or repeated piece shows. Index 1 gives 131, index 257 gives 131 ^ 1 = 130.
std::vector<std::uint8_t> Pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 131) ^ (i >> 8));
    return bytes;
}

// Copies the bytes out, so the result does not depend on the stream's life.
std::vector<std::uint8_t> Contents(const wxMemoryOutputStream& stream)
{
    const wxStreamBuffer* buffer = stream.GetOutputStreamBuffer();
    const auto* start = static_cast<const std::uint8_t*>(buffer->GetBufferStart());
    return std::vector<std::uint8_t>(start, start + stream.GetLength());
}

// Everything the filter gives, read that many bytes at a time.
std::vector<std::uint8_t> ReadAll(const std::vector<std::uint8_t>& encrypted, std::size_t size)
{
    wxMemoryInputStream parent(encrypted.data(), encrypted.size());
    // Each call starts from the IV again, so the data has to be a whole stream from its first
    // byte.
    Cipher_BF cipher(kKey, kIV);
    CryptoInputStream in(parent, cipher);
    std::vector<std::uint8_t> plain;
    std::vector<std::uint8_t> buffer(size);
    while (true) {
        // A read may give fewer bytes than asked for, so only the counted ones are kept; a count
        // of 0 ends the loop.
        const std::size_t read = in.Read(buffer.data(), size).LastRead();
        if (read == 0)
            break;
        plain.insert(plain.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(read));
    }
    return plain;
}

using TestSupport::CipherMessage;

TEST(CryptoStreamsTest, WritesOfAnySizeMakeOneStreamThatDecryptsBack)
{
    // After the four writes the totals are 1, 4096, 8192 and 18192, so they land on multiples of
    // 4096 and go past them.
    const std::vector<std::uint8_t> plain = Pattern(1 + 4095 + 4096 + 10000);
    wxMemoryOutputStream parent;
    {
        Cipher_BF cipher(kKey, kIV);
        CryptoOutputStream out(parent, cipher);
        std::size_t at = 0;
        for (const std::size_t size : {1, 4095, 4096, 10000}) {
            out.Write(plain.data() + at, size);
            EXPECT_EQ(out.LastWrite(), size);
            at += size;
        }
        // The filter is destroyed right after this, so the size check below also shows that
        // destruction after a Sync adds nothing.
        out.Sync();
    }
    const std::vector<std::uint8_t> encrypted = Contents(parent);
    ASSERT_EQ(encrypted.size(), 18192u);

    // One call over all the bytes is the reference: the filter must add no header or padding and
    // must not restart the cipher between writes.
    Cipher_BF whole(kKey, kIV);
    std::vector<std::uint8_t> oneCall(plain.size());
    whole.EncryptBlock(plain.data(), static_cast<unsigned>(plain.size()), oneCall.data(),
                       static_cast<unsigned>(oneCall.size()));
    EXPECT_EQ(encrypted, oneCall);

    // 20000 is more than the 18192 bytes there are, which covers a read cut short by the end of
    // the data.
    for (const std::size_t size : {1, 7, 4096, 20000})
        EXPECT_EQ(ReadAll(encrypted, size), plain) << "reads of " << size << " bytes";
}

TEST(CryptoStreamsTest, SyncAndDestructionComplete)
{
    const std::vector<std::uint8_t> plain = Pattern(5000);
    wxMemoryOutputStream synced;
    Cipher_BF cipher(kKey, kIV);
    CryptoOutputStream out(synced, cipher);
    out.Write(plain.data(), 4096);
    out.Sync();
    EXPECT_EQ(synced.GetLength(), 4096);
    // With nothing new written, a second Sync must leave the parent as it is.
    out.Sync();
    EXPECT_EQ(synced.GetLength(), 4096);

    wxMemoryOutputStream destroyed;
    {
        Cipher_BF second(kKey, kIV);
        CryptoOutputStream unsynced(destroyed, second);
        // No Sync follows: leaving the block completes the output, so the parent has to outlive
        // the filter.
        unsynced.Write(plain.data(), plain.size());
    }
    EXPECT_EQ(ReadAll(Contents(destroyed), 1000), plain);

    const std::vector<std::uint8_t> empty;
    // No input is a plain end of data, not an error.
    EXPECT_TRUE(ReadAll(empty, 16).empty());
}

// A parent that takes no bytes, with or without saying why.
class RefusingStream : public wxOutputStream {
public:
    explicit RefusingStream(bool reportsError) : reportsError_(reportsError) {}

protected:
    size_t OnSysWrite(const void*, size_t) override
    {
        // Without the error code only the count of 0 shows the loss, so a filter that looked at
        // the code alone would take it for success.
        if (reportsError_)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }

private:
    bool reportsError_;
};

TEST(CryptoStreamsTest, ParentThatTakesNothingFailsTheWrite)
{
    for (const bool reportsError : {true, false}) {
        RefusingStream parent(reportsError);
        Cipher_BF cipher(kKey, kIV);
        // Held by pointer so that the destructor can be run at a chosen point.
        auto out = std::make_unique<CryptoOutputStream>(parent, cipher);
        // This write does not throw by itself; the failure comes out at Sync, with the same text
        // for both kinds of parent.
        out->Write("abc", 3);
        EXPECT_EQ(CipherMessage([&] { out->Sync(); }), "CryptoStream parent stream 'generic write error'.")
            << "reports an error: " << reportsError;
        // Gives the destructor something to pass on to the refusing parent. An exception leaving a
        // destructor would end the program.
        out->Write("def", 3);
        out.reset(); // the destructor swallows the failure
    }
}

// A parent whose reading fails.
class FailingInput : public wxInputStream {
protected:
    size_t OnSysRead(void*, size_t) override
    {
        // An end of data also returns 0 bytes; the error code alone tells the two apart.
        m_lasterror = wxSTREAM_READ_ERROR;
        return 0;
    }
};

TEST(CryptoStreamsTest, ParentReadErrorIsNoEndOfData)
{
    FailingInput parent;
    Cipher_BF cipher(kKey, kIV);
    CryptoInputStream in(parent, cipher);
    char buffer[16];
    // If the failure passed for an end of data, a loop like the one in ReadAll would take a
    // cut-off stream for a complete one.
    EXPECT_EQ(CipherMessage([&] { in.Read(buffer, sizeof buffer); }),
              "CryptoStream parent stream 'generic read error'.");
}

} // namespace
