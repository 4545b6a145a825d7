// FOPEN, FCLOSE, FTELL, FSEEK and FFLUSH, and the byte buffers that move raw
// bytes between streams, on real files in a temporary folder.
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using TestSupport::Interpreter;
using TestSupport::TempFolder;

namespace {

// A script may hold several forms, and the result is that of the last one, so a row that has to
// see two values gathers them with LIST. Errors are expected as text too, which lets one table
// hold both outcomes.
struct FileCase {
    const char* script; // "@" stands for the temporary folder
    const char* result; // readable form of the last value, or "error: ..."
    // Null and "" differ: the RDWR CREAT row expects "" because the file must be empty afterwards,
    // while null skips the comparison.
    const char* data;   // the file "data" afterwards; null: not checked
};

// Every case starts with the file "data" holding "hello world".
class FileTest : public ::testing::TestWithParam<FileCase> {
protected:
    // Puts the folder's path in place of each "@" and evaluates the text in the fixture's
    // interpreter. A script therefore cannot hold a literal "@".
    std::string Run(const std::string& script)
    {
        std::string text;
        // Both arms have to be std::string, as a char does not convert to one by itself; hence the
        // string of one character.
        for (char c : script)
            text += c == '@' ? folder_.Path().string() : std::string(1, c);
        return lisp_.Run(text);
    }

