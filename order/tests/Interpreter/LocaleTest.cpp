// The reader, the readable form and the INTEGER and FIXPOINT texts are the
// same under every locale; only the plain form of floats follows it.
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using TestSupport::Interpreter;

namespace {

// The expected text of 0.5 carries the decimal mark of the locale.
struct LocaleCase {
    const char* locale;
    const char* plainHalf; // (print 0.5)
};

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override
    {
        // With a null pointer setlocale only asks for the current name. The text it returns may be
        // overwritten by the next call, so it is copied before the locale changes.
        const char* current = std::setlocale(LC_ALL, nullptr);
        saved_ = current != nullptr ? current : "C";
        ASSERT_NE(std::setlocale(LC_ALL, GetParam().locale), nullptr)
            << GetParam().locale << " is missing; scripts/setup generates it";
    }
    // The locale belongs to the whole process and would otherwise leak into later tests. TearDown
    // also runs when the assertion in SetUp has failed.
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_P(LocaleTest, ReadingAndTheReadableFormIgnoreTheLocale)
{
    Interpreter lisp;
    // The reader takes a comma as decimal mark too, even where the locale uses a point.
    EXPECT_EQ(lisp.Run("1,5"), "1.5");
    EXPECT_EQ(lisp.Run("0.3"), "0.3");
    EXPECT_EQ(lisp.Run("'(2.0 ##-0.05 -2147483648 \"\xC3\xA4\" #\\a)"),
              "(2.0 ##-0.0500 -2147483648 \"\xC3\xA4\" #\\a)");
    // Upcasing reaches beyond ASCII and must do so under the "C" locale as well.
    EXPECT_EQ(lisp.Run("'\xC3\xA4pfel"), "\xC3\x84PFEL");
    EXPECT_EQ(lisp.Run("'i"), "I");
    EXPECT_EQ(lisp.Run("(format \"%F %N %d %S\" 0.5 1.5 2.5 1234.5)"), "\"0.5 ##1.5000 3 1234.5\"");
    // Compared exactly, so the reader has to produce the very double the compiler makes of 0.7.
    EXPECT_EQ(static_cast<Expr::Float*>(lisp.Context().ReadFromString(std::u16string_view(u"0.7")))->value, 0.7);
}

TEST_P(LocaleTest, ThePlainFormOfFloatsFollowsTheLocale)
{
    Interpreter lisp;
    lisp.Run("(print 0.5) (write 0.5) (print ##0.5) (print 1234567)");
    // Only the first of the four texts varies. Under the German locale the output is "0,5"
    // followed by the same rest, and 1234567 gets no grouping marks.
    EXPECT_EQ(lisp.TakeOutput(), std::string(GetParam().plainHalf) + "0.5##0.50001234567");
    EXPECT_EQ(lisp.Run("(format \"%f|%s\" 0.5 0.5)"),
              "\"" + std::string(GetParam().plainHalf) + "|" + GetParam().plainHalf + "\"");
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleTest,
                         ::testing::Values(LocaleCase{"C", "0.5"}, LocaleCase{"C.UTF-8", "0.5"},
                                           LocaleCase{"de_DE.UTF-8", "0,5"}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             // Test names may only hold letters, digits and underscores, so
                             // de_DE.UTF-8 becomes de_DE_UTF_8.
                             std::string name = info.param.locale;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
