/*
 * Drives DxfImportModel without a window or a drawing file: the tests fill its options, layers and
 * element tree by hand, call one step of the import and look at the result. The model works on a
 * preview panel that owns the elements and the contour and HPGL files, while the tree nodes merely
 * point to those elements. An element therefore goes into the panel first and into the tree
 * second. A run replaces the preview panel, so pointers into it must be fetched again afterwards.
 * Drawing coordinates are fractional; panel positions are whole thousandths of them.
 */
#include "TestElement.h"
#include "TestSettings.h"

#include "Import/DxfImportModel.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Halvorn;
using namespace Halvorn::PWCore;

namespace {

using P = Point<double, 0u>;

// The last argument ends up in Options.FromCanvasTool, whatever the default options say.
DxfImportModel MakeModel()
{
    return DxfImportModel(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
}

TEST(DxfImportModelTest, FreshModel)
{
    const DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, true);
    const ImportOptions& o = model.Options;
    EXPECT_EQ(o.GapTolerance, 0.1);
    EXPECT_EQ(o.ScaleDrawing, 1.0);
    EXPECT_EQ(o.ScaleReal, 1.0);
    EXPECT_EQ(o.ImportMode, 0);
    EXPECT_EQ(o.OpenContours, 0);
    EXPECT_TRUE(o.CloseGaps);
    EXPECT_TRUE(o.RecogniseStandardElements);
    EXPECT_TRUE(o.MoveToOrigin);
    EXPECT_FALSE(o.RecogniseCrosses);
    // True through the constructor argument; the next line shows that the default options
    // themselves hold false.
    EXPECT_TRUE(o.FromCanvasTool);
    EXPECT_FALSE(DefaultImportOptions().FromCanvasTool);
    EXPECT_EQ(model.Shapes.Size(), 1u);
    // Has to stop the test, because the following lines dereference the root.
    ASSERT_NE(model.Elements.Root(), nullptr);
    EXPECT_EQ(model.Elements.Root()->value.kind, CategoryGroupKind);
    EXPECT_TRUE(model.Elements.Root()->value.checked);
    EXPECT_NE(model.PreviewPanel, nullptr);
}

TEST(DxfImportModelTest, EachModelPreviewsOnTheRecordItIsHanded)
{
    // The models are compared by the address of their record, so this copy is declared before them
    // and outlives both.
    GlobalSettingsRecord other = PanelTest::TestSettings();
    other.IniPath = "/nonexistent/other-configuration/";
    DxfImportModel first(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
    DxfImportModel second(other, DefaultImportOptions(), ImportPanelOptions{}, false);
    for (DxfImportModel* model : {&first, &second}) {
        const GlobalSettingsRecord* handed = model == &first ? &PanelTest::TestSettings() : &other;
        // Comparing addresses and not contents makes the test fail if a panel works on a copy of
        // the record, or on the common test settings in place of its own.
        EXPECT_EQ(&model->PreviewPanel->GetProgramSettings(), handed);
        // A run derives into a new preview panel on the same record.
        model->BuildElements(model->Shapes);
        EXPECT_EQ(&model->PreviewPanel->GetProgramSettings(), handed);
    }
}

TEST(DxfImportModelTest, GapToleranceText)
{
    // Units 0 reads a bare number as millimetres, 1 as inches: 0.01 becomes 0.01 * 25.4 = 0.254. A
    // unit written in the text goes before Units, so 0.5 mm stays 0.5 even with inches. Fractions
    // are accepted. A refused text leaves the default of 0.1.
    const struct {
        const char* text;
        std::int32_t units;
        bool valid;
        double tolerance;
    } cases[] = {
        {"0.2", 0, true, 0.2},   {"0.5 mm", 1, true, 0.5},    {"0.01 inch", 0, true, 0.254}, {"0.01", 1, true, 0.254},
        {"1/20", 0, true, 0.05}, {"3 parsec", 0, false, 0.1}, {"mm", 0, false, 0.1},
    };
    for (const auto& c : cases) {
        ImportPanelOptions panelOptions;
        panelOptions.Units = c.units;
        DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), panelOptions, false);
        std::vector<std::string> signals;
        // Both handlers write into one list, so the order of the signals is tested too: valid
        // comes before the new tolerance, and a refused text sends no change.
        model.GapToleranceValid.connect([&](bool valid) { signals.push_back(valid ? "valid" : "invalid"); });
        model.GapToleranceChanged.connect([&](double mm) { signals.push_back("changed " + std::to_string(mm)); });
        EXPECT_EQ(model.SetGapToleranceText(c.text), c.valid) << c.text;
        EXPECT_NEAR(model.Options.GapTolerance, c.tolerance, 1e-12) << c.text;
        // std::to_string rounds to six decimals on both sides, which hides tiny differences from
        // the conversion.
        const std::vector<std::string> expected =
            c.valid ? std::vector<std::string>{"valid", "changed " + std::to_string(c.tolerance)}
                    : std::vector<std::string>{"invalid"};
        EXPECT_EQ(signals, expected) << c.text;
    }
}

