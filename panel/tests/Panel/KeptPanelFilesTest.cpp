// Kept panel files and memory images read to their outcome: sound ones saved
// by the writer from a panel with an element of every kind (compressed and
// scrambled, scrambled only, unencrypted, and the compressed one with an old
// header), and damaged ones that once overflowed, leaked, failed a toolkit
// assertion or allocated without bound; under the sanitizers of the test
// build any of that fails the test again. They seed the fuzzing of both
// forms too.
#include "ProcessFolder.h"
#include "TestElement.h"
#include "TestSettings.h"

#include "Other/GlobalSettings.h"

#include "Other/InstallationFolders.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <wx/init.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// The outcome of a read: the load error's code, else the types of the
// panel's elements in order ("2 3 4").
struct Outcome {
    std::int32_t error = 0;
    std::string types;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << "error " << o.error << ", types \"" << o.types << "\"";
}

std::string Types(const Platte& panel)
{
    std::string types;
    for (const Element* e = panel.GetFirstElement(); e; e = e->GetNext())
        types += (types.empty() ? "" : " ") + std::to_string(e->GetType());
    return types;
}

std::size_t ElementCount(const Platte& panel)
{
    std::size_t count = 0;
    for (const Element* e = panel.GetFirstElement(); e; e = e->GetNext())
        ++count;
    return count;
}

std::string DataFile(const std::string& name)
{
    return std::string(PW_TEST_DATA_DIR) + "/" + name;
}

struct KeptCase {
    const char* name;
    Outcome outcome;
};

// The outline, a drill hole, a cut-out, a pocket, a D-hole, a curved slot,
// a bolt, a text engraving, an engraved shape, an HPGL engraving, a free
// contour and a group of two holes.
const char* const EveryElement = "2 3 4 5 9 11 14 6 10 8 13 1";

// The settings of the panel library on the shipped installation data, with
// the font the build makes of it: the files hold bolts and text engravings.
// A record of its own beside the test program's, set up once per process, the
// home a folder of the process.
const GlobalSettingsRecord& ShippedInstallation()
{
    static GlobalSettingsRecord settings = PanelTest::TestSettings();
    static const bool done = [] {
        wxInitialize();
        static const PanelTest::ProcessFolder home("pw-kept-panels-");
        if (home.path().empty())
            return false;
        setenv("HOME", home.path().c_str(), 1);
        SetupPaths(settings, SettingsRoot, "Platewright", "Halvorn AG", false,
                   {.ConfigFolder = wxString::FromUTF8(PW_SOURCE_DIR "/data/")});
        settings.FontPath = wxString::FromUTF8(PW_BUILT_FONT_DIR "/");
        return true;
    }();
    if (!done)
        std::abort();
    return settings;
}

