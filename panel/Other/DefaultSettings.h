// The settings record of what was made for no program: an element made
// without a panel and without a record, a message without either, a file
// without its owner, a dialog host made with none.
#pragma once

struct GlobalSettingsRecord;

// A record of defaults that never changes: no administrator mode, no
// folders, the default options.
const GlobalSettingsRecord& DefaultSettings();