    // Members are destroyed in reverse order, so the interpreter, in which many rows leave a
    // stream open, ends before the folder does. Keep this declaration first.
    TempFolder folder_;
    // googletest builds a new fixture for each row, so a variable such as s, defined in one row,
    // is unknown in the next.
    Interpreter lisp_;
};

TEST_P(FileTest, Evaluates)
{
    folder_.Write("data", "hello world");
    // The script is added to the failure message because the rows are only numbered in the test
    // names.
    EXPECT_EQ(Run(GetParam().script), GetParam().result) << GetParam().script;
    if (GetParam().data != nullptr) {
        // The interpreter is still alive here, so output held back by an open stream could be
        // missing from the file. Rows that write and then check the data close their stream in the
        // script for that reason.
        EXPECT_EQ(folder_.Read("data"), GetParam().data) << GetParam().script;
    }
}

// Shared by the row with CREAT alone and the row with no mode: CREAT does not count as a way of
// access.
constexpr const char* kModeMissing = "error: FOPEN mode must include one of RDONLY, WRONLY, RDWR, APPEND .";

// Wrong arguments are errors, but a file that cannot be opened gives NIL. RDONLY and RDWR need an
// existing file; WRONLY, APPEND, and RDWR with CREAT make a missing one. WRONLY empties an
// existing file, so printing "x" leaves just "x", and RDWR with CREAT empties it too. RDWR alone
// overwrites in place: "HE" over "hello world" gives "HEllo world". RDONLY with CREAT keeps the
// content. READ takes one symbol and upcases it, hence HELLO.
INSTANTIATE_TEST_SUITE_P(
    Opening, FileTest,
    ::testing::Values(
        FileCase{"(fopen \"@/x\" 'creat)", kModeMissing, nullptr}, FileCase{"(fopen \"@/x\")", kModeMissing, nullptr},
        FileCase{"(fopen \"@/x\" 1)", "error: FOPEN expects symbols as mode specifiers.", nullptr},
        FileCase{"(fopen \"@/x\" 'read)",
                 "error: FOPEN mode specifiers must be some of RDONLY, WRONLY, RDWR, APPEND, CREAT.", nullptr},
        FileCase{"(fopen 'x 'rdonly)", "error: FOPEN expects a string (filename) as first argument.", nullptr},
        FileCase{"(fopen \"@/missing\" 'rdonly)", "NIL", nullptr},
        FileCase{"(fopen \"@/missing\" 'rdwr)", "NIL", nullptr}, FileCase{"(fopen \"@\" 'rdonly)", "NIL", nullptr},
        FileCase{"(fopen \"@/no/such/folder\" 'wronly)", "NIL", nullptr},
        FileCase{"(read (fopen \"@/data\" 'rdonly))", "HELLO", "hello world"},
        FileCase{"(read (fopen \"@/data\" 'rdonly 'creat))", "HELLO", "hello world"},
        // The last of RDONLY, WRONLY and RDWR decides.
        FileCase{"(defvar s (fopen \"@/data\" 'wronly 'rdonly)) (read s)", "HELLO", "hello world"},
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly 'wronly)) (print \"x\" s) (fclose s)", "NIL", "x"},
        FileCase{"(defvar s (fopen \"@/data\" 'rdwr)) (print \"HE\" s) (fclose s)", "NIL", "HEllo world"},
        FileCase{"(fclose (fopen \"@/data\" 'rdwr 'creat))", "NIL", ""},
        FileCase{"(fclose (fopen \"@/made\" 'rdwr 'creat)) (file-length \"@/made\")", "0", "hello world"},
        FileCase{"(fclose (fopen \"@/made\" 'wronly)) (file-length \"@/made\")", "0", "hello world"},
        FileCase{"(fclose (fopen \"@/made\" 'append)) (file-length \"@/made\")", "0", "hello world"},
        FileCase{"(defvar s (fopen \"@/data\" 'append)) (print \"!\" s) (fclose s)", "NIL", "hello world!"},
        // APPEND adds writing to reading, in either order, at the end of the file.
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly 'append)) (print \"!\" s) (fclose s)", "NIL", "hello world!"},
        FileCase{"(defvar s (fopen \"@/data\" 'append 'rdonly)) (print \"!\" s) (fclose s)", "NIL", "hello world!"}));

// FSEEK returns the new position, counted from the start: -5 from the end of 11 bytes is 6, where
// READ finds WORLD, and 2 followed by 3 from the current place is 5. A stream without a position,
// like stdout here, gives -1 instead of an error. Arguments are checked from left to right, so the
// row with three wrong ones reports the stream. A whole fixpoint number such as ##1.0000 still is
// no integer. FTELL counts printed characters without a flush before it.
INSTANTIATE_TEST_SUITE_P(
    Positions, FileTest,
    ::testing::Values(
        FileCase{"(list (ftell stdout) (fseek stdout 0 'from-start))", "(-1 -1)", nullptr},
        FileCase{"(fseek stdout ##1.0000 'from-start)", "error: FSEEK expects an integer as second argument.", nullptr},
        FileCase{"(fseek 1 1.5 1)", "error: FSEEK expects a stream as first argument.", nullptr},
        FileCase{"(fseek stdout 1 1)", "error: FSEEK expects a symbol as third argument.", nullptr},
        FileCase{"(fseek stdout 1 'from-here)",
                 "error: Seek mode for FSEEK must be either FROM-START, FROM-CURRENT or FROM-END.", nullptr},
        FileCase{"(ftell 'stdout)", "error: FTELL expects a stream as argument.", nullptr},
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (list (fseek s 6 'from-start) (read s))", "(6 WORLD)", nullptr},
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (fseek s -5 'from-end) (read s)", "WORLD", nullptr},
        FileCase{
            "(defvar s (fopen \"@/data\" 'rdonly)) (fseek s 2 'from-start) (list (fseek s 3 'from-current) (ftell s))",
            "(5 5)", nullptr},
        FileCase{"(defvar s (fopen \"@/new\" 'wronly)) (print \"abc\" s) (ftell s)", "3", nullptr},
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (fclose s) (ftell s)", "error: Attempt to use a closed stream.",
                 nullptr},
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (fclose s) (fseek s 0 'from-start)",
                 "error: Attempt to use a closed stream.", nullptr}));

// FCLOSE may be repeated and gives NIL again, whereas READ and FFLUSH on a closed stream are
// errors. A copy of a stream is closed on its own: after closing the copy the original still reads
// HELLO, and reading the closed copy fails.
INSTANTIATE_TEST_SUITE_P(
    Closing, FileTest,
    ::testing::Values(FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (list (fclose s) (fclose s))", "(NIL NIL)",
                               nullptr},
                      FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (fclose s) (read s)",
                               "error: Attempt to use a closed stream.", nullptr},
                      FileCase{"(fclose 1)", "error: FCLOSE expects a stream as argument.", nullptr},
                      FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (fclose (copy s)) (read s)", "HELLO", nullptr},
                      FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (defvar c (copy s)) (fclose c) (read c)",
                               "error: Attempt to use a closed stream.", nullptr},
                      FileCase{"(defvar s (fopen \"@/data\" 'wronly)) (print \"x\" s) (list (fflush s) (fclose s))",
                               "(NIL NIL)", "x"},
                      FileCase{"(fflush 'x)", "error: FFLUSH expects a stream as first argument.", nullptr},
                      FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (fclose s) (fflush s)",
                               "error: Attempt to use a closed stream.", nullptr}));

