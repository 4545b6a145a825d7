/*
 * Splits the command line into start options and remaining arguments, and builds the usage text.
 * The help request is looked up on the raw list, apart from the scan, which treats "--help" like a
 * file name. UsageText joins pieces that are translated one by one, and NarrowUsageText turns the
 * result into bytes for a plain output stream.
 */
#include "App/StartOptions.h"

#include "dlgOther/Common/ProgramVersion.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/strconv.h>

StartOptions ScanStartOptions(const std::vector<wxString>& arguments)
{
    StartOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const wxString& argument = arguments[i];
        // The arguments "-c", "/cfg/", "a.plw", "-l" give configFolder "/cfg/", systemLocale true
        // and the single remaining argument "a.plw".
        if (argument == "-c") {
            if (i + 1 < arguments.size()) {
                options.hasConfigFolder = true;
                // The increment steps over the folder, so the loop does not read it again as an
                // option or a file name. The bounds check above has to come first, as "-c" may be
                // the last argument.
                options.configFolder = arguments[++i];
            }
        } else if (argument == "-l") {
            options.systemLocale = true;
        } else {
            // Unknown options are not rejected here. "--tile-windows", for instance, is kept in
            // its place among the file names and is left to whoever processes the arguments.
            options.arguments.push_back(argument);
        }
    }
    return options;
}

bool IsHelpRequested(const std::vector<wxString>& arguments)
{
    return std::find(arguments.begin(), arguments.end(), wxString("--help")) != arguments.end();
}

wxString UsageText(bool admin)
{
    // The literals hold umlauts in UTF-8, so they are decoded explicitly, whatever the locale. The
    // whole piece, with its spaces and line break, is the key into the catalogues: changing even
    // the spacing loses the translation, and the German text is then shown as it stands.
    const auto tr = [](const char* text) { return wxGetTranslation(wxString::FromUTF8(text)); };
    wxString text;
    text << tr("Platewright\n") << tr("Version ") << ProgramVersion << "\n\n";
    text << tr("Aufruf:\n") << tr("     Platewright [Optionen]... [--eval-file=<Skript>]... [Dateinamen]...");
    // The plain line break is wrapped in wxString so that both branches of the conditional have
    // the same type.
    text << (admin ? tr(" [Auftragsnummern]...\n") : wxString("\n"));
    text << tr("     Platewright --help\n") << "\n";
    text << tr("Optionen für die laufende Programminstanz\n")
         << tr("     --tile-windows        Auf gekachelte Ansicht umschalten\n")
         << tr("     --close-open-files    Alle offenen Dateien schließen\n")
         << tr("     --lower-window        Programmfenster in den Hintergrund verschieben\n") << "\n";
    text << tr("Optionen, die nur einen neu gestarteten Platewright beeinflussen\n")
         << tr("     -l                    Lokale-Einstellungen des Systems verwenden\n")
         << tr("                           (übergeht Platewright-Einstellungen)\n");
    if (admin)
        text << tr("     -c <Verzeichnis>      .ini-Dateien werden aus <Verzeichnis>/") << "Config/"
             << tr("config geladen\n");
    text << "\n";
    text << tr("Skriptausführung\n")
         << tr("     --eval-file=<Skript>  Öffnet <Skript> im Scripting PastePad und führt es aus\n") << "\n";
    text << tr("Werkzeugserver für KI-Assistenten\n")
         << tr("     --mcp-stdio           Verbindet Standardein- und -ausgabe mit dem Werkzeugserver\n")
         << tr("                           (startet Platewright, wenn keiner läuft)\n") << "\n";
    if (admin) {
        text << tr("Dateien und Aufträge\n")
             << tr("     Platewright kann sowohl einzelne .plw-Dateien als auch komplette Aufträge laden\n")
             << tr("     Ein optionaler Präfix \"PLW://\" (und in diesem Fall ein abschließendes \"/\") werden "
                   "ignoriert\n")
             << "\n"
             << tr("     Format für Auftragsnummern ist: PLW:[Testsystem-ID]<Auftrags-Nr>[/Position[#Revision]]\n")
             << "\n"
             << tr("     Testsystem-ID         \"T\", optional gefolgt von einer Nummer in \"[]\"\n")
             << tr("     Auftrags-Nr           Auftragsnummer\n")
             << tr("     /Position             Auftragsposition (falls keine angegeben wird werden alle "
                   "Positionen geöffnet)\n")
             << tr("     #Revision             Öffnet eine spezifische Dateirevision\n");
    } else {
        text << tr("Alle übrigen Argumente werden als Dateinamen zum Öffnen behandelt\n");
    }
    text << "\n";
    return text;
}

std::string NarrowUsageText(bool admin)
{
    // The conversion follows the C locale in force at the call, so the language has to be set up
    // before. When a character cannot be converted the buffer holds a null pointer, from which no
    // std::string may be built; hence the test.
    const wxCharBuffer narrow = UsageText(admin).mb_str(wxConvLibc);
    return narrow.data() == nullptr ? std::string() : std::string(narrow.data(), narrow.length());
}
