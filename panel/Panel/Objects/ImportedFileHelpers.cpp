/*
 * Holds the process's single helper table, built on its first use.
 */
#include "Panel/Objects/ImportedFileHelpers.h"

ImportedFileHelpers& InstalledImportedFileHelpers()
{
    static ImportedFileHelpers helpers;
    return helpers;
}
