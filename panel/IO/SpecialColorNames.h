// How special colours are named and grouped in colour lists: the finish names
// of the four powder coatings, the colour groups of the RAL and NCS systems
// with their display colours, and the labels, short names and keys under
// which a special colour stands in the engraving and material colour lists.
#pragma once

#include "IO/ColorValue.h"
#include "IO/SpecialColors.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore::SpecialColors {

// The finish of a coating index, translated: 0 "glatt, matt", 1 "glatt,
// seidenglänzend", 2 "Feinstruktur, matt", 3 "glatt, glänzend"; empty for
// any other index.
wxString GetFinishName(std::int32_t coating);

// The nine RAL groups, yellow to white and black, and the nine NCS groups,
// neutral to lime, in their order of display. Not translated.
const std::vector<wxString>& GetRalGroups();
const std::vector<wxString>& GetNcsGroups();

// The group of a colour: NCS (system 2) by its hue position, "Neutrale Töne"
// without chromaticness; any other system by its id (the RAL number) in
// thousands, "Weiß-/Schwarztöne" from 9000 and outside 1000..8999.
wxString GetColorGroup(const SpecialColor& color);

// The opaque display colour of a group name; grey (128, 128, 128) for a text
// that names no group.
ColorValue GetGroupColour(const wxString& group);

// The first run of decimal digits of the text; empty when it has none.
wxString GetLeadingDigits(const wxString& text);

// The list label of a RAL name: the name itself without a comma; otherwise
// the translated "*%s (%s)" of the text after the first comma (trailing white
// space removed) and the code before it without blanks: "RAL 5010,
// Enzianblau" gives "* Enzianblau (RAL5010)".
wxString GetRalLabel(const wxString& name);

// The list label of an NCS name: the translated "* %s" of the name.
wxString GetNcsLabel(const wxString& name);

// The label by colour system: RAL label for 0 and 1, NCS label for 2, the name
// itself for any other system.
wxString GetLabel(const SpecialColor& color);

// The short name: RAL the text after the first comma without trailing white
// space (the whole name without a comma); NCS the name without a leading
// "NCS "; any other system the name.
wxString GetShortName(const SpecialColor& color);

// The identifier: RAL "ral_" and the leading digits of the name (the name
// unchanged when it has none), NCS "ncs_" and the name without "NCS ", lower
// case; empty for any other system. "ral_5010", "ncs_s 1050-y90r".
wxString MakeColorKey(const SpecialColor& color);

} // namespace Halvorn::PWCore::SpecialColors
