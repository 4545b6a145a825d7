// Face images: membership, successors and removal, the histories of
// modelling operations, structured images and the dispatch of UpdateImg.
#include "Model3D/FaceImage.h"
#include "Model3D/ShapeQueries.h"

#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Bnd_Box.hxx>
#include <ShapeBuild_ReShape.hxx>

using namespace Halvorn::PWCore;
using Solids::Box;

namespace {

// A vector lets the tests pick faces by index. A box has six, so 0 to 5 are valid, in the order in
// which FacesOf lists them.
std::vector<TopoDS_Shape> Faces(const TopoDS_Shape& shape)
{
    const std::list<TopoDS_Shape> faces = FacesOf(shape);
    return {faces.begin(), faces.end()};
}

// A kind of image that UpdateImg does not know.
class OtherImage : public PreImage {
public:
    // The answers are empty because no test reads them; they are there so that the class can be
    // instantiated. UpdateImg is left to the base class, whose choice by type is what the test
    // reaches.
    std::list<TopoDS_Shape> GetFaces() const override { return {}; }
    std::list<TopoDS_Shape> GetPlacedFaces() const override { return {}; }
    std::list<TopoDS_Shape> GetInvalidEdgeFaces() const override { return {}; }
    void AddSuccessor(const TopoDS_Shape&, const TopoDS_Shape&) override {}
    void RemoveFace(const TopoDS_Shape&) override {}
    bool HasFace(const TopoDS_Shape&) const override { return false; }
    ShapeScene GetSymbolScene() const override { return {}; }
};

} // namespace

TEST(FaceImageTest, SuccessorsJoinEveryListOfTheFace)
{
    const std::vector<TopoDS_Shape> f = Faces(Box(0, 0, 0, 1, 1, 1));
    Image image;
    image.AddToClass(1, {f[0], f[1]});
    // The same face in both orientations makes two entries that differ under == but not under
    // IsSame.
    image.AddToClass(8, {f[0], f[0].Reversed()});
    image.invalidEdgeFaces = {f[2]};
    image.placedFaces = {f[3]};

    // Asked with the reversed face, the image still finds it, as orientation does not count. The
    // successor joins each list once, however many entries match: class 8 grows from 2 to 3, not
    // to 4.
    image.AddSuccessor(f[0].Reversed(), f[4]);
    image.AddSuccessor(f[2], f[5]);
    EXPECT_EQ(image.facesByClass.at(1).faces.back(), f[4]);
    EXPECT_EQ(image.facesByClass.at(8).faces.size(), 3u);
    EXPECT_EQ(image.invalidEdgeFaces.back(), f[5]);

    // Placed faces do not count as members: HasFace does not find them, and RemoveFace further
    // down leaves them in place.
    EXPECT_FALSE(image.HasFace(f[3]));
    EXPECT_TRUE(image.HasFace(f[1].Reversed()));
    // Takes out both orientations at once, so of the three entries in class 8 only the successor
    // stays.
    image.RemoveFace(f[0]);
    EXPECT_EQ(image.facesByClass.at(8).faces.size(), 1u);
    EXPECT_FALSE(image.HasFace(f[0]));
    image.RemoveFace(f[3]);
    EXPECT_EQ(image.placedFaces.size(), 1u);

    const std::list<TopoDS_Shape> all = image.GetFaces();
    // Classes follow each other in ascending order and repeats are kept: class 1 gives f[1] and
    // f[4], class 8 gives f[4] again. Invalid-edge and placed faces are not part of the list.
    EXPECT_EQ(std::vector<TopoDS_Shape>(all.begin(), all.end()), (std::vector<TopoDS_Shape>{f[1], f[4], f[4]}));
}

TEST(FaceImageTest, DefaultImageIsEmpty)
{
    const Image image;
    EXPECT_TRUE(image.GetFaces().empty());
    EXPECT_TRUE(image.GetPlacedFaces().empty());
    EXPECT_TRUE(image.GetInvalidEdgeFaces().empty());
    EXPECT_FALSE(image.HasFace(Faces(Box(0, 0, 0, 1, 1, 1))[0]));
    EXPECT_TRUE(image.shape.IsNull());
}

