// "Speichern unter" through its real file chooser: the name typed key by key,
// the panel file written under the panel files' extension whatever was
// typed, and a file that would be replaced named in a question first.
#include "Support/CanvasWindow.h"
#include "Support/FileChooserTyping.h"
#include "Support/NativeBoxClicks.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace CanvasTest;

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = Contents(entry.path());
    return files;
}

// Each name typed over old files of other kinds and of panel files: only
// the written file changes, only with "Ja" where it replaces one, and then
// holds a panel file; the page then names it.
TEST(CanvasSaveDialog, TheTypedNameBecomesAPanelFileAndReplacesNothingUnasked)
{
    const struct {
        const char* typed;
        const char* written;
        GtkResponseType answer; // to the replace question, where there is one
    } cases[] = {
        {"abc", "abc.plw", GTK_RESPONSE_YES},         {"front.dxf", "front.plw", GTK_RESPONSE_YES},
        {"notes.txt", "notes.plw", GTK_RESPONSE_YES}, {"k2.plw", "k2.plw", GTK_RESPONSE_YES},
        {"k2.plw", "k2.plw", GTK_RESPONSE_NO},        {"k2.dxf", "k2.plw", GTK_RESPONSE_NO},
        {"Neu.PLW", "Neu.PLW", GTK_RESPONSE_YES},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.typed) + (c.answer == GTK_RESPONSE_YES ? " yes" : " no");
        std::string pattern = (fs::temp_directory_path() / "pw-save-as-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        const fs::path folder = pattern;
        for (const char* old : {"front.dxf", "notes.txt", "k2.plw", "k2.dxf"})
            std::ofstream(folder / old) << "old " << old;
        const auto before = FilesIn(folder);
        const bool replaces = before.count(c.written) != 0;
        const bool writes = !replaces || c.answer == GTK_RESPONSE_YES;
        {
            CanvasWindow window(MakePanel({{20000, 30000}}), wxString::FromUTF8((folder / "Unbenannt1.plw").string()));
            const TestSupport::FileChooserTyping typing(folder.string(), c.typed);
            TestSupport::NativeBoxClicks boxes({c.answer});
            EXPECT_EQ(window.Canvas().SaveAs(), writes) << label;
            EXPECT_TRUE(typing.typed) << label;
            EXPECT_EQ(typing.offered, "Unbenannt1.plw") << label;
            if (replaces) {
                ASSERT_EQ(boxes.texts.size(), 1u) << label;
                EXPECT_NE(boxes.texts[0].find((folder / c.written).string()), std::string::npos)
                    << label << ": " << boxes.texts[0];
            } else {
                EXPECT_TRUE(boxes.texts.empty()) << label;
            }
            if (writes) {
                EXPECT_EQ(window.Canvas().GetFileName(), wxString::FromUTF8((folder / c.written).string())) << label;
            }
        }
        auto after = FilesIn(folder);
        // A replaced panel file is kept as its backup.
        const std::string backup = fs::path(c.written).replace_extension("bak").string();
        if (replaces && writes) {
            EXPECT_EQ(after[backup], before.at(c.written)) << label;
            after.erase(backup);
        }
        for (const auto& [name, contents] : after) {
            const auto old = before.find(name);
            const bool changed = old == before.end() || old->second != contents;
            EXPECT_EQ(changed, name == c.written && writes) << label << ": " << name;
            if (changed) {
                EXPECT_TRUE(contents.starts_with("PT")) << label << ": " << contents.substr(0, 8);
            }
        }
        EXPECT_EQ(after.size(), before.size() + (replaces ? 0u : 1u)) << label;
        fs::remove_all(folder);
    }
}

} // namespace
