// The settings a panel keeps with it: the snap grid, the user origin, the
// view and help-element switches, the display unit, where graphics files
// are stored, a serial text and the special processings. They travel in
// the 669-byte panel information block of the panel file.
#pragma once

#include "Geometry/Point.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/SpecialProcessingList.h"

#include <cstdint>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The block holds at most this many special processings (bytes 53-596) and
// this many bytes of serial text before its terminating zero (599-648).
inline constexpr std::int32_t MaxBlockSpecialProcessings = 68;
inline constexpr std::size_t MaxBlockSerialBytes = 49;
// Where the block holds the origin: two 32-bit micrometre values.
inline constexpr std::size_t PanelInfoOriginAt = 649;

struct PanelSettings {
    Halvorn::Point<long, 3u> GridSize{500, 500};
    Halvorn::Point<long, 3u> GridOffset;
    Halvorn::Point<long, 3u> Origin;
    std::int32_t GridMinDiff = 4;
    bool GridOn = false;
    bool GridView = false;
    bool ViewOrg = true;
    bool WireMode = true;
    bool CheckEngrave = false;
    bool CrossWire = true;
    // A LengthUnit; 0 millimetre.
    std::int32_t Units = 0;
    // Help elements can be hit and are drawn.
    bool ShowHelpElements = true;
    // Only help elements can be hit.
    bool HelpElementsOnly = false;
    // Graphics files are stored inside the panel file.
    bool GraphicsInFile = true;
    wxString SerialText;
    SpecialProcessingList SpecialProcessings;

    // Zeroes the block and writes the settings fields into it: the grid,
    // "GridMinDiff" as its low byte sign-extended, the switches, the unit
    // as a byte, the graphics flag, at most 68 special processings with
    // their number (codes as 4 bytes, "_" for a character outside ASCII),
    // the serial text cut to 49 bytes of ISO-8859-1 with its zero (the
    // field stays zero for a text with a character beyond ISO-8859-1), and
    // the origin. "CheckEngrave" is not stored.
    void WriteToBlock(PanelInfoBlock& block) const;
    // Reads the same fields back, except the serial text; the special
    // processings are replaced by the block's (at most 68, whatever its
    // number says), the modified flag left as it is.
    void ReadFromBlock(const PanelInfoBlock& block);
};

} // namespace Halvorn::PWCore
