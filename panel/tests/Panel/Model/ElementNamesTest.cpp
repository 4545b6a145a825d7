// The display names of element types, undo steps, repeated actions and
// import categories, untranslated and through the shipped catalogues.
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementNames.h"
#include "Panel/Model/ElementProperties.h"

#include "CatalogueLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <wx/translation.h>

using namespace Halvorn::PWCore;

namespace {

TEST(ElementNames, GermanSourceTextsWithoutCatalogue)
{
    EXPECT_EQ(GetElementTypeName(0), "Fehler!!!");
    EXPECT_EQ(GetElementTypeName(3), "Bohrung");
    EXPECT_EQ(GetElementTypeName(60), "Kantenbearbeitung");
    EXPECT_EQ(GetElementTypeName(100), "HPGL-Datei");
    for (std::int32_t type : {-1, 16, 59, 61, 99, 101})
        EXPECT_EQ(GetElementTypeName(type), "") << type;
    EXPECT_EQ(GetUndoActionName(1), GetUndoActionName(11));
    EXPECT_EQ(GetUndoActionName(12), wxString(L"Größe ändern"));
    EXPECT_EQ(GetUndoActionName(0), "");
    EXPECT_EQ(GetUndoActionName(15), "");
    EXPECT_EQ(GetRepeatActionName(3), "Drehen");
    EXPECT_EQ(GetRepeatActionName(4), "");
    EXPECT_THROW(GetElementCategoryName(12), std::out_of_range);
    EXPECT_THROW(GetElementCategoryName(-1), std::out_of_range);
}

// The shipped catalogue of a language.
class ShippedCatalogue : public testing::Test {
protected:
    static void Use(const char* language) { ASSERT_TRUE(TestSupport::UseCatalogue(PW_LOCALES_DIR, language, "PWLib")); }
    void TearDown() override
    {
        wxTranslations::Set(nullptr);
        Bevel::ResetShapeChoiceLabels();
    }
};

TEST_F(ShippedCatalogue, NamesFollowTheLanguageButCategoriesKeepTheirFirst)
{
    Use("en_US");
    Bevel::ResetShapeChoiceLabels();
    EXPECT_EQ(GetElementTypeName(3), "Hole");
    EXPECT_EQ(GetUndoActionName(11), "Insert");
    // In the language of the first call in this process.
    const wxString category = GetElementCategoryName(10);
    EXPECT_TRUE(category == "Too small to mill" || category == wxString(L"Zu klein zum Fräsen")) << category;
    EXPECT_EQ(GetPropertyDisplayName("Pen7"), "Pen 7");
    EXPECT_EQ(Bevel::GetShapeChoiceLabels(), wxString(L"No machining\nChamfer 30°\nChamfer 45°\nChamfer 60°\n"
                                                      L"Radius 1.0 mm\nRadius 1.5 mm\nRadius 2.0 mm\nRadius 2.5 mm\n"
                                                      L"Radius 3.0 mm"));
    Use("fr");
    EXPECT_EQ(GetElementTypeName(3), wxString(L"Perçage"));
    EXPECT_EQ(GetRepeatActionName(2), wxString(L"Déplacer"));
    EXPECT_EQ(GetPropertyDisplayName("ReverseSide"), wxString(L"Face arrière"));
    EXPECT_EQ(GetElementCategoryName(10), category);
    // The shape labels are kept until they are reset.
    EXPECT_TRUE(Bevel::GetShapeChoiceLabels().StartsWith("No machining"));
    Bevel::ResetShapeChoiceLabels();
    EXPECT_TRUE(Bevel::GetShapeChoiceLabels().StartsWith("Aucun usinage"));
}

} // namespace