TEST(DxfImportModelTest, Scale)
{
    DxfImportModel model = MakeModel();
    model.Options.ScaleReal = 2;
    model.Options.DrawingUnit = 1;
    model.Options.MoveToOrigin = false;
    ScaleResult scale = model.ComputeScale();
    // ScaleReal / ScaleDrawing times 25.4 for a drawing in inches: 2 / 1 * 25.4 = 50.8.
    EXPECT_DOUBLE_EQ(scale.Factor, 50.8);
    EXPECT_EQ(scale.Offset, P(0, 0));

    // Without the layer the origin stays; with it its lower left corner
    // goes to the origin.
    model.Options.MoveToOrigin = true;
    // With no layer there is no lower left corner to move, and the offset must come out as zero,
    // not as some bound of an empty drawing.
    EXPECT_EQ(model.ComputeScale().Offset, P(0, 0));
    Path line({2, -3});
    line.LineTo({5, 4});
    model.Layers["Layer0"] = {line};
    model.Options.DrawingUnit = 0;
    scale = model.ComputeScale();
    // The offset is applied after scaling. The corner (2, -3) times the factor 2 is (4, -6), so
    // (-4, 6) brings it to the origin.
    EXPECT_EQ(scale.Offset, P(-4, 6));
    EXPECT_EQ(DxfImportModel::MakeScaling(scale).Apply({2, -3}), P(0, 0));

    // Values close to zero are refused on either side of it, not just zero itself, since
    // ScaleDrawing is the divisor.
    for (const double drawing : {0.0, 1e-6, -1e-6}) {
        model.Options.ScaleDrawing = drawing;
        try {
            model.ComputeScale();
            // Does not end the test, so the remaining values are still tried.
            ADD_FAILURE() << drawing;
        } catch (const ValueError& error) {
            EXPECT_EQ(error.Message(),
                      wxString::FromUTF8("Fehler: Angegebene Skalierung führt zu Division durch Null."));
        }
    }
}

TEST(DxfImportModelTest, PositionsRoundHalvesAwayFromZero)
{
    DxfImportModel model = MakeModel();
    // The hole is never appended to the panel: SetPosition needs just the element and the model.
    Hole hole(model.PreviewPanel);
    // 2.0625 has an exact binary form, so the product is exactly 2062.5 and the test really meets
    // a half. Both signs must move away from zero.
    model.SetPosition(&hole, {2.0625, -2.0625}, false);
    EXPECT_EQ(hole.GetPosition().x, 2063);
    EXPECT_EQ(hole.GetPosition().y, -2063);

    model.Origin = {1, 1};
    // The origin is subtracted before the conversion: (3.5 - 1) * 1000 = 2500 and (0.5 - 1) * 1000
    // = -500.
    model.SetPosition(&hole, {3.5, 0.5}, false);
    EXPECT_EQ(hole.GetPosition().x, 2500);
    EXPECT_EQ(hole.GetPosition().y, -500);

    try {
        model.SetPosition(nullptr, {0, 0}, false);
        FAIL() << "no error";
    } catch (const ValueError& error) {
        EXPECT_EQ(error.Message(), "DxfImportModel::SetPosition: element must not be null.");
    }
}

TEST(DxfImportModelTest, GeneratedFileNames)
{
    DxfImportModel model = MakeModel();
    model.SourcePath = "/some/folder/Front.dxf";
    // The name is that of the source without folder and ending, then # and a running number.
    // NewHpglFile draws from the same counter, so the three calls here get 1, 2 and 3.
    EXPECT_EQ(model.MakeFileName("hpgl"), "Front#1.hpgl");
    std::unique_ptr<THPGLFile> file = model.NewHpglFile();
    EXPECT_EQ(file->Name, "Front#2.hpgl");
    // Ids have 15 bits, 0 to 32767.
    EXPECT_LE(file->FileId, 32767u);
    // NewHpglFile hands the file to its caller and does not add it to the panel.
    EXPECT_EQ(model.PreviewPanel->GetHPGLFiles().GetCount(), 0);
    // With an empty ending the dot is left out as well.
    EXPECT_EQ(model.MakeFileName(""), "Front#3");
}

