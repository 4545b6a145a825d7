// The labels of property keys for the element dialogs and the property pane:
// German texts, translated through the message catalogues when asked for.
#include "Panel/Model/ElementProperties.h"

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

#include <wx/regex.h>
#include <wx/translation.h>

namespace Halvorn::PWCore {

namespace {

// One row of the label table. The order of rows counts: a pattern is tried for a key without a row
// of its own or with one further down, so a pattern moved up or down can change the label of a
// plain key.
struct LabelRow {
    // A plain key is compared whole and with its case. The map of PlainRows keeps views of this
    // text, so it has to live as long as the program, as the literals do.
    const wchar_t* key;
    // The German text is also what the catalogues are searched for, so rewording it here loses its
    // translations until they are changed too. The choices of a list share one string, parted by
    // line breaks, and are translated as one.
    const wchar_t* label;
    bool pattern; // the key is a regular expression; "\1" in the label is its first group
};

// clang-format off
constexpr std::array<LabelRow, 134> LabelRows = {{
    {L"19InchHeightUnits", L"Höheneinheiten (HE)", false},
    {L"19InchNames", L"19\"-Frontplatten\n19\"-Teilfrontplatten", false},
    {L"19InchSystem", L"19\"-System", false},
    {L"19InchWidthUnits", L"Teileinheiten (TE)", false},
    {L"Align", L"Ausrichtung", false},
    {L"AlignList", L"Links\nZentriert\nRechts", false},
    {L"Angle", L"Winkel", false},
    {L"AngleLeft", L"Winkel links", false},
    {L"AngleRight", L"Winkel rechts", false},
    {L"ArcLength", L"Bogenlänge", false},
    {L"AsCavity", L"Als Tasche fräsen", false},
    {L"AutoTool", L"Werkzeug automatisch wählen", false},
    {L"BemerkungUTF8", L"Bemerkung in UTF-8", false},
    {L"Bevel", L"Kantenbearbeitung", false},
    {L"BevelShape", L"Keine Bearbeitung\nFase 45°\nRadius 1mm\nRadius 2mm", false},
    {L"BlindHole", L"Sackloch", false},
    {L"BoltLength", L"Bolzenlänge", false},
    {L"BoltSystem", L"Bolzensystem", false},
    {L"BoltThread", L"Bolzengewinde", false},
    {L"BoltType", L"Bolzenart", false},
    {L"BorderShape", L"Rechteckige Grundplatte\nElliptische Grundplatte\nFreie Kontur aus DXF-Datei", false},
    {L"BrushDir", L"Schliffrichtung", false},
    {L"Color", L"Farbe", false},
    {L"ConeAngle", L"Senkwinkel", false},
    {L"ConeDia", L"Senkdurchmesser", false},
    {L"CornerIdentical", L"Alle Eckenradien gleich", false},
    {L"CornerR", L"Eckenradius", false},
    {L"CornerR2", L"Eckenradius 2", false},
    {L"CornerR3", L"Eckenradius 3", false},
    {L"CornerR4", L"Eckenradius 4", false},
    {L"Countersunk", L"Senkung", false},
    {L"CropBottom", L"Beschnitt unten", false},
    {L"CropLeft", L"Beschnitt links", false},
    {L"CropRight", L"Beschnitt rechts", false},
    {L"CropTop", L"Beschnitt oben", false},
    {L"CustomerMat", L"Kundenmaterial", false},
    {L"Depth", L"Tiefe", false},
    {L"DepthOffset", L"Tiefenversatz", false},
    {L"DHoleShape", L"Einfach\nDoppelt\nVierfach", false},
    {L"Diameter", L"Durchmesser", false},
    {L"DXFFile", L"DXF-Datei", false},
    {L"ElemEngraveType", L"globale Einstellung verwenden\nDieses Element immer auslegen\nDieses Element immer drucken", false},
    {L"ElemEngraving", L"Gravurart", false},
    {L"Elements", L"Elemente", false},
    {L"EngraveRefCross", L"Bezugskreuz gravieren", false},
    {L"EngraveType", L"Gravuren nur fräsen\nGravuren auslegen\nGravuren drucken", false},
    {L"Engraving", L"Gravuren", false},
    {L"FHeight", L"Schrifthöhe", false},
    {L"File", L"Datei", false},
    {L"Fill", L"Füllung", false},
    {L"Font", L"Schriftart", false},
    {L"ForceCutterDiam", L"Fräserdurchmesser erzwingen", false},
    {L"FreeSunk", L"Freie Senkung", false},
    {L"FreeThread", L"Freies Gewinde", false},
    {L"FrontDepth", L"Vordere Tiefe", false},
    {L"FrontShape", L"Vordere Kanten", false},
    {L"GravShape", L"Linie\nRechteck\nEllipse", false},
    {L"GrindEdges", L"Kanten schleifen", false},
    {L"Group", L"Gruppe", false},
    {L"Height", L"Höhe", false},
    {L"HelpElement", L"Nicht fertigen", false},
    {L"HoleDia", L"Bohrungsdurchmesser", false},
    {L"IgnoreInProd", L"Nicht fertigen", false},
    {L"InFill", L"Auslegefarbe", false},
    {L"InnerCornerR", L"Radius der Innenecken", false},
    {L"InnerD", L"Innendurchmesser", false},
    {L"InnerH", L"Innenhöhe", false},
    {L"InnerR", L"Innenradius", false},
    {L"InnerW", L"Innenbreite", false},
    {L"InnerX", L"Versatz der Insel X", false},
    {L"InnerY", L"Versatz der Insel Y", false},
    {L"KeepGroup", L"Gruppe beibehalten", false},
    {L"LanguageList", L"Deutsch\nEnglish\nFrançais\nEspañol (Europa)\nEspañol (América Latina)\n中文", false},
    {L"Length", L"Länge", false},
    {L"LineDist", L"Zeilenabstand", false},
    {L"LineWidth", L"Linienbreite", false},
    {L"LineWTool", L"Linienbreite wie Werkzeug", false},
    {L"MatBrushDir", L"Horizontal\nVertikal", false},
    {L"MatColor", L"Materialfarbe", false},
    {L"Material", L"Material", false},
    {L"MillAfterwards", L"Nach dem Beschichten fräsen", false},
    {L"Mirror", L"Gespiegelt", false},
    {L"MouseWheelList", L"Normal: Zoom / Strg: Scrollen\nNormal: Scrollen / Strg: Zoom", false},
    {L"NoFinishPass", L"Ohne Schlichtgang", false},
    {L"NoRevSide", L"Nicht auf die Rückseite", false},
    {L"OuterContourOnly", L"Nur äußere Kontur", false},
    {L"^Pen(.*)$", L"Stift \\1", true},
    {L"Pitch", L"Steigung", false},
    {L"PlaneShape", L"Kreisförmig\nRechteckig\nRechteck in Rechteck\nKreis in Kreis\nKreis in Rechteck\nRechteck in Kreis", false},
    {L"PrintFloodWhite", L"Weiß vollflächig unterdrucken", false},
    {L"PrintUPWhite", L"Weiß unterdrucken", false},
    {L"PrintWhite", L"Weiß drucken", false},
    {L"Priority", L"Priorität", false},
    {L"RefGfxList", L"Links unten\nLinks oben\nMitte\nRechts unten\nRechts oben", false},
    {L"RefGroupList", L"Links unten\nLinks oben\nMitte\nRechts unten\nRechts oben\nvon Element", false},
    {L"RefHPGLList", L"Links unten\nLinks oben\nMitte\nRechts unten\nRechts oben\nvon Datei", false},
    {L"RefObjNo", L"Bezugselement", false},
    {L"RefPen", L"Bezugsstift", false},
    {L"RefPoint", L"Bezugspunkt", false},
    {L"Remark", L"Bemerkung", false},
    {L"RevDepth", L"Hintere Tiefe", false},
    {L"ReverseSide", L"Rückseite", false},
    {L"RevShape", L"Hintere Kanten", false},
    {L"Scale", L"Skalierung", false},
    {L"ScalePP", L"Proportional skalieren", false},
    {L"ScaleX", L"Skalierung X", false},
    {L"ScaleY", L"Skalierung Y", false},
    {L"Shape", L"Form", false},
    {L"SinkDepth", L"Senktiefe", false},
    {L"Slant", L"Neigung", false},
    {L"SunkList", L"Keine\nStandard Schrauben (DIN 74A)\nSchrauben mit Inbus (DIN 74B)\nBlechschrauben (DIN 74C)\nSenkniete (DIN 661)\nANSI Schrauben 100° (B18.6.3-1972)\nANSI Schrauben 82° (B18.6.3-1972)", false},
    {L"SunkSize", L"Senkungsgröße", false},
    {L"Text", L"Text", false},
    {L"Thickness", L"Materialdicke", false},
    {L"Thread", L"Gewinde", false},
    {L"ThreadList", L"Keines\nMetrische\nMetrische fein\nUNC (Unified Coarse)\nUNF (Unified Fine)\nUNEF (Unified Extra Fine)", false},
    {L"ThreadSize", L"Gewindegröße", false},
    {L"Tool", L"Werkzeug", false},
    {L"TranslationDE", L"Übersetzung Deutsch", false},
    {L"TranslationEN", L"Übersetzung Englisch", false},
    {L"TranslationES", L"Übersetzung Spanisch (Europa)", false},
    {L"TranslationES_MX", L"Übersetzung Spanisch (Lateinamerika)", false},
    {L"TranslationFR", L"Übersetzung Französisch", false},
    {L"TranslationZH_CN", L"Übersetzung Chinesisch", false},
    {L"Triangle", L"Dreieck", false},
    {L"Unencrypted", L"Unverschlüsselt", false},
    {L"UnitsList", L"Millimeter\nZoll", false},
    {L"UseToolR4InnerR", L"Werkzeugradius für Innenecken", false},
    {L"VAlign", L"Vertikale Ausrichtung", false},
    {L"VAlignList", L"auf Mittellinie\nauf Grundlinie", false},
    {L"Width", L"Breite", false},
    {L"X-Scale", L"X-Skalierung", false},
    {L"X", L"X", false},
    {L"Y", L"Y", false},
}};
// clang-format on

// The position of the first row of each plain key, made once.
const std::unordered_map<std::wstring_view, std::size_t>& PlainRows()
{
    // A local static is initialised once even when several threads come first together; afterwards
    // the map is only read, so it needs no lock.
    static const std::unordered_map<std::wstring_view, std::size_t> rows = [] {
        std::unordered_map<std::wstring_view, std::size_t> made;
        // emplace leaves an existing entry alone, so for a key that occurs twice the upper row
        // counts. Pattern rows are left out, because their key is an expression and not a name to
        // look up.
        for (std::size_t i = 0; i < LabelRows.size(); ++i)
            if (!LabelRows[i].pattern)
                made.emplace(LabelRows[i].key, i);
        return made;
    }();
    return rows;
}

// The text every match of the anchored pattern begins with: the plain
// characters after its "^", without one that a quantifier follows; empty
// for a pattern without anchor.
std::wstring_view LiteralStart(std::wstring_view pattern)
{
    // An empty result filters nothing: every key begins with the empty text, so the expression
    // itself decides.
    if (pattern.empty() || pattern.front() != L'^')
        return {};
    // The backslash is among them, so an escaped character ends the start too. A start cut short
    // does no harm; it lets more keys through to the expression.
    constexpr std::wstring_view special = L".[]()*+?{}|\\^$";
    // Begins behind the "^". For "^Pen(.*)$" the scan stops at the "(" in position 4, and the
    // result is the 3 characters "Pen".
    std::size_t end = 1;
    while (end < pattern.size() && special.find(pattern[end]) == std::wstring_view::npos)
        ++end;
    // The character before such a quantifier may be absent from a match. In "^Pens?$" the scan
    // stops at the "?", steps back over the "s" and gives "Pen"; with "Pens" the key "Pen" would
    // be turned away wrongly.
    if (end < pattern.size() && std::wstring_view(L"*+?{").find(pattern[end]) != std::wstring_view::npos)
        --end;
    return pattern.substr(1, end - 1);
}

} // namespace

// Gives the label in the current language, or the key itself when no row fits. "Pen3" has no row
// of its own, passes the start "Pen", matches and gives "Stift 3" before translation; "Width"
// fails at that start and gets the label of its own row. Translations are fetched on each call and
// not kept, so a change of language takes effect at once.
wxString GetPropertyDisplayName(const wxString& key)
{
    // The rows are tried in order: the patterns before the key's own row,
    // then that row.
    const std::wstring_view name(key.wc_str(), key.length());
    const auto plain = PlainRows().find(name);
    // The number of rows stands for "no row of its own"; the loop then goes through the whole
    // table and the test after it fails.
    const std::size_t own = plain != PlainRows().end() ? plain->second : LabelRows.size();
    // Stops before the key's own row, so a pattern further down cannot override a plain key.
    for (std::size_t i = 0; i < own; ++i) {
        const LabelRow& row = LabelRows[i];
        if (!row.pattern)
            continue;
        // A key without the pattern's plain start cannot match it.
        const std::wstring_view start = LiteralStart(row.key);
        // This cheap comparison comes before the expression is compiled, so keys with another
        // start cost no regular expression work.
        if (name.substr(0, start.size()) != start)
            continue;
        // Each pattern compiled once per thread: a matcher keeps the state
        // of its last match.
        thread_local std::array<std::unique_ptr<wxRegEx>, LabelRows.size()> compiled;
        // The slot has the same index as the row. Slots of plain rows stay null, since the loop
        // has skipped those rows by now.
        std::unique_ptr<wxRegEx>& slot = compiled[i];
        if (!slot)
            slot = std::make_unique<wxRegEx>(row.key, wxRE_EXTENDED);
        wxRegEx& expression = *slot;
        // An expression that did not compile stays in its slot and is passed over on each call, so
        // the search goes on to later patterns and the key's own row.
        if (!expression.IsValid() || !expression.Matches(key))
            continue;
        // "&" in a replacement stands for the whole match: a translated
        // label keeps it as a character.
        wxString replacement = wxGetTranslation(row.label);
        // "A & B" becomes "A \& B". Backslashes are not escaped, because "\1" has to keep its
        // meaning; a translation that drops it loses the part of the key it stands for.
        replacement.Replace("&", "\\&");
        // ReplaceFirst changes its text in place, so it works on a copy of the key.
        wxString named = key;
        // "^Pen(.*)$" covers the key from end to end, so the label replaces it entirely. A pattern
        // matching only a part would leave the rest of the key around the label. For "Pen" alone
        // the group is empty and "Stift " keeps its closing space.
        expression.ReplaceFirst(&named, replacement);
        return named;
    }
    // Reached when no pattern above the row matched. The label of a list comes back as one string
    // with its line breaks. Without a translation wxGetTranslation gives the German text.
    if (own < LabelRows.size())
        return wxGetTranslation(LabelRows[own].label);
    // An unknown key is shown as it is, neither translated nor replaced by an empty text.
    return key;
}

} // namespace Halvorn::PWCore
