// The toolkit's environment: what the program sets before GTK starts and
// what programs started from it see afterwards, for each setting the user
// may have left.
#include "App/ToolkitEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> Get(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

void Set(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// The test process's own values, put back at the end.
class ToolkitEnvironment : public ::testing::Test {
protected:
    void TearDown() override
    {
        Set("GDK_GL", gl_);
        Set("GDK_BACKEND", backend_);
    }

private:
    std::optional<std::string> gl_ = Get("GDK_GL");
    std::optional<std::string> backend_ = Get("GDK_BACKEND");
};

TEST_F(ToolkitEnvironment, GtkStartsOnX11WithoutOpenGlAndLaterProgramsGetTheUsersSetting)
{
    using Value = std::optional<std::string>;
    const struct {
        Value userGl, userBackend;
        Value glAtStart, backendAtStart;
        Value glAfter;
    } cases[] = {
        {std::nullopt, std::nullopt, "disable", "x11", std::nullopt},
        {"always", "wayland", "always", "wayland", "always"},
        {"", "x11", "", "x11", ""},
    };
    for (const auto& c : cases) {
        Set("GDK_GL", c.userGl);
        Set("GDK_BACKEND", c.userBackend);
        PrepareToolkitEnvironment();
        EXPECT_EQ(Get("GDK_GL"), c.glAtStart) << c.userGl.value_or("(unset)");
        EXPECT_EQ(Get("GDK_BACKEND"), c.backendAtStart);
        RestoreToolkitEnvironment();
        EXPECT_EQ(Get("GDK_GL"), c.glAfter) << c.userGl.value_or("(unset)");
        // Once restored, a second call leaves a value set since alone.
        setenv("GDK_GL", "software-draw-gl", 1);
        RestoreToolkitEnvironment();
        EXPECT_EQ(Get("GDK_GL"), Value("software-draw-gl"));
    }
}

} // namespace
