// The scripts' Base64 and cipher built-ins over real ciphers: argument
// checks, blocks, destroyed handles and crypto streams over string files.
#include "Archive/Orderfile.h"

#include "Interpreter/Core/CipherHandle.h"
#include "Interpreter/Core/Heap.h"
#include "PWOrder/CipherRSA.h"
#include "PWOrder/Crypto.h"

#include "Support/Interpreter.h"
#include "Support/TempFolder.h"
#include "TestKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// The table is filled on the first call and shared by the interpreters of all tests here, so
// RegisterArchiveBuiltins runs once however many tests ask for it.
Expr::BuiltinTable& CipherHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterArchiveBuiltins(t);
        return t;
    }();
    return table;
}

// A handle of the cipher bound to the variable.
Expr::CipherHandle* Bind(TestSupport::Interpreter& lisp, const char16_t* name, std::unique_ptr<Cipher> cipher,
                         std::int32_t algorithm)
{
    auto* handle = Expr::New<Expr::CipherHandle>();
    handle->type = Expr::kCipherHandleType;
    // Kept beside the cipher, so that a handle whose cipher is gone can still name its algorithm
    // when printed.
    handle->algorithm = algorithm;
    // Two pointers deep: whoever copies the shared pointer reaches the same inner one, so emptying
    // that takes the cipher from every copy at once.
    handle->cipher = std::make_shared<std::unique_ptr<Cipher>>(std::move(cipher));
    // The forms write the name in lower case and the reader raises it, so callers pass it in upper
    // case: bf finds BF.
    lisp.Context().SetVariable(name, handle);
    return handle;
}