TEST(FaceImageTest, UpdateImgFollowsSplitsDeletionsAndUntouchedFaces)
{
    const TopoDS_Shape box = Box(0, 0, -2, 10, 10, 2);
    const TopoDS_Face top = Solids::FaceAtHeight(box, 0);
    const TopoDS_Face bottom = Solids::FaceAtHeight(box, -2);
    const SurfaceLook look{0.6, 1, 2, 3, 255};
    Image image;
    // The top, the bottom and the four walls get a class each, so the effect of a cut can be read
    // off class by class.
    image.AddToClass(1, {top});
    image.AddToClass(2, {bottom}, look);
    image.AddToClass(8, FacesNotIn({top, bottom}, box));

    // A slot through the whole height splits the top face in two; the slab
    // beneath the box leaves it alone.
    BRepAlgoAPI_Cut slot(box, Box(4, -1, -3, 2, 12, 4));
    image.UpdateImg(slot);
    ASSERT_EQ(image.facesByClass.at(1).faces.size(), 2u);
    // The image must take over the pieces in the order in which the Boolean reports them, and the
    // replaced face must be gone: two entries, not three.
    const TopTools_ListOfShape& pieces = slot.Modified(top);
    EXPECT_TRUE(image.facesByClass.at(1).faces.front().IsSame(pieces.First()));
    EXPECT_TRUE(image.facesByClass.at(1).faces.back().IsSame(pieces.Last()));

    // Cutting the bottom layer away deletes the bottom face; its class keeps
    // its look.
    BRepAlgoAPI_Cut floor(slot.Shape(), Box(-1, -1, -3, 12, 12, 1.5));
    image.UpdateImg(floor);
    EXPECT_TRUE(image.facesByClass.at(2).faces.empty());
    EXPECT_EQ(image.facesByClass.at(2).look, look);
    EXPECT_EQ(image.facesByClass.at(1).faces.size(), 2u);
    // A face that belongs to the result shortens the list of the others by exactly one. A stale
    // face would leave the list at full length.
    for (const TopoDS_Shape& face : image.facesByClass.at(1).faces)
        EXPECT_TRUE(FacesNotIn({face}, floor.Shape()).size() + 1 == FacesOf(floor.Shape()).size());
}

TEST(FaceImageTest, HistoriesOfSewingReshapeAndTransforms)
{
    const std::vector<TopoDS_Shape> f = Faces(Box(0, 0, 0, 1, 1, 1));
    const TopoDS_Shape stray = Faces(Box(5, 5, 5, 1, 1, 1))[0];

    opencascade::handle<ShapeBuild_ReShape> context = new ShapeBuild_ReShape();
    context->Replace(f[0], f[1]);
    context->Remove(f[2]);
    // The three answers of a reshape: a replaced face has its replacement as successor, a removed
    // one a null shape, and one without a record counts as unchanged. A null context also means
    // unchanged.
    EXPECT_TRUE(FaceHistory(f[0], context).successors.front().IsSame(f[1]));
    EXPECT_TRUE(FaceHistory(f[2], context).successors.front().IsNull());
    EXPECT_TRUE(FaceHistory(f[3], context).unchanged);
    EXPECT_TRUE(FaceHistory(f[3], opencascade::handle<ShapeBuild_ReShape>()).unchanged);

    BRepBuilderAPI_Sewing sewing(1e-6);
    sewing.Add(stray);
    sewing.Perform();
    EXPECT_EQ(FaceHistory(stray, sewing).successors.size(), 1u);

    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(1, 0, 0));
    BRepBuilderAPI_Transform move(f[0], shift);
    const FaceSuccessors moved = FaceHistory(f[0], move);
    // The transform may keep the face's geometry and change its location alone. That is still a
    // new face, because IsSame compares locations too.
    EXPECT_FALSE(moved.unchanged);
    EXPECT_FALSE(moved.successors.front().IsSame(f[0]));

    Image image;
    image.AddToClass(8, {f[0], f[2], f[3]});
    // f[0] becomes f[1], f[2] is dropped and f[3] stays, which leaves two. The null successor of
    // the removed face must not end up in the list.
    image.UpdateImg(context);
    EXPECT_EQ(image.GetFaces().size(), 2u);
}

