// A program that does nothing, linked against every library the design
// program loads, those it loads first in the same order: bench_startup
// times it beside the design program, so that each run shows how much of
// the design program's start the dynamic loader's work on its libraries
// takes (their symbols bound and their initializers run) before any of its
// own code.
int main()
{
    return 0;
}
