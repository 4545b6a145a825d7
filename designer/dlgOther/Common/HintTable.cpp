/*
 * Answers questions about a hint from its number, out of one constant table. Both public functions
 * go through FindHint, which scans the rows, so a row's place matters only where two rows have the
 * same number. The declared size has to move with the rows, here and in the header: a surplus row
 * does not compile, while a missing one leaves a zeroed entry with null texts at the end. The
 * German titles and texts double as catalogue keys, so a reworded one loses its translation until
 * the catalogues follow.
 */
#include "dlgOther/Common/HintTable.h"

#include <algorithm>

#include <wx/intl.h>

// clang-format off
const std::array<HintEntry, 20> HintTable = {{
    {10000, L"Textgravur auf Rückseite",
     L"Bitte beachten Sie, dass die Textgravur gespiegelt werden muss, wenn sie auf der Rückseite gefertigt und dort normal lesbar sein soll. \n\nSie erreichen die Spiegelung durch Verwendung eines negativen X - Faktors. \nIm Platewright wird die Vorderseite dargestellt.",
     L"EngravingRevside"},
    {10001, L"Nicht gefertigtes Element",
     L"Dieses Element wird nicht gefertigt, es wird dennoch in der Ansicht dargestellt.\nBitte überprüfen Sie ggf. nicht zu fertigende Elemente vor der Bestellung.",
     L"NotMilled"},
    {10002, L"Anzeige von nicht gefertigten Elementen",
     L"Um das Element darzustellen wurde die Anzeigeeinstellung \"Hilfselemente darstellen\" wieder aktiviert. Sie können Sie im Menü erneut deaktivieren.",
     L"DisplayIgnoreProd"},
    {10004, L"Anzeige von regulären Elementen",
     L"Um das Element darzustellen wurde die Anzeigeeinstellung \"Nur Hilfselemente darstellen\" wieder deaktiviert. Sie können Sie im Menü erneut aktivieren.",
     L"DisplayNormalElem"},
    {10003, L"Fehlerhafte Elemente in Zwischenablage",
     L"In der Zwischenablage befinden sich Objekte, die auf dieser Frontplatte nicht benutzt werden können. Diese Elemente wurden nicht eingefügt.",
     L"DisplayPasteError"},
    {10005, L"Automatische Korrektur vorhandener Textgravuren",
     L"Die Texthöhe und der Zeilenabstand bestehender Textgravuren wurde durch typografische Anpassungen ab Version 5.00 neu berechnet. \n\nDas Erscheinungsbild der gefertigten Frontplatte bleibt dadurch wie bisher erhalten.",
     L"TextEngravingBugCorrected"},
    {10006, L"Typografische Anpassungen bei Textgravuren",
     L"Hier können Sie die Schriftgröße mit der in älteren Versionen verwendeten Eigenschaft Texthöhe berechnen.\nDie Umrechnung ist von der Schriftart abhängig, daher sollte diese zuerst eingestellt werden.\n\nWeitere Informationen finden Sie in der Onlinehilfe.",
     L"TextEngraveChangeHelp"},
    {10007, L"Angepasstes Werkzeug für Freikontur",
     L"Das gewählte Werkzeug ist für eine oder mehrere Konturen zu groß und wurde angepasst.",
     L"DXFContourToolChange"},
    {10008, L"Kein geeignetes Werkzeug für Freikontur",
     L"Für eine Kontur der DXF-Datei wurde kein geeignetes Werkzeug gefunden. Bitte überprüfen Sie die eingefügte Freikontur.",
     L"DXFContourToolChange"},
    {10009, L"Abweichungen in DXF Fräsvorschau",
     L"Eine in der PLW-Datei verwendete DXF-Kontur wird mit der aktuellen Platewright Version, im Vergleich zur Version mit der die PLW-Datei erzeugt wurde, abweichend dargestellt.\nDie Vorschau kann über Ansicht => DXF Vorschaucache leeren neu erzeugt werden.\nBitte das Fräsbild auf Korrektheit prüfen.",
     L"DXFContourDiffToOldVer"},
    {10010, L"Kantendarstellung in der 3D-Ansicht",
     L"Die Bearbeitung einiger Kanten auf dieser Platte konnte nicht korrekt berechnet werden und wird deshalb schematisch in blauer Farbe dargestellt.",
     L"View3DEMFailed"},
    {10011, L"3D-Ansicht",
     L"Die wichtigsten Bedienelemente im Überblick:\n\nDrehen:\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0Rechte\u00A0Maustaste\u00A0gedrückt\u00A0halten\u00A0und\u00A0ziehen\nZoomen:\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0Mausrad\u00A0drehen\nVerschieben:\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0Mittlere Maustaste\u00A0gedrückt\u00A0halten\u00A0und\u00A0ziehen\nVorderseitenansicht:\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0Shift\u00A0+\u00A0Z\nAnsicht umschalten:\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0F7\n",
     L"Show3dGreeting"},
    {10012, L"HPGL-Gravur auf Rückseite",
     L"Bitte beachten Sie, dass die HPGL-Gravur gespiegelt werden muss, wenn sie auf der Rückseite gefertigt und dort normal erscheinen sein soll. \n\nDie Spiegelung kann über die entsprechende Checkbox eingestellt werden. \nIm Platewright wird die Vorderseite dargestellt.",
     L"HPGLEngravingRevside"},
    {10013, L"Gravurelement auf Rückseite",
     L"Bitte beachten Sie, dass das Gravurelement auf der Rückseite nach der Fertigung gespiegelt erscheint. \nIm Platewright wird die Vorderseite dargestellt.",
     L"EngravingElemRevside"},
    {10014, L"Fehler beim Import",
     L"Beim Import sind Fehler aufgetreten (siehe Fehlerliste). Eventuell wurden nicht alle Elemente wie erwartet importiert. Die DXF-Datei muss möglicherweise angepasst werden.",
     L"DxfImportError"},
    {10015, L"3D-Ansicht",
     L"Die Frontplatte enthält mindestens eine Planfläche der Tiefe 0. Diese können in der 3D-Ansicht nicht dargestellt werden.",
     L"View3DPlaneFailed"},
    {10016, L"Pressbolzen",
     L"Achtung, Pressbolzen können sichtbare Abdrücke auf der gegenüberliegenden Seite verursachen.",
     L"PIFBolt"},
    {10017, L"Kundenmaterial",
     L"Achtung, von Ihnen gestelltes Material, das nicht rechteckig ist, kann zu erhöhtem Spannaufwand und somit zusätzlichen Kosten führen.",
     L"NoRectCustMat"},
    {10018, L"Pulverbeschichtetes Material",
     L"Die Platte wird nach dem Fräsen pulverbeschichtet. Bitte beachten Sie unsere Hinweise in der Hilfe.",
     L"PowderMat"},
    {10019, L"Rohmaterial",
     L"Achtung, Bei diesem Material wird keine Garantie für den einwandfreien Zustand der Oberfläche übernommen.",
     L"NoSurfaceWarranty"},
}};
// clang-format on