TEST(FaceImageTest, StructuredImageAsksMainThenElements)
{
    const std::vector<TopoDS_Shape> f = Faces(Box(0, 0, 0, 1, 1, 1));
    StructuredImage structured;
    structured.main.AddToClass(1, {f[0]});
    // The looks are defaulted throughout this test, so the symbols gather under one key and
    // begin() finds them.
    structured.symbolScene.AddPlain(f[5], {});
    EXPECT_EQ(structured.GetFaces().size(), 1u);
    EXPECT_EQ(structured.GetSymbolScene().shapesByLook.begin()->second.size(), 1u);

    Image element;
    element.AddToClass(8, {f[1]});
    element.invalidEdgeFaces = {f[2]};
    element.symbolScene.AddPlain(f[4], {});
    structured.elements.push_back(element);
    structured.main.symbolScene.AddPlain(f[3], {});

    const std::list<TopoDS_Shape> faces = structured.GetFaces();
    EXPECT_EQ(std::vector<TopoDS_Shape>(faces.begin(), faces.end()), (std::vector<TopoDS_Shape>{f[0], f[1]}));
    // f[2] is among the element's invalid-edge faces alone: HasFace searches those too, while
    // GetFaces above left it out.
    EXPECT_TRUE(structured.HasFace(f[2]));
    EXPECT_EQ(structured.GetInvalidEdgeFaces().size(), 1u);
    // Its own symbols and the elements', not main's.
    EXPECT_EQ(structured.GetSymbolScene().shapesByLook.begin()->second.size(), 2u);

    // The structured image passes the successor on to the element that holds f[1], and the removal
    // below takes the same path.
    structured.AddSuccessor(f[1], f[3]);
    EXPECT_EQ(structured.elements.front().facesByClass.at(8).faces.size(), 2u);
    structured.RemoveFace(f[1]);
    EXPECT_FALSE(structured.HasFace(f[1]));

    opencascade::handle<ShapeBuild_ReShape> context = new ShapeBuild_ReShape();
    context->Remove(f[0]);
    context->Remove(f[3]);
    // Called through the base class, as the choice by type happens there. f[0] lies in main and
    // f[3] in the element, so an empty result shows that both levels were updated.
    PreImage& image = structured;
    image.UpdateImg(context);
    EXPECT_TRUE(structured.GetFaces().empty());
}

TEST(FaceImageTest, UpdateImgRefusesAnUnknownKindOfImage)
{
    OtherImage other;
    opencascade::handle<ShapeBuild_ReShape> context = new ShapeBuild_ReShape();
    // The whole message is compared, so a change of its wording has to be made here as well.
    EXPECT_EQ(Solids::GoofMessage([&] { other.UpdateImg(context); }), "PreImage::UpdateImg unknown ImagePtr type!");
}

TEST(FaceImageTest, PlacedFacesAreMovedMirrorRotationTranslation)
{
    Image image;
    // The top face covers x 0 to 2 and y 0 to 1 at z = 1. The mirror puts it at z = -1, the
    // quarter turn maps it to x -1 to 0 and y 0 to 2, and the shift to x 9 to 10. Shifted before
    // the turn it would reach y = 12. The members' numbers do not follow the order of use: 3, 1,
    // 2.
    image.placedFaces = {Solids::FaceAtHeight(Box(0, 0, 0, 2, 1, 1), 1)};
    image.transform3.SetMirror(gp_Ax2(gp::Origin(), gp::DZ()));
    image.transform1.SetRotation(gp::OZ(), M_PI / 2);
    image.transform2.SetTranslation(gp_Vec(10, 0, 0));
    const std::list<TopoDS_Shape> placed = image.GetPlacedFaces();
    ASSERT_EQ(placed.size(), 1u);
    Bnd_Box bounds;
    BRepBndLib::Add(placed.front(), bounds);
    EXPECT_NEAR(bounds.CornerMin().X(), 9, 1e-6);
    EXPECT_NEAR(bounds.CornerMax().Y(), 2, 1e-6);
    EXPECT_NEAR(bounds.CornerMin().Z(), -1, 1e-6);
}