// Both functions return the number of bytes moved, which may be less than asked for: 20 wanted
// from 11 gives 11, and then 0 at the end of the file. Reading 4 bytes takes "hell", so the next
// READ starts at "o" and gives O. The checks run in the order stream, buffer, count, size. In the
// last row RDWR keeps the content and the seek to 6 puts the 5 bytes over "world", giving "hello
// hello" at the same length of 11.
INSTANTIATE_TEST_SUITE_P(
    Buffers, FileTest,
    ::testing::Values(
        FileCase{"(type-of (make-buffer 0))", "BUFFER", nullptr},
        FileCase{"(make-buffer -1)", "error: MAKE-BUFFER expects an integer (>= 0) as argument.", nullptr},
        FileCase{"(make-buffer 1.0)", "error: MAKE-BUFFER expects an integer (>= 0) as argument.", nullptr},
        FileCase{"(buffer-clear \"b\")", "error: BUFFER-CLEAR expects a buffer as argument.", nullptr},
        FileCase{"(buffer-clear (make-buffer 2))", "NIL", nullptr},
        FileCase{"(buffer-read 1 2 3)", "error: BUFFER-READ expects a stream as first argument.", nullptr},
        FileCase{"(buffer-write 1 2 3)", "error: BUFFER-WRITE expects a stream as first argument.", nullptr},
        FileCase{"(buffer-read stdin 2 3)", "error: BUFFER-READ expects a buffer as second argument.", nullptr},
        FileCase{"(buffer-write stdout (make-buffer 1) -1)",
                 "error: BUFFER-WRITE expects an integer (>= 0) as third argument.", nullptr},
        FileCase{"(buffer-read stdin (make-buffer 1) 1.0)",
                 "error: BUFFER-READ expects an integer (>= 0) as third argument.", nullptr},
        FileCase{"(buffer-read stdin (make-buffer 2) 2)", "0", nullptr},
        FileCase{"(buffer-write stdout (make-buffer 2) 2)", "0", nullptr},
        // The size check comes before the stream is touched.
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (buffer-read s (make-buffer 4) 5)",
                 "error: BUFFER-READ: Buffer too small (4) for read of 5 bytes.", nullptr},
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (buffer-read s (make-buffer 4) 5) (read s)",
                 "error: BUFFER-READ: Buffer too small (4) for read of 5 bytes.", nullptr},
        FileCase{"(buffer-write stdout (make-buffer 0) 1)",
                 "error: BUFFER-WRITE: Buffer too small (0) for write of 1 bytes.", nullptr},
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (fclose s) (buffer-read s (make-buffer 1) 1)",
                 "error: Attempt to use a closed stream.", nullptr},
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (list (buffer-read s (make-buffer 4) 4) (read s))", "(4 O)",
                 nullptr},
        FileCase{"(defvar s (fopen \"@/data\" 'rdonly)) (list (buffer-read s (make-buffer 20) 20)"
                 " (buffer-read s (make-buffer 20) 20))",
                 "(11 0)", nullptr},
        // Through a buffer from one file into another, and a count of 0.
        FileCase{"(defvar b (make-buffer 8)) (defvar in (fopen \"@/data\" 'rdonly)) (buffer-read in b 5)"
                 " (defvar out (fopen \"@/data\" 'rdwr)) (fseek out 6 'from-start)"
                 " (list (buffer-write out b 5) (buffer-write out b 0) (fclose out))",
                 "(5 0 NIL)", "hello hello"}));