// The fixed key and initial vector make results repeatable, and each call makes a new cipher, so
// no test starts from the state another left.
std::unique_ptr<Cipher> Blowfish()
{
    const std::uint8_t key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const std::uint8_t iv[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    return std::make_unique<Cipher_BF>(key, iv);
}

TEST(CipherBuiltinsTest, Base64OfTexts)
{
    TestSupport::Interpreter lisp(CipherHost());
    // The expected texts are printed results, hence the quotes. Encoding works on the UTF-8 bytes:
    // ä is C3 A4, giving w6Q and one "=". The empty text gets no line feed.
    const struct {
        const char* form;
        const char* result;
    } cases[] = {
        {"(base64-encode-string \"abc\")", "\"YWJj\n\""},
        {"(base64-decode-string \"YWJj\n\")", "\"abc\""},
        {"(base64-encode-string \"\")", "\"\""},
        {"(base64-encode-string \"ä\")", "\"w6Q=\n\""},
        {"(base64-encode-string 5)", "error: BASE64-ENCODE-STRING expects a string as argument."},
        {"(base64-decode-string nil)", "error: BASE64-DECODE-STRING expects a string as argument."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lisp.Run(c.form), c.result) << c.form;
    // A line feed after every 64 characters: 48 bytes fill one line.
    const std::string digits = "123456789012345678901234567890123456789012345678";
    const std::string one = lisp.Run("(base64-encode-string \"" + digits + "\")");
    const std::string two = lisp.Run("(base64-encode-string \"" + digits + "9\")");
    // 48 bytes are 16 groups of three and so 64 characters; the line feed and the two printed
    // quotes make 67. Index 0 is the opening quote, which puts the line feed at 65.
    EXPECT_EQ(one.size(), 2 + 64 + 1u) << one;
    EXPECT_EQ(one[65], '\n');
    // The 49th byte starts a second line: 39 hex alone is padded to OQ== and gets a line feed too,
    // 72 in all. The group begins at 66, just after the first line feed.
    EXPECT_EQ(two.size(), 2 + 64 + 1 + 4 + 1u) << two;
    EXPECT_EQ(two.substr(66, 6), "OQ==\n\"");
}

TEST(CipherBuiltinsTest, ArgumentChecksOfTheBlockCalls)
{
    TestSupport::Interpreter lisp(CipherHost());
    Bind(lisp, u"BF", Blowfish(), Expr::CipherHandle::kBlowfish);
    // Two sizes tell the limits apart: a length of 4 is refused for the 3 input bytes of b3,
    // although b8 as output could take it.
    lisp.Run("(defvar b3 (make-buffer 3)) (defvar b8 (make-buffer 8))");
    // Each refused block call has valid arguments before the one it breaks, so the message shows
    // which check spoke. The accepted ones return the length given: 3 bytes stay 3 and are not
    // filled up to a block.
    const struct {
        const char* form;
        const char* result;
    } cases[] = {
        {"(cipher-encrypt-block 1 b3 b8 1)", "error: CIPHER-ENCRYPT-BLOCK expects a cipher handle as first argument."},
        {"(cipher-encrypt-block bf 1 b8 1)",
         "error: CIPHER-ENCRYPT-BLOCK expects a buffer (input buffer as second argument."},
        {"(cipher-decrypt-block bf b3 \"\" 1)",
         "error: CIPHER-DECRYPT-BLOCK expects a buffer (output buffer) as third argument."},
        {"(cipher-encrypt-block bf b3 b8 1.0)",
         "error: CIPHER-ENCRYPT-BLOCK expects an integer (input length) as fourth argument."},
        {"(cipher-encrypt-block bf b8 b8 -1)", "error: CIPHER-ENCRYPT-BLOCK expects a positive or zero input length."},
        {"(cipher-encrypt-block bf b3 b8 4)", "error: CIPHER-ENCRYPT-BLOCK: input length is longer than buffer size."},
        {"(cipher-encrypt-block bf b3 b8 0)", "0"},
        {"(cipher-encrypt-block bf b3 b8 3)", "3"},
        {"(cipher-encrypted-length bf 'x)", "error: CIPHER-ENCRYPTED-LENGTH expects an integer as second argument."},
        {"(cipher-encrypted-length bf 10)", "10"},
        {"(cipher-get-key-ascii 'bf)", "error: CIPHER-GET-KEY-ASCII expects a cipher handle as argument."},
        {"(cipher-get-key-ascii-encrypted bf 2)",
         "error: CIPHER-GET-KEY-ASCII-ENCRYPTED expects a cipher handle (encryption cipher) as second argument."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lisp.Run(c.form), c.result) << c.form;
}

// The bytes of the buffer the variable holds.
std::string Bytes(TestSupport::Interpreter& lisp, const char16_t* name)
{
    // The cast is unchecked: the variable must hold a buffer.
    auto* buffer = static_cast<Expr::Buffer*>(lisp.Context().FindValue(name));
    return std::string(reinterpret_cast<const char*>(buffer->bytes.get()), buffer->size);
}

TEST(CipherBuiltinsTest, BlocksRoundTripAndResetKeepsTheIV)
{
    TestSupport::Interpreter lisp(CipherHost());
    Bind(lisp, u"BF", Blowfish(), Expr::CipherHandle::kBlowfish);
    // Five bytes are no multiple of Blowfish's 8-byte block, so the round trip covers a part
    // block.
    lisp.Run("(defvar plain (make-buffer 5)) (defvar secret (make-buffer 5)) (defvar back (make-buffer 5))");
    auto* plain = static_cast<Expr::Buffer*>(lisp.Context().FindValue(u"PLAIN"));
    std::copy_n("hallo", 5, plain->bytes.get());
    EXPECT_EQ(lisp.Run("(cipher-encrypt-block bf plain secret 5)"), "5");
    EXPECT_NE(Bytes(lisp, u"SECRET"), "hallo");
    // Brings the cipher back to its initial vector, so that decryption starts where encryption
    // did.
    EXPECT_EQ(lisp.Run("(cipher-reset bf)"), "NIL");
    EXPECT_EQ(lisp.Run("(cipher-decrypt-block bf secret back 5)"), "5");
    EXPECT_EQ(Bytes(lisp, u"BACK"), "hallo");
    // The key is still that of Blowfish(): 1, 2, 3 give AQID, and the 16 bytes make 24 characters
    // and a line feed.
    EXPECT_EQ(lisp.Run("(cipher-get-key-ascii bf)"), "\"AQIDBAUGBwgJCgsMDQ4PEA==\n\"");
}

TEST(CipherBuiltinsTest, ADestroyedHandleSaysSoEverywhere)
{
    TestSupport::Interpreter lisp(CipherHost());
    Bind(lisp, u"BF", Blowfish(), Expr::CipherHandle::kBlowfish);
    // The copy is taken while the cipher lives. Destroying it after bf still answers NIL, not an
    // error.
    lisp.Run("(defvar copy (copy bf))");
    EXPECT_EQ(lisp.Run("(destroy-cipher bf)"), "NIL");
    EXPECT_EQ(lisp.Run("(destroy-cipher copy)"), "NIL");
    const struct {
        const char* form;
        const char* result;
    } cases[] = {
        {"copy", "#<Cipher handle, algorithm Blowfish (cipher destroyed)>"},
        {"(cipher-get-key-ascii bf)", "error: CIPHER-GET-KEY-ASCII: cipher is destroyed."},
        {"(cipher-get-iv-ascii bf)", "error: CIPHER-GET-IV-ASCII: cipher is destroyed."},
        {"(cipher-get-key-id bf)", "error: CIPHER-GET-KEY-ID: cipher is destroyed."},
        {"(cipher-get-key-info bf)", "error: CIPHER-GET-KEY-INFO: cipher is destroyed."},
        {"(cipher-reset bf)", "error: Can't reset a destroyed cipher."},
        {"(destroy-cipher 1)", "error: DESTROY-CIPHER expects a cipher handle."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lisp.Run(c.form), c.result) << c.form;
}

TEST(CipherBuiltinsTest, CipherFailuresAreInterpreterErrors)
{
    const TestSupport::TestKeyPair keys("Cipher built-ins");
    ASSERT_TRUE(keys.Ok());
    ASSERT_TRUE(InitCrypto());
    TestSupport::Interpreter lisp(CipherHost());
    Bind(lisp, u"RSA", std::make_unique<Cipher_RSA>(wxString::FromUTF8(keys.Certificate()), ""),
         Expr::CipherHandle::kRsa);
    // Buffers and length agree, so the argument checks pass and the failure comes from the cipher
    // itself; it reaches the script as an interpreter error.
    lisp.Run("(defvar in (make-buffer 256)) (defvar out (make-buffer 256))");
    EXPECT_EQ(lisp.Run("(cipher-decrypt-block rsa in out 256)"), "error: Can't decrypt without a private key.");
    EXPECT_EQ(lisp.Run("rsa"), "#<Cipher handle, algorithm RSA>");
}

TEST(CipherBuiltinsTest, CryptoStreamsOverFiles)
{
    TestSupport::TempFolder folder;
    const std::string path = (folder.Path() / "secret.bin").string();
    TestSupport::Interpreter lisp(CipherHost());
    Bind(lisp, u"BF", Blowfish(), Expr::CipherHandle::kBlowfish);
    // Bound as a value instead of being written into the form, so the path needs no escaping for
    // the reader.
    lisp.Context().SetVariable(u"PATH", Expr::NewString(Expr::FromUtf8(path)));
    // The crypto stream is closed before the file it writes to. Run answers with the last form's
    // value, so the closing symbol gives a fixed result.
    EXPECT_EQ(lisp.Run("(defvar f (fopen path 'wronly 'creat))"
                       "(defvar s (make-crypto-output-stream f bf))"
                       "(write \"geheim\" s) (fclose s) (fclose f) 'written"),
              "WRITTEN");
    std::ifstream file(path, std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The six letters are written with their two quotes, 8 bytes, and encryption adds none.
    EXPECT_EQ(stored.size(), 8u);
    EXPECT_EQ(stored.find("geheim"), std::string::npos);
    EXPECT_EQ(lisp.Run("(cipher-reset bf)"), "NIL");
    EXPECT_EQ(lisp.Run("(set f (fopen path 'rdonly)) (set s (make-crypto-input-stream f bf)) (read s)"), "\"geheim\"");
    // The parent closed while the stream is open: a stream error.
    lisp.Run("(fclose f)");
    EXPECT_EQ(lisp.Run("(read s)"), "error: Crypto stream: its parent stream is closed.");
    // Destroyed while the stream is open: a stream error, no crash.
    lisp.Run("(fclose s) (fclose f) (set f (fopen path 'rdonly)) (set s (make-crypto-input-stream f bf))");
    lisp.Run("(destroy-cipher bf)");
    EXPECT_EQ(lisp.Run("(read s)"), "error: Crypto stream: its cipher is destroyed.");
    // At this point f is an open input stream and bf a destroyed cipher. The third row still
    // complains of f, so the stream is checked before the cipher.
    const struct {
        const char* form;
        const char* result;
    } refused[] = {
        {"(make-crypto-input-stream f bf)", "error: MAKE-CRYPTO-INPUT-STREAM: cipher is destroyed."},
        {"(make-crypto-input-stream 1 bf)",
         "error: MAKE-CRYPTO-INPUT-STREAM expects an input stream as first argument."},
        {"(make-crypto-output-stream f bf)",
         "error: MAKE-CRYPTO-OUTPUT-STREAM expects an output stream as first argument."},
        {"(make-crypto-input-stream f 2)",
         "error: MAKE-CRYPTO-INPUT-STREAM expects a cipher handle as second argument."},
    };
    for (const auto& c : refused)
        EXPECT_EQ(lisp.Run(c.form), c.result) << c.form;
}

} // namespace
