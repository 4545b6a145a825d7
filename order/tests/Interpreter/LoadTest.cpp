/*
 * Tests how script files are found, read and evaluated, through LOAD, through the host's load call
 * and through autoloading at the first lookup of a symbol. Bare file names are searched along
 * LOAD-PATH, whose elements may be folders or tar archives, while names with a folder are taken as
 * they are. The tests watch the value of the script, the error stream and the output stream.
 * Taking the text of a stream also empties it, so each check sees only what was written since the
 * previous one. Several tests change the working directory of the whole process, so they cannot
 * run side by side in threads.
 */
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <wx/filename.h>
#include <wx/tarstrm.h>
#include <wx/wfstream.h>

using TestSupport::Interpreter;

namespace {

namespace fs = std::filesystem;

// Has to be an absolute path, because tests build further paths from it after they have changed
// into it.
const std::string kData = PW_TEST_DATA_DIR;

// Runs in another working directory while it lives.
class WorkingDirectory {
public:
    // The old folder is stored by the initializer, before the body changes it. Nested objects are
    // destroyed in reverse order, so each returns to the folder it started from.
    explicit WorkingDirectory(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~WorkingDirectory() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    // create_directory returns false when the folder already exists, and the loop goes on to the
    // next number. Other failures throw and so end the loop. The process id keeps test programs
    // that run at the same time apart.
    TempFolder()
    {
        const fs::path base = fs::temp_directory_path();
        for (int i = 0;; ++i) {
            path_ = base / ("pw-load-" + std::to_string(::getpid()) + "-" + std::to_string(i));
            if (fs::create_directory(path_))
                break;
        }
    }
    ~TempFolder()
    {
        // The overload with an error code is used so that a failed removal cannot throw out of the
        // destructor, which would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// A quoted script string of the text.
std::string Quoted(const std::string& text)
{
    // Nothing is escaped, so the text must not contain a double quote.
    return "\"" + text + "\"";
}

// Reads the process's own descriptor folder, which exists on Linux. The descriptor opened for the
// iteration is counted as well, but equally in each call, so two counts can be compared.
std::size_t OpenDescriptors()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

TEST(LoadTest, FindsABareNameAlongTheLoadPath)
{
    WorkingDirectory inData(kData);
    Interpreter lisp;
    // The relative element "lisp" is resolved against the working directory, hence the change into
    // the data folder above.
    lisp.Run("(defvar load-path '(\"lisp\"))");
    EXPECT_EQ(lisp.Run("(load \"rules.lisp\")"), "T");
    EXPECT_EQ(lisp.Run("(list rules-source (rule-answer))"), "(LISP 42)");
    // Clears the marker first; otherwise the value checked below could be left over from the
    // previous load.
    lisp.Run("(defvar rules-source nil)");
    EXPECT_EQ(lisp.Run("(load \"lisp/rules.lisp\")"), "T");
    EXPECT_EQ(lisp.Run("rules-source"), "LISP");
    // LOAD answers T for a file that was loaded, whatever its forms returned, even if it has none.
    EXPECT_EQ(lisp.Run("(load \"empty.lisp\")"), "T");
    EXPECT_EQ(lisp.TakeErrors(), "");
    EXPECT_EQ(lisp.TakeOutput(), "");
}

TEST(LoadTest, HostCodeGetsTheValueOfTheLastForm)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    // NIL is a valid result, of a last form or of an empty file, and nullptr means that nothing
    // was loaded. Callers must therefore test against nullptr and not NIL. A missing file and a
    // folder both give nullptr, and nothing is written to the error stream: the "Cannot load" line
    // appears only when a script calls LOAD.
    EXPECT_EQ(cx.load(wxFileName(kData + "/lisp/rules.lisp")), Expr::NIL);
    EXPECT_EQ(cx.load(wxFileName(kData + "/lisp/empty.lisp")), Expr::NIL);
    EXPECT_EQ(cx.load(wxFileName(kData + "/other/rules.lisp")), cx.Intern(u"RULES-SOURCE"));
    EXPECT_EQ(cx.load(wxFileName(kData + "/lisp/missing.lisp")), nullptr);
    EXPECT_EQ(cx.load(wxFileName(kData + "/lisp")), nullptr);
    // Script files are UTF-8.
    cx.load(wxFileName(kData + "/lisp/texts.lisp"));
    Expr::Object* label = cx.FindValue(u"SIZE-LABEL");
    ASSERT_TRUE(label != nullptr && Expr::Is(label, Expr::kStringType));
    // The escapes keep the expected text independent of the encoding of this source. The two
    // letters outside ASCII take two bytes each in the file but one UTF-16 unit each here.
    EXPECT_EQ(static_cast<Expr::StringObject*>(label)->text, u"Gr\u00F6\u00DFe");
    EXPECT_EQ(lisp.TakeErrors(), "");
}

TEST(LoadTest, AFileFoundNowhereIsReportedOnTheErrorStream)
{
    WorkingDirectory inData(kData);
    Interpreter lisp;
    lisp.Run("(defvar load-path '(\"lisp\"))");
    // A missing file gives NIL instead of an error, so the calling script goes on. An argument of
    // the wrong type, as in the last check, does raise an error.
    EXPECT_EQ(lisp.Run("(load \"nope.lisp\")"), "NIL");
    EXPECT_EQ(lisp.TakeErrors(), "Cannot load file \"nope.lisp\".\n");
    EXPECT_EQ(lisp.Run("(load \"other/nope.lisp\")"), "NIL");
    EXPECT_EQ(lisp.TakeErrors(), "Cannot load file \"other/nope.lisp\".\n");
    EXPECT_EQ(lisp.Run("(load 5)"), "error: Argument to LOAD must be a string (filename)");
}

TEST(LoadTest, AnUnusableLoadPathIsReportedBeforeTheLoadsOwnLine)
{
    WorkingDirectory inData(kData);
    Interpreter lisp;
    EXPECT_EQ(lisp.Run("(load \"rules.lisp\")"), "NIL");
    // The first message has no line break of its own, so LOAD's line follows directly behind it.
    EXPECT_EQ(lisp.TakeErrors(), "Context::load(): LOAD-PATH is unbound.Cannot load file \"rules.lisp\".\n");
    // NIL is a valid, empty path: the file is not found, but the path itself is not complained
    // about.
    lisp.Run("(defvar load-path nil)");
    EXPECT_EQ(lisp.Run("(load \"rules.lisp\")"), "NIL");
    EXPECT_EQ(lisp.TakeErrors(), "Cannot load file \"rules.lisp\".\n");
    // Elements are checked only as the search reaches them. "lisp" supplies rules.lisp before the
    // 5 is seen, while nope.lisp takes the search as far as the 5.
    lisp.Run("(defvar load-path (list \"lisp\" 5 \"other\"))");
    EXPECT_EQ(lisp.Run("(load \"rules.lisp\")"), "T");
    EXPECT_EQ(lisp.TakeErrors(), "");
    EXPECT_EQ(lisp.Run("(load \"nope.lisp\")"), "NIL");
    EXPECT_EQ(lisp.TakeErrors(),
              "Context::load(): LOAD-PATH must be a list of strings.Cannot load file \"nope.lisp\".\n");
}

TEST(LoadTest, ABindingOfTheLoadPathChoosesTheFolders)
{
    WorkingDirectory inData(kData);
    Interpreter lisp;
    lisp.Run("(defvar load-path '(\"lisp\"))");
    // LOAD sees the binding in force at the time of the call, so the LET redirects it. The next
    // check shows that the global value applies again afterwards.
    EXPECT_EQ(lisp.Run("(let ((load-path '(\"other\"))) (load \"rules.lisp\")) rules-source"), "OTHER");
    EXPECT_EQ(lisp.Run("(load \"rules.lisp\") rules-source"), "LISP");
    // With the working directory now at other, the element "." finds its rules.lisp; the element
    // "nowhere" before it has no match and does not end the search.
    WorkingDirectory inOther(kData + "/other");
    EXPECT_EQ(lisp.Run("(let ((load-path '(\"nowhere\" \".\"))) (load \"rules.lisp\")) rules-source"), "OTHER");
}

TEST(LoadTest, AFailingFormStopsTheLoadAndTheFileIsClosed)
{
    Interpreter lisp;
    lisp.Run("(defvar load-path (list " + Quoted(kData + "/lisp") + "))");
    // Counted after the interpreter is set up, so that whatever it holds open is part of the
    // baseline.
    const std::size_t before = OpenDescriptors();
    EXPECT_EQ(lisp.Run("(load \"broken.lisp\")"), "error: BROKEN-UNDEFINED-VARIABLE is unbound.");
    // The error leaves LOAD in the middle of the file, and the file must be closed on that way out
    // too.
    EXPECT_EQ(OpenDescriptors(), before);
    // Forms are evaluated one after the other, so the one before the failure keeps its effect and
    // the one behind it is not reached.
    EXPECT_EQ(lisp.Run("broken-first"), "1");
    EXPECT_EQ(lisp.Run("(boundp 'broken-third)"), "NIL");
    EXPECT_EQ(lisp.Run("(load \"rules.lisp\")"), "T");
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(LoadTest, BytesThatAreNotUtf8StopTheLoadWithAStreamError)
{
    TempFolder folder;
    const fs::path script = folder.Path() / "latin1.lisp";
    {
        std::FILE* file = std::fopen(script.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // The letter e is written as \x65 because a plain e after \xDF would be read as another
        // hex digit. The byte F6 cannot start a UTF-8 sequence, so decoding fails there.
        std::fputs("(defvar before-bad-bytes 1)\n(defvar label \"Gr\xF6\xDF\x65\")\n", file);
        std::fclose(file);
    }
    Interpreter lisp;
    EXPECT_EQ(lisp.Run("(load " + Quoted(script.string()) + ")"), "error: Stream error");
    // The first form has already been evaluated when the reader meets the bad bytes in the second.
    EXPECT_EQ(lisp.Run("before-bad-bytes"), "1");
    EXPECT_EQ(lisp.Run("(boundp 'label)"), "NIL");
}

TEST(LoadTest, ArchivesSupplyTheEntriesAtTheirTopLevel)
{
    TempFolder folder;
    const std::string archive = (folder.Path() / "rules.tar").string();
    {
        // The block ends before the load, so that both streams are destroyed and the archive is
        // complete on disk.
        wxFFileOutputStream file(archive);
        wxTarOutputStream tar(file);
        const std::string top = "(defvar from-archive 'top)";
        const std::string nested = "(defvar from-archive 'nested)";
        ASSERT_TRUE(tar.PutNextEntry("archived.lisp"));
        tar.Write(top.data(), top.size());
        ASSERT_TRUE(tar.PutNextEntry("sub/nested.lisp"));
        tar.Write(nested.data(), nested.size());
        ASSERT_TRUE(tar.Close());
    }
    Interpreter lisp;
    lisp.Run("(defvar load-path (list " + Quoted(archive) + " " + Quoted(kData + "/lisp") + "))");
    EXPECT_EQ(lisp.Run("(load \"archived.lisp\") from-archive"), "TOP");
    // The entry sub/nested.lisp is not matched by its bare file name.
    EXPECT_EQ(lisp.Run("(load \"nested.lisp\")"), "NIL");
    // Without a match in the archive the search goes on with the next element.
    EXPECT_EQ(lisp.Run("(load \"rules.lisp\") rules-source"), "LISP");
    // Covers all three loads above; only the one for nested.lisp has left a message.
    EXPECT_EQ(lisp.TakeErrors(), "Cannot load file \"nested.lisp\".\n");
}

TEST(AutoloadTest, AFunctionIsLoadedOnItsFirstCall)
{
    Interpreter lisp;
    lisp.Run("(defvar load-path (list " + Quoted(kData + "/lisp") + "))");
    // Registering only notes the file; the empty output shows that it has not been loaded yet.
    EXPECT_EQ(lisp.Run("(autoload-fun 'shipping-rule \"shipping.lisp\")"), "NIL");
    EXPECT_EQ(lisp.TakeOutput(), "");
    EXPECT_EQ(lisp.Run("(shipping-rule 5)"), "##6.9000");
    EXPECT_EQ(lisp.TakeOutput(), "; Autoloading function SHIPPING-RULE.\n");
    // The function is defined by now, so the call goes straight to it and no second announcement
    // appears.
    EXPECT_EQ(lisp.Run("(shipping-rule 1)"), "##4.9000");
    EXPECT_EQ(lisp.TakeOutput(), "");
}

TEST(AutoloadTest, AFileThatDoesNotDefineTheFunctionIsLoadedAtEveryCall)
{
    Interpreter lisp;
    lisp.Run("(defvar load-path (list " + Quoted(kData + "/lisp") + "))");
    // The second registration replaces the first, so the call loads no-rule.lisp. That file counts
    // its loads but defines no function, and the registration stays in force: two calls give two
    // loads and two announcements.
    lisp.Run("(autoload-fun 'shipping-rule \"shipping.lisp\") (autoload-fun 'shipping-rule \"no-rule.lisp\")");
    EXPECT_EQ(lisp.Run("(shipping-rule 1)"), "error: SHIPPING-RULE is not bound to a function.");
    EXPECT_EQ(lisp.Run("(shipping-rule 1)"), "error: SHIPPING-RULE is not bound to a function.");
    EXPECT_EQ(lisp.Run("no-rule-loads"), "2");
    EXPECT_EQ(lisp.TakeOutput(), "; Autoloading function SHIPPING-RULE.\n; Autoloading function SHIPPING-RULE.\n");
}

TEST(AutoloadTest, PredicatesAndHostLookupsLoadToo)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    lisp.Run("(defvar load-path (list " + Quoted(kData + "/lisp") + "))");
    lisp.Run("(autoload-fun 'shipping-rule \"shipping.lisp\") (autoload-var 'shipping-rates \"rates.lisp\")");
    // Asking whether a name is bound loads its file as well, since the answer depends on what the
    // file defines.
    EXPECT_EQ(lisp.Run("(fboundp 'shipping-rule)"), "T");
    EXPECT_EQ(lisp.Run("(boundp 'shipping-rates)"), "T");
    EXPECT_EQ(lisp.TakeOutput(), "; Autoloading function SHIPPING-RULE.\n; Autoloading variable SHIPPING-RATES.\n");

    // The host can register a file by its full path, so this one needs no search. FindFunction
    // then loads it before it returns.
    cx.SetAutoloadFunction(cx.Intern(u"RULE-ANSWER"), wxFileName(kData + "/lisp/rules.lisp"));
    EXPECT_NE(cx.FindFunction(u"RULE-ANSWER"), nullptr);
    EXPECT_EQ(lisp.TakeOutput(), "; Autoloading function RULE-ANSWER.\n");
}

TEST(AutoloadTest, AVariableIsLoadedOnItsFirstUse)
{
    Interpreter lisp;
    lisp.Run("(defvar load-path (list " + Quoted(kData + "/lisp") + "))");
    // A variable that already has a value is used as it is, and its registered file stays unread.
    lisp.Run("(defvar have-rates 1) (autoload-var 'have-rates \"rates.lisp\")");
    EXPECT_EQ(lisp.Run("have-rates"), "1");
    EXPECT_EQ(lisp.TakeOutput(), "");
    lisp.Run("(autoload-var 'shipping-rates \"rates.lisp\")");
    EXPECT_EQ(lisp.Run("(car (nth 1 shipping-rates))"), "AT");
    EXPECT_EQ(lisp.TakeOutput(), "; Autoloading variable SHIPPING-RATES.\n");
    EXPECT_EQ(lisp.Run("(length shipping-rates)"), "3");
    EXPECT_EQ(lisp.TakeOutput(), "");
}

TEST(AutoloadTest, ArgumentsAreChecked)
{
    Interpreter lisp;
    // Arguments are checked at registration, the symbol first: (autoload-var 5 5) is wrong in both
    // and names only the first.
    EXPECT_EQ(lisp.Run("(autoload-fun \"f\" \"f.lisp\")"), "error: AUTOLOAD-FUN expects a symbol as first argument.");
    EXPECT_EQ(lisp.Run("(autoload-fun 'f 5)"), "error: AUTOLOAD-FUN expects a string as second argument.");
    EXPECT_EQ(lisp.Run("(autoload-var 5 5)"), "error: AUTOLOAD-VAR expects a symbol as first argument.");
    EXPECT_EQ(lisp.Run("(autoload-var 'v nil)"), "error: AUTOLOAD-VAR expects a string as second argument.");
}

TEST(AutoloadTest, ALookupWhileTheSymbolsOwnFileLoadsDoesNotLoadItAgain)
{
    Interpreter lisp;
    lisp.Run("(defvar load-path (list " + Quoted(kData + "/lisp") + "))");
    lisp.Run("(autoload-fun 'self-call \"self-call.lisp\")");
    // The file looks up the function it is meant to define while it is being loaded. That lookup
    // must not start the load again, or it would recurse without end; it reports the function as
    // not bound, and the output has a single announcement.
    EXPECT_EQ(lisp.Run("(self-call)"), "error: SELF-CALL is not bound to a function.");
    EXPECT_EQ(lisp.TakeOutput(), "; Autoloading function SELF-CALL.\n");

    // LOAD-PATH itself may be autoloaded, from a file named with its folder.
    WorkingDirectory inData(kData);
    Interpreter fresh;
    // The folder in "./load-path.lisp" keeps the file out of the search along LOAD-PATH, which has
    // no value until this very file is loaded.
    fresh.Run("(autoload-var 'load-path \"./load-path.lisp\")");
    EXPECT_EQ(fresh.Run("(load \"rules.lisp\")"), "T");
    EXPECT_EQ(fresh.TakeOutput(), "; Autoloading variable LOAD-PATH.\n");
    // From a bare name it cannot be found: the search needs LOAD-PATH.
    Interpreter bare;
    bare.Run("(autoload-var 'load-path \"load-path.lisp\")");
    EXPECT_EQ(bare.Run("(load \"rules.lisp\")"), "NIL");
    EXPECT_EQ(bare.TakeOutput(), "; Autoloading variable LOAD-PATH.\n");
    // The first message comes from the nested search for load-path.lisp, which finds LOAD-PATH
    // still unbound. The second comes from the outer search for rules.lisp, for which the autoload
    // has supplied nothing, and LOAD then adds its own line.
    EXPECT_EQ(bare.TakeErrors(), "Context::load(): LOAD-PATH is unbound.Context::load(): LOAD-PATH is unbound."
                                 "Cannot load file \"rules.lisp\".\n");
}

} // namespace
