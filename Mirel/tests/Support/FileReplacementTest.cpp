#include "IniTestSupport.h"

#include <stdexcept>

#include <wx/stream.h>

#include "Support/FileReplacement.h"

using Halvorn::FileReplacement;
using Halvorn::ReplaceFileContents;

namespace {

void Put(wxOutputStream& out, const std::string& bytes)
{
    out.Write(bytes.data(), bytes.size());
}

class FileReplacementTest : public ::testing::Test {
protected:
    FileReplacementTest() { IniTest::WriteBytes(target_, "old contents\n"); }

    IniTest::ScratchFolder folder_;
    std::filesystem::path target_ = folder_.path() / "table.ini";
};

TEST_F(FileReplacementTest, SuccessfulWriteReplacesTheTarget)
{
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(target_), [](wxOutputStream& out) { Put(out, "new\n"); }),
              FileReplacement::Replaced);
    EXPECT_EQ(IniTest::ReadBytes(target_), "new\n");
    EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(FileReplacementTest, NewTargetIsCreated)
{
    const auto fresh = folder_.path() / "fresh.ini";
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(fresh), [](wxOutputStream& out) { Put(out, "x"); }),
              FileReplacement::Replaced);
    EXPECT_EQ(IniTest::ReadBytes(fresh), "x");
}

TEST_F(FileReplacementTest, StreamFailureLeavesTheTarget)
{
    const auto failing = [](wxOutputStream& out) {
        Put(out, "half of the new");
        out.Reset(wxSTREAM_WRITE_ERROR);
    };
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(target_), failing), FileReplacement::WriteFailed);
    EXPECT_EQ(IniTest::ReadBytes(target_), "old contents\n");
    EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(FileReplacementTest, ThrowingWriterLeavesTheTarget)
{
    const auto throwing = [](wxOutputStream& out) {
        Put(out, "half");
        throw std::runtime_error("stop");
    };
    EXPECT_THROW(ReplaceFileContents(IniTest::Path(target_), throwing), std::runtime_error);
    EXPECT_EQ(IniTest::ReadBytes(target_), "old contents\n");
    EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(FileReplacementTest, MissingFolderOrNameFails)
{
    bool called = false;
    const auto write = [&](wxOutputStream&) { called = true; };
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(folder_.path() / "no" / "x.ini"), write), FileReplacement::WriteFailed);
    EXPECT_EQ(ReplaceFileContents(wxString(), write), FileReplacement::WriteFailed);
    EXPECT_FALSE(called);
}

TEST_F(FileReplacementTest, FolderInTheTargetsPlaceCannotBeReplaced)
{
    const auto folderTarget = folder_.path() / "sub";
    std::filesystem::create_directories(folderTarget / "inner");
    EXPECT_EQ(ReplaceFileContents(IniTest::Path(folderTarget), [](wxOutputStream& out) { Put(out, "x"); }),
              FileReplacement::RenameFailed);
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget / "inner"));
    EXPECT_EQ(folder_.FileCount(), 2u);
}

TEST_F(FileReplacementTest, GivenPermissionsReplaceTheTargets)
{
    namespace fs = std::filesystem;
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read | fs::perms::others_write);
    const auto fresh = folder_.path() / "fresh.ini";
    for (const fs::path& file : {target_, fresh}) {
        EXPECT_EQ(ReplaceFileContents(
                      IniTest::Path(file), [](wxOutputStream& out) { Put(out, "x"); }, 0600),
                  FileReplacement::Replaced);
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << file;
    }
}

} // namespace
