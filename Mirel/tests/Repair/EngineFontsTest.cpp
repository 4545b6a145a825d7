/*
 * Loads small font files, written to a test folder, through MirelEngine and checks which kind of
 * font the engine makes of them. LoadFontFile returns the kind: 0 for TrueType names, 1, 2 or 4
 * for shape fonts, 3 for own fonts, and -1 on failure. With its last argument true it also
 * registers the font, which puts number and kind into the engine and its text block; this needs an
 * engine constructed with true. Fonts can then be chosen again by number through SelectFont.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "Engine/MirelEngine.h"
#include "FontFiles.h"
#include "Repair/ShapeFont.h"

using namespace Halvorn::Mirel;
using namespace FontFiles;

namespace {

// Shape writes the same shapes under whatever name it gets, so differing results can come only
// from the name. Own takes a state that decides whether the font is usable: 0 opens, -1 is
// refused.
struct EngineFonts : FontFolder {
    std::string Shape(const std::string& name) { return Write(name, PlainFile(fixtureShapes)); }
    std::string Own(const std::string& name, std::int32_t state)
    {
        return Write(name, OwnFontFile({{65, {'a', 'b', 'c'}}, {64, {'x', 'y'}}}, state));
    }
};

// The C library's locale for one test.
class LocaleFor {
public:
    // The string setlocale returns may be overwritten by the next call, so it is copied into
    // previous_ before the body switches the locale.
    explicit LocaleFor(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        active = std::setlocale(LC_ALL, name) != nullptr;
    }
    // Runs even when an assertion ends the test early, so the process-wide locale does not leak
    // into later tests.
    ~LocaleFor() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool active = false;

private:
    std::string previous_;
};

} // namespace

TEST_F(EngineFonts, TheNameChoosesFamilyAndKind)
{
    for (const char* file : {"ROMANS.SHX", "romans-o.shx", "romans-xo.shx", "mono.shx", "foo.shx", "a-xo.shx", ".shx"})
        Shape(file);
    Write("x.TTF", {});
    struct Case {
        std::string name;
        std::int32_t kind;
        std::int32_t result;
    };
    const Case cases[] = {
        {"ROMANS.SHX", -1, 2},
        {"romans-o.shx", -1, 1},
        {"romans-xo.shx", -1, 4},
        {"mono.shx", -1, 2},
        {"foo.shx", -1, 1},
        {"a-xo.shx", 2, 4},
        {"romans-o.shx", 4, 1},
        {".shx", -1, -1}, // the extension at the start is no extension
        {"x.TTF", -1, 0},
        {"x.TTF", 7, 0},
        {"romans.shx", -1, -1}, // names are case-sensitive: only ROMANS.SHX exists
        {"missing.shx", -1, -1},
        {"notes.txt", -1, -1},
        {(dir / "romans-o.shx").string(), -1, 1}, // a path is opened as given
    };
    // The folder must work with and without a trailing slash. Among the cases, a-xo.shx asked for
    // as kind 2 still gives 4, and romans-o.shx asked for as 4 gives 1: the ending of the name
    // outranks the kind passed in.
    for (const std::string& folder : {dir.string(), dir.string() + "/"}) {
        MirelEngine engine;
        engine.SetFontFolder(folder);
        for (const Case& c : cases) {
            EXPECT_EQ(engine.LoadFontFile(c.name, c.kind, false), c.result) << c.name << " " << c.kind;
            // Loading without registering must leave the number at -1.
            EXPECT_EQ(engine.FontNumber(), -1);
        }
    }
}

TEST_F(EngineFonts, AFailedShapeFontStaysWithItsMessage)
{
    MirelEngine engine;
    const std::string path = (dir / "missing.shx").string();
    EXPECT_EQ(engine.LoadFontFile(path, -1, false), -1);
    // The record outlives the failed load, since it is the only place where the message can be
    // read.
    ASSERT_TRUE(engine.FontRecord());
    EXPECT_EQ(engine.FontRecord()->error, "could not load " + path);
}

TEST_F(EngineFonts, ALoadedShapeFontDrawsIntoTheEnginesRepair)
{
    MirelEngine engine;
    ASSERT_EQ(engine.LoadFontFile(Shape("romans.shx"), -1, false), 2);
    EXPECT_EQ(engine.FontRecord()->target, &engine.Repair());
    EXPECT_EQ(engine.FontRecord()->spaceAdvance, 8000);
    EXPECT_EQ(engine.FontRecord()->DrawGlyph('A'), 1000);
}

TEST_F(EngineFonts, RegisteringRecordsTheFontInEngineAndTextBlock)
{
    MirelEngine engine(true);
    const std::string path = Shape("reg-o.shx");
    ASSERT_EQ(engine.LoadFontFile(path, -1, true), 1);
    EXPECT_EQ(engine.FontKind(), 1);
    EXPECT_EQ(engine.FontNumber(), engine.FontNames().IndexOf(path));
    EXPECT_EQ(engine.FontNames().NameAt(engine.FontNumber()), path);
    EXPECT_EQ(engine.TextBlock()->settings.fontNumber, engine.FontNumber());
    EXPECT_EQ(engine.TextBlock()->settings.fontKind, 1);

    // No such file was written: a TrueType name is accepted without opening anything, and
    // registering it replaces the kind 1 set above.
    EXPECT_EQ(engine.LoadFontFile("x.ttf", -1, true), 0);
    EXPECT_EQ(engine.TextBlock()->settings.fontKind, 0);

    // SelectFont loads what the registry holds under the number.
    EXPECT_EQ(engine.SelectFont(engine.FontNames().IndexOf(path), -1, false), 1);
    EXPECT_EQ(engine.SelectFont(-5, 2, false), -1);

    // Built without true, this engine cannot register a font, yet it loads the same file when
    // registering is not asked for.
    MirelEngine plain;
    EXPECT_EQ(plain.LoadFontFile(path, -1, true), -1);
    EXPECT_EQ(plain.LoadFontFile(path, -1, false), 1);
}

TEST_F(EngineFonts, OwnFontsOpenOnceAndGiveTheirGlyphs)
{
    const std::string path = Own("f.pwfo", 0);
    MirelEngine engine(true);
    ASSERT_EQ(engine.LoadFontFile(path, -1, true), 3);
    ASSERT_TRUE(engine.OwnFont());
    EXPECT_EQ(engine.FontKind(), 3);
    EXPECT_EQ(engine.FontNumber(), engine.FontNames().IndexOf(path));
    EXPECT_EQ(engine.TextBlock()->settings.fontKind, 3);
    EXPECT_EQ(engine.OwnFont()->GlyphData(65), (Bytes{'a', 'b', 'c', 0}));
    // The file has no glyph 90, so the data of glyph 64 stands in for it. A closing 0 is added to
    // the stored bytes in both cases.
    EXPECT_EQ(engine.OwnFont()->GlyphData(90), (Bytes{'x', 'y', 0}));

    // The same font again is kept; a name ending in .pwf opens the .pwfo.
    const ShxFont* first = engine.OwnFont();
    EXPECT_EQ(engine.LoadFontFile(path, -1, false), 3);
    EXPECT_EQ(engine.OwnFont(), first);
    EXPECT_EQ(engine.LoadFontFile((dir / "f.pwf").string(), -1, false), 3);
    EXPECT_EQ(engine.OwnFont(), first);
    EXPECT_EQ(engine.LoadFontFile(path, 3, false), 3);
    EXPECT_EQ(engine.OwnFont(), first);
}

// A bare own font name is looked for in the engine's own-font folder, and
// another engine's folder is its own.
TEST_F(EngineFonts, BareOwnFontNamesAreOpenedFromTheEnginesFolder)
{
    Own("bare.pwfo", 0);
    MirelEngine engine(true);
    MirelEngine other(true);
    engine.SetOwnFontFolder(dir.string());
    ASSERT_EQ(engine.LoadFontFile("bare.pwf", -1, false), 3);
    EXPECT_EQ(engine.OwnFont()->path, (dir / "bare.pwfo").string());
    // The folder was set on the first engine only, so the same bare name fails here.
    EXPECT_EQ(other.LoadFontFile("bare.pwf", -1, false), -1);
}

TEST_F(EngineFonts, UnusableOwnFontsLeaveNoFont)
{
    MirelEngine engine(true);
    EXPECT_EQ(engine.LoadFontFile(Own("bad.pwfo", -1), -1, false), -1);
    EXPECT_FALSE(engine.OwnFont());
    EXPECT_EQ(engine.LoadFontFile((dir / "none.pwfo").string(), -1, false), -1);
    EXPECT_FALSE(engine.OwnFont());

    // The file is usable this time; an engine constructed without true takes no own font at all.
    MirelEngine plain;
    EXPECT_EQ(plain.LoadFontFile(Own("good.pwfo", 0), -1, false), -1);
    EXPECT_FALSE(plain.OwnFont());
}

// The name tests lower the name through the locale's wide characters.
TEST_F(EngineFonts, NamesBeyondAsciiAreLoweredUnderTheLocale)
{
    LocaleFor utf8("C.UTF-8");
    // Ends the test if the locale is not installed, because the lowering below depends on it.
    ASSERT_TRUE(utf8.active);
    MirelEngine engine;
    engine.SetFontFolder(dir.string());
    Shape("\xC3\x84RGER-O.SHX"); // ÄRGER-O.SHX
    // Only the name tests use the lowered name; the file is opened with the letters as written.
    EXPECT_EQ(engine.LoadFontFile("\xC3\x84RGER-O.SHX", -1, false), 1);
}