TEST(DxfImportModelTest, HpglFilesOfOneImportAreNeverTakenForEachOther)
{
    // 400 help elements' files from 32768 ids: drawn freely, two would
    // share an id in most runs and the second would be dropped for the
    // first.
    DxfImportModel model = MakeModel();
    // Add drops a file whose id is already there, so the count below shows a clash. Free draws
    // would give 400 * 399 / 2 = 79,800 pairs over 32,768 ids, about 2.4 clashes a run.
    for (int i = 0; i < 400; ++i)
        model.PreviewPanel->GetHPGLFiles().Add(model.NewHpglFile());
    EXPECT_EQ(model.PreviewPanel->GetHPGLFiles().GetCount(), 400);
}

// Files that come into the preview panel beside the model (every even id
// here) are never given out again.
TEST(DxfImportModelTest, HpglFileIdsAvoidFilesAddedBesideTheModel)
{
    DxfImportModel model = MakeModel();
    THPGLFiles& files = model.PreviewPanel->GetHPGLFiles();
    // The model has drawn an id before the other files arrive, so what it knew at that first draw
    // is not enough later on.
    files.AddNew(model.NewHpglFile());
    for (std::uint32_t id = 0; id < 0x8000u; id += 2) {
        std::unique_ptr<hvnFreeFormFile> file = files.NewFile(model.PreviewPanel.get());
        file->FileId = id;
        files.AddNew(std::move(file));
    }
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<THPGLFile> file = model.NewHpglFile();
        // The even ids are all taken, so an even one here means a file was overlooked. The 16,384
        // odd ids are far more than the 200 draws need.
        EXPECT_EQ(file->FileId % 2, 1u);
        files.AddNew(std::move(file));
    }
}

// Once every id is taken by a file of the preview panel, no draw finds a
// free one: the first id drawn is kept, not the last of 65,536 more draws
// for each new file.
TEST(DxfImportModelTest, OnceEveryHpglIdIsTakenTheFirstDrawIsKept)
{
    DxfImportModel model = MakeModel();
    THPGLFiles& files = model.PreviewPanel->GetHPGLFiles();
    for (std::uint32_t id = 0; id < 0x8000u; ++id) {
        std::unique_ptr<hvnFreeFormFile> file = files.NewFile(model.PreviewPanel.get());
        file->FileId = id;
        files.AddNew(std::move(file));
    }
    for (const std::uint32_t seed : {77u, 20250u}) {
        model.SeedHpglIds(seed);
        // A second engine with the same seed repeats the model's sequence. The seeding comes right
        // before NewHpglFile, so its first draw is the first number of that sequence.
        std::mt19937 engine(seed);
        // The mask keeps the low 15 bits, the range of the ids.
        const std::uint32_t first = static_cast<std::uint32_t>(engine()) & 0x7FFFu;
        std::unique_ptr<THPGLFile> file = model.NewHpglFile();
        EXPECT_EQ(file->FileId, first);
        files.AddNew(std::move(file));
    }
}

TEST(DxfImportModelTest, CrossPointsRelativeToTheOrigin)
{
    DxfImportModel model = MakeModel();
    ReferenceCross cross;
    cross.Position = {10, 20};
    model.ReferenceCrosses = {cross};
    model.Origin = {4, 5};
    // The flag chooses the frame: false gives drawing coordinates, true subtracts the origin, (10
    // - 4, 20 - 5) = (6, 15).
    EXPECT_EQ(model.GetReferenceCrossPoints(false), std::vector<P>{P(10, 20)});
    EXPECT_EQ(model.GetReferenceCrossPoints(true), std::vector<P>{P(6, 15)});
}