class KeptPanelFiles : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptPanelFiles, LoadToTheirOutcome)
{
    const auto panel = std::make_shared<Platte>(ShippedInstallation());
    PanelInfoBlock block{};
    Outcome outcome;
    try {
        panel->LoadFromFile(wxString::FromUTF8(DataFile(std::string("files/") + GetParam().name)), block);
        outcome.types = Types(*panel);
    } catch (const TLoadError& error) {
        outcome.error = error.GetCode();
    } catch (const Halvorn::Goof& error) {
        ADD_FAILURE() << error.Message();
    }
    EXPECT_EQ(outcome, GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Files, KeptPanelFiles,
                         ::testing::Values(KeptCase{"every-element.plw", {0, EveryElement}},
                                           KeptCase{"every-element-uncompressed.plw", {0, EveryElement}},
                                           KeptCase{"every-element-unencrypted.plw", {0, EveryElement}},
                                           KeptCase{"every-element-v61.plw", {0, EveryElement}},
                                           KeptCase{"few-elements.plw", {0, "2 3 4 5 9"}},
                                           // The outline names its contour file by the index
                                           // -2^31, which has no positive counterpart; the
                                           // records behind it are damaged.
                                           KeptCase{"outline-file-reference-int32-min.plw", {LoadErrorBadData, ""}},
                                           // A countersink whose diameters differ by more than
                                           // 32 bits hold.
                                           KeptCase{"countersink-wider-than-32-bits.plw", {LoadErrorBadData, ""}},
                                           // An archive whose directory cannot be read, which the
                                           // toolkit's archive file system once leaked.
                                           KeptCase{"archive-directory-damaged.plw", {LoadErrorBadData, ""}},
                                           // An "INFO" line with an empty key, then a record of a
                                           // type without class.
                                           KeptCase{"info-line-without-key.plw", {LoadErrorBadData, ""}},
                                           // A text engraving whose font name is empty.
                                           KeptCase{"text-font-name-empty.plw", {LoadErrorBadData, ""}},
                                           // A text engraving whose height and tool leave 32 bits.
                                           KeptCase{"text-height-beyond-32-bits.plw", {LoadErrorBadData, ""}},
                                           // A text engraving whose drawn length leaves 32 bits,
                                           // then an engraving whose reference point is of no
                                           // known kind.
                                           KeptCase{"text-length-beyond-32-bits.plw", {LoadErrorBadData, ""}},
                                           // A drawing whose arc chord leaves 32 bits.
                                           KeptCase{"arc-chord-beyond-32-bits.plw", {LoadErrorBadData, ""}},
                                           // Free contours whose chain ends and gaps lie further
                                           // apart than the engine's 32-bit arithmetic reaches.
                                           KeptCase{"contour-ends-far-apart.plw", {LoadErrorBadData, ""}},
                                           KeptCase{"contour-gap-beyond-32-bits.plw", {LoadErrorBadData, ""}},
                                           // A mirrored text in the stroke font whose measured
                                           // lower corner is -2^31.
                                           KeptCase{"mirrored-stroke-text-corner-int32-min.plw",
                                                    {LoadErrorBadData, ""}}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

class KeptMemoryImages : public KeptPanelFiles {};

std::vector<std::uint8_t> ReadImage(const std::string& name)
{
    std::ifstream in(DataFile("memory/" + name), std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST_P(KeptMemoryImages, ReadToTheirOutcomeAndPaste)
{
    const std::vector<std::uint8_t> image = ReadImage(GetParam().name);
    ASSERT_FALSE(image.empty());
    const auto panel = std::make_shared<Platte>(ShippedInstallation());
    Outcome outcome;
    try {
        TCodeRead reader(image.data(), image.size());
        PanelInfoBlock block{};
        panel->ReadElements(reader, block, 1);
        outcome.types = Types(*panel);
    } catch (const TLoadError& error) {
        outcome.error = error.GetCode();
    }
    EXPECT_EQ(outcome, GetParam().outcome);
    // Pasted into the panel that holds its elements, every one moves away
    // from its equal; a damaged image pastes nothing.
    const std::size_t before = ElementCount(*panel);
    bool help = false;
    bool skipped = false;
    try {
        panel->PasteClipboard(image.data(), image.size(), nullptr, help, skipped);
        EXPECT_EQ(outcome.error, 0);
        EXPECT_GT(ElementCount(*panel), before);
    } catch (const TLoadError& error) {
        EXPECT_EQ(error.GetCode(), outcome.error);
        EXPECT_EQ(ElementCount(*panel), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Images, KeptMemoryImages,
                         ::testing::Values(KeptCase{"every-element.img", {0, EveryElement}},
                                           KeptCase{"every-element-uncompressed.img", {0, EveryElement}},
                                           KeptCase{"few-elements.img", {0, "2 3 4 5 9"}},
                                           KeptCase{"few-elements-uncompressed.img", {0, "2 3 4 5 9"}},
                                           // The damaged ones end in bad data after what they
                                           // once set off: a countersink whose diameters differ
                                           // by more than 32 bits hold,
                                           KeptCase{"countersink-wider-than-32-bits.img", {LoadErrorBadData, ""}},
                                           // a first element whose box lies 2^31 from its
                                           // position (the load shift leaves 32 bits),
                                           KeptCase{"load-shift-beyond-32-bits.img", {LoadErrorBadData, ""}},
                                           // a cut-out with a tool of 184 mm, whose radius squared
                                           // leaves 32 bits, and a group near the end of the
                                           // coordinates that a paste would move past it,
                                           KeptCase{"tool-radius-squared-beyond-32-bits.img", {LoadErrorBadData, ""}},
                                           // an outline announcing a serial text of 605 MB in 376
                                           // bytes,
                                           KeptCase{"outline-serial-length-beyond-data.img", {LoadErrorBadData, ""}},
                                           // a cut-out whose corner radius lies far below zero.
                                           KeptCase{"corner-radius-far-below-tool.img", {LoadErrorBadData, ""}},
                                           // a cut-out whose side slant is no number
                                           KeptCase{"cut-out-slant-of-no-number.img", {LoadErrorBadData, ""}},
                                           // and an element whose box leaves 32 bits;
                                           KeptCase{"element-box-beyond-32-bits.img", {LoadErrorBadData, ""}},
                                           // and sound ones: every element, its text engraving's
                                           // lines wider than 32 bits reach,
                                           KeptCase{"text-width-beyond-32-bits.img", {0, EveryElement}},
                                           // every element with a group without members, which a
                                           // paste onto its equal could not move away from.
                                           KeptCase{"empty-group-pasted-onto-its-equal.img", {0, EveryElement}},
                                           // a text engraving whose line offset is -2^31
                                           KeptCase{"text-offset-int32-min.img", {LoadErrorBadData, ""}},
                                           // and a free contour milled with a tool of 370 m,
                                           KeptCase{"contour-offset-beyond-32-bits.img", {LoadErrorBadData, ""}},
                                           // and a text engraving whose font moves the pen
                                           // beyond 32 bits.
                                           KeptCase{"text-pen-beyond-32-bits.img", {LoadErrorBadData, ""}},
                                           // and groups of an old macro container whose angle and
                                           // members' angles are extreme 32-bit values, damaged
                                           // behind them.
                                           KeptCase{"group-angles-extreme.img", {LoadErrorBadData, ""}},
                                           KeptCase{"group-angles-extreme-2.img", {LoadErrorBadData, ""}},
                                           // and a free contour whose chains the joiner passes
                                           // at a distance of 370 m, damaged behind it.
                                           KeptCase{"contour-pass-distance-beyond-32-bits.img", {LoadErrorBadData, ""}},
                                           // and, read whole, every element with a countersink
                                           // whose cone angle lies near -2^31.
                                           KeptCase{"countersink-cone-angle-far-below-zero.img", {0, EveryElement}}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
