// The leak checker of every fuzz target ignores what the project's
// suppressions list: memory that third-party libraries keep for the process
// (fontconfig's caches reached through poppler, the toolkit's and GLib's
// tables), which no input can free.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" PW_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