TEST(DxfImportModelTest, SelectionKeepsTickedElementsAndGroupsEqualOnes)
{
    DxfImportModel model = MakeModel();
    Platte& panel = *model.PreviewPanel;
    ElementTree& tree = model.Elements;
    // The panel takes ownership and returns the plain pointer that the tree node below refers to.
    Element* outline = panel.AppendElement(std::make_unique<PanelTest::TestElement>(model.PreviewPanel, 2));
    tree.Insert(tree.Root(), {CategoryGroupKind, nullptr, 1, wxString(), true});
    std::vector<Element*> holes;
    for (int i = 0; i < 4; ++i) {
        holes.push_back(panel.AppendElement(std::make_unique<Hole>(model.PreviewPanel)));
        tree.Insert(tree.Root(), {ElementNodeKind, holes.back(), 1, wxString(), true});
    }
    tree.Insert(tree.Root(), {ElementNodeKind, outline, 0, wxString(), true});
    // The four holes have equal descriptions and so form a single group, with its children in the
    // order of insertion: children[3] is holes[3].
    ElementTree::Node* group = tree.GroupByDescription().front();
    tree.SetChecked(group->children[3], false);

    EXPECT_EQ(model.ApplySelection(true), outline);
    // The outline and the new group are left at the top.
    std::vector<Element*> top;
    // Walks the top level alone; members of a group do not appear in this chain.
    for (Element* e = panel.GetFirstElement(); e; e = e->GetNext())
        top.push_back(e);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], outline);
    // Type 1 is the group. The check must stop the test, since the cast below relies on it.
    ASSERT_EQ(top[1]->GetType(), 1u);
    const auto* made = static_cast<Group*>(top[1]);
    EXPECT_EQ(made->GetLeafMembers(), (std::vector<Element*>{holes[0], holes[1], holes[2]}));
    EXPECT_FALSE(panel.ContainsElement(holes[3]));
}

TEST(DxfImportModelTest, ElementsOfAnUntickedGroupStayOutOfTheGroupBefore)
{
    DxfImportModel model = MakeModel();
    Platte& panel = *model.PreviewPanel;
    ElementTree& tree = model.Elements;
    tree.Insert(tree.Root(), {CategoryGroupKind, nullptr, 1, wxString(), true});
    std::vector<Element*> holes;
    // Two diameters give two descriptions and so two groups of two holes each.
    for (const std::int32_t diameter : {3000, 3000, 5000, 5000}) {
        auto hole = std::make_unique<Hole>(model.PreviewPanel);
        hole->SetDiameter(diameter);
        hole->Update();
        holes.push_back(panel.AppendElement(std::move(hole)));
        tree.Insert(tree.Root(), {ElementNodeKind, holes.back(), 1, wxString(), true});
    }
    const std::vector<ElementTree::Node*> groups = tree.GroupByDescription();
    ASSERT_EQ(groups.size(), 2u);
    // The second group unticked on its own, its elements still ticked.
    groups[1]->value.checked = false;
    model.ApplySelection(true);
    std::vector<Element*> top;
    for (Element* e = panel.GetFirstElement(); e; e = e->GetNext())
        top.push_back(e);
    // The ticked group is built and appended behind the elements that stayed at the top. The two
    // holes of the unticked one remain in the panel as single elements, because their own ticks
    // are still set.
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(static_cast<Group*>(top[2])->GetLeafMembers(), (std::vector<Element*>{holes[0], holes[1]}));
    EXPECT_EQ(top[0], holes[2]);
    EXPECT_EQ(top[1], holes[3]);
}

TEST(DxfImportModelTest, RunFinishesItsProgress)
{
    DxfImportModel model = MakeModel();
    std::vector<wxString> finished;
    // Connected before Run, since the signal comes during the call. The list also shows that it
    // comes exactly once.
    model.Progress.FinishedSignal.connect([&](const wxString& text) { finished.push_back(text); });
    model.Run();
    EXPECT_EQ(finished, std::vector<wxString>{"Fertig"});
    EXPECT_TRUE(model.Problems.empty());
    // With no layers to import the tree keeps nothing but its root.
    EXPECT_EQ(model.Elements.Size(), 1u);
}

