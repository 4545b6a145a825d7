/*
 * Checks the contour objects of imported files on three levels: the list that holds them, the
 * bounds and derived contours one object computes or caches, and the id each object gets. The list
 * tests hand objects over as unique pointers and afterwards reach them by index, so the order of
 * the Add calls fixes the expected indices.
 */
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/FreeFormFiles.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<hvnContour> ContourFile(const wxString& name, std::uint32_t id)
{
    auto file = std::make_unique<hvnContour>();
    file->Name = name;
    file->FileId = id;
    return file;
}

TEST(FreeFormFiles, AddKeepsOneOfTheSameFileAndListsNames)
{
    hvnFreeFormFiles files;
    EXPECT_EQ(files.FindByLoadIndex(1), nullptr);
    EXPECT_EQ(files.Add(ContourFile("C:\\Daten\\front.dxf", 7)), 0);
    EXPECT_EQ(files.Add(ContourFile("", 8)), 1);
    EXPECT_EQ(files.Add(ContourFile("/home/a/back.dxf", 9)), 2);
    EXPECT_EQ(files.Add(ContourFile("other name", 8)), 1); // same id: the file there
    EXPECT_EQ(files.GetCount(), 3);

    // The file added with an empty name was given one by the list; only its beginning is fixed
    // here.
    const wxString autoName = files.GetFile(1)->Name;
    EXPECT_TRUE(autoName.StartsWith("Datei")) << autoName;
    EXPECT_EQ(files.GetNameList(), "front.dxf\n" + autoName + "\nback.dxf");
    EXPECT_EQ(files.GetFile(3), nullptr);
    EXPECT_EQ(files.GetFile(-1), nullptr);
    EXPECT_EQ(files.IndexOf(files.GetFile(2)), 2);
    EXPECT_EQ(files.IndexOf(nullptr), -1);

    // A content hash decides over differing ids.
    auto hashed = ContourFile("a", 1);
    hashed->ContentHash = 42;
    files.Add(std::move(hashed));
    auto sameHash = ContourFile("b", 2);
    sameHash->ContentHash = 42;
    EXPECT_EQ(files.Add(std::move(sameHash)), 3);

    // The load index is counted from the offset: index 1 plus offset 5 matches LoadNumber 6.
    files.GetFile(2)->LoadNumber = 6;
    files.LoadNumberOffset = 5;
    EXPECT_EQ(files.FindByLoadIndex(1), files.GetFile(2));
}

TEST(Contour, BoundsAndDerivedContours)
{
    hvnContour file;
    file.ComputeBounds();
    // Without contours the bounds stay inverted, minimum above maximum, which marks them as empty.
    EXPECT_EQ(file.BoundsMin.x, 2147483647);
    EXPECT_EQ(file.BoundsMax.y, -2147483647);
    // Bounds are integers in thousandths of the path's unit, so -1.0 becomes -1000. The second,
    // empty contour is not counted.
    file.Contours = {{Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({-1.0, 2.0}, {3.5, 4.0})))}, {}};
    file.ComputeBounds();
    EXPECT_EQ(file.BoundsMin.x, -1000);
    EXPECT_EQ(file.BoundsMin.y, 2000);
    EXPECT_EQ(file.BoundsMax.x, 3500);
    EXPECT_EQ(file.GetContourCount(), 1);

    EXPECT_EQ(file.FindCachedContour(true, 3000, 4, 1000, -1), nullptr);
    file.SetDerivedContour({1000, 3000, 4, -1}, file.Contours[0]);
    file.SetDerivedContour({1000, 3000, 4, 1500}, {});
    const DerivedContour* found = file.FindCachedContour(false, 3000, 4, 1000, -1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Surfaces.size(), 1u);
    EXPECT_TRUE(file.FindCachedContour(false, 3000, 4, 1000, 1500)->Surfaces.empty());
    // The same four key values replace the stored contour, so the size stays 2.
    file.SetDerivedContour({1000, 3000, 4, 1500}, file.Contours[0]);
    EXPECT_EQ(file.GetDerivedContours().size(), 2u);
}

TEST(FreeFormFile, EveryFileObjectHasItsOwnIdentity)
{
    hvnContour a;
    hvnContour b(a);
    EXPECT_NE(a.GetInstanceId(), b.GetInstanceId());
    EXPECT_EQ(FileIdentity(nullptr), 0u);
    EXPECT_EQ(FileIdentity(&a), a.GetInstanceId());
}

} // namespace
