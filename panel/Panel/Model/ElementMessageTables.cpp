/*
 * Joins the German message texts and their severities into one constant array per element class
 * and hands each array out through an accessor function. Join builds a table by putting a shared
 * block in front of the class's own entries, so a message number is nothing but a position in the
 * finished array. The accessors wrap the arrays in MessageDefs objects with static storage, which
 * validation code reads by reference. A severity set here later decides whether a change is
 * refused, which colour the message gets and where it stands in the error list. Because numbers
 * are positions, inserting, removing or reordering an entry renumbers everything behind it.
 */
#include "Panel/Model/ElementMessageTables.h"

#include <array>
#include <cstddef>

namespace Halvorn::PWCore {

namespace {

using namespace MessageSeverity;

// Concatenates two arrays at compile time, deducing both lengths from the arguments so that the
// result's size cannot drift from its parts. Calls nest: Join(Join(Common, Engraving), own) gives
// 5 + 7 + n entries with the own ones starting at 12. The argument order matters, since the first
// array keeps its indices and the second is shifted by A.
template <std::size_t A, std::size_t B>
constexpr std::array<MessageDef, A + B> Join(const std::array<MessageDef, A>& first,
                                             const std::array<MessageDef, B>& second)
{
    // The braces value-initialise every element before the loops assign it. A constexpr function
    // needs this before C++20, where a variable left uninitialised is not allowed. It also means
    // MessageDef must stay default constructible and assignable in constant expressions.
    std::array<MessageDef, A + B> joined{};
    for (std::size_t i = 0; i < A; ++i)
        joined[i] = first[i];
    // Entry i of the second array lands at A + i: with the five common entries in front, the first
    // own entry (i = 0) becomes number 5 and the third becomes number 7.
    for (std::size_t i = 0; i < B; ++i)
        joined[A + i] = second[i];
    return joined;
}

// Stands at the front of every table, so numbers 0 to 4 mean the same for all element classes. A
// sixth entry here would move all other numbers in all sixteen tables up by one. The placeholders
// fix the number, order and type of the arguments: entry 1 takes a wide string and then a
// floating-point thickness, entry 2 takes two wide strings, wanted tool first. The array length is
// written by hand; with too few entries the rest would be filled silently with empty ones, while
// too many do not compile.
constexpr std::array<MessageDef, 5> Common{{
    {Hint, L"Das automatische Werkzeug wurde nach Änderung der Materialdicke neu ausgewählt (Alt: %ls, Neu: %ls)"}, // 0
    {Error,
     L"Das manuell ausgewählte Werkzeug (%ls) kann bei dieser Materialdicke (%.1f mm) nicht verwendet werden."}, // 1
    {Warning, L"Der beim Kombinieren ermittelte Fräser kann nicht verwendet werden (Soll: %ls, Ist: %ls)."},     // 2
    {Warning, L"Beim Kombinieren kann es zu Abweichungen durch den verwendeten Fräser gekommen sein."},          // 3
    {Warning, L"Beim Kombinieren konnte die Kantenbearbeitung nicht übernommen werden."},                        // 4
}};

// Shared by the text, HPGL and shape engravings.
constexpr std::array<MessageDef, 7> Engraving{{
    {Error, L"Fehler: Die Option \"Weiß drucken\" muss aktiv sein, wenn Reinweiß als Gravurfarbe ausgewählt ist."}, // 5
    {Error, L"Fehler: Dieses Material kann nicht bedruckt werden. \nBitte wählen Sie ein bedruckbares Material oder "
            L"wählen Sie eine andere Option bei der Gravurbearbeitung."}, // 6
    {Error, L"Fehler: Kundenmaterial kann nicht bedruckt werden. \nBitte wählen Sie eine andere Option bei der "
            L"Gravurbearbeitung."}, // 7
    {Error, L"Fehler: Rückseiten können nicht bedruckt werden. \nBitte wählen Sie entweder \"Gravuren auslegen\" oder "
            L"platzieren sie die Gravur auf der Vorderseite"},                                                  // 8
    {Warning, L"Achtung: Bei dieser Materialfarbe wird ein Unterdrucken von weißer Farbe dringend empfohlen."}, // 9
    {AdminError, L"Fehler: Es wird dringend empfohlen dieses Element nach dem Pulverbeschichten zu fräsen."},   // 10
    {Invalid, L"Fehler: Die Schriftgröße ist zu klein für den Fräsdurchmesser"},                                // 11
}};

// Entry 11 has no wording of its own: its whole text is the string argument, shown as a hint.
// Entry 6 takes two integers, the overlapping radii. Entries 8 and 9 differ only in whether the
// larger or the smaller panel dimension is meant. Entries 15 and 16 open with the same sentences
// and differ in their closing advice, so a change to the common part belongs in both.
constexpr auto BorderTable = Join(
    Common,
    std::array<MessageDef, 12>{{
        {Error, L"Bitte wählen Sie eine Dicke für das Material aus."},                                             // 5
        {Error, L"Fehler: Die Eckenradien %d und %d überlappen sich. Bitte verkleinern Sie einen dieser Radien."}, // 6
        {Error, L"Fehler: Breite oder Höhe der Frontplatte sind zu klein."},                                       // 7
        {AdminError, L"Fehler: Das größere Maß der Frontplatte ist zu groß oder die Frontplatte ist zu dünn. \nSollten "
                     L"Sie solch eine Platte unbedingt brauchen, setzen Sie sich bitte mit uns in Verbindung."}, // 8
        {AdminError,
         L"Fehler: Das kleinere Maß der Frontplatte ist zu groß oder die Frontplatte ist zu dünn. \nSollten Sie solch "
         L"eine Platte unbedingt brauchen, setzen Sie sich bitte mit uns in Verbindung."},            // 9
        {Error, L"Fehler: Bitte wählen Sie eine Datei aus."},                                         // 10
        {Hint, L"%ls"},                                                                               // 11
        {Error, L"Fehler: Dieses Material kann nicht mit weißer Farbe unterdruckt werden."},          // 12
        {Error, L"Fehler: Diese Unterdruckoption setzt voraus, dass weiße Flächen gedruckt werden."}, // 13
        {Warning, L"Achtung: Bei farbigem Material sollte zum Drucken eine Unterdruckoption verwendet werden, wenn "
                  L"\nnicht ausschließlich weiß oder schwarz gedruckt werden soll."}, // 14
        {Warning,
         L"Achtung: Auf der Platte befinden sich Gravurelemente mit verschiedenen Einstellungen zum nachträglichen "
         L"Fräsen. \nEs wird empfohlen die Einstellung dieser Elemente zu ändern. \nHinweis: Gravuren, die mit einem "
         L"Fräser < 0,4 mm gefertigt werden, müssen nach dem Pulvern gefertigt werden."}, // 15
        {Warning,
         L"Achtung: Auf der Platte befinden sich Gravurelemente mit verschiedenen Einstellungen zum nachträglichen "
         L"Fräsen. \nEs wird empfohlen die Einstellung dieser Elemente zu ändern. \nWenn sämtliche Gravuren mit Farbe "
         L"ausgelegt werden sollen empfehlen wir aus Kostengründen die Gravuren vor dem Eloxieren zu fertigen."}, // 16
    }});

// Entries 6 and 8 take the greatest possible depth as a finished string (%ls), not as a number
// like the thickness in common entry 1, so the caller formats value and unit. By its wording,
// entry 9 accepts a cone angle of exactly 180° but not 0°. Entry 12 is only a warning and includes
// equality: a blind hole 3 mm deep in 3 mm material already counts as a cut-through.
constexpr auto HoleTable = Join(
    Common, std::array<MessageDef, 8>{{
                {Error, L"Fehler: Die Gänge des Gewindes sind zu tief. Bitte verkleinern Sie die Steigung."}, // 5
                {Error, L"Fehler: Das angegebene Gewinde kann in der gewünschten Tiefe nicht hergestellt werden. \nEin "
                        L"Sackloch mit einer Tiefe von max. %ls wäre möglich"}, // 6
                {Error, L"Fehler: Der angegebene Durchmesser der Durchgangsbohrung ist zu klein. \nBitte geben Sie "
                        L"einen größeren an."}, // 7
                {Error, L"Fehler: Die angegebene Durchgangsbohrung kann in der gewünschten Tiefe nicht hergestellt "
                        L"werden. \nEin Sackloch mit einer Tiefe von max. %ls wäre möglich"},                     // 8
                {Invalid, L"Fehler: Der Kegelwinkel der Senkung ist nicht im zulässigen Bereich (0°< x <=180°)"}, // 9
                {Invalid, L"Fehler: Negative Flachsenkungen sind nicht möglich!"},                                // 10
                {Invalid, L"Fehler: Der Bohrdurchmesser ist größer als der Kegeldurchmesser!"},                   // 11
                {Warning, L"Warnung: Die Tiefe des Sacklochs ist größer als oder genauso groß wie die Dicke des "
                          L"Materials. \nSomit ist die Bohrung ein Durchbruch."}, // 12
            }});

// Radius and size limits come in pairs, height before width (5 and 6, 7 and 8). The comparisons in
// the texts are strict: at a height of 10 mm a radius of 5 mm still fits, since 2*5 is not greater
// than 10, while 6 mm gives 12 and is too large. Entries 9 and 10 concern the trapezoid form only.
constexpr auto RectHoleTable =
    Join(Common, std::array<MessageDef, 6>{{
                     {Invalid, L"Fehler: Der Eckenradius ist zu groß (2*Eckenradius > Höhe). \nBitte geben Sie einen "
                               L"kleineren Eckenradius oder eine größere Höhe an."}, // 5
                     {Invalid, L"Fehler: Der Eckenradius ist zu groß (2*Eckenradius > Breite). \nBitte geben Sie einen "
                               L"kleineren Eckenradius oder eine größere Breite an."}, // 6
                     {Invalid, L"Fehler: Die angegebene Höhe ist zu klein (Höhe < Fräserdurchmesser). \nBitte geben "
                               L"Sie eine größere an oder wählen Sie ein kleiners Werkzeug."}, // 7
                     {Invalid, L"Fehler: Die angegebene Breite ist zu klein (Breite < Fräserdurchmesser). \nBitte "
                               L"geben Sie eine größere an oder wählen Sie ein kleiners Werkzeug."}, // 8
                     {Invalid, L"Fehler: Die Eckenradien des Trapezes überschneiden sich. \nBitte verkleinern Sie den "
                               L"Eckenradius oder ändern Sie die Trapezwinkel."}, // 9
                     {Invalid, L"Fehler: Der linke oder rechte Winkel des Trapezes ist größer als 90°. \nBitte "
                               L"verkleinern Sie diesen Winkel."}, // 10
                 }});

// Some texts equal those of the rectangular cut-out under other numbers: height below the cutter
// diameter is 7 there and 9 here, so a number has meaning only together with its table. Entries 7,
// 8 and 11 to 15 concern the inner area left standing, around which the cutter must pass on both
// sides: with a height of 20 mm and a 3 mm cutter, the inner height may reach 20 - 2*3 = 14 mm.
// Entry 16 demands a depth above 0, so 0 itself is refused.
constexpr auto PlaneTable =
    Join(Common,
         std::array<MessageDef, 16>{{
             {Invalid, L"Fehler: Der Eckenradius ist zu groß (2*Eckenradius > Höhe). \nBitte geben Sie einen kleineren "
                       L"Eckenradius oder eine größere Höhe an."}, // 5
             {Invalid, L"Fehler: Der Eckenradius ist zu groß (2*Eckenradius > Breite). \nBitte geben Sie einen "
                       L"kleineren Eckenradius oder eine größere Breite an."}, // 6
             {Invalid, L"Fehler: Der Radius der Innenfläche ist zu groß (2*Eckenradius > Höhe). \nBitte geben Sie "
                       L"einen kleineren Eckenradius oder eine größere Höhe an."}, // 7
             {Invalid, L"Fehler: Der Radius der Innenfläche ist zu groß (2*Eckenradius > Breite). \nBitte geben Sie "
                       L"einen kleineren Eckenradius oder eine größere Breite an."}, // 8
             {Invalid, L"Fehler: Die angegebene Höhe ist zu klein (Höhe < Fräserdurchmesser). \nBitte geben Sie eine "
                       L"größere an oder wählen Sie ein kleiners Werkzeug."}, // 9
             {Invalid, L"Fehler: Die angegebene Breite ist zu klein (Breite < Fräserdurchmesser). \nBitte geben Sie "
                       L"eine größere an oder wählen Sie ein kleiners Werkzeug."},                                 // 10
             {Invalid, L"Fehler: Die Höhe der Innenfläche ist zu groß (Höhe innen > Höhe - 2*Fräserdurchmesser)"}, // 11
             {Invalid, L"Fehler: Der Durchmesser der Innenfläche ist zu groß (Durchmesser innen > Breite - "
                       L"2*Fräserdurchmesser)"}, // 12
             {Invalid,
              L"Fehler: Die Breite der Innenfläche ist zu groß (Breite innen > Breite - 2*Fräserdurchmesser)"}, // 13
             {Invalid, L"Fehler: Die Innenfläche befindet sich zu dicht an der Aussenkante, \nso dass das Werkzeug "
                       L"nicht dazwischen passt."}, // 14
             {Error, L"Fehler: Der Abstand der Ecken der Innenkante zur Außenkante ist zu klein. \nBitte wählen Sie "
                     L"ein kleineres Werkzeug oder vergrößern Sie den Eckenradius"}, // 15
             {Error, L"Fehler: Die Tiefe muss größer sein als 0."},                  // 16
             {Warning, L"Warnung: Die Tiefe der Planfläche ist größer als oder genauso groß wie die Dicke des "
                       L"Materials. \nSomit ist die Planfläche ein (teurer) Durchbruch."}, // 17
             {Error,
              L"Ein trapezförmiger oder dreieckiger Durchbruch kann nicht in eine Planfläche umgewandelt werden"}, // 18
             {Error, L"Ein runder Durchbruch mit Gewinde kann nicht in eine Planfäche umgewandelt werden"},        // 19
             {Error, L"Ein runder Durchbruch mit Senkung kann nicht in eine Planfäche umgewandelt werden"},        // 20
         }});

// The nested Join puts the engraving block between the common and the own entries, which is why
// the single own entry has number 12 and not 5. It takes two strings: the font name first, then
// the characters that the font cannot engrave.
constexpr auto TextGravurTable =
    Join(Join(Common, Engraving),
         std::array<MessageDef, 1>{{
             {Error, L"Fehler: Die Schriftart \"%ls\" kann diese Zeichen nicht gravieren: %ls"}, // 12
         }});

// The only own entry takes no arguments and reports a library element that is no longer supported.
constexpr auto LibElementTable =
    Join(Common, std::array<MessageDef, 1>{{
                     {Invalid, L"Fehler: Dieses Bibliothekselement wird nicht mehr unterstützt"}, // 5
                 }});

// Shares numbers 0 to 11 with the other two engraving tables; from 12 on they diverge. Number 12
// asks for a file here, while in the text table it reports characters the font lacks. An entry
// appended to the engraving block would shift 12 and 13 here, and the own entries of the other two
// tables as well.
constexpr auto HPGLGravurTable =
    Join(Join(Common, Engraving), std::array<MessageDef, 2>{{
                                      {Error, L"Bitte wählen Sie eine Datei aus."},        // 12
                                      {AdminError, L"Die Stiftzuordnung ist fehlerhaft."}, // 13
                                  }});

// Entries 8 and 9 are warnings because the shape can be made: the D-hole merely equals a plain
// round hole or a rectangular cut-out, which would be cheaper. Entries 5 to 7 reject dimensions
// that are too small.
constexpr auto DHoleTable =
    Join(Common, std::array<MessageDef, 5>{{
                     {Invalid, L"Fehler: Der Durchmesser ist zu klein."},                                       // 5
                     {Invalid, L"Fehler: Die Breite ist zu klein."},                                            // 6
                     {Invalid, L"Fehler: Die Höhe ist zu klein."},                                              // 7
                     {Warning, L"Warnung: Diese D-Bohrung entspricht einer (teuren) normalen runden Bohrung."}, // 8
                     {Warning, L"Warnung: Diese D-Bohrung entspricht einem (teuren) rechteckigen Durchbruch."}, // 9
                 }});

// Entry 15 adds the line width to the shape's size before comparing it with the tool: a rectangle
// 1 mm high with a 0.5 mm line gives 1.5 mm, too small for a 2 mm tool but enough for a 1.5 mm
// one. Entry 12 tests the line width alone, so a shape can pass one condition and fail the other.
constexpr auto GravurItemTable = Join(
    Join(Common, Engraving),
    std::array<MessageDef, 4>{{
        {Error, L"Fehler: Die Linienbreite ist zu klein (Breite < Werzeugdurchmesser). \nBitte geben Sie eine größeren "
                L"an oder wählen Sie ein kleineres Werkzeug."}, // 12
        {Invalid, L"Fehler: Der Eckenradius ist zu groß (2*Eckenradius > Höhe). \nBitte geben Sie einen kleineren "
                  L"Eckenradius oder eine größere Höhe an."}, // 13
        {Invalid, L"Fehler: Der Eckenradius ist zu groß (2*Eckenradius > Breite). \nBitte geben Sie einen kleineren "
                  L"Eckenradius oder eine größere Breite an."},                                                   // 14
        {Invalid, L"Fehler: Die Fläche ist zu klein ( (Höhe oder Breite)+Linienbreite < Werkzeugdurchmesser )."}, // 15
    }});

// Entries 6 and 9 bound the corner radius from both sides: at most half the slot width, so 5 mm
// for a width of 10 mm, and not too small for the cutter. A slot that is too narrow for its tool
// has entry 5. By the wording of entry 8, an arc of exactly 360° is still allowed.
constexpr auto SlotCircleTable =
    Join(Common,
         std::array<MessageDef, 5>{{
             {Invalid, L"Fehler: Die Breite ist zu klein für das ausgewählte Werkzeug."},                           // 5
             {Invalid, L"Fehler: Der Eckenradius ist größer als die halbe Breite."},                                // 6
             {Invalid, L"Fehler: Der Innenradius oder die Bogenlänge ist zu klein. Bitte vergrößern Sie ein Maß."}, // 7
             {Invalid, L"Fehler: Die Bogenlänge is zu groß (>360°)."},                                              // 8
             {Invalid, L"Fehler: Der Eckenradius ist zu klein für den Fräser. \nBitte vergrößern Sie den Radius oder "
                       L"wählen Sie ein anderes Werkzeug."}, // 9
         }});

// The same two requests stand in the category table, but at other positions: the missing category
// is 5 here and 8 there, the missing name 6 here and 5 there.
constexpr auto MacroObjectTable = Join(Common, std::array<MessageDef, 2>{{
                                                   {Error, L"Bitte wählen Sie eine Kategorie aus."},            // 5
                                                   {Error, L"Bitte wählen Sie einen Namen für das Makro aus."}, // 6
                                               }});

// The depth limits are worded differently from those of the pocket. Entry 6 covers only depths
// below 0, so a depth of 0 is not named, and entry 7 speaks of a depth greater than the thickness,
// leaving out equality. Take care when aligning the texts of the two tables, since they describe
// different conditions.
constexpr auto DXFContourTable =
    Join(Common, std::array<MessageDef, 4>{{
                     {Error, L"Bitte wählen Sie eine Datei aus."},     // 5
                     {Error, L"Fehler: Die Tiefe ist kleiner als 0."}, // 6
                     {Warning, L"Warnung: Die Tiefe der Planfläche ist größer als die Dicke des Materials. \nSomit ist "
                               L"die Planfläche ein (teurer) Durchbruch."}, // 7
                     {Invalid, L"Fehler: Die angegebene Skalierung ist zu klein (Skalierung < Fräserdurchmesser). "
                               L"\nBitte geben Sie eine größere an oder wählen Sie ein kleineres Werkzeug."}, // 8
                 }});

// Entries 8 and 9 grade the same quantity, the material left under the bolt: too thin is an error,
// very thin only a warning. Entry 6 takes the required minimum thickness as a floating-point
// number, printed with one decimal, so 2.96 appears as 3.0. Entry 7 rules out negative offsets; 0
// is allowed.
constexpr auto BoltTable =
    Join(Common,
         std::array<MessageDef, 5>{{
             {Error, L"Fehler: Bolzen / Buchsen können auf diesem Material nicht platziert werden."}, // 5
             {Error, L"Fehler: Das Material ist zu dünn um den Bolzen bzw. die Buchse darauf zu platzieren. \nDie "
                     L"erforderliche Mindestdicke beträgt %.1f mm."},                                               // 6
             {Error, L"Fehler: Der Abstand (Tiefenoffset) darf nicht negativ sein."},                               // 7
             {Error, L"Fehler: Das verbleibende Restmaterial ist zu dünn. Bitte verringern Sie den Tiefenoffset."}, // 8
             {Warning, L"Warnung: Das verbleibende Restmaterial ist sehr dünn."},                                   // 9
         }});

// Printing messages are listed here separately and do not come from the engraving block, because
// the advice differs: entries 6 and 7 suggest removing the graphic, where the engraving texts
// suggest another engraving option. The white underprint warning has the same text as engraving
// entry 9 but is number 13 here. Entry 12 takes two floating-point values, printed without
// decimals, so 149.6 is shown as 150. The visible minimum in entry 9, 1/72 inch, is about 0.35 mm.
constexpr auto GraphItemTable = Join(
    Common,
    std::array<MessageDef, 9>{{
        {Error, L"Bitte wählen Sie eine Datei aus."}, // 5
        {Error, L"Fehler: Dieses Material kann nicht bedruckt werden. \nBitte wählen Sie ein bedruckbares Material aus "
                L"oder entfernen Sie dieses Grafikelement."}, // 6
        {Error, L"Fehler: Kundenmaterial kann nicht bedruckt werden. \nBitte wählen Sie ein bedruckbares "
                L"Standardmaterial aus oder entfernen Sie dieses Grafikelement."}, // 7
        {Error, L"Fehler: In der PDF-Datei werden nicht eingebettete Schriftarten verwendet. \nBitte speichern Sie die "
                L"PDF-Datei mit eingebetteten Schriftarten ab oder wandeln Sie die Schriften in Pfade um."}, // 8
        {Invalid,
         L"Fehler: Die Grafik wird so beschnitten, dass kein oder ein zu geringer sichtbarer Bereich übrig bleibt. "
         L"\nBitte den Beschnitt verringern, sodass mindestens 1/72 Zoll Breite und Höhe sichtbar bleiben."}, // 9
        {Invalid, L"Fehler: Der Drehwinkel muss zwischen -180° und 180° liegen."},                            // 10
        {Invalid, L"Fehler: Skalierungsfaktor muss größer als 0 sein."},                                      // 11
        {Warning, L"Warnung: Auflösung für diese Ausgabegröße zu gering. Aktueller DPI-Wert: %.0f x %.0f DPI "
                  L"(Empfohlen: 300DPI oder mehr)"}, // 12
        {Warning,
         L"Achtung: Bei dieser Materialfarbe wird ein Unterdrucken von weißer Farbe dringend empfohlen."}, // 13
    }});

// Entry 5 shows that the severity field counts, not the opening word: its text starts with
// "Achtung" as several warnings do, yet it is an AdminError. Entry 9 applies to frames and has its
// 0.6 mm gap written into the text, so a changed limit must be changed here too. For example, 3 mm
// material with 1 mm taken from the front and 1.5 mm from the back leaves 0.5 mm, which is too
// little.
constexpr auto BevelTable = Join(
    Common,
    std::array<MessageDef, 5>{{
        {AdminError, L"Achtung: Eine Kantenbearbeitung der Außenkontur ist bei Kundenmaterial nicht möglich!"}, // 5
        {Error, L"Fehler: Die vordere Kantenbearbeitung ist zu tief. \nBitte reduzieren Sie die Tiefe bzw. verkleinern "
                L"Sie den Radius."}, // 6
        {Error, L"Fehler: Die hintere Kantenbearbeitung ist zu tief. \nBitte reduzieren Sie die Tiefe bzw. verkleinern "
                L"Sie den Radius."}, // 7
        {Error, L"Fehler: Die vordere und hintere Bearbeitung überlappen sich. \nBitte reduzieren Sie die Tiefen der "
                L"Kantenbearbeitung."}, // 8
        {Error, L"Fehler: Beim Rahmen wird zwischen der vorderen und hinteren Bearbeitung ein Abstand \nvon 0,6 mm "
                L"benötigt. Bitte reduzieren Sie die Tiefen."}, // 9
    }});

// Entries 6 and 7 guard the category tree against cycles: a category may have neither one of its
// own subcategories nor itself as its parent. The two cases have separate numbers because their
// texts differ.
constexpr auto CategoryObjectTable =
    Join(Common, std::array<MessageDef, 4>{{
                     {Error, L"Bitte wählen Sie einen Namen für das Makro aus."},                       // 5
                     {Error, L"Fehler: Die übergeorde Kategorie kann nicht eine Untergeordnete sein."}, // 6
                     {Error, L"Fehler: Eine Kategorie kann nicht in sich selbst sein."},                // 7
                     {Error, L"Bitte wählen Sie eine Kategorie aus."},                                  // 8
                 }});

} // namespace

// Returns the same object on each call, and that object lives until the program ends. Messages can
// therefore keep a plain pointer to their table entry even after their element or panel is gone.
const MessageDefs& BorderMessageDefs()
{
    // Being constexpr, the object is initialised at compile time, so the function can be called
    // during the start-up of other translation units without depending on initialisation order.
    // This requires the MessageDefs constructor and the table to remain usable in constant
    // expressions.
    static constexpr MessageDefs defs(BorderTable);
    return defs;
}

const MessageDefs& HoleMessageDefs()
{
    static constexpr MessageDefs defs(HoleTable);
    return defs;
}

const MessageDefs& RectHoleMessageDefs()
{
    static constexpr MessageDefs defs(RectHoleTable);
    return defs;
}

const MessageDefs& PlaneMessageDefs()
{
    static constexpr MessageDefs defs(PlaneTable);
    return defs;
}

// Join copies its inputs, so the shared entries exist separately in each table. Number 9 here and
// number 9 of the HPGL table have equal content but are different objects; compare severity or
// number within one table, not entry addresses across tables.
const MessageDefs& TextGravurMessageDefs()
{
    static constexpr MessageDefs defs(TextGravurTable);
    return defs;
}

const MessageDefs& LibElementMessageDefs()
{
    static constexpr MessageDefs defs(LibElementTable);
    return defs;
}

const MessageDefs& HPGLGravurMessageDefs()
{
    static constexpr MessageDefs defs(HPGLGravurTable);
    return defs;
}

const MessageDefs& DHoleMessageDefs()
{
    static constexpr MessageDefs defs(DHoleTable);
    return defs;
}

const MessageDefs& GravurItemMessageDefs()
{
    static constexpr MessageDefs defs(GravurItemTable);
    return defs;
}

const MessageDefs& SlotCircleMessageDefs()
{
    static constexpr MessageDefs defs(SlotCircleTable);
    return defs;
}

const MessageDefs& MacroObjectMessageDefs()
{
    static constexpr MessageDefs defs(MacroObjectTable);
    return defs;
}

const MessageDefs& DXFContourMessageDefs()
{
    static constexpr MessageDefs defs(DXFContourTable);
    return defs;
}

const MessageDefs& BoltMessageDefs()
{
    static constexpr MessageDefs defs(BoltTable);
    return defs;
}

const MessageDefs& GraphItemMessageDefs()
{
    static constexpr MessageDefs defs(GraphItemTable);
    return defs;
}

const MessageDefs& BevelMessageDefs()
{
    static constexpr MessageDefs defs(BevelTable);
    return defs;
}

// A table for a further element class follows this same pattern: a joined array in the unnamed
// namespace, an accessor with its own static object, and a declaration in the header, whose
// comment states the total entry count, here 5 + 4 = 9.
const MessageDefs& CategoryObjectMessageDefs()
{
    static constexpr MessageDefs defs(CategoryObjectTable);
    return defs;
}

} // namespace Halvorn::PWCore
