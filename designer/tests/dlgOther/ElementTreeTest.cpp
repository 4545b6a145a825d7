// The element tree of an import, on the tree the import model built from a
// small drawing (an outline, three equal holes, two others): the rows by
// kind, the headers by unit, the text order of positions, ticks and the two
// signals, a node of an unknown kind, and a picture.
#include "dlgOther/Panes/ElementTreeCtrl.h"
#include "dlgOther/Panes/ElementTreeDataModel.h"
#include "dlgOther/Panes/ElementTreePanel.h"

#include "Import/DxfImportModel.h"
#include "Panel/Model/Element.h"
#include "Support/Goof.h"

#include "DxfText.h"
#include "ImportFixtures.h"
#include "LogRecorder.h"
#include "Support/WindowLayout.h"
#include "TestSettings.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <gtk/gtk.h>

using Node = Halvorn::ElementTree::Node;

namespace {

// The corners run once round the rectangle from (x, y), and the first is not repeated at the end:
// Box(0, 0, 200, 60) gives (0,0), (200,0), (200,60), (0,60).
std::vector<ImportTest::Vertex> Box(double x, double y, double w, double h)
{
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// The test framework builds a new fixture for every test, so a test may untick nodes or add odd
// ones to the tree without changing what the next one sees.
struct ElementTreeView : testing::Test {
    ElementTreeView()
    {
        // The lookups below rest on these numbers. Every hole has its own x in whole millimetres,
        // so ElementAt can pick one by x alone, and the three circles of radius 2 are the ones the
        // group row counts as "(3)".
        ImportTest::DxfText drawing;
        drawing.Polyline(Box(0, 0, 200, 60), true)
            .Circle(10, 10, 2)
            .Circle(25, 10, 2)
            .Circle(40, 10, 2)
            .Circle(9, 40, 3)
            .Circle(150, 40, 4);
        import.LoadFile(scratch.Write("drawing.dxf", drawing.Text()));
        import.Run();
        import.Elements.GroupByDescription();

        frame = new wxFrame(nullptr, wxID_ANY, "Import", wxDefaultPosition, wxSize(600, 400));
        panel = new ElementTreePanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        panel->SetMinSize(wxSize(400, 200));
        panel->CreateControls();
        // The new model starts with a reference count of one, which the smart pointer takes over
        // without raising it, so the model must not be deleted by hand.
        model = new ElementTreeDataModel;
        // The tree is complete before the model gets it. Nodes added afterwards have to be
        // announced with ItemAdded, as the last test does.
        model->SetTree(&import.Elements);
        // An EXPECT and not an ASSERT, because the fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(Tree()->SetModel(model.get(), UnitMillimeter));
        frame->Show();
        TestSupport::WaitForLayout(Tree());
    }
    ~ElementTreeView() override
    {
        // Destroying a frame only queues it for deletion in idle time. Settling here, before the
        // members go, gives that deletion its chance while the import tree and the model still
        // exist.
        frame->Destroy();
        TestSupport::Settle();
    }

    ElementTreeCtrl* Tree() const { return panel->GetTreeCtrl(); }

    // The picture of the frame as the user sees it. GTK's drawing of a
    // whole window into a picture leaves out the header buttons of a tree
    // view, which live in a window of their own: they are drawn over it at
    // their places.
    bool SavePicture(const std::string& path) const
    {
        TestSupport::Settle();
        GtkWidget* top = frame->GetHandle();
        GtkAllocation size;
        gtk_widget_get_allocation(top, &size);
        cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
        cairo_t* context = cairo_create(picture);
        // A new image surface starts zeroed, which shows as black, so it is painted white before
        // anything is drawn on it.
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_paint(context);
        gtk_widget_draw(top, context);
        GtkTreeView* view = GTK_TREE_VIEW(Tree()->GtkGetTreeView());
        for (int i = 0; i < static_cast<int>(gtk_tree_view_get_n_columns(view)); ++i) {
            GtkWidget* button = gtk_tree_view_column_get_button(gtk_tree_view_get_column(view, i));
            int x = 0;
            int y = 0;
            // Translating the coordinates fails when a widget is not realized or the two share no
            // ancestor. Such a button has no place in the picture and is left out.
            if (button == nullptr || !gtk_widget_translate_coordinates(button, top, 0, 0, &x, &y))
                continue;
            // Save and restore undo each button's shift. Without them the shifts would add up:
            // buttons at x 30 and 230 would be drawn at 30 and 260.
            cairo_save(context);
            cairo_translate(context, x, y);
            gtk_widget_draw(button, context);
            cairo_restore(context);
        }
        cairo_destroy(context);
        // The result is kept in a variable so that the surface is released whether or not the file
        // could be written.
        const bool saved = cairo_surface_write_to_png(picture, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(picture);
        return saved;
    }

    // The first node of the kind (and category) below the root.
    Node* Find(std::int32_t kind, std::int32_t category = -1) const
    {
        // A negative category matches every category. The root is passed over because it has no
        // parent. The cast is needed since this method is const while a data view item takes a
        // plain pointer; the import itself is not const.
        for (const Node& node : import.Elements.Nodes())
            if (node.parent != nullptr && node.value.kind == kind && (category < 0 || node.value.category == category))
                return const_cast<Node*>(&node);
        return nullptr;
    }
    // The element node whose element stands at x millimetres.
    Node* ElementAt(long x) const
    {
        // Positions are stored in thousandths of a millimetre, so x = 9 looks for exactly 9000.
        // Group nodes are ruled out by their kind before the element pointer is read.
        for (const Node& node : import.Elements.Nodes())
            if (node.value.kind == Halvorn::ElementNodeKind && node.value.element != nullptr &&
                node.value.element->GetPosition().x == x * 1000)
                return const_cast<Node*>(&node);
        return nullptr;
    }
    wxString Cell(Node* node, unsigned int column) const
    {
        // The value is asked of the model and not read off the screen. The text of a boolean
        // variant is "1" or "0", which is how the tests read the tick column.
        wxVariant value;
        model->GetValue(value, wxDataViewItem(node), column);
        return value.MakeString();
    }
    std::vector<wxString> Headers() const
    {
        std::vector<wxString> headers;
        for (unsigned int i = 0; i < Tree()->GetColumnCount(); ++i)
            headers.push_back(Tree()->GetColumn(i)->GetTitle());
        return headers;
    }

    // Members are destroyed in reverse order: the model goes before the import whose tree it was
    // given, and the import before the scratch folder. Keep this order when adding members.
    TestSupport::Scratch scratch;
    Halvorn::DxfImportModel import{PanelTest::TestSettings(), Halvorn::DefaultImportOptions(),
                                   Halvorn::ImportPanelOptions{}, false};
    wxFrame* frame = nullptr;
    ElementTreePanel* panel = nullptr;
    wxObjectDataPtr<ElementTreeDataModel> model;
};

TEST_F(ElementTreeView, RowsShowTheirNodeByKind)
{
    Node* holes = Find(Halvorn::CategoryGroupKind, 1);
    Node* group = Find(Halvorn::DescriptionGroupKind);
    Node* hole = ElementAt(9);
    ASSERT_NE(holes, nullptr);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(hole, nullptr);

    EXPECT_EQ(Cell(holes, 1), "Bohrungen");
    EXPECT_EQ(Cell(group, 1), group->value.description + " (3)");
    EXPECT_EQ(Cell(hole, 1), hole->value.element->GetDescription(0));
    EXPECT_EQ(Cell(hole, 2), "9.00");
    EXPECT_EQ(Cell(hole, 3), "40.00");
    for (Node* container : {holes, group}) {
        EXPECT_EQ(Cell(container, 0), "1");
        EXPECT_EQ(Cell(container, 2), "");
        EXPECT_EQ(Cell(container, 3), "");
        EXPECT_TRUE(model->IsContainer(wxDataViewItem(container)));
    }
    EXPECT_FALSE(model->IsContainer(wxDataViewItem(hole)));
    // An invalid item stands for the invisible root. It has to count as a container, or the
    // control would ask for no rows at all.
    EXPECT_TRUE(model->IsContainer(wxDataViewItem()));

    // The root is not shown: its children have no parent row.
    EXPECT_EQ(model->GetParent(wxDataViewItem(holes)), wxDataViewItem());
    EXPECT_EQ(model->GetParent(wxDataViewItem(group)), wxDataViewItem(holes));
    wxDataViewItemArray children;
    // GetChildren both fills the array and returns the count, and the order must be that of the
    // tree's own child list.
    EXPECT_EQ(model->GetChildren(wxDataViewItem(), children), import.Elements.Root()->children.size());
    EXPECT_EQ(children[0], wxDataViewItem(import.Elements.Root()->children[0]));
    EXPECT_EQ(model->GetColumnType(0), "bool");
    EXPECT_EQ(model->GetColumnType(3), "string");
}

TEST_F(ElementTreeView, TheHeadersCarryTheUnitAndTheRegisteredPanelHoldsTheControl)
{
    EXPECT_EQ(Headers(), (std::vector<wxString>{wxString::FromUTF8("\xE2\x9C\x94"), "Element", "X [mm]", "Y [mm]"}));
    // The same model is set a second time with another unit. Comparing the whole header list also
    // shows that the columns were replaced and not appended to the old four.
    EXPECT_TRUE(Tree()->SetModel(model.get(), UnitInch));
    EXPECT_EQ(Headers(), (std::vector<wxString>{wxString::FromUTF8("\xE2\x9C\x94"), "Element", "X ['']", "Y ['']"}));
    EXPECT_EQ(Tree()->GetName(), "dataviewCtrl");
    // The class is looked up by name in the toolkit's run-time class table, which gives null for a
    // class that was never registered there.
    EXPECT_NE(wxClassInfo::FindClass("ElementTreePanel"), nullptr);
}

TEST_F(ElementTreeView, PositionsSortAsTexts)
{
    const wxDataViewItem far(ElementAt(150));
    const wxDataViewItem near(ElementAt(9));
    ASSERT_TRUE(far.IsOk() && near.IsOk());
    // As texts "150.00" comes before "9.00", because '1' is less than '9', although 150 is the
    // greater number. Descending order turns the sign round, and a row compared with itself gives
    // 0.
    EXPECT_LT(model->Compare(far, near, 2, true), 0);
    EXPECT_GT(model->Compare(far, near, 2, false), 0);
    EXPECT_EQ(model->Compare(far, far, 2, true), 0);
}

TEST_F(ElementTreeView, UntickingACategoryChangesThatNodeAndTellsOnce)
{
    Node* holes = Find(Halvorn::CategoryGroupKind, 1);
    ASSERT_NE(holes, nullptr);
    std::vector<std::pair<wxDataViewItem, int>> changes;
    // The connection is declared after the list it writes to, so it is cut before the list is
    // gone. The slot copies the item and column, as the event lives only during the call.
    const boost::signals2::scoped_connection connection = Tree()->ValueChanged.connect(
        [&](wxDataViewEvent& event) { changes.emplace_back(event.GetItem(), event.GetColumn()); });
    // ChangeValue stores the value and then notifies the control; SetValue alone would store it
    // without the event this test counts.
    EXPECT_TRUE(model->ChangeValue(wxVariant(false), wxDataViewItem(holes), 0));
    EXPECT_FALSE(holes->value.checked);
    // The tick is not handed down: the children keep theirs when the category loses its own.
    for (const Node* child : holes->children)
        EXPECT_TRUE(child->value.checked);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, wxDataViewItem(holes));
    EXPECT_EQ(changes[0].second, 0);
    // Only the return value matters here: the text column refuses to be written.
    EXPECT_FALSE(model->SetValue(wxVariant("x"), wxDataViewItem(holes), 1));
}

TEST_F(ElementTreeView, SelectingARowTellsOnce)
{
    // A row the toolkit has not selected itself on showing the tree.
    Tree()->UnselectAll();
    // The signal of the unselecting has to be over before the counter is connected, or it would be
    // counted as well.
    TestSupport::Settle();
    int selections = 0;
    const boost::signals2::scoped_connection connection = Tree()->SelectionChanged.connect([&] { ++selections; });
    GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(Tree()->GtkGetTreeView()));
    // Tree paths count from zero, so "1" is the second top-level row, the root's children[1]
    // checked below. The selection does not take over the path, which is therefore freed here.
    GtkTreePath* second = gtk_tree_path_new_from_string("1");
    gtk_tree_selection_select_path(selection, second);
    gtk_tree_path_free(second);
    TestSupport::Settle();
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(Tree()->GetSelection(), wxDataViewItem(import.Elements.Root()->children[1]));
}

TEST_F(ElementTreeView, ANodeOfAnUnknownKindIsLoggedOnceAndStillDrawn)
{
    Halvorn::ElementTree& tree = import.Elements;
    // MakeNode is given the parent, and the node is then put into the root's child list in a step
    // of its own. The view learns of it only through ItemAdded.
    Node* odd = tree.MakeNode(tree.Root(), Halvorn::ElementContainer{7, nullptr, 0, wxString(), true});
    tree.Root()->children.push_back(odd);
    // This one has a known kind but a category without a name, so its text comes out empty by
    // another way than that of kind 7.
    Node* unnamed = tree.MakeNode(tree.Root(),
                                  Halvorn::ElementContainer{Halvorn::CategoryGroupKind, nullptr, 12, wxString(), true});
    tree.Root()->children.push_back(unnamed);
    // The recorder has to exist before the rows are announced, since the control may ask for their
    // texts, and so cause the messages, as soon as it draws them.
    const PanelTest::LogRecorder log;
    model->ItemAdded(wxDataViewItem(), wxDataViewItem(odd));
    model->ItemAdded(wxDataViewItem(), wxDataViewItem(unnamed));
    TestSupport::Settle();
    EXPECT_EQ(Cell(odd, 1), "");
    // Asked a second time on purpose: the message must still have been logged just once.
    EXPECT_EQ(Cell(odd, 1), "");
    EXPECT_EQ(Cell(odd, 0), "1");
    EXPECT_EQ(Cell(unnamed, 1), "");
    // Both texts are empty, so the rows compare as equal.
    EXPECT_EQ(model->Compare(wxDataViewItem(odd), wxDataViewItem(unnamed), 1, true), 0);
    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "ElementTreeDataModel: Unknown element type 7."), 1)
        << testing::PrintToString(errors);
    // One message for each of the two odd nodes, however often their cells were read.
    EXPECT_EQ(errors.size(), 2u) << testing::PrintToString(errors);

    for (Node* child : tree.Root()->children)
        Tree()->Expand(wxDataViewItem(child));
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    TestSupport::WaitForLayout(frame);
    EXPECT_TRUE(SavePicture(std::string(PW_SCREENSHOT_DIR) + "/designer-element-tree.png"));
}

} // namespace
