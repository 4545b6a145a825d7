// Sanitizer settings of the GUI tests: stop at the first error and ignore the
// leaks of the toolkit's libraries listed in the project's suppressions file.
// Unlike the other tests they run without strict string checks, which make
// every strspn of GTK's theme parser measure the whole theme text and so turn
// the first window of a process into seconds of work.
extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:halt_on_error=1";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" PW_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

}