namespace {

// Returns the table's own row, not a copy. The table is constant and lasts as long as the program,
// so the pointer stays valid. An unknown number gives null, which both callers test for.
const HintEntry* FindHint(std::int32_t hint)
{
    // The number cannot be turned into an index, nor searched by halves, because the rows are not
    // sorted: 10004 stands at index 3 and 10003 at index 4, so "hint - 10000" would swap the texts
    // of these two.
    const auto found = std::find_if(HintTable.begin(), HintTable.end(),
                                    [hint](const HintEntry& entry) { return entry.number == hint; });
    return found == HintTable.end() ? nullptr : &*found;
}

} // namespace

// The user's wish not to see a hint again is stored and looked up under this name, so renaming a
// key in the table brings back hints already switched off. Keys need not be unique: 10007 and
// 10008 give the same name, so switching off one silences the other as well.
wxString HintKeyName(std::int32_t hint)
{
    const HintEntry* entry = FindHint(hint);
    return entry ? wxString(entry->keyName) : wxString();
}

// Both strings are written only on a match, so the caller sets beforehand what an unknown number
// shall give. SetMessage passes two empty strings: 10016 fills them with the "Pressbolzen" texts,
// 10020 leaves them empty.
void GetHintTexts(std::int32_t hint, wxString& title, wxString& text)
{
    if (const HintEntry* entry = FindHint(hint)) {
        // Translated at each call, not in the table, so the text follows the catalogues loaded by
        // then. Without a translation wxGetTranslation returns the German text itself.
        title = wxGetTranslation(entry->title);
        text = wxGetTranslation(entry->text);
    }
}
