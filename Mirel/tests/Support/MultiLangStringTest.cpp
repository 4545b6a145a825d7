/*
 * Checks that a text is translated through the installed message catalogues and that the result is
 * kept for each locale. The fixture builds a binary catalogue in memory, serves it through a
 * loader and installs it globally, so no files are needed. Tests install a second catalogue with
 * another translation midway: whether the old or the new word comes back shows if the text was
 * looked up again.
 */
#include "Support/MultiLangString.h"

#include "ScopedLocale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include <wx/arrstr.h>
#include <wx/translation.h>

using namespace Halvorn;

namespace {

// A message catalogue in the binary .mo form, built from UTF-8 pairs.
std::string MakeMoFile(std::map<std::string, std::string> messages)
{
    // The entry under the empty key is the catalogue's header, which declares the charset. It is
    // added before counting, so the count includes it.
    messages[""] = "Content-Type: text/plain; charset=UTF-8\n";
    const auto n = static_cast<std::uint32_t>(messages.size());
    // The header is seven words of 4 bytes, and each table has 8 bytes per message, a length and
    // an offset. With one message plus the header entry, the tables start at 28 and 44 and the
    // strings at 60.
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * n;
    std::uint32_t data = translations + 8 * n;

    std::string header;
    std::string tables;
    std::string strings;
    auto word = [](std::string& out, std::uint32_t w) {
        // Writes the lowest byte first, whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((w >> (8 * i)) & 0xFF);
    };
    for (const std::uint32_t w : {0x950412DEu, 0u, n, originals, translations, 0u, 0u})
        word(header, w);
    std::string originalTable;
    std::string translationTable;
    // Both loops follow the map's order, so entry i of one table belongs to entry i of the other,
    // and the keys are sorted as the format requires. The stored length leaves out the final null
    // byte.
    for (const auto& [key, value] : messages) {
        word(originalTable, static_cast<std::uint32_t>(key.size()));
        word(originalTable, data + static_cast<std::uint32_t>(strings.size()));
        strings += key + '\0';
    }
    for (const auto& [key, value] : messages) {
        word(translationTable, static_cast<std::uint32_t>(value.size()));
        word(translationTable, data + static_cast<std::uint32_t>(strings.size()));
        strings += value + '\0';
    }
    return header + originalTable + translationTable + strings;
}

// Serves one catalogue of the language "de" from memory.
class MemoryLoader : public wxTranslationsLoader {
public:
    explicit MemoryLoader(std::string mo) : mo_(std::move(mo)) {}
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        if (lang != "de")
            return nullptr;
        // The buffer points into mo_ without copying, so the loader must live as long as the
        // buffer is used.
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(mo_.data(), mo_.size()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        wxArrayString langs;
        langs.Add("de");
        return langs;
    }

private:
    std::string mo_;
};

// Installs a translations object with one German catalogue for one test.
class MultiLangStringTest : public ::testing::Test {
protected:
    // Deletes the installed object, so that no catalogue reaches the next test.
    void TearDown() override { wxTranslations::Set(nullptr); }

    static void UseCatalogue(const std::map<std::string, std::string>& messages)
    {
        auto* translations = new wxTranslations;
        translations->SetLoader(new MemoryLoader(MakeMoFile(messages)));
        translations->SetLanguage("de");
        // Takes ownership and deletes the object installed before, which lets a test call this
        // again to swap catalogues. Loader and language must be set before AddCatalog, which loads
        // through them.
        wxTranslations::Set(translations);
        ASSERT_TRUE(translations->AddCatalog("test"));
    }
};

TEST_F(MultiLangStringTest, TranslatesThroughTheCatalogues)
{
    PW_USE_LOCALE("C");
    UseCatalogue({{"Aluminium, anodised", "Aluminium, eloxiert"}});
    MultiLangString text;
    text.Set("Aluminium, anodised");
    EXPECT_EQ(text.get(), "Aluminium, eloxiert");
}

TEST_F(MultiLangStringTest, UnknownTextAndNoCataloguesGiveTheBaseText)
{
    PW_USE_LOCALE("C");
    MultiLangString text;
    text.Set(wxString::FromUTF8("Stahl \xE2\x80\x93 roh"));
    EXPECT_EQ(text.get(), wxString::FromUTF8("Stahl \xE2\x80\x93 roh"));
    UseCatalogue({{"Brass", "Messing"}});
    MultiLangString other;
    other.Set("Copper");
    EXPECT_EQ(other.get(), "Copper");
    MultiLangString empty;
    // The installed catalogue has its header under the empty key; an empty text must not return
    // that.
    EXPECT_EQ(empty.get(), "");
}

TEST_F(MultiLangStringTest, KeepsTheTranslationPerLocale)
{
    PW_USE_LOCALE("C");
    UseCatalogue({{"Brass", "Messing"}});
    MultiLangString text;
    text.Set("Brass");
    EXPECT_EQ(text.get(), "Messing");

    UseCatalogue({{"Brass", "Gelbguss"}});
    EXPECT_EQ(text.get(), "Messing"); // kept for the C locale
    {
        PW_USE_LOCALE("de_DE.UTF-8");
        EXPECT_EQ(text.get(), "Gelbguss"); // looked up again under another locale
    }
    // The lookup under the German locale has not replaced the translation kept for the C locale.
    EXPECT_EQ(text.get(), "Messing");
}

TEST_F(MultiLangStringTest, SetForgetsKeptTranslationsEvenForTheSameText)
{
    PW_USE_LOCALE("C");
    UseCatalogue({{"Brass", "Messing"}});
    MultiLangString text;
    text.Set("Brass");
    EXPECT_EQ(text.get(), "Messing");
    UseCatalogue({{"Brass", "Gelbguss"}});
    // Setting an equal text must not be skipped as no change, since it is what discards the kept
    // translation.
    text.Set("Brass");
    EXPECT_EQ(text.get(), "Gelbguss");
}

} // namespace
