<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>Funziona con %1.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Orologio mondiale per Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>Una mappa del mondo con il giorno e la notte e l&apos;ora delle città.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libero con licenza MIT.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>Informazioni su Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Il giorno e la notte su una mappa del mondo</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex è un orologio mondiale. La sua finestra mostra una mappa del mondo intero in cui la metà della Terra immersa nella notte è scurita; la mappa è ruotata in modo che il sole stia al centro e la mezzanotte locale cada sui bordi sinistro e destro. Si ridisegna ogni 15 secondi.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Lungo il bordo inferiore della finestra, una striscia con un massimo di dodici piccoli orologi mostra l&apos;ora locale delle città scelte, con le rispettive regole dell&apos;ora legale. La mappa può mostrare i confini nazionali, le linee di latitudine e longitudine e la linea del cambio di data, con la data su entrambi i lati. Tutti i dati sono integrati nel programma: non serve alcuna connessione di rete.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>orologio</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>fuso orario</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>mappa del mondo</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>Attenzione! Data e ora di sistema
potrebbero essere state cambiate.
Si desidera verificarle?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Data e ora modificate</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>Imposta orologi</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>Scegli la città dell&apos;orologio %1</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>Città dell&apos;orologio %1</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>Ora legale dell&apos;orologio %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>Sfondo del testo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>Intensità del giorno, da 0 (scuro) in alto a 255 (chiaro) in basso</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>Maschera notturna, da 0 (nero) in alto a 255 (nessuna ombreggiatura) in basso</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>Anteprima: mare e terra di giorno a sinistra (intensità del giorno %1 su 255), di notte a destra (maschera notturna %2, intensità notturna %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex, orologio mondiale: mappa giorno/notte e ora delle città scelte.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  La riga di comando avviata da Ora &gt; Imposta data e ora
                         al posto delle impostazioni di data e ora del desktop.
  ORLAVEX_HELP_PATH      Cartelle, separate da due punti, in cui cercare prima
                         di tutto i file della guida.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>Uso: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>Opzioni:
  -h, --help     Mostra questo aiuto ed esce.
  -v, --version  Mostra la versione ed esce.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Variabili d&apos;ambiente:</translation>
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
        <translation>Orologio mondiale</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>Mostra dove è giorno e dove è notte su una mappa del mondo e l&apos;ora delle città scelte</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>orologio;ora;fuso orario;mondo;mappa;notte;sole;luce del giorno;giorno;cartina;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Guida di Orla Vex</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex mostra una mappa del mondo intero in cui la parte della Terra immersa nella notte è scurita. La mappa è ruotata in modo che il sole stia al centro della finestra: la mezzanotte locale cade sui suoi bordi sinistro e destro. Si ridisegna ogni 15 secondi e ogni volta che cambiano l&apos;ora di sistema, le dimensioni della finestra o le impostazioni regionali.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>Lungo il bordo inferiore della finestra, una striscia con un massimo di dodici orologi mostra l&apos;ora locale delle città scelte. Un piccolo ovale bianco in alto a destra di un orologio indica che nella sua città è in vigore l&apos;ora legale.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Menu: [[302|File]], [[303|Visualizza]], [[301|Ora]], [[300|Aiuto]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Finestre di dialogo: [[100|Elementi della mappa]], [[200|Colori]], [[202|Orologi]], [[105|Scegli la città]], [[203|Fuso orario]], [[204|Data e ora modificate]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Le impostazioni sono conservate in OVEX.INI, nella cartella delle impostazioni, e ripristinate all&apos;avvio successivo: vedere [[400|Uso di Orla Vex]].</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Elementi della mappa</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>La finestra Elementi della mappa attiva e disattiva gli elementi della mappa: linee di latitudine e longitudine, confini internazionali, linea del cambio di data e striscia degli orologi.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>Con la linea del cambio di data attiva, in cima alla mappa compare un&apos;etichetta su ciascun lato della linea. Scegliere Data per mostrare la data del calendario in vigore su ciascun lato, oppure Giorno della settimana per mostrare il giorno.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>L&apos;opzione Città segna sulla mappa la città di ogni orologio: un piccolo punto bianco nella posizione della città con accanto l&apos;etichetta dell&apos;orologio, disegnati sopra la notte in modo da non essere mai scuriti, con l&apos;etichetta su un riquadro scuro quando Sfondo del testo è attivo nella finestra di dialogo Colori. Un&apos;etichetta va a destra del suo punto, oppure a sinistra, sopra o sotto di esso se quel posto è occupato o se l&apos;etichetta uscirebbe dalla mappa; un&apos;etichetta che non trova posto da nessuna parte viene omessa, e il suo punto resta visibile. I segni seguono la rotazione della mappa: una città sul bordo sinistro o destro viene mostrata per intero sul bordo in cui si trova.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>Nessun elemento nasconde in una volta tutti gli elementi e gli orologi; le altre opzioni vengono allora disattivate. OK ridisegna la mappa con le nuove scelte; Annulla lascia tutto com&apos;era. Le scelte vengono salvate alla chiusura del programma.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Scegli la città</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>La finestra Scegli la città elenca le città di cui un orologio può mostrare l&apos;ora: le città del mondo con almeno 15.000 abitanti, tutte le capitali e una città per ogni fuso orario. Digitare nel campo di ricerca sopra l&apos;elenco per trovare una città in base al nome, alla regione o al paese; maiuscole e accenti non contano. L&apos;elenco mostra prima le corrispondenze migliori, i nomi che iniziano con il testo digitato prima degli altri, le località più grandi per prime, e la prima corrispondenza è selezionata, così che Invio la assegna all&apos;orologio; il tasto Giù porta nell&apos;elenco. Selezionare una città e scegliere OK per assegnarla all&apos;orologio, oppure scegliere Nessuna per togliere l&apos;orologio. Annulla lascia l&apos;orologio com&apos;era. L&apos;orologio mostra il nome della città fino alla prima virgola.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>La finestra Colori regola la luminosità della mappa di giorno e l&apos;oscurità della notte.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>La barra di scorrimento di sinistra regola l&apos;intensità del giorno: il mare, i laghi e la terraferma vengono disegnati in blu e verde di quella luminosità. La barra di destra regola la maschera notturna: più è alta, meno la notte scurisce la mappa. L&apos;anteprima tra le due mostra il mare e la terra di giorno e di notte mentre si spostano le barre.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>Da tastiera: Tab passa da una barra all&apos;altra; i tasti freccia spostano una barra di uno, Pag su e Pag giù di dieci, Home e Fine a 0 e a 255.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>Sfondo del testo mette le etichette della linea del cambio di data e il titolo su riquadri scuri, così che restino leggibili sui colori chiari. OK applica e salva subito i colori.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Orologi</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>La finestra Imposta orologi sceglie le città dei dodici orologi lungo il bordo inferiore della finestra.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Ogni riga è un orologio. Il suo pulsante apre [[105|Scegli la città]] per scegliere la città dell&apos;orologio o per toglierla. L&apos;elenco a discesa accanto stabilisce come l&apos;orologio tratta l&apos;ora legale: Predefinito segue la regola della città, Sì aggiunge sempre un&apos;ora, No non la aggiunge mai.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>OK conferma le nuove città; gli orologi vengono salvati alla chiusura del programma. Un orologio senza città non viene mostrato.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>La finestra Fuso orario indica a Orla Vex come leggere l&apos;orologio del computer. Con la casella Usa il fuso orario del sistema selezionata, come lo è finché non si indica manualmente un fuso, il programma prende l&apos;ora esatta dal sistema, quindi la notte e ogni orologio sono corretti in qualsiasi fuso e a ogni passaggio all&apos;ora legale e all&apos;ora solare; l&apos;elenco e Ora legale sono allora disattivati e mostrano il fuso dell&apos;elenco più vicino a quello del sistema e se il sistema è in ora legale. Scegliere OK con la casella selezionata per tornare al fuso orario del sistema dopo averne scelto uno manualmente.</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>Per indicare manualmente il fuso, deselezionare la casella, selezionare il fuso seguito dall&apos;orologio del computer, selezionare Ora legale quando quell&apos;orologio è in ora legale e scegliere OK. Il programma calcola allora ogni ora a partire dall&apos;orologio del computer e da queste due impostazioni, che devono quindi essere corrette perché lo siano la notte e gli orologi; inoltre occorre selezionare o deselezionare manualmente la casella quando l&apos;ora legale inizia o finisce. Le impostazioni vengono salvate subito.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Data e ora modificate</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>Durante questa sessione sono state aperte le impostazioni di data e ora del sistema. Scegliere Sì per riaprirle e verificare data e ora, oppure No per chiudere il programma senza riaprirle.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aiuto</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>Sommario mostra il sommario di questa guida. Come usare la guida spiega la finestra della guida. Informazioni su Orla Vex mostra il nome e la versione del programma.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>Menu Ora</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Orologi sceglie le città degli orologi ([[202|Orologi]]). Fuso orario attuale indica al programma quale fuso segue l&apos;orologio del computer ([[203|Fuso orario]]). Imposta data e ora apre le impostazioni di data e ora del sistema, dopo un avviso.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu File</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>Esci chiude Orla Vex. La posizione e le dimensioni della finestra, gli elementi della mappa e gli orologi vengono salvati per l&apos;avvio successivo.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>Menu Visualizza</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Elementi della mappa (Ctrl+M o Invio) attiva e disattiva linee, confini, linea del cambio di data e orologi della mappa ([[100|Elementi della mappa]]). Colori (Ctrl+C) regola i colori del giorno e della notte ([[200|Colori]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Uso di Orla Vex</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>Premere F1 mentre un menu o una finestra di dialogo è aperto per ottenere aiuto su di esso; F1 nella finestra principale mostra il sommario di questa guida.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>Il file delle impostazioni OVEX.INI si trova nella cartella delle impostazioni, di solito ~/.config/orlavex. La posizione e le dimensioni della finestra, gli elementi della mappa e gli orologi vi vengono scritti alla chiusura del programma; i colori e il fuso orario quando si confermano le rispettive finestre.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Come usare la guida</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>La finestra della guida mostra una pagina alla volta. Le parole sottolineate sono collegamenti: fare clic su una di esse per andare alla pagina indicata.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>Indietro torna alla pagina vista in precedenza. Sommario mostra la pagina del sommario del file della guida che si sta leggendo. Chiudi chiude la finestra della guida, che si chiude anche quando termina il programma che l&apos;ha aperta.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>Premere F1 in una finestra di dialogo o in un menu aperto di un programma per ottenere aiuto su di esso.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>L&apos;opzione Crepuscolo mostra il margine della notte come tre fasce di oscurità crescente tra il giorno e la notte: crepuscolo civile, nautico e astronomico, in cui il sole si trova fino a 6°, da 6° a 12° e da 12° a 18° sotto l&apos;orizzonte. Ogni fascia è scurita di un gradino in più rispetto alla precedente, a passi uguali dal giorno fino alla maschera notturna della finestra di dialogo [[200|Colori]]; oltre le fasce c&apos;è la notte. Con una maschera notturna che non scurisce affatto la notte, non c&apos;è nemmeno il crepuscolo.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Impossibile trovare il file della guida %1.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>Guida - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Il file della guida %1 non contiene l&apos;argomento %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>Il file della guida %1 non ha una pagina di sommario.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>disegna la mappa di Orla Vex in un&apos;immagine</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>orologio mondiale con una mappa del giorno e della notte</translation>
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
        <translation>%1 E</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 O</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, and local midnight lies at %3 along the left and right edges.</source>
        <extracomment>The map as a screen reader speaks it: %1, %2 the sun&apos;s latitude and longitude, %3 the longitude of midnight.</extracomment>
        <translation>Il sole è allo zenit nel punto %1, %2, e la mezzanotte locale cade a %3, lungo i bordi sinistro e destro.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>Il sole è allo zenit nel punto %1, %2, la mezzanotte locale cade a %3, lungo i bordi sinistro e destro, e la linea del cambio di data separa %4, a ovest, da %5, a est.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>La mappa indica %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>Nessun elemento</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>Linee di latitudine / longitudine</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>Confini internazionali</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>Linea del cambio di data</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Orologi</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crepuscolo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Giorno della settimana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>Cambio di data</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Elementi della mappa</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>&amp;Elementi della mappa...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>&amp;Colori...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>&amp;Orologi...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>&amp;Fuso orario attuale...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>&amp;Imposta data e ora...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>&amp;Sommario	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Come usare la guida</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>&amp;Informazioni su Orla Vex...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Ora</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Scegli la città</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>Cerca una città, una regione o un paese</translation>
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
        <translation>Uso: orlavex-render [opzioni]
Disegna fuori schermo la finestra principale di Orla Vex, con le impostazioni
della cartella delle impostazioni, a una dimensione e in un istante dati, e ne
salva l&apos;area client come immagine.

Opzioni:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  l&apos;ora locale del computer da disegnare
                              (predefinito: adesso)
  --size WxH                  l&apos;area client in pixel, ogni lato da 1 a 16384
                              (predefinito 1280x800)
  --scale F                   pixel del dispositivo per pixel, da 1 a 4
                              (predefinito 1): l&apos;immagine è F volte la
                              dimensione, disegnata come su uno schermo HiDPI;
                              al massimo 16384 pixel per lato e 134217728 pixel
                              in tutto
  --output FILE               l&apos;immagine, nel formato indicato dal suo suffisso
                              (predefinito orlavex.png)
  --print-sun                 stampa &quot;sun longitude=L declination=D seam=S&quot;;
                              fallisce se la striscia degli orologi non lascia
                              spazio alla mappa
  --print-clocks              stampa una riga per orologio: posizione,
                              etichetta, testo dell&apos;ora e 1 se la sua città è
                              in ora legale, separati da tabulazioni
  -h, --help                  mostra questo aiuto ed esce
  -v, --version               mostra la versione ed esce

Ogni opzione con un valore accetta anche la forma --option=value. Se è indicato
--output, o se non è indicata alcuna opzione --print-..., viene scritta
un&apos;immagine. Codice di uscita: 0 in caso di successo, 2 se un argomento è
errato, 1 se l&apos;immagine non può essere scritta o se non c&apos;è una mappa per
--print-sun.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>Ora solare della Nuova Zelanda (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>Ora delle Isole Salomone (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>Ora di Chamorro (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>Ora dell&apos;Australia centrale (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>Ora solare del Giappone (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>Ora delle Molucche (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>Ora solare della Cina (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>Ora di Giava (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>Ora dell&apos;Indonesia occidentale (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>Ora del Myanmar (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>Ora di Omsk (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>Ora solare dell&apos;India (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>Ora di Ekaterinburg (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>Ora dell&apos;Afghanistan (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>Ora di Samara (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>Ora solare dell&apos;Iran (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>Ora solare dell&apos;Arabia (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>Ora dell&apos;Europa orientale (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>Ora dell&apos;Europa centrale (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>Ora del meridiano di Greenwich (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>Ora di Capo Verde (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>Ora di Fernando de Noronha (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>Ora di Brasilia (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>Ora solare di Terranova (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>Ora solare dell&apos;Atlantico (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>Ora solare orientale USA (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>Ora solare centrale USA (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>Ora solare delle Rocciose (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>Ora solare del Pacifico (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>Ora solare dell&apos;Alaska (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>Ora solare Hawaii-Aleutine (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>Vecchia ora delle Hawaii (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>Ora solare di Samoa (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>Linea di cambio data ovest (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>Verranno aperte le impostazioni di data e ora del sistema per modificarle.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>Impossibile avviare uno strumento per data e ora (provato: %1). Impostare ORLAVEX_DATETIME_TOOL sulla riga di comando dello strumento da usare.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>Nessun timer disponibile - Il programma verrà terminato</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Memoria insufficiente per eseguire Orla Vex.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex non può essere eseguito su questa versione del sistema.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>&amp;Usa il fuso orario del sistema</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>Selezionare il fuso orario:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
</context>
</TS>
