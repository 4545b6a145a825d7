// The settings record for what belongs to no document and is handed none: an
// element before it is placed or after it left its panel, a graphics file
// without its owner, a message without a panel, the font warning, the edge
// texture of the 3D models. The program installs its own record (the one its
// context owns) for its run; before and after, and in a program that
// installs none, it is a record of defaults that never changes (no
// administrator mode, no folders).
#pragma once

struct GlobalSettingsRecord;

// The installed record; the record of defaults when none is installed.
const GlobalSettingsRecord& DetachedSettings();

// Installs the record (which must stay until it is taken back); null takes
// the installed one back. Gives the record installed before, null for none.
// Safe from any thread; the program installs before its first document.
const GlobalSettingsRecord* InstallDetachedSettings(const GlobalSettingsRecord* settings);
