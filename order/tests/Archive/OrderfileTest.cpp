// The order archive: its header, the zip archive after it, encrypted for
// the upload certificate or not, the extraction with a private key, and
// order.xml for a small basket.
#include "Archive/Orderfile.h"

#include "Archive/Order.h"
#include "Articles/Article.h"
#include "Articles/ArticleFunctions.h"
#include "Articles/Paths.h"
#include "Basket/AttachedFiles.h"
#include "Basket/Basket.h"
#include "Basket/BasketBuiltins.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/List.h"

#include "Other/SystemInformation.h"
#include "PWOrder/CipherRSA.h"

#include "Support/DatabaseHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"
#include "TestKeys.h"

#include "LogRecorder.h"
#include "ZipEntries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

namespace {

// Built by the lambda on the first call and kept for the life of the process; the fixtures'
// interpreters take the same table by reference. A test that needs a further builtin has it
// registered here, before the table is returned.
Expr::BuiltinTable& ArchiveHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        TestSupport::AddDatabaseBuiltins(t);
        RegisterArticleFunctions(t);
        RegisterPathBuiltins(t);
        RegisterBasketBuiltins(t);
        RegisterArchiveBuiltins(t);
        return t;
    }();
    return table;
}

// Reads in binary, so the NUL bytes of the header and the packed data arrive unchanged. A file
// that can't be opened gives an empty string, not an error, so a failed write shows up in the
// comparison that follows.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns the first entry of that name. An absent entry gives a marker with its name instead of an
// empty string, so it can't be confused with an empty entry and the failed comparison says which
// one was looked for.
std::string Entry(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& name)
{
    for (const auto& [entryName, contents] : entries)
        if (entryName == name)
            return contents;
    return "<no entry " + name + ">";
}

// The text of the CipherError or interpreter error (marked so) a call throws.
std::string ErrorMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CipherError& error) {
        return error.Message().utf8_string();
    } catch (const Expr::Exn& error) {
        return "interpreter: " + Expr::ToUtf8(error.Message());
    }
    // Stands for a call that returned normally, so a test that expects an error fails with
    // readable text. Exceptions of other types are not caught here and reach gtest.
    return "no error";
}

