// Switches the C library's locale for one test and restores the previous one
// when it ends.
#pragma once

#include <clocale>
#include <string>

#include <gtest/gtest.h>

class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // Whether the locale exists on this machine.
    bool Active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

// The locales the locale-dependent tests run under.
inline const char* const kTestLocales[] = {"C", "en_US.UTF-8", "de_DE.UTF-8"};

// Starts a test body under a locale, failing when it is not installed
// (scripts/setup generates them).
#define PW_USE_LOCALE(name)                                                                                            \
    ScopedLocale scopedLocale_(name);                                                                                  \
    ASSERT_TRUE(scopedLocale_.Active()) << "locale missing: " << (name)
