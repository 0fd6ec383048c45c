<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>Läuft mit %1.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Weltuhr für Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>Eine Weltkarte von Tag und Nacht mit der Uhrzeit von Städten.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>Über Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Tag und Nacht auf einer Weltkarte sehen</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex ist eine Weltuhr. Das Fenster zeigt eine Karte der ganzen Welt, auf der die Nachthälfte der Erde abgedunkelt ist. Die Karte ist so gedreht, dass die Sonne in der Mitte steht und die örtliche Mitternacht am linken und rechten Rand liegt. Sie wird alle 15 Sekunden neu gezeichnet.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Am unteren Fensterrand zeigt eine Leiste mit bis zu zwölf kleinen Uhren die Ortszeit ausgewählter Städte samt ihren Sommerzeitregeln. Die Karte kann Staatsgrenzen, Breiten- und Längengrade sowie die Datumsgrenze mit dem Datum auf beiden Seiten anzeigen. Alle Daten sind eingebaut; eine Netzwerkverbindung ist nicht nötig.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>Weltkarte</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>Warnung! Sie haben möglicherweise
Datum und Uhrzeit des Systems
geändert. Möchten Sie sie prüfen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Datum und Uhrzeit geändert</translation>
    </message>
</context>
<context>
    <name>ClockDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>Uhren festlegen</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>Stadt für Uhr %1 wählen</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>Stadt der Uhr %1</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>Sommerzeit der Uhr %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>Texthintergrund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>Taghelligkeit, von 0 (dunkel) oben bis 255 (hell) unten</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>Nachtmaske, von 0 (schwarz) oben bis 255 (keine Abdunklung) unten</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>Vorschau: Meer und Land bei Tag links (Taghelligkeit %1 von 255), bei Nacht rechts (Nachtmaske %2, Nachthelligkeit %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex, eine Weltuhr: Karte von Tag und Nacht, Uhrzeit ausgewählter Städte.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  Die Befehlszeile, die „Zeit &gt; Datum/Uhrzeit einstellen“
                         statt der Datums- und Uhrzeiteinstellungen der
                         Arbeitsumgebung startet.
  ORLAVEX_HELP_PATH      Durch Doppelpunkte getrennte Ordner, in denen zuerst
                         nach den Hilfedateien gesucht wird.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>Aufruf: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>Optionen:
  -h, --help     Zeigt diese Hilfe an und beendet das Programm.
  -v, --version  Zeigt die Version an und beendet das Programm.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Umgebungsvariablen:</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Orla Vex</source>
        <extracomment>The desktop entry&apos;s Name.</extracomment>
        <translation>Orla Vex</translation>
    </message>
    <message>
        <source>World Clock</source>
        <extracomment>The desktop entry&apos;s GenericName.</extracomment>
        <translation>Weltuhr</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>Zeigt auf einer Weltkarte, wo Tag und wo Nacht ist, und die Uhrzeit ausgewählter Städte</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>Uhr;Zeit;Zeitzone;Welt;Karte;Nacht;Sonne;Tageslicht;Weltuhr;Weltkarte;Sommerzeit;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Hilfe zu Orla Vex</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex zeigt eine Karte der ganzen Welt, auf der die Nachtseite der Erde abgedunkelt ist. Die Karte ist so gedreht, dass die Sonne in der Mitte des Fensters steht: Am linken und rechten Rand ist örtliche Mitternacht. Sie wird alle 15 Sekunden neu gezeichnet und immer dann, wenn sich die Systemzeit, die Fenstergröße oder die Regionaleinstellungen ändern.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>Am unteren Fensterrand zeigt eine Leiste mit bis zu zwölf Uhren die Ortszeit ausgewählter Städte. Ein kleines weißes Oval oben rechts an einer Uhr bedeutet, dass in ihrer Stadt Sommerzeit gilt.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Menüs: [[302|Datei]], [[303|Anzeige]], [[301|Zeit]], [[300|Hilfe]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Dialoge: [[100|Kartenelemente]], [[200|Farben]], [[202|Uhren]], [[105|Stadt wählen]], [[203|Zeitzone]], [[204|Datum und Uhrzeit geändert]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Die Einstellungen werden in OVEX.INI im Einstellungsordner gespeichert und beim nächsten Start wiederhergestellt: siehe [[400|Orla Vex verwenden]].</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Kartenelemente</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>Der Dialog „Kartenelemente“ schaltet die Elemente der Karte ein und aus: Breiten- und Längengrade, Staatsgrenzen, die Datumsgrenze und die Uhrenleiste.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>Ist die Datumsgrenze eingeschaltet, steht oben auf der Karte auf jeder Seite der Linie eine Beschriftung. Wählen Sie „Datum“, um das Kalenderdatum anzuzeigen, das auf der jeweiligen Seite gilt, oder „Wochentag“, um den Wochentag anzuzeigen.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>„Städte“ markiert auf der Karte die Stadt jeder Uhr: ein kleiner weißer Punkt an der Stelle der Stadt, daneben die Beschriftung der Uhr. Beides wird über die Nacht gezeichnet, sodass es nie abgedunkelt wird, und die Beschriftung steht auf einem dunklen Kasten, wenn im Dialog „Farben“ „Texthintergrund“ aktiviert ist. Eine Beschriftung steht rechts neben ihrem Punkt oder, wo dieser Platz belegt ist oder sie über den Kartenrand hinausragen würde, links, über oder unter ihm; findet sie nirgends Platz, entfällt sie, und ihr Punkt bleibt trotzdem sichtbar. Die Markierungen folgen der Drehung der Karte: Eine Stadt am linken oder rechten Rand wird vollständig an dem Rand gezeigt, an dem sie liegt.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>„Keine Elemente“ blendet alle Elemente und die Uhren auf einmal aus; die übrigen Schalter sind dann deaktiviert. „OK“ zeichnet die Karte mit der neuen Auswahl neu; „Abbrechen“ lässt alles, wie es war. Die Auswahl wird beim Beenden des Programms gespeichert.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Stadt wählen</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>Der Dialog „Stadt wählen“ listet die Städte auf, deren Uhrzeit eine Uhr anzeigen kann: die Städte der Welt mit 15.000 oder mehr Einwohnern, alle Hauptstädte und eine Stadt für jede Zeitzone. Tippen Sie in das Suchfeld über der Liste, um eine Stadt nach ihrem Namen, ihrer Region oder ihrem Land zu finden; Groß- und Kleinschreibung sowie Akzente spielen keine Rolle. Die Liste zeigt die besten Treffer zuerst – Namen, die mit dem Eingegebenen beginnen, vor den anderen, größere Orte zuerst –, und der erste Treffer ist ausgewählt, sodass die Eingabetaste ihn der Uhr zuweist; mit der Pfeiltaste nach unten gelangen Sie in die Liste. Markieren Sie eine Stadt und wählen Sie „OK“, um sie der Uhr zuzuweisen, oder „Keine“, um die Uhr zu entfernen. „Abbrechen“ lässt die Uhr, wie sie war. Die Uhr zeigt den Namen der Stadt bis zum ersten Komma.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>Der Dialog „Farben“ legt die Helligkeit der Karte bei Tag und die Dunkelheit der Nacht fest.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>Die linke Bildlaufleiste legt die Taghelligkeit fest: Meer, Seen und Land werden in Blau und Grün dieser Helligkeit gezeichnet. Die rechte Bildlaufleiste legt die Nachtmaske fest: Je höher der Wert, desto weniger dunkelt die Nacht die Karte ab. Die Vorschau zwischen den beiden zeigt Meer und Land bei Tag und bei Nacht, während Sie die Leisten verschieben.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>Mit der Tastatur: Die Tabulatortaste wechselt von einer Leiste zur anderen; die Pfeiltasten verschieben eine Leiste um eins, Bild auf und Bild ab um zehn, Pos1 und Ende auf 0 bzw. 255.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>„Texthintergrund“ legt die Beschriftungen der Datumsgrenze und den Titel auf dunkle Kästen, damit sie auf hellen Farben lesbar bleiben. „OK“ übernimmt die Farben und speichert sie sofort.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Uhren</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>Der Dialog „Uhren festlegen“ bestimmt die Städte der zwölf Uhren am unteren Fensterrand.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Jede Zeile ist eine Uhr. Die Schaltfläche am Zeilenanfang öffnet [[105|Stadt wählen]], um die Stadt der Uhr auszuwählen oder zu entfernen. Die Auswahlliste daneben bestimmt, wie die Uhr mit der Sommerzeit umgeht: „Standard“ folgt der Regel der Stadt, „Ja“ rechnet immer eine Stunde hinzu, „Nein“ nie.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>„OK“ übernimmt die neuen Städte; die Uhren werden beim Beenden des Programms gespeichert. Eine Uhr ohne Stadt (in der Liste „Keine“) wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>Der Dialog „Zeitzone“ teilt Orla Vex mit, wie die Uhr des Computers zu lesen ist. Ist „Systemzeitzone verwenden“ angekreuzt – wie es der Fall ist, bis Sie selbst eine Zeitzone angeben –, übernimmt das Programm die genaue Zeit vom System, sodass die Nacht und alle Uhren in jeder Zeitzone und über jeden Wechsel zur und von der Sommerzeit hinweg stimmen; die Liste und „Sommerzeit“ sind dann ausgegraut und zeigen die Zeitzone der Liste, die der des Systems am nächsten kommt, und ob das System gerade Sommerzeit hat. Wählen Sie „OK“ bei angekreuztem Feld, um zur Zeitzone des Systems zurückzukehren, nachdem Sie eine eigene gewählt hatten.</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>Um die Zeitzone selbst anzugeben, entfernen Sie das Häkchen, wählen die Zeitzone, nach der die Uhr des Computers geht, kreuzen „Sommerzeit“ an, solange diese Uhr auf Sommerzeit steht, und wählen „OK“. Das Programm berechnet dann jede Uhrzeit aus der Uhr des Computers und diesen beiden Einstellungen; sie müssen also stimmen, damit die Nacht und die Uhren stimmen, und Sie müssen das Feld selbst ankreuzen bzw. das Häkchen entfernen, wenn die Sommerzeit beginnt oder endet. Die Einstellungen werden sofort gespeichert.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Datum und Uhrzeit geändert</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>Sie haben seit dem Start des Programms die Datums- und Uhrzeiteinstellungen des Systems geöffnet. Wählen Sie „Ja“, um sie noch einmal zu öffnen und Datum und Uhrzeit zu prüfen, oder „Nein“, um das Programm zu beenden, ohne sie zu öffnen.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menü Hilfe</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>„Inhalt“ zeigt das Inhaltsverzeichnis dieser Hilfe. „Hilfe verwenden“ erklärt das Hilfefenster. „Über Orla Vex“ zeigt den Namen und die Version des Programms.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>Menü Zeit</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>„Uhren“ wählt die Städte der Uhren ([[202|Uhren]]). „Aktuelle Zeitzone“ teilt dem Programm mit, nach welcher Zeitzone die Uhr des Computers geht ([[203|Zeitzone]]). „Datum/Uhrzeit einstellen“ öffnet nach einer Warnung die Datums- und Uhrzeiteinstellungen des Systems.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menü Datei</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>„Beenden“ beendet Orla Vex. Position und Größe des Fensters, die Kartenelemente und die Uhren werden für den nächsten Start gespeichert.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>Menü Anzeige</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>„Kartenelemente“ (Strg+M oder Eingabetaste) schaltet die Gradlinien, Grenzen, Datumsgrenze und Uhren der Karte ein und aus ([[100|Kartenelemente]]). „Farben“ (Strg+C) legt die Farben für Tag und Nacht fest ([[200|Farben]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Orla Vex verwenden</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>Drücken Sie F1, während ein Menü oder ein Dialog geöffnet ist, um Hilfe dazu zu erhalten; F1 im Hauptfenster zeigt das Inhaltsverzeichnis dieser Hilfe.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>Die Einstellungsdatei OVEX.INI liegt im Einstellungsordner, normalerweise ~/.config/orlavex. Position und Größe des Fensters, die Kartenelemente und die Uhren werden beim Beenden des Programms geschrieben, die Farben und die Zeitzone, sobald ihre Dialoge bestätigt werden.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Hilfe verwenden</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>Das Hilfefenster zeigt jeweils eine Seite. Unterstrichene Wörter sind Verweise: Klicken Sie auf einen, um zu der Seite zu gelangen, die er nennt.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>„Zurück“ kehrt zur zuvor angezeigten Seite zurück. „Inhalt“ zeigt die Inhaltsseite der Hilfedatei, die Sie gerade lesen. „Schließen“ schließt das Hilfefenster; es schließt sich auch, wenn das Programm endet, das es geöffnet hat.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>Drücken Sie in einem Dialog oder geöffneten Menü eines Programms F1, um Hilfe dazu zu erhalten.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>„Dämmerung“ zeigt den Rand der Nacht als drei Streifen zunehmender Dunkelheit zwischen Tag und Nacht: bürgerliche, nautische und astronomische Dämmerung, in denen die Sonne bis zu 6°, 6° bis 12° und 12° bis 18° unter dem Horizont steht. Jeder Streifen ist eine Stufe dunkler als der vorige, in gleichmäßigen Stufen vom Tag bis zur Nachtmaske des Dialogs [[200|Farben]]; jenseits davon liegt die Nacht. Bei einer Nachtmaske, die die Nacht gar nicht abdunkelt, gibt es auch keine Dämmerung.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>Hilfe - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Die Hilfedatei %1 enthält kein Thema %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>Die Hilfedatei %1 hat keine Inhaltsseite.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>die Karte von Orla Vex als Bild zeichnen</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>Weltuhr mit einer Karte von Tag und Nacht</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>%1 N</source>
        <extracomment>The latitude north or south of the equator, as a screen reader speaks the map: %1 is the degrees.</extracomment>
        <translation>%1 N</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 S</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>The longitude east or west of Greenwich: %1 is the degrees.</extracomment>
        <translation>%1 O</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, and local midnight lies at %3 along the left and right edges.</source>
        <extracomment>The map as a screen reader speaks it: %1, %2 the sun&apos;s latitude and longitude, %3 the longitude of midnight.</extracomment>
        <translation>Die Sonne steht senkrecht über %1, %2, und am linken und rechten Rand liegt bei %3 die örtliche Mitternacht.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>Die Sonne steht senkrecht über %1, %2, am linken und rechten Rand liegt bei %3 die örtliche Mitternacht, und westlich der Datumsgrenze ist %4, östlich davon %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>Die Karte markiert %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>Keine Elemente</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Städte</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>Breiten- und Längengrade</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>Staatsgrenzen</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>Datumsgrenze</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Uhren</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>Datumsgrenze</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Kartenelemente</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>&amp;Kartenelemente...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>&amp;Farben...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>&amp;Uhren...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>Aktuelle &amp;Zeitzone...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>Datum/Uhrzeit &amp;einstellen...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>&amp;Inhalt	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>Ü&amp;ber Orla Vex...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeige</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Zeit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>OneCityDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Stadt wählen</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>Nach Stadt, Region oder Land suchen</translation>
    </message>
</context>
<context>
    <name>RenderHelp</name>
    <message>
        <source>Usage: orlavex-render [options]
Draws the Orla Vex main window offscreen, with the settings of the settings
directory, at a given size and moment, and saves its client area as a picture.

Options:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  the computer&apos;s local wall-clock time to draw
                              (default: now)
  --size WxH                  the client area in pixels, each side 1 to 16384
                              (default 1280x800)
  --scale F                   device pixels per pixel, 1 to 4 (default 1): the
                              picture is F times the size, drawn as on a HiDPI
                              screen; at most 16384 pixels a side and 134217728
                              pixels in all
  --output FILE               the picture, in the format its suffix names
                              (default orlavex.png)
  --print-sun                 prints &quot;sun longitude=L declination=D seam=S&quot;;
                              fails when the clock strip leaves no map
  --print-clocks              prints one line per clock: slot, label, time text
                              and 1 when its city is on daylight-saving time,
                              separated by tabs
  -h, --help                  shows this help and exits
  -v, --version               shows the version and exits

Every option with a value also takes the form --option=value. A picture is
written when --output is given or when no --print-... option is. Exit status:
0 on success, 2 when an argument is wrong, 1 when the picture cannot be written
or there is no map for --print-sun.
</source>
        <extracomment>The whole of --help. Keep the option names, their values&apos; forms and the printed lines as they are, and every line within 80 columns.</extracomment>
        <translation>Aufruf: orlavex-render [Optionen]
Zeichnet das Hauptfenster von Orla Vex ohne Bildschirm, mit den Einstellungen
des Einstellungsordners, in einer gegebenen Größe zu einem gegebenen Zeitpunkt
und speichert seinen Fensterinhalt als Bild.

Optionen:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  die zu zeichnende lokale Uhrzeit des Computers
                              (Standard: jetzt)
  --size WxH                  der Fensterinhalt in Pixeln, jede Seite 1 bis
                              16384 (Standard 1280x800)
  --scale F                   Gerätepixel je Pixel, 1 bis 4 (Standard 1): das
                              Bild ist F-mal so groß, gezeichnet wie auf einem
                              HiDPI-Bildschirm; höchstens 16384 Pixel je Seite
                              und 134217728 Pixel insgesamt
  --output FILE               das Bild, im Format, das seine Endung angibt
                              (Standard orlavex.png)
  --print-sun                 gibt &quot;sun longitude=L declination=D seam=S&quot; aus;
                              schlägt fehl, wenn die Uhrenleiste keinen Platz
                              für die Karte lässt
  --print-clocks              gibt je Uhr eine Zeile aus: Platz, Beschriftung,
                              Uhrzeittext und 1, wenn in ihrer Stadt
                              Sommerzeit gilt, durch Tabulatoren getrennt
  -h, --help                  zeigt diese Hilfe an und beendet das Programm
  -v, --version               zeigt die Version an und beendet das Programm

Jede Option mit einem Wert kann auch als --option=value angegeben werden. Ein
Bild wird geschrieben, wenn --output angegeben ist oder keine der
--print-...-Optionen. Exit-Status: 0 bei Erfolg, 2 bei einem falschen Argument,
1, wenn das Bild nicht geschrieben werden kann oder es für --print-sun keine
Karte gibt.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>Neuseeland-Normalzeit (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>Salomonen-Zeit (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>Chamorro-Normalzeit (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>Zentralaustralische Zeit (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>Japanische Normalzeit (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>Molukken-Zeit (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>Chinesische Normalzeit (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>Java-Zeit (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>Westindonesische Zeit (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>Myanmar-Zeit (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>Omsker Zeit (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>Indische Normalzeit (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>Jekaterinburger Zeit (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>Afghanistan-Zeit (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>Samara-Zeit (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>Iranische Normalzeit (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>Arabische Normalzeit (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>Osteuropäische Zeit (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>Mitteleuropäische Zeit (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>Mittlere Greenwich-Zeit (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>Kap-Verde-Zeit (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>Fernando-de-Noronha-Zeit (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>Brasília-Zeit (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>Neufundland-Normalzeit (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>Atlantik-Normalzeit (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>Ostküsten-Normalzeit (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>Zentral-Normalzeit (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>Rocky-Mountain-Normalzeit (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>Westküsten-Normalzeit (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>Alaska-Normalzeit (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>Hawaii-Aleuten-Normalzeit (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>Alte Hawaii-Zeit (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>Samoa-Normalzeit (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>Westlich der Datumsgrenze (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>Dies öffnet die Systemeinstellungen, um Datum und Uhrzeit zu ändern.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>Es konnte kein Programm für Datum und Uhrzeit gestartet werden (versucht: %1). Setzen Sie ORLAVEX_DATETIME_TOOL auf die Befehlszeile des gewünschten Programms.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>Keine Zeitgeber verfügbar – das Programm wird beendet</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Nicht genügend Speicher, um Orla Vex auszuführen.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex kann auf dieser Systemversion nicht ausgeführt werden.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>&amp;Systemzeitzone verwenden</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>Wählen Sie Ihre Zeitzone:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
</context>
</TS>
