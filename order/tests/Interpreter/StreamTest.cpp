/*
 * Exercises Expr::Stream over a string, over an adapter and over wx streams and files: reading and
 * writing UTF-16 units, closing, copying, positions and printed forms. Small helpers drain a
 * stream, collect written bytes or turn a refused operation into its message, so that most checks
 * are plain comparisons. Several tests pass the stream to Context::Read, which also puts the
 * reader's look-ahead and its return to the stream under test. The file tests work in a temporary
 * folder made and removed around each of them.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/Heap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

using TestSupport::Interpreter;

namespace {

// Gives an address as 0x and lower-case hex digits, as printed streams show it. Where unsigned
// long has 32 bits, as on 64-bit Windows, only the low half of the address is kept.
std::string AddressText(const void* p)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)));
    return text;
}

// Copies what has reached the wx stream so far. A high surrogate still waiting for its partner is
// not included until the Expr stream is closed.
std::string Written(const wxMemoryOutputStream& out)
{
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Reads until get returns false. That happens at the end and at undecodable bytes alike, so the
// result alone does not tell which it was.
std::u16string Units(Expr::Stream& stream)
{
    std::u16string units;
    char16_t c;
    while (stream.get(c))
        units.push_back(c);
    return units;
}

// Runs the operation and returns the message of its StreamError. Other exceptions pass through and
// fail the test; the text for no error differs from the messages expected here.
template <class Operation>
std::u16string StreamErrorOf(Operation operation)
{
    try {
        operation();
    } catch (const Expr::StreamError& e) {
        return e.Message();
    }
    return u"(no error)";
}

// --- String streams ----------------------------------------------------------------

TEST(StringStreamTest, GivesItsCharactersThenTheEnd)
{
    std::u16string text = u"abc";
    Expr::Stream s(text, Expr::Stream::kInput);
    s.Unget(u'x'); // at the start: stays at position 0
    EXPECT_EQ(Units(s), u"abc");
    EXPECT_TRUE(s.Eof());
    // At the end, Unget steps back by one, which makes the last character readable again.
    s.Unget(u'c');
    char16_t c;
    ASSERT_TRUE(s.get(c));
    EXPECT_EQ(c, u'c');
}

TEST(StringStreamTest, AppendIsReadableWhileTextOutputIsNot)
{
    std::u16string text;
    Expr::Stream s(text, Expr::Stream::kInputOutput);
    // The stream keeps a read limit apart from the length of its text. Append raises the limit by
    // what it adds, while WriteText and PutString lengthen the text only.
    EXPECT_EQ(s.Append(u"xy"), 2u);
    EXPECT_EQ(Units(s), u"xy");
    EXPECT_TRUE(s.WriteText(u"zw"));
    s.PutString(u"!");
    char16_t c;
    EXPECT_FALSE(s.get(c));
    EXPECT_EQ(text, u"xyzw!");
    // The text is now xyzw!p with two units read. The limit goes from 2 to 3, so the next unit is
    // z and not the p just written.
    s.Put(u'p');
    ASSERT_TRUE(s.get(c));
    EXPECT_EQ(c, u'z'); // Put moved the read limit by one
}

TEST(StringStreamTest, ReadAllTakesTheRestOfTheTextAndEmptiesTheStream)
{
    std::u16string text = u"abcdef";
    Expr::Stream s(text, Expr::Stream::kInputOutput);
    char16_t c;
    s.get(c);
    s.WriteText(u"gh");
    // One unit was read before, so the rest starts at b. ReadAll goes to the end of the text and
    // includes gh, which lies beyond the read limit.
    EXPECT_EQ(s.ReadAll(), u"bcdefgh");
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(s.Eof());
    // The emptied stream starts over: new input is read from its first unit.
    s.Append(u"q");
    EXPECT_EQ(Units(s), u"q");
}

TEST(StringStreamTest, AClosedStreamRefusesEveryOperation)
{
    std::u16string text = u"abc";
    Expr::Stream s(text, Expr::Stream::kInput);
    s.Close();
    // Closing twice is allowed and changes nothing.
    s.Close();
    EXPECT_FALSE(s.IsOk());
    char16_t c;
    EXPECT_EQ(StreamErrorOf([&] { s.get(c); }), u"Attempt to use a closed stream.");
    EXPECT_EQ(StreamErrorOf([&] { s.Eof(); }), u"Attempt to use a closed stream.");
    EXPECT_EQ(StreamErrorOf([&] { s.Append(u"x"); }), u"Attempt to use a closed stream.");
    Interpreter lisp;
    // The reader passes the stream's error on instead of reporting the end of input.
    EXPECT_EQ(StreamErrorOf([&] { lisp.Context().Read(s); }), u"Attempt to use a closed stream.");
}

TEST(StringStreamTest, TextOutputNeedsAnOutputMode)
{
    std::u16string text;
    Expr::Stream s(text, Expr::Stream::kInput);
    EXPECT_EQ(StreamErrorOf([&] { s.PutString(u"x"); }), u"Not an output stream.");
    EXPECT_EQ(StreamErrorOf([&] { s.PutLong(1); }), u"Not an output stream.");
    EXPECT_EQ(StreamErrorOf([&] { s.Printf(u"x", {}); }), u"Not an output stream.");
    s.Printf(u"", {}); // nothing to write, nothing to refuse
    EXPECT_TRUE(text.empty());
    // The console feeds typed text into an input stream.
    EXPECT_EQ(s.Append(u"typed"), 5u);
}

TEST(StringStreamTest, NumbersAndAddressesAsText)
{
    std::u16string text;
    Expr::Stream s(text, Expr::Stream::kOutput);
    // The smallest 32-bit integer is written as a subtraction because 2147483648 alone does not
    // fit an int. A fixpoint counts ten-thousandths, so -5 is -0.0005, and the sign must show
    // although the whole part is 0.
    s.PutLong(-2147483647 - 1).PutString(u" ").PutUnsigned(4294967295u).PutString(u" ").PutFixpoint(-5);
    EXPECT_EQ(text, u"-2147483648 4294967295 ##-0.0005");
    // A string stream has no byte position: Tell and Seek answer -1 instead of raising an error.
    EXPECT_EQ(s.Tell(), -1);
    EXPECT_EQ(s.Seek(0, wxFromStart), -1);
    EXPECT_EQ(s.ReadBytes(nullptr, 0), 0u);
}

// --- Printed forms ---------------------------------------------------------------------

class BufferAdapter : public Expr::Stream::Adapter {
public:
    bool Get(char16_t& c) override
    {
        if (pos_ >= text_.size())
            return false;
        c = text_[pos_++];
        return true;
    }
    char16_t Put(char16_t c) override
    {
        written_.push_back(c);
        return c;
    }
    bool PutString(const std::u16string& text) override
    {
        written_ += text;
        return true;
    }
    std::u16string ReadAll() override
    {
        std::u16string all = std::move(written_);
        // A string that was moved from has an unspecified value, so it is cleared to make the next
        // ReadAll start empty.
        written_.clear();
        return all;
    }
    bool Eof() override { return pos_ >= text_.size(); }
    bool IsOk() override { return true; }
    // Ignores the character and steps back, which is right as long as the character returned is
    // the one read last.
    void Unget(char16_t) override
    {
        if (pos_ > 0)
            --pos_;
    }
    std::size_t Append(const std::u16string& text) override
    {
        text_ += text;
        return text.size();
    }

private:
    std::u16string text_;
    // Output is kept apart from the input in text_, so what a test writes through the adapter is
    // never read back as input.
    std::u16string written_;
    std::size_t pos_ = 0;
};

TEST(StreamPrintTest, PrintedFormsNameKindModeAndAddress)
{
    BufferAdapter adapter;
    Expr::Stream adapted(&adapter, Expr::Stream::kOutput);
    std::u16string text;
    Expr::Stream target(text, Expr::Stream::kOutput);
    target.Print(&adapted, false);
    // Two addresses appear: the adapter's inside the parentheses and the stream object's own at
    // the end.
    EXPECT_EQ(Expr::ToUtf8(text), "#<Stream: Adapter stream (adapter @" + AddressText(&adapter) + ") (output) @" +
                                      AddressText(&adapted) + ">");

    text.clear();
    Expr::Stream reading(text, Expr::Stream::kInput);
    std::u16string out;
    Expr::Stream printer(out, Expr::Stream::kOutput);
    printer.Print(&reading, true);
    EXPECT_EQ(Expr::ToUtf8(out), "#<Stream: String stream (input) @" + AddressText(&reading) + ">");

    out.clear();
    wxMemoryInputStream bytes("", 0);
    Expr::Stream wx(bytes, false, wxConvUTF8);
    wx.Close();
    // The flag passed to Print makes no difference to the form of a stream; both values are used
    // in this test.
    printer.Print(&wx, true); // a closed stream prints as an open one
    EXPECT_EQ(Expr::ToUtf8(out), "#<Stream: wxWidgets stream (input) @" + AddressText(&wx) + ">");

    printer.Close();
    EXPECT_EQ(StreamErrorOf([&] { printer.PutStream(wx); }), u"Attempt to use a closed stream.");
}

TEST(StreamPrintTest, AdapterStreamsForwardAndRefuseByteOperations)
{
    BufferAdapter adapter;
    Expr::Stream s(&adapter, Expr::Stream::kInputOutput);
    s.Append(u"(x)");
    Interpreter lisp;
    // The closing parenthesis ends the symbol x and has to go back through the adapter's Unget, or
    // the list would have no end.
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(lisp.Context().Read(s))->text), "(X)");
    s.PutString(u"out");
    s.Put(u'!');
    EXPECT_EQ(s.ReadAll(), u"out!");
    char buffer[4];
    // An adapter deals in UTF-16 units and text only, so raw bytes and flushing are refused.
    EXPECT_EQ(StreamErrorOf([&] { s.ReadBytes(buffer, 4); }), u"Unsupported operation on adapter stream");
    EXPECT_EQ(StreamErrorOf([&] { s.WriteBytes(buffer, 4); }), u"Unsupported operation on adapter stream");
    EXPECT_EQ(StreamErrorOf([&] { s.Flush(); }), u"Unsupported operation on adapter stream");
    EXPECT_EQ(StreamErrorOf([&] { s.GetWxInputStream(); }), u"Not a wx input stream.");
    EXPECT_EQ(StreamErrorOf([&] { s.GetWxOutputStream(); }), u"Not a wx output stream.");
}

// --- wx streams -----------------------------------------------------------------------

struct DecodeCase {
    // A std::string rather than a character pointer, because one case holds a zero byte and needs
    // its length.
    std::string bytes;
    std::u16string units;
};

class WxDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(WxDecodeTest, DecodesUtf8IntoUtf16Units)
{
    wxMemoryInputStream bytes(GetParam().bytes.data(), GetParam().bytes.size());
    Expr::Stream s(bytes, false, wxConvUTF8);
    EXPECT_EQ(Units(s), GetParam().units);
}

// A character above the BMP gives two units, and a byte order mark is kept as a unit. A zero byte,
// an invalid byte or a sequence cut off at the end stops the reading, and the units before it are
// still delivered.
INSTANTIATE_TEST_SUITE_P(Cases, WxDecodeTest,
                         ::testing::Values(DecodeCase{"abc", u"abc"},
                                           DecodeCase{"a\xC3\xA4\xE2\x82\xAC", u"a\u00E4\u20AC"},
                                           DecodeCase{"\xF0\x9F\x98\x80!", u"\U0001F600!"},
                                           DecodeCase{"\xEF\xBB\xBFx", u"\uFEFFx"},
                                           DecodeCase{std::string("ab\0cd", 5), u"ab"}, DecodeCase{"ok\xFFlost", u"ok"},
                                           DecodeCase{"ok\xC3", u"ok"}));

TEST(WxStreamTest, AZeroByteEndsTheInputButNotSuccessfully)
{
    Interpreter lisp;
    // The length is given because the text holds a zero byte: 3 + 1 + 3 = 7.
    const std::string text("(a)\0(b)", 7);
    wxMemoryInputStream bytes(text.data(), text.size());
    Expr::Stream s(bytes, false, wxConvUTF8);
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(lisp.Context().Read(s))->text), "(A)");
    // The (b) after the zero byte is never reached. The reader reports the end and the stream
    // stays usable, unlike with the undecodable input below.
    EXPECT_EQ(lisp.Context().Read(s), lisp.Context().EofObject());
    EXPECT_TRUE(s.IsOk());
}

struct BadInputCase {
    std::string bytes;
};

class WxBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(WxBadInputTest, UndecodableInputIsAStreamErrorNotTheEnd)
{
    Interpreter lisp;
    const std::string& text = GetParam().bytes;
    wxMemoryInputStream bytes(text.data(), text.size());
    Expr::Stream s(bytes, false, wxConvUTF8);
    // The datum before the bad bytes must still be read, even when they follow its closing
    // parenthesis directly.
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(lisp.Context().Read(s))->text), "(A)");
    EXPECT_EQ(StreamErrorOf([&] { lisp.Context().Read(s); }), u"Stream error");
    EXPECT_FALSE(s.IsOk());
    // Eof stays false so that a loop reading to the end does not take broken input for a complete
    // file. The error also persists: the next read raises it again.
    EXPECT_FALSE(s.Eof());
    EXPECT_EQ(StreamErrorOf([&] { lisp.Context().Read(s); }), u"Stream error");
}

// The cases place the fault between data, right after a datum, at the end of the input and inside
// a list. The last one is a surrogate encoded as three bytes, which UTF-8 does not allow.
INSTANTIATE_TEST_SUITE_P(Cases, WxBadInputTest,
                         ::testing::Values(BadInputCase{"(a) \xFF (b)"}, BadInputCase{"(a)\xFF"},
                                           BadInputCase{"(a) \xC3"}, BadInputCase{"(a) (b\xC3(c)"},
                                           BadInputCase{"(a) \xED\xA0\x80"}));

TEST(WxStreamTest, ANonAsciiLookAheadGoesBackAfterAReaderError)
{
    Interpreter lisp;
    const std::string text = "(a . b \xC3\xA4) (c . d \xF0\x9F\x98\x80)";
    wxMemoryInputStream bytes(text.data(), text.size());
    Expr::Stream s(bytes, false, wxConvUTF8);
    Expr::Context& cx = lisp.Context();
    // After the dotted tail b the reader expects a closing parenthesis and finds another
    // character. It raises the error but first gives that character back, so the next read starts
    // with it.
    EXPECT_THROW(cx.Read(s), Expr::EvalError);
    // The symbol comes back in upper case; the reader's case change is not limited to ASCII.
    EXPECT_EQ(cx.Read(s), cx.Intern(u"\u00C4"));
    EXPECT_THROW(cx.Read(s), Expr::EvalError); // the ")"
    EXPECT_THROW(cx.Read(s), Expr::EvalError);
    // This look-ahead takes two units, and both halves of the pair must have gone back for the
    // symbol to match.
    EXPECT_EQ(cx.Read(s), cx.Intern(u"\U0001F600"));
}

TEST(WxStreamTest, ReadsStringsWithCharactersAboveTheBmpAsPairs)
{
    Interpreter lisp;
    const std::string text = "\"\xF0\x9F\x98\x80\"";
    wxMemoryInputStream bytes(text.data(), text.size());
    Expr::Stream s(bytes, false, wxConvUTF8);
    Expr::Object* datum = lisp.Context().Read(s);
    ASSERT_TRUE(Expr::Is(datum, Expr::kStringType));
    EXPECT_EQ(static_cast<Expr::StringObject*>(datum)->text, u"\U0001F600");
}

TEST(WxStreamTest, WritesUtf8WithLoneSurrogatesAsReplacement)
{
    // The inner block closes the stream before the bytes are compared, since the last high
    // surrogate is written only then, as a replacement character.
    wxMemoryOutputStream out;
    {
        Expr::Stream s(out, false, wxConvUTF8);
        s.PutString(u"a\u00E4\n");
        s.WriteText(u"\U0001F600");
        s.Put(u'\xD83D'); // a pair split over two writes is joined
        s.Put(u'\xDE00');
        // A low surrogate with no high one before it can't be completed, so it becomes a
        // replacement character, EF BF BD in UTF-8.
        s.PutString(std::u16string(1, u'\xDC00'));
        s.PutString(u"|");
        s.PutString(std::u16string(1, u'\xD800')); // left open at the close
    }
    EXPECT_EQ(Written(out), "a\xC3\xA4\n\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xEF\xBF\xBD|\xEF\xBF\xBD");
}

TEST(WxStreamTest, DirectionsAreChecked)
{
    wxMemoryInputStream bytes("x", 1);
    Expr::Stream in(bytes, false, wxConvUTF8);
    EXPECT_EQ(StreamErrorOf([&] { in.Put(u'x'); }), u"Not an output stream.");
    EXPECT_EQ(StreamErrorOf([&] { in.WriteText(u"x"); }), u"Not an output stream.");
    EXPECT_EQ(StreamErrorOf([&] { in.PutString(u"x"); }), u"Not an output stream.");
    EXPECT_EQ(StreamErrorOf([&] { in.GetWxOutputStream(); }), u"Not a wx output stream.");
    // The accessor hands out the very stream that was passed in, not a copy.
    EXPECT_EQ(&in.GetWxInputStream(), &bytes);

    wxMemoryOutputStream sink;
    Expr::Stream out(sink, false, wxConvUTF8);
    char16_t c;
    EXPECT_FALSE(out.get(c)); // no input side: the end, not a crash
    EXPECT_TRUE(out.Eof());
    EXPECT_EQ(StreamErrorOf([&] { out.GetWxInputStream(); }), u"Not a wx input stream.");
    // WriteBytes bypasses the text conversion and returns the number of bytes written.
    EXPECT_EQ(out.WriteBytes("raw", 3), 3u);
    EXPECT_EQ(Written(sink), "raw");
}

TEST(WxStreamTest, ClosingTheOriginalClosesItsCopies)
{
    // Both objects are on the heap because the original owns the wx stream and deletes it, and the
    // test has to choose when that happens.
    auto* bytes = new wxMemoryInputStream("abc", 3);
    auto* original = new Expr::Stream(*bytes, true, wxConvUTF8);
    Expr::Stream copy(*original);
    char16_t c;
    ASSERT_TRUE(copy.get(c));
    EXPECT_EQ(c, u'a');
    // Destroying the original (as a temporary stream is) releases the channel once.
    delete original;
    EXPECT_FALSE(copy.IsOk());
    EXPECT_EQ(StreamErrorOf([&] { copy.get(c); }), u"Attempt to use a closed stream.");
    // The direction is checked before the closed state, so an input stream gives this message even
    // when closed.
    EXPECT_EQ(StreamErrorOf([&] { copy.PutString(u"x"); }), u"Not an output stream.");
    copy.Close();
}

TEST(WxStreamTest, ClosingACopyLeavesTheOriginalUsable)
{
    wxMemoryInputStream bytes("abc", 3);
    Expr::Stream original(bytes, false, wxConvUTF8);
    {
        Expr::Stream copy(original);
        char16_t c;
        ASSERT_TRUE(copy.get(c));
        copy.Close();
        EXPECT_EQ(StreamErrorOf([&] { copy.get(c); }), u"Attempt to use a closed stream.");
    }
    // Copies share the reading position: the copy took a, so the original goes on with b.
    EXPECT_EQ(Units(original), u"bc");
}

TEST(WxStreamTest, StringAndAdapterCopiesShareTheirTextButCloseAlone)
{
    std::u16string text = u"xyz";
    Expr::Stream original(text, Expr::Stream::kInput);
    Expr::Stream copy(original);
    original.Close();
    // Over a string each copy has its own closed state, so closing the original does not stop this
    // one, unlike copies over a wx stream.
    EXPECT_EQ(Units(copy), u"xyz");
}

TEST(WxStreamTest, AStreamOverAStreamThatIsNotOkStartsClosed)
{
    wxFFile file; // never opened
    Expr::Stream s(&file, Expr::Stream::kInput, false, wxConvUTF8);
    EXPECT_FALSE(s.IsOpen());
    char16_t c;
    EXPECT_EQ(StreamErrorOf([&] { s.get(c); }), u"Attempt to use a closed stream.");
    EXPECT_EQ(StreamErrorOf([&] { s.PutString(u"x"); }), u"Not an output stream.");
    Expr::Stream other(&file, 7, false, wxConvUTF8);
    EXPECT_FALSE(other.IsOpen());
}

// Gives each test a folder of its own. The fixture's address in the name tells apart two fixtures
// alive at the same time in one process.
class FileStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("expr-stream-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
    }
    // Runs after the test body, whose streams have closed their files by then. On Windows an open
    // file would keep the folder from being removed.
    void TearDown() override { std::filesystem::remove_all(folder_); }
    wxString Path(const char* name) const { return wxString((folder_ / name).string()); }

    std::filesystem::path folder_;
};

TEST_F(FileStreamTest, WritesAndReadsAFileItOwns)
{
    {
        // The stream owns the file and closes it at the end of the block, before the same path is
        // opened for reading.
        auto* file = new wxFFile(Path("rules.lisp"), "wb");
        Expr::Stream s(file, Expr::Stream::kOutput, true, wxConvUTF8);
        s.PutString(u"(price \"\u20AC\" ##1.5)\n");
        // Positions count bytes, not characters: the euro sign takes three, so the 18 characters
        // of the line make 20 bytes.
        EXPECT_EQ(s.Tell(), 20);
        s.Flush();
    }
    auto* file = new wxFFile(Path("rules.lisp"), "rb");
    Expr::Stream s(file, Expr::Stream::kInput, true, wxConvUTF8);
    Interpreter lisp;
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(lisp.Context().Read(s))->text), "(PRICE \"\xE2\x82\xAC\" ##1.5000)");
    // One less than the file's length, as the newline after the list has not been consumed.
    EXPECT_EQ(s.Tell(), 19);
    // Position 1 is just past the opening parenthesis, so the reader now sees the elements as
    // separate data.
    EXPECT_EQ(s.Seek(1, wxFromStart), 1);
    EXPECT_EQ(lisp.Context().Read(s), lisp.Context().Intern(u"PRICE"));
    EXPECT_EQ(s.Tell(), 6); // the blank that ended the symbol went back
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(lisp.Context().Read(s))->text), "\"\xE2\x82\xAC\"");
}

TEST_F(FileStreamTest, ReadWriteStreamsPrintBothDirections)
{
    auto* file = new wxFFile(Path("both"), "w+b");
    Expr::Stream s(file, Expr::Stream::kInputOutput, true, wxConvUTF8);
    std::u16string text;
    Expr::Stream printer(text, Expr::Stream::kOutput);
    printer.Print(&s, false);
    EXPECT_EQ(Expr::ToUtf8(text), "#<Stream: wxWidgets stream (input, output) @" + AddressText(&s) + ">");
    s.Close();
    // This stream has an output side, so it passes the direction check and the closed state is
    // what gets reported.
    EXPECT_EQ(StreamErrorOf([&] { s.PutString(u"x"); }), u"Attempt to use a closed stream.");
}

} // namespace