TEST(DxfImportModelTest, ReferencePointPlacesTheImportedFilesAtTheCross)
{
    DxfImportModel model = MakeModel();
    Platte& panel = *model.PreviewPanel;
    const auto addContourFile = [&] {
        auto file = std::make_unique<hvnContour>();
        file->Contours = {{PanelTest::RectangleSurface(0, 0, 10, 10)}};
        file->ComputeBounds();
        // The count plus one gives the two contour files of this test the ids 1 and 2.
        file->FileId = static_cast<std::uint32_t>(panel.GetContourFiles().GetCount()) + 1;
        // Taken before the move below, which leaves file empty.
        hvnContour* raw = file.get();
        panel.GetContourFiles().Add(std::move(file));
        return raw;
    };
    hvnContour* file = addContourFile();
    auto* contour = static_cast<DXFContour*>(panel.AppendElement(std::make_unique<DXFContour>(model.PreviewPanel)));
    // The property holds the index in the panel's list, so the file has to be added before the
    // element can refer to it.
    contour->SetPropertyInt("DXFFile", panel.GetContourFiles().IndexOf(file));
    contour->Update();

    auto drawing = std::make_unique<THPGLFile>();
    Path stroke(P(0, 0));
    stroke.LineTo({20, 10});
    drawing->AddPenPaths({stroke}, 1);
    drawing->ComputeBounds();
    drawing->FileId = 7;
    THPGLFile* hpgl = drawing.get();
    panel.GetHPGLFiles().Add(std::move(drawing));
    auto* engraving = static_cast<HPGLGravur*>(panel.AppendElement(std::make_unique<HPGLGravur>(model.PreviewPanel)));
    engraving->SetPropertyInt("File", panel.GetHPGLFiles().IndexOf(hpgl));
    engraving->Update();

    // A group member is not visited, nor is an element of another kind.
    hvnContour* memberFile = addContourFile();
    auto member = std::make_unique<DXFContour>(model.PreviewPanel);
    DXFContour* inGroup = member.get();
    auto group = std::make_unique<Group>(model.PreviewPanel);
    group->AddMember(std::move(member));
    panel.AppendElement(std::move(group));
    // Gives the member a file of its own, so that a visit to it would show in memberFile.
    inGroup->SetFile(memberFile);
    Element* hole = panel.AppendElement(std::make_unique<Hole>(model.PreviewPanel));
    const Element::Position holeAt = hole->GetPosition();

    model.Origin = P(100, 100); // not taken into account
    // The point becomes whole thousandths, with halves going away from zero: -2.0625 gives -2063.
    model.PlaceAtReferencePoint(P(12.3455, -2.0625));
    const Element::Position at(12346, -2063);

    // The cross is stored in the file and the element is set to the same point, with the reference
    // point switched to the kind that uses the cross.
    EXPECT_TRUE(file->HasCross);
    EXPECT_EQ(file->CrossPosition, (Point<long, 3u>(12346, -2063)));
    EXPECT_EQ(contour->GetRefPoint(), RefPointKind::ClassSpecific);
    EXPECT_EQ(contour->GetPosition(), at);

    // The drawing had pen 1 only. The cross gets a pen of its own, number 2 at index 1, and the
    // engraving refers to it by that index.
    ASSERT_EQ(hpgl->PenCount(), 2);
    EXPECT_EQ(hpgl->PenAt(1).Number, 2);
    EXPECT_TRUE(hpgl->PenAt(1).HasCross);
    EXPECT_EQ(hpgl->PenAt(1).CrossPoint, (Point<long, 3u>(12346, -2063)));
    EXPECT_EQ(engraving->GetRefPen(), 1);
    EXPECT_EQ(engraving->GetRefPoint(), RefPointKind::ClassSpecific);
    // The element keeps its own pen list, which must grow with the file when the cross pen is
    // added.
    EXPECT_EQ(engraving->GetPens().size(), hpgl->PenSettings.size());
    EXPECT_EQ(engraving->GetPosition(), at);

    EXPECT_FALSE(memberFile->HasCross);
    EXPECT_NE(inGroup->GetRefPoint(), RefPointKind::ClassSpecific);
    EXPECT_EQ(hole->GetPosition(), holeAt);
}

TEST(DxfImportModelTest, PreviewPanelTakesThePanelOptions)
{
    ImportPanelOptions options;
    options.Units = 1;
    options.GridOn = true;
    DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), options, false);
    EXPECT_EQ(model.PreviewPanel->GetUnitSystem(), 1);
    // Run works into a new preview panel, so the options must be applied a second time and not
    // just in the constructor.
    model.Run();
    EXPECT_EQ(model.PreviewPanel->GetUnitSystem(), 1);
    EXPECT_TRUE(model.PreviewPanel->GetSettings().GridOn);
}

} // namespace
