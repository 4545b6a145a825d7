// Default sanitizer settings of the test programs: stop at the first error and
// ignore the leaks of third-party libraries listed in the suppressions file.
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
