// The start of the design program that only prints its usage,
// "Platewright --help": the text on standard output in the configured
// language, without the toolkit's windows, so that it needs no display.
#pragma once

// Whether the command line asks for the usage: "--help" among its
// arguments.
bool IsUsageStart(int argc, char** argv);

// Prints the usage text (the administrator's with the administrator mode)
// in the language of the settings ("-l": the system's, "-c <folder>": the
// configuration of that folder) on standard output; 0, or 1 when the text
// could not be written.
int RunUsageStart(int argc, char** argv);
