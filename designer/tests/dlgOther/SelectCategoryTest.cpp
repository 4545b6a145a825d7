// The category picker on copies of the shipped libraries: what it offers,
// the choice by id and by text (two categories of one name), a click on a
// label, the pointer's highlight, and the drop-down's size.
#include "dlgOther/Common/SelectCategory.h"

#include "Support/MacroLibraries.h"
#include "UiTestSupport.h"

#include "Macro/MacroItemData.h"

#include <gtest/gtest.h>

#include <set>

#include <wx/frame.h>

namespace {

class CategoryPicker : public TestSupport::MacroLibraries {
protected:
    CategoryPicker()
    {
        // A second "Eigene" in the user library, under "Tiefer".
        EXPECT_EQ(MacroTest::Sql(userPath, "INSERT INTO Categories VALUES (12, 11);"
                                           "INSERT INTO Categories_trns VALUES (12, 'DE', 'Eigene');"),
                  "");
        frame = new wxFrame(nullptr, wxID_ANY, "picker");
        picker = new hvnSelectCategory(Dialogs(), frame, 10001);
        frame->Show();
        TestSupport::Settle();
    }
    ~CategoryPicker() override
    {
        frame->Destroy();
        TestSupport::Settle();
    }

    // The ids of the categories offered.
    std::set<std::int32_t> Offered() const
    {
        std::set<std::int32_t> ids;
        Collect(*picker->GetTreePopup(), picker->GetTreePopup()->GetRootItem(), ids);
        return ids;
    }
    static void Collect(const wxTreeCtrl& tree, const wxTreeItemId& item, std::set<std::int32_t>& ids)
    {
        if (auto* data = dynamic_cast<hvnMacroItemData*>(tree.GetItemData(item)))
            ids.insert(data->id);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
             child = tree.GetNextChild(item, cookie))
            Collect(tree, child, ids);
    }

    wxFrame* frame = nullptr;
    hvnSelectCategory* picker = nullptr;
};

TEST_F(CategoryPicker, OffersTheCategoriesOfTheWritableLibrariesOnly)
{
    EXPECT_EQ(Offered(), (std::set<std::int32_t>{1, 10, 11, 12}));
    EXPECT_EQ(picker->GetSelectedIndex(), -1);
    EXPECT_EQ(picker->GetValue(), "");
    picker->FillFromDatabase(Standard());
    EXPECT_EQ(Offered(), (std::set<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(CategoryPicker, TextTakesTheFirstOfTwoNamesAndIdTheRightOne)
{
    hvnTreeCtrlComboPopup& tree = *picker->GetTreePopup();
    tree.SetStringValue("Eigene");
    EXPECT_EQ(picker->GetSelectedIndex(), 10);
    picker->SelectIndex(12);
    EXPECT_EQ(picker->GetSelectedIndex(), 12);
    EXPECT_EQ(picker->GetValue(), "Eigene");
    EXPECT_EQ(tree.GetStringValue(), "Eigene");
    // The combo control hands the text back: the choice stays.
    tree.SetStringValue("Eigene");
    EXPECT_EQ(picker->GetSelectedIndex(), 12);
    // An id the tree does not hold leaves the choice.
    picker->SelectIndex(-1);
    picker->SelectIndex(99);
    EXPECT_EQ(picker->GetSelectedIndex(), 12);
}

TEST_F(CategoryPicker, APreferredDatabaseDecidesBetweenEqualIds)
{
    picker->FillFromDatabase(Standard());
    // Both libraries have a category 1; the preference picks the user's.
    files->FillTree(*picker->GetTreePopup(), false, false, true);
    picker->SetPreferredDatabase(&User());
    picker->SelectIndex(1);
    ASSERT_NE(picker->GetSelectedItemData(), nullptr);
    EXPECT_EQ(picker->GetSelectedItemData()->database, &User());
    picker->SetPreferredDatabase(nullptr);
    picker->SelectIndex(1);
    EXPECT_EQ(picker->GetSelectedItemData()->database, &Standard());
}

TEST_F(CategoryPicker, AClickOnALabelChoosesClosesAndReports)
{
    int reports = 0;
    picker->Bind(wxEVT_COMBOBOX, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetId(), 10001);
        ++reports;
    });
    picker->Popup();
    TestSupport::Settle();
    hvnTreeCtrlComboPopup& tree = *picker->GetTreePopup();
    tree.ExpandAll();
    TestSupport::Settle();
    const wxTreeItemId target = tree.FindItemById(tree.GetRootItem(), 11);
    ASSERT_TRUE(target.IsOk());
    wxRect label;
    ASSERT_TRUE(tree.GetBoundingRect(target, label, true));

    // Moving over it highlights, it does not choose.
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(label.GetPosition() + wxPoint(2, label.height / 2));
    tree.OnMouseMove(motion);
    EXPECT_EQ(tree.GetSelection(), target);
    EXPECT_EQ(picker->GetSelectedIndex(), -1);
    // Beside the label nothing is chosen.
    wxMouseEvent beside(wxEVT_LEFT_DOWN);
    beside.SetPosition(wxPoint(label.GetRight() + 40, label.y + label.height / 2));
    tree.OnMouseClick(beside);
    EXPECT_EQ(picker->GetSelectedIndex(), -1);

    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(label.GetPosition() + wxPoint(2, label.height / 2));
    tree.OnMouseClick(click);
    TestSupport::Settle();
    EXPECT_EQ(picker->GetSelectedIndex(), 11);
    EXPECT_EQ(picker->GetValue(), "Tiefer");
    EXPECT_FALSE(picker->IsPopupShown());
    EXPECT_EQ(reports, 1);
}

TEST_F(CategoryPicker, TheDropDownIsAtLeast300WideAndAtMost250High)
{
    hvnTreeCtrlComboPopup& tree = *picker->GetTreePopup();
    const struct {
        int minWidth, maxHeight;
        wxSize expected;
    } cases[] = {{120, 600, {300, 250}}, {120, 180, {300, 180}}, {420, 600, {420, 250}}};
    for (const auto& c : cases)
        EXPECT_EQ(tree.GetAdjustedSize(c.minWidth, 400, c.maxHeight), c.expected) << c.minWidth << " " << c.maxHeight;
}

} // namespace