// Each test gets a fresh fixture: an interpreter holding the state an order is made from, a
// temporary folder and a filled order form. Tests may therefore change variables, basket and files
// freely; just the two key pairs are shared between them.
class OrderfileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Comes before the key pairs, which need the crypto library. A failed ASSERT leaves this
        // function at once, and both pointers then stay null.
        ASSERT_TRUE(InitCrypto());
        upload_ = new TestSupport::TestKeyPair("Upload");
        other_ = new TestSupport::TestKeyPair("Other");
    }
    static void TearDownTestSuite()
    {
        // Deleting a null pointer does nothing, so this also holds when the setup stopped early.
        delete upload_;
        delete other_;
    }

    OrderfileTest()
    {
        // The three folders have fixed roles: distrib is where the upload certificate is looked
        // for, keys holds the private keys, and out receives the extracted zip.
        std::filesystem::create_directory(folder.File("distrib"));
        std::filesystem::create_directory(folder.File("keys"));
        std::filesystem::create_directory(folder.File("out"));
        Expr::Context& c = in.Context();
        // A list with one folder. No certificate is in it until InstallCertificate puts one there,
        // so a test that encrypts has to call that first.
        c.DefineVariable(u"DISTRIB-PATH", Expr::MakeList(1, NewText(Path("distrib"))), 1);
        c.DefineVariable(u"SITE", c.Intern(u"KESWALD"), 1);
        c.DefineVariable(u"LANGUAGEUSER", c.Intern(u"ESPANOLMX"), 1);
        c.DefineVariable(u"MANUFACTURING-DAYS", Expr::NewInteger(5), 1);
        c.DefineVariable(u"TAX-EXEMPT?", Expr::NIL, 1);
        // The ampersand in the company name checks the XML escaping: order.xml has to carry
        // A&amp;B. Holder and IBAN are set but no BIC, which is expected as an empty Bank_BIC
        // attribute.
        UserProfile* profile = NewUserProfile(c, "");
        profile->shippingAddr.firstname = "Ada";
        profile->shippingAddr.company = "A&B";
        profile->shippingMethod = "UPS-STANDARD";
        profile->shippingCustId = "123456";
        profile->shippingCustIdEnabled = true;
        profile->paymentType = c.Intern(u"BE");
        profile->DD_holder = "Ada";
        profile->DD_iban = "DE00";
        // The variable holds this very object, not a copy. A test that fetches the profile later
        // and changes a field changes what the next MakeOrder sees.
        c.DefineVariable(u"CURRENT-PROFILE", profile, 1);
        // Price and rebate are evaluated from the article's own expressions and ignore the
        // quantity n, so the numbers in a basket definition can be followed straight into
        // order.xml: price 10 becomes 1000 hundredths.
        in.Run("(defun article-price (a n) (eval (article-price-expr a)))"
               "(defun article-rebate-% (a n) (eval (article-rebate-expr a)))");
        ResetBasket(c);
        // The line break, the ampersand and the trailing blanks each have an expected form in
        // order.xml: the break is written as a backslash and an n, the ampersand as an entity, and
        // the blanks are dropped.
        form.Remarks = "Line 1\nA&B  ";
        form.CustomerOrderNo = "K-17";
        form.ShippingPrice = 7.5;
        FillSystemInformation(form);
    }

    wxString Path(const std::string& name) { return wxString::FromUTF8(folder.File(name)); }

    // Puts the pair's certificate under the name the writer looks for in DISTRIB-PATH. Overwriting
    // lets a test replace one certificate by another.
    void InstallCertificate(const TestSupport::TestKeyPair& pair)
    {
        std::filesystem::copy_file(pair.Certificate(), folder.File("distrib/upload.pub"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Computes the id from the certificate with the same cipher class that the program uses, so
    // the tests hold no fixed fingerprint that would have to follow the keys.
    std::string KeyId(const TestSupport::TestKeyPair& pair)
    {
        return Cipher_RSA(wxString::FromUTF8(pair.Certificate()), "").GetKeyId().utf8_string();
    }
    // Files the pair's private key under the key id in the keys folder.
    void FileKey(const TestSupport::TestKeyPair& pair, const std::string& keyId)
    {
        // The id only forms the file name; nothing here checks that it belongs to the pair. A test
        // can thus file a wrong key under a right id, and overwriting lets it do so after the
        // right one.
        std::filesystem::copy_file(pair.Key(), folder.File("keys/" + keyId + ".priv"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The definition is the article as Lisp text, so the interpreter's number and string syntax
    // applies to it. The entry is added to a local list object, and the basket changes for the
    // interpreter when that list is stored back in BASKET.
    void Add(const std::string& definition, std::int32_t quantity)
    {
        ArticlesList basket = *GetBasketList(in.Context());
        AddArticleEntry(in.Context(), basket, Expr::New<Article>(&in.Context(), wxString::FromUTF8(definition)),
                        quantity);
        in.Context().SetVariable(u"BASKET", basket.List());
    }
    // Four entries that cover the kinds of archive members: a panel, a placeholder that carries
    // files of the whole order, a panel with its own attachment, and a plain article without
    // files. The placeholder takes no panel number, so P1 becomes 0010 and P2, though third in the
    // basket, 0020.
    void PanelBasket()
    {
        const std::string panel1 = folder.Write("Front 1.plw", "first panel");
        const std::string panel2 = folder.Write("Front 2.plw", "second panel");
        // The blank in the name matters: the zip entry is expected as 0020-A01-Front_view.pdf,
        // with an underscore in its place.
        const std::string pdf = folder.Write("Front view.pdf", "%PDF view");
        const std::string terms = folder.Write("terms.txt", "order terms");
        // The user remark has to come back as the Remarks attribute of this panel's item, and the
        // file name without its folder as its Text.
        Add("(\"P1\" parameter (frontpanel value t) parameter (frontpanel-pathname value \"" + panel1 +
                "\") parameter (plw-user-remark value \"matt\") price 10 rebate 0)",
            1);
        Add("(\"~~dummy-article~~\" parameter (attached-files value ((\"" + terms +
                "\" \"Terms\" \"doc\"))) price 0 rebate 0)",
            1);
        // A negative price at quantity 2: the item is expected with -250, the price of one piece,
        // as the quantity has an attribute of its own.
        Add("(\"P2\" parameter (frontpanel value t) parameter (frontpanel-pathname value \"" + panel2 +
                "\") parameter (attached-files value ((\"" + pdf + "\" \"View\" \"pdf\"))) price -2.5 rebate 0)",
            2);
        // Just colour is marked for export, so Parameter_COLOUR appears in order.xml and size does
        // not. The price 12.345 is expected as 1235 and the rebate 12.5 as 12500.
        Add("(\"A-100\" name-en \"Knob\" parameter (colour value \"red\" export t) parameter (size value \"M\") "
            "price 12.345 rebate 12.5)",
            3);
    }

    // order.xml of a plain archive of the basket.
    std::string OrderXml()
    {
        // EXPECT instead of ASSERT, because ASSERT returns without a value and can't stand in a
        // function that returns a string. After a failed write substr throws if the file has fewer
        // than 41 bytes, which ends the test as well. The 41 bytes are the plain header; the zip
        // starts right after it.
        EXPECT_TRUE(WriteArchive(Path("x.plx2"), false, {}));
        return Entry(TestSupport::ZipEntries(ReadFile(folder.File("x.plx2")).substr(41)), "order.xml");
    }

    // Writes and completes an archive of the basket; whether both worked.
    bool WriteArchive(const wxString& path, bool encrypt, const std::vector<wxString>& accepted)
    {
        // Makes the order from the interpreter's state at this moment, so changes to basket,
        // profile or variables count up to this call.
        return WriteOrder(path, MakeOrder(in.Context(), form), encrypt, accepted);
    }
    // The same of the order.
    static bool WriteOrder(const wxString& path, const Order& order, bool encrypt,
                           const std::vector<wxString>& accepted)
    {
        Orderfile writer(path, order, encrypt, false, accepted);
        const bool written = writer.Write();
        // Finish stands first so that it runs even when Write failed; with the operands swapped,
        // the short circuit would skip it.
        return writer.Finish() && written;
    }

    static TestSupport::TestKeyPair* upload_;
    static TestSupport::TestKeyPair* other_;
    TestSupport::Interpreter in{ArchiveHost()};
    TestSupport::TempFolder folder;
    OrderFormData form;
};

// Null until SetUpTestSuite has run, which is also what TearDownTestSuite finds if that setup
// fails.
TestSupport::TestKeyPair* OrderfileTest::upload_ = nullptr;
TestSupport::TestKeyPair* OrderfileTest::other_ = nullptr;

// Only regular files the user may read, within the bound, go into the
// archive: a device, a FIFO, a folder, a file too large or a missing one is
// refused with its name at once, before anything of it is read.
TEST_F(OrderfileTest, OnlyRegularFilesWithinTheBoundAreAttached)
{
    // Nobody writes to this pipe, so opening it for reading would block the test for good. The
    // case passes only if the kind of file is checked before the open.
    const std::string fifo = folder.File("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder.Write("large.bin", "");
    // One byte above the bound, the smallest size that has to be refused. The file is extended in
    // place, so the test doesn't have to write out its contents.
    std::filesystem::resize_file(large, kMaxAttachedFileBytes + 1);
    const std::string text = folder.Write("note.txt", "a note");
    const struct {
        std::string path;
        std::string error; // empty: attached
    } cases[] = {
        {"/dev/zero", "\"/dev/zero\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Ordner)."},
        {fifo, "\"" + fifo + "\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Ordner)."},
        {folder.File("out"),
         "\"" + folder.File("out") + "\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Ordner)."},
        {large, "Die Datei \"" + large + "\" ist größer als 100 MB."},
        {folder.File("missing.txt"), "Die Datei \"" + folder.File("missing.txt") + "\" gibt es nicht."},
        {text, ""},
    };
    for (const auto& c : cases) {
        // A fresh basket per path; otherwise the refused file of the case before would still be
        // attached and make the next archive fail too.
        ResetBasket(in.Context());
        Add("(\"A-1\" name-en \"Knob\" parameter (attached-files value ((\"" + c.path +
                "\" \"Doc\" \"doc\"))) price 1 rebate 0)",
            1);
        // Created after the article was added, so it records the messages of writing the archive
        // and not those of the setup, and starts empty for each case.
        PanelTest::LogRecorder log;
        const bool written = WriteArchive(Path("a.plx2"), false, {});
        EXPECT_EQ(written, c.error.empty()) << c.path;
        // Compares the first logged error, with the empty string for none. The last case thus also
        // proves that a regular file is attached without an error message.
        EXPECT_EQ(log.Errors().empty() ? std::string() : log.Errors().front(), c.error) << c.path;
    }
}

TEST_F(OrderfileTest, PlainArchiveIsTheHeaderAndTheZip)
{
    PanelBasket();
    ASSERT_TRUE(WriteArchive(Path("o.plx2"), false, {}));
    const std::string archive = ReadFile(folder.File("o.plx2"));
    // Header and zip signature take 41 + 4 bytes, so the substr calls below stay within the
    // string.
    ASSERT_GT(archive.size(), 45u);
    // The header is a row of NUL-terminated fields: 28 bytes of magic, 5 of version, 5 of method
    // and three empty fields, 41 in all. The length is passed because a C string would end at the
    // first NUL. The literal is split before 1000 since \0 followed by digits would be read as one
    // octal escape.
    EXPECT_EQ(archive.substr(0, 41), std::string("PLX2 Front Panel Order File\0"
                                                 "1000\0NONE\0\0\0\0",
                                                 41));
    // The signature of a zip's first local file header.
    EXPECT_EQ(archive.substr(41, 4), "PK\x03\x04");

    const wxString extracted = ExtractOrderArchive(Path("o.plx2"), Path("out"), Path("keys"));
    EXPECT_EQ(extracted, Path("out/o.zip"));
    // Without encryption the extraction merely cuts off the header: the zip has to match the rest
    // of the archive byte for byte.
    EXPECT_EQ(ReadFile(folder.File("out/o.zip")), archive.substr(41));
    const auto entries = TestSupport::ZipEntries(archive.substr(41));
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.first);
    // The order of the entries is part of the check: order.xml first, then the panels, then the
    // attachments, with those of the whole order (0000) last although their article stands second
    // in the basket.
    EXPECT_EQ(names, (std::vector<std::string>{"order.xml", "0010.plw", "0020.plw", "0020-A01-Front_view.pdf",
                                               "0000-A01-terms.txt"}));
    EXPECT_EQ(Entry(entries, "0010.plw"), "first panel");
    EXPECT_EQ(Entry(entries, "0020.plw"), "second panel");
    EXPECT_EQ(Entry(entries, "0020-A01-Front_view.pdf"), "%PDF view");
    EXPECT_EQ(Entry(entries, "0000-A01-terms.txt"), "order terms");
}

TEST_F(OrderfileTest, EncryptedArchiveOpensOnlyWithTheMatchingKey)
{
    PanelBasket();
    InstallCertificate(*upload_);
    const std::string keyId = KeyId(*upload_);
    // The matching id is second in the list, so a comparison with just the first accepted id would
    // fail here.
    ASSERT_TRUE(WriteArchive(Path("A.plx2"), true, {"0000000000000000000000000000000000000000", keyId}));
    const std::string archive = ReadFile(folder.File("A.plx2"));
    // The same magic and version as in a plain archive, 33 bytes, then the method with its NUL, 7
    // bytes: the key id starts at offset 40.
    EXPECT_EQ(archive.substr(0, 40), std::string("PLX2 Front Panel Order File\0"
                                                 "1000\0BF-RSA\0",
                                                 40));
    // 41 bytes are the 40 characters of the key id and its NUL. The extraction uses this id to
    // find the private key file.
    EXPECT_EQ(archive.substr(40, 41), keyId + '\0');

    FileKey(*upload_, keyId);
    ExtractOrderArchive(Path("A.plx2"), Path("out"), Path("keys"));
    const std::string zip = ReadFile(folder.File("out/A.zip"));
    // The archive is 446 bytes longer than the zip: 81 are the fields compared above, the
    // remaining 365 hold the IV and the encrypted key. A change to the header layout or to the key
    // size of the test pairs changes this number.
    EXPECT_EQ(zip.size(), archive.size() - 446);
    EXPECT_EQ(zip.substr(0, 4), "PK\x03\x04");
    const auto entries = TestSupport::ZipEntries(zip);
    EXPECT_EQ(Entry(entries, "0010.plw"), "first panel");
    EXPECT_EQ(Entry(entries, "0020-A01-Front_view.pdf"), "%PDF view");

    // Another pair's key filed under that id: the script sees an
    // interpreter error, and the zip extracted before stays as it was.
    FileKey(*other_, keyId);
    // rfind with start 0 can only match at the beginning, so it tests for a prefix and gives 0 on
    // success. The text after the prefix comes from OpenSSL and is left open.
    EXPECT_EQ(ErrorMessage([&] {
                  ExtractOrderArchive(Path("A.plx2"), Path("out"), Path("keys"));
              }).rfind("RSA decryption failed: OpenSSL: ", 0),
              0u);
    // The same failure through the script builtin, which has to turn the CipherError into an error
    // the interpreter can report.
    EXPECT_EQ(in.Run("(plx2-extract \"" + folder.File("A.plx2") + "\" \"" + folder.File("out") + "\" \"" +
                     folder.File("keys") + "\")")
                  .rfind("error: RSA decryption failed: OpenSSL: ", 0),
              0u);
    EXPECT_EQ(ReadFile(folder.File("out/A.zip")), zip);
}

// The writer reads nothing of the interpreter: the archive of an order made
// before the interpreter's state changed carries the order as it was made.
TEST_F(OrderfileTest, TheArchiveCarriesTheOrderAsItWasMade)
{
    Expr::Context& c = in.Context();
    PanelBasket();
    // The same object that CURRENT-PROFILE holds. It is changed again after the order was made, so
    // an order that kept a pointer to it instead of its values would show the later name and
    // shipping method.
    UserProfile* profile = AsUserProfile(c.FindValue(u"CURRENT-PROFILE"));
    profile->paymentType = c.Intern(u"CC");
    profile->CC_cardNo = "4111";
    in.Run("(defun get-card (issuer) (list issuer \"x\" \"Visa Card\"))");
    InstallCertificate(*upload_);
    const std::string keyId = KeyId(*upload_);
    FileKey(*upload_, keyId);
    // Writes under the same name on each call, because order.xml contains the file name and would
    // differ otherwise. The result is the list of zip entries, which can be compared whether or
    // not the archive was encrypted.
    const auto entries = [&](const Order& order, bool encrypt) {
        EXPECT_TRUE(WriteOrder(Path("v.plx2"), order, encrypt, {wxString::FromUTF8(keyId)}));
        if (!encrypt)
            return TestSupport::ZipEntries(ReadFile(folder.File("v.plx2")).substr(41));
        ExtractOrderArchive(Path("v.plx2"), Path("out"), Path("keys"));
        return TestSupport::ZipEntries(ReadFile(folder.File("out/v.zip")));
    };
    // The dividing line of the test: what is set above belongs to the order, what changes below
    // must not reach its archive.
    const Order order = MakeOrder(c, form);
    const auto made = entries(order, true);

    // At this site the card details are left out of order.xml, so a writer that looked up SITE
    // late would produce a shorter Payment element.
    c.SetVariable(u"SITE", c.Intern(u"DURNAT"));
    c.SetVariable(u"LANGUAGEUSER", c.Intern(u"DEUTSCH"));
    c.SetVariable(u"MANUFACTURING-DAYS", Expr::NewInteger(9));
    c.SetVariable(u"TAX-EXEMPT?", Expr::T);
    // No certificate in that folder.
    c.SetVariable(u"DISTRIB-PATH", Expr::MakeList(1, NewText(Path("keys"))));
    profile->shippingAddr.firstname = "Bea";
    profile->shippingMethod = "DHL";
    // (car 1) raises an interpreter error, so a late call of get-card would make the writing fail
    // instead of passing unnoticed; a late price lookup would show 99.
    in.Run("(defun article-price (a n) 99) (defun get-card (issuer) (car 1))");
    Add("(\"B-1\" name-en \"Bolt\" price 1 rebate 0)", 1);
    // Encrypted again although DISTRIB-PATH now names a folder without a certificate: the order
    // has to bring along where the certificate is found.
    EXPECT_EQ(entries(order, true), made);
    // The changed state made into an order anew is another order.
    in.Run("(defun get-card (issuer) (list issuer \"x\" \"Visa Card\"))");
    // The counter-check: the changes are visible as soon as a new order is made, so the equality
    // above isn't just the result of changes without effect. Written plain, since the new order's
    // folder has no certificate.
    EXPECT_NE(Entry(entries(MakeOrder(c, form), false), "order.xml"), Entry(made, "order.xml"));
}

TEST_F(OrderfileTest, UploadCertificateMustBeFoundAndAccepted)
{
    // No certificate is installed yet, so the parentheses in the message are empty. The error
    // comes from the constructor, before a Write could be called.
    EXPECT_EQ(
        ErrorMessage([&] { Orderfile writer(Path("n.plx2"), MakeOrder(in.Context(), form), true, true, {"AB"}); }),
        "Fingerprint of public key for uploading () does not match any valid fingerprint.");
    InstallCertificate(*upload_);
    // Now the certificate is found and its id appears in the message, but the accepted list
    // doesn't contain it.
    EXPECT_EQ(
        ErrorMessage([&] { Orderfile writer(Path("n.plx2"), MakeOrder(in.Context(), form), true, true, {"AB"}); }),
        "Fingerprint of public key for uploading (" + KeyId(*upload_) + ") does not match any valid fingerprint.");
    wxLogNull quiet;
    // Fails because the folder doesn't exist. Encryption is off, so no certificate is involved,
    // and the error is the interpreter's kind rather than a CipherError, as the prefix shows.
    EXPECT_EQ(
        ErrorMessage([&] { Orderfile writer(Path("none/n.plx2"), MakeOrder(in.Context(), form), false, true, {}); }),
        "interpreter: Couldn't open file for writing: " + folder.File("none/n.plx2") + ".");
}

TEST_F(OrderfileTest, BrokenArchivesLeaveAnExistingZipAlone)
{
    // Magic and version with their NULs, 28 + 5 bytes: the valid start for the cases that break a
    // later field.
    const std::string header = std::string("PLX2 Front Panel Order File\0"
                                           "1000\0",
                                           33);
    struct Case {
        std::string bytes;
        std::string message;
    };
    // The cases follow the order of the fields: magic, version, method, key id, IV, encrypted key.
    // The explicit lengths decide what is tested: 32 bytes stop before the NUL of 1000, so the
    // version counts as incomplete, while 999 with its NUL is a whole field and is refused for its
    // value.
    const std::vector<Case> cases = {
        {"", "interpreter: Broken PLX2 file, incomplete header."},
        {std::string("PLX2 Front Panel Order File\0"
                     "1000",
                     32),
         "interpreter: Broken PLX2 file, incomplete header."},
        {std::string("XYZ\0"
                     "1000\0NONE\0",
                     15),
         "interpreter: Broken PLX2 file, wrong header magic: 'XYZ'"},
        {std::string("PLX2 Front Panel Order File\0"
                     "999\0NONE\0",
                     37),
         "interpreter: Unsupported PLX2 version: 999"},
        {header + std::string("AES\0", 4), "interpreter: Unsupported PLX2 encryption method: AES"},
        {header + std::string("BF-RSA\0\0iv\0key\0", 15), "interpreter: Key ID mustn't be empty"},
        {header + std::string("BF-RSA\0AB\0\0key\0", 15), "interpreter: IV mustn't be empty"},
        {header + std::string("BF-RSA\0AB\0iv\0\0", 14), "interpreter: Encrypted key mustn't be empty"},
        {header + std::string("BF-RSA\0../../x\0iv\0key\0", 22), "Cipher_RSA: Couldn't open private key file."},
        {header + std::string("BF-RSA\0ABCDEF\0iv\0key\0", 21), "Cipher_RSA: Couldn't open private key file."},
        // Kept as found: a header byte above 0x7F is the character of its
        // code.
        {ReadFile(std::string(PW_TEST_DATA_DIR) + "/high-byte-in-header.plx2"),
         "interpreter: Unsupported PLX2 encryption method: NO\u00FFNE"},
    };
    // Lies under the very name that extracting A.plx2 would write, so a target opened or emptied
    // too early is noticed.
    folder.Write("out/A.zip", "the earlier zip");
    for (const Case& c : cases) {
        folder.Write("A.plx2", c.bytes);
        EXPECT_EQ(ErrorMessage([&] { ExtractOrderArchive(Path("A.plx2"), Path("out"), Path("keys")); }), c.message);
        EXPECT_EQ(ReadFile(folder.File("out/A.zip")), "the earlier zip");
    }
    // The earlier zip has to be the one entry in the folder: a failed extraction leaves no partial
    // or temporary file beside it.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder.File("out")), std::filesystem::directory_iterator()),
        1);
    wxLogNull quiet;
    EXPECT_EQ(ErrorMessage([&] { ExtractOrderArchive(Path("missing.plx2"), Path("out"), Path("keys")); }),
              "interpreter: Can't open input stream for '" + folder.File("missing.plx2") + "'");
    // The second argument is a number, so the builtin refuses the call by type; the files need not
    // exist.
    EXPECT_EQ(in.Run("(plx2-extract \"a\" 1 \"k\")"), "error: PLX2-EXTRACT expects strings as arguments.");
}

TEST_F(OrderfileTest, HeaderFieldsStopAtAThousandCharacters)
{
    const std::string field(1000, 'a');
    // The first field ends right at the limit, the second runs two characters past it.
    const std::string bytes = field + '\0' + field + "bc" + '\0';
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    EXPECT_EQ(ReadHeaderField(stream).length(), 1000u);
    EXPECT_EQ(ReadHeaderField(stream).length(), 1000u);
    // After 1000 characters one more byte is taken and dropped. For the first field that is its
    // NUL, for the second the b, so the third read starts at c and ends at the last NUL.
    EXPECT_EQ(ReadHeaderField(stream), "c");
    // At the end of the stream the result is an empty field, not an error.
    EXPECT_EQ(ReadHeaderField(stream), "");
}

TEST_F(OrderfileTest, FileThatCannotBeWrittenIsReportedNotThrown)
{
    PanelBasket();
    wxLogNull quiet;
    // On Linux /dev/full can be opened but refuses writes for lack of space. The constructor
    // therefore succeeds and the failure has to come back as false from Write or Finish; an
    // exception would fail the test.
    EXPECT_FALSE(WriteArchive("/dev/full", false, {}));
    InstallCertificate(*upload_);
    // The same with encryption, where the data goes through the cipher on its way to the file.
    EXPECT_FALSE(WriteArchive("/dev/full", true, {wxString::FromUTF8(KeyId(*upload_))}));
}

TEST_F(OrderfileTest, OrderDescriptionOfASmallBasket)
{
    PanelBasket();
    ASSERT_TRUE(WriteArchive(Path("o.plx2"), false, {}));
    const std::string xml = Entry(TestSupport::ZipEntries(ReadFile(folder.File("o.plx2")).substr(41)), "order.xml");
    // Tests the start of the document as a prefix, so the order and the line breaks of the
    // attributes count as well. The account vendor is expected as UPS for the shipping method
    // UPS-STANDARD, and the shipping price with six decimals.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE PLX [<!ENTITY br 'BR-BR'>]>\n\n<PLX\n"
                        "  FileName=\"o.plx2\"\n  PLW_Version=\"6.6.2\"\n  CustomerOrderNo=\"K-17\"\n"
                        "  HasErrors=\"n\"\n  QuotationRequested=\"y\"\n  Language=\"ES_MX\"\n"
                        "  Remarks=\"Line 1\\nA&amp;B\"\n  Service=\"5\"\n  Shipping=\"UPS-STANDARD\"\n"
                        "  ShippingAccountNo=\"123456\"\n  ShippingAccountVendor=\"UPS\"\n"
                        "  ShippingPrice=\"7.500000\"\n",
                        0),
              0u)
        << xml;
    // Pieces that may stand anywhere after the start. The file of the placeholder article appears
    // outside an Item element, and the HWInfo values are taken from the running system, so the
    // test doesn't depend on one machine.
    const std::vector<std::string> parts = {
        "  Company=\"A&amp;B\"",
        "<Payment\n    Type=\"BE\"\n    Bank_Name=\"Ada\"\n    Bank_UseBicIbanInstead=\"y\"\n    Bank_BIC=\"\"\n"
        "    Bank_IBAN=\"DE00\"/>\n",
        "<Item\n    Type=\"PLW\"\n    Panel=\"0010.plw\"\n    Price=\"1000\"\n    Corrupt=\"n\"\n    Discount=\"0\"\n"
        "    OrderNo=\"\"\n    Quantity=\"1\"\n    Remarks=\"matt\"\n    Text=\"Front 1.plw\"/>\n",
        "    Panel=\"0020.plw\"\n    Price=\"-250\"\n",
        "    Text=\"Front 2.plw\">\n\n    <FileAttachment\n      Filename=\"0020-A01-Front_view.pdf\"\n"
        "      Comment=\"View\"\n      Type=\"pdf\"/>\n\n  </Item>\n",
        "<Item\n    Type=\"ITEM\"\n    Price=\"1235\"\n    Corrupt=\"n\"\n    Discount=\"12500\"\n"
        "    OrderNo=\"A-100\"\n    Quantity=\"3\"\n    Remarks=\"\"\n    Text=\"Knob\"\n"
        "    Parameter_COLOUR=\"red\"/>\n",
        "\n  <FileAttachment\n    Filename=\"0000-A01-terms.txt\"\n    Comment=\"Terms\"\n    Type=\"doc\"/>\n\n"
        "  <HWInfo\n    OS=\"Linux\"\n    OS_Version=\"" +
            GetOsDescription().osVersion.utf8_string() + "\"\n    OS_Platform=\"" +
            GetOsDescription().osPlattform.utf8_string() + "\"\n    NumCPU=\"" +
            GetOsDescription().cpuCore.utf8_string() + "\"\n",
    };
    for (const std::string& part : parts)
        EXPECT_NE(xml.find(part), std::string::npos) << part << "\nin\n" << xml;
    // The last 12 characters: the end of the last element, an empty line and the closing tag with
    // its line break. A document cut short would fail here.
    EXPECT_EQ(xml.substr(xml.size() - 12), "\"/>\n\n</PLX>\n");
}

TEST_F(OrderfileTest, PricesInHundredthsAndDiscountsInThousandths)
{
    // Price and rebate are strings because they are pasted into the article's Lisp text and read
    // by the interpreter, including the ## notation.
    struct Case {
        const char* price;
        const char* rebate;
        const char* written;
    };
    // Prices are written times 100, discounts times 1000. 12.345 becomes 1235, but ##-2.5551
    // becomes -255. Discounts lose the digits beyond the thousandth: 0.0259 is 25.9 thousandths
    // and is written as 25, ##1.2345 as 1234.
    const std::vector<Case> cases = {
        {"12.345", "2.9", "Price=\"1235\"\n    Corrupt=\"n\"\n    Discount=\"2900\""},
        {"12.30", "0.0259", "Price=\"1230\"\n    Corrupt=\"n\"\n    Discount=\"25\""},
        {"##-2.5551", "##1.2345", "Price=\"-255\"\n    Corrupt=\"n\"\n    Discount=\"1234\""},
        {"7", "-3", "Price=\"700\"\n    Corrupt=\"n\"\n    Discount=\"-3000\""},
    };
    for (const Case& c : cases) {
        // Leaves this article as the one item in order.xml, so the text can't be found in the item
        // of an earlier case.
        ResetBasket(in.Context());
        Add(std::string("(\"B-1\" name-en \"Bolt\" price ") + c.price + " rebate " + c.rebate + ")", 1);
        const std::string xml = OrderXml();
        EXPECT_NE(xml.find(c.written), std::string::npos) << c.price << " " << c.rebate << "\n" << xml;
    }
}

TEST_F(OrderfileTest, CardPaymentIsWrittenOnlyAwayFromTheHomeSite)
{
    Expr::Context& c = in.Context();
    UserProfile* profile = AsUserProfile(c.FindValue(u"CURRENT-PROFILE"));
    profile->paymentType = c.Intern(u"CC");
    profile->CC_issuer = c.Intern(u"VISA");
    // Month and year are expected as two digits each, joined by a backslash in the form of a
    // character reference: 7 and 2027 give 07&#92;27.
    profile->CC_validityMonth = 7;
    profile->CC_validityYear = 2027;
    profile->CC_cardNo = "4111";
    in.Run("(defun get-card (issuer) (list issuer \"x\" \"Visa Card\"))");
    EXPECT_NE(OrderXml().find("<Payment\n    Type=\"CC\"\n    CC_Type=\"Visa Card\"\n    CC_No=\"4111\"\n"
                              "    CC_Exp=\"07&#92;27\"\n"),
              std::string::npos);
    // The profile keeps its card data; the site alone decides that Payment is reduced to its type.
    c.SetVariable(u"SITE", c.Intern(u"DURNAT"));
    EXPECT_NE(OrderXml().find("<Payment\n    Type=\"CC\"/>\n"), std::string::npos);
}

} // namespace
