// The upload of a panel file (and optionally a second file with the panel's
// graphic files) to the order server when a panel is saved as a new state of
// its order. Blocks the calling thread until the transfer has ended.
#pragma once

#include <cstdint>

#include <wx/string.h>

struct ServiceSettingsRecord;

// Posts the multipart form "user_name", "reason", "plw_order_name" (texts in
// UTF-8), "test" (the level in decimal), "MAX_FILE_SIZE" ("2147483647"),
// "file1" and, when a second path is given, "file2" (the files' contents
// under their base names) to the address (the UploadScript of the program's
// settings). "OK" when the
// server took the form; otherwise the translated "Konnte die Datei nicht
// hochladen:\n" and libcurl's description of the failure, also for an HTTP
// error status (400 or above) and for a time-out of services (the Services
// of the program's settings), whose connection options it uses. The
// server's reply is kept in memory and not shown. Throws nothing of its own.
wxString UploadOrderFiles(const wxString& address, const ServiceSettingsRecord& services, const wxString& firstFile,
                          const wxString& orderName, const wxString& reason, const wxString& userName,
                          std::int32_t testLevel, const wxString& secondFile);