// The same interpreter serves the whole test, so b, c and in, defined by the first script, are
// still there for the later ones. The contents of a buffer are checked by writing it to a file.
TEST(BufferFileTest, ACopyOfABufferHasItsOwnBytesAndAClearedBufferWritesZeros)
{
    TempFolder folder;
    folder.Write("data", "abc");
    Interpreter lisp;
    const std::string dir = folder.Path().string();
    EXPECT_EQ(lisp.Run("(defvar b (make-buffer 3)) (defvar in (fopen \"" + dir +
                       "/data\" 'rdonly)) (buffer-read in b 3)"
                       "(defvar c (copy b)) (buffer-clear c)"
                       "(defvar out (fopen \"" +
                       dir + "/copy\" 'wronly)) (buffer-write out b 3) (fclose out)"),
              "NIL");
    // If the copy shared its bytes with b, clearing c would have left three zeros here.
    EXPECT_EQ(folder.Read("copy"), "abc");
    EXPECT_EQ(lisp.Run("(defvar z (fopen \"" + dir + "/zeros\" 'wronly)) (buffer-write z c 3) (fclose z)"), "NIL");
    // The count is needed: a string built from a literal of zeros would end at the first one and
    // be empty. Clearing keeps the size, so three bytes are written.
    EXPECT_EQ(folder.Read("zeros"), std::string(3, '\0'));
    // A read at the end of the file leaves the buffer as it was.
    EXPECT_EQ(lisp.Run("(list (buffer-read in b 3) (fclose in))"), "(0 NIL)");
    // The first read took all three bytes of the file, so the second one returned 0. Writing b
    // once more shows that it still holds "abc".
    EXPECT_EQ(lisp.Run("(defvar again (fopen \"" + dir + "/again\" 'wronly)) (buffer-write again b 3) (fclose again)"),
              "NIL");
    EXPECT_EQ(folder.Read("again"), "abc");
}

// The buffer first holds "12345"; the second read asks for 5 bytes and gets 3, which replace only
// the first three. A script that reuses a buffer must therefore go by the returned count, as the
// rest is left from the earlier read.
TEST(BufferFileTest, AShortReadLeavesTheBytesAfterItAsTheyWere)
{
    TempFolder folder;
    folder.Write("five", "12345");
    folder.Write("three", "abc");
    Interpreter lisp;
    const std::string dir = folder.Path().string();
    // The count is kept in n and named last, since the value of the script would otherwise be the
    // NIL of FCLOSE.
    EXPECT_EQ(lisp.Run("(defvar b (make-buffer 5)) (buffer-read (fopen \"" + dir +
                       "/five\" 'rdonly) b 5)"
                       "(defvar n (buffer-read (fopen \"" +
                       dir +
                       "/three\" 'rdonly) b 5))"
                       "(defvar out (fopen \"" +
                       dir + "/out\" 'wronly)) (buffer-write out b 5) (fclose out) n"),
              "3");
    EXPECT_EQ(folder.Read("out"), "abc45");
}

// Positions beyond 32 bits come out as their low 32 bits.
TEST(FilePositionTest, TellAndSeekGiveTheLow32BitsOfLargePositions)
{
    TempFolder folder;
    // resize_file works on an existing file only, so an empty one is made first.
    folder.Write("large", "");
    // The ull suffix matters: 5 << 30 does not fit in a 32-bit int.
    std::filesystem::resize_file(folder.File("large"), 5ull << 30); // sparse, 5 GiB
    Interpreter lisp;
    // The size is 5368709120; less 4294967296 (2 to the 32nd) that is 1073741824. One byte before
    // the end gives 1073741823. Going back 2147483648 from there reaches 3221225471, which as a
    // signed 32-bit number is -1073741825. A negative result can thus stand for a valid position.
    EXPECT_EQ(lisp.Run("(defvar s (fopen \"" + folder.File("large") +
                       "\" 'rdonly))"
                       "(list (fseek s 0 'from-end) (ftell s) (fseek s -1 'from-end)"
                       " (fseek s -2147483648 'from-current))"),
              "(1073741824 1073741824 1073741823 -1073741825)");
}

} // namespace
