<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>Draait op %1.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Wereldklok voor Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>Een wereldkaart van dag en nacht, met de tijd in steden.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Vrije software onder de MIT-licentie.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>Over Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Zie dag en nacht op een wereldkaart</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex is een wereldklok. Het venster toont een kaart van de hele wereld waarop de nachtzijde van de aarde verduisterd is. De kaart is zo gedraaid dat de zon in het midden staat en het aan de linker- en rechterrand plaatselijk middernacht is. De kaart wordt elke 15 seconden opnieuw getekend.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Langs de onderkant van het venster toont een strook met maximaal twaalf kleine klokken de plaatselijke tijd van gekozen steden, met hun zomertijdregels. De kaart kan landsgrenzen, breedte- en lengtegraden en de internationale datumgrens met de datum aan weerszijden tonen. Alle gegevens zijn ingebouwd; er is geen netwerk nodig.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>klok</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>tijdzone</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>wereldkaart</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>Waarschuwing! Mogelijk hebt u de
systeemdatum en -tijd gewijzigd.
Wilt u ze controleren?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Datum en tijd gewijzigd</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stad</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>Klokken instellen</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>Kies de stad van klok %1</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>Stad van klok %1</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>Zomertijd van klok %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>Tekstachtergrond</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>Daghelderheid, van 0 (donker) bovenaan tot 255 (helder) onderaan</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>Nachtmasker, van 0 (zwart) bovenaan tot 255 (geen verduistering) onderaan</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>Voorbeeld: zee en land overdag links (daghelderheid %1 van 255), &apos;s nachts rechts (nachtmasker %2, nachthelderheid %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex, een wereldklok: kaart van dag en nacht en de tijd in gekozen steden.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  De opdrachtregel die Tijd &gt; Datum/tijd instellen start
                         in plaats van de datum- en tijdinstellingen van de
                         werkomgeving.
  ORLAVEX_HELP_PATH      Mappen, gescheiden door dubbele punten, waarin eerst
                         naar de helpbestanden wordt gezocht.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>Gebruik: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>Opties:
  -h, --help     Toont deze hulp en sluit af.
  -v, --version  Toont de versie en sluit af.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Omgevingsvariabelen:</translation>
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
        <translation>Wereldklok</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>Bekijk op een wereldkaart waar het dag en nacht is, en de tijd in gekozen steden</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>klok;tijd;tijdzone;wereld;kaart;nacht;zon;daglicht;wereldklok;wereldkaart;zomertijd;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Help bij Orla Vex</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex toont een kaart van de hele wereld waarop het deel van de aarde waar het nacht is, verduisterd is. De kaart is zo gedraaid dat de zon in het midden van het venster staat: aan de linker- en rechterrand is het plaatselijk middernacht. De kaart wordt elke 15 seconden opnieuw getekend, en telkens wanneer de systeemtijd, de venstergrootte of de regionale instellingen veranderen.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>Langs de onderkant van het venster toont een strook met maximaal twaalf klokken de plaatselijke tijd van gekozen steden. Een klein wit ovaal rechtsboven in een klok betekent dat in die stad de zomertijd geldt.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Menu&apos;s: [[302|Bestand]], [[303|Weergave]], [[301|Tijd]], [[300|Help]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Dialoogvensters: [[100|Kaartelementen]], [[200|Kleuren]], [[202|Klokken]], [[105|Stad kiezen]], [[203|Tijdzone]], [[204|Datum en tijd gewijzigd]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>De instellingen worden bewaard in OVEX.INI in de instellingenmap en bij de volgende start hersteld: zie [[400|Orla Vex gebruiken]].</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Kaartelementen</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>Het dialoogvenster “Kaartelementen” zet de elementen van de kaart aan en uit: breedte- en lengtegraden, landsgrenzen, de internationale datumgrens en de klokkenstrook.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>Als de datumgrens is ingeschakeld, staat er bovenaan de kaart aan weerszijden ervan een label. Kies “Datum” om de kalenderdatum te tonen die aan elke kant geldt, of “Dag van de week” om de weekdag te tonen.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>“Steden” markeert op de kaart de stad van elke klok: een kleine witte stip op de plaats van de stad, met het label van de klok ernaast. Beide worden over de nacht heen getekend, zodat ze nooit verduisterd worden, en het label staat op een donker vak als “Tekstachtergrond” is ingeschakeld in het dialoogvenster “Kleuren”. Een label staat rechts van zijn stip, of links, boven of onder de stip als die plek al bezet is of het label buiten de kaart zou vallen; een label dat nergens past, wordt weggelaten, maar de stip blijft zichtbaar. De markeringen volgen de draaiing van de kaart: een stad aan de linker- of rechterrand wordt in zijn geheel getoond aan de rand waar hij ligt.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>“Geen elementen” verbergt alle elementen en de klokken tegelijk; de andere opties zijn dan niet beschikbaar. “OK” tekent de kaart opnieuw met de nieuwe keuzes; “Annuleren” laat alles zoals het was. De keuzes worden opgeslagen wanneer het programma wordt afgesloten.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Stad kiezen</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>Het dialoogvenster “Stad kiezen” toont de steden waarvan een klok de tijd kan weergeven: de steden van de wereld met 15.000 of meer inwoners, alle hoofdsteden en een stad voor elke tijdzone. Typ in het zoekveld boven de lijst om een stad te vinden op naam, regio of land; hoofdletters en accenten maken niet uit. De lijst toont de beste overeenkomsten eerst: namen die beginnen met wat u typte vóór de andere, en grotere plaatsen eerst. De eerste overeenkomst is geselecteerd, zodat Enter die aan de klok toewijst; met pijl-omlaag gaat u de lijst in. Selecteer een stad en kies “OK” om die aan de klok toe te wijzen, of kies “Geen” om de klok weg te halen. “Annuleren” laat de klok zoals hij was. De klok toont de naam van de stad tot aan de eerste komma.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>Het dialoogvenster “Kleuren” stelt de helderheid van de kaart overdag en de donkerte van de nacht in.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>De linker schuifbalk stelt de daghelderheid in: de zee, de meren en het land worden getekend in blauw en groen van die helderheid. De rechter schuifbalk stelt het nachtmasker in: hoe hoger de waarde, hoe minder de nacht de kaart verduistert. Het voorbeeld ertussen toont de zee en het land overdag en &apos;s nachts terwijl u de balken verschuift.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>Met het toetsenbord: Tab gaat van de ene balk naar de andere; de pijltoetsen verschuiven een balk met één, Page Up en Page Down met tien, Home en End naar 0 en 255.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>“Tekstachtergrond” zet de labels van de datumgrens en de titel op donkere vakken, zodat ze op lichte kleuren leesbaar blijven. “OK” past de kleuren meteen toe en slaat ze op.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Klokken</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>In het dialoogvenster “Klokken instellen” kiest u de steden van de twaalf klokken langs de onderkant van het venster.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Elke rij is één klok. De knop ervan opent [[105|Stad kiezen]] om de stad van de klok te kiezen of te wissen. De keuzelijst ernaast bepaalt hoe de klok met de zomertijd omgaat: “Standaard” volgt de eigen regel van de stad, “Ja” telt er altijd een uur bij op, “Nee” nooit.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>“OK” neemt de nieuwe steden over; de klokken worden opgeslagen wanneer het programma wordt afgesloten. Een klok zonder stad (in de lijst “Geen”) wordt niet getoond.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>Het dialoogvenster “Tijdzone” vertelt Orla Vex hoe de klok van de computer gelezen moet worden. Als “Systeemtijdzone gebruiken” is aangevinkt, zoals het geval is totdat u zelf een zone opgeeft, neemt het programma de exacte tijd van het systeem over, zodat de nacht en alle klokken kloppen in elke zone en bij elke overgang van en naar de zomertijd; de lijst en “Zomertijd” zijn dan grijs en tonen de zone uit de lijst die het dichtst bij die van het systeem ligt, en of het systeem op zomertijd staat. Kies “OK” met het vakje aangevinkt om terug te gaan naar de tijdzone van het systeem nadat u er zelf een had gekozen.</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>Om de zone zelf op te geven, vinkt u het vakje uit, selecteert u de zone die de klok van de computer aanhoudt, vinkt u “Zomertijd” aan zolang die klok op zomertijd staat, en kiest u “OK”. Het programma berekent dan elke tijd uit de klok van de computer en deze twee instellingen; die moeten dus juist zijn om de nacht en de klokken te laten kloppen, en u moet het vakje zelf aan- of uitvinken wanneer de zomertijd begint of eindigt. De instellingen worden meteen opgeslagen.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Datum en tijd gewijzigd</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>U hebt sinds de start van het programma de datum- en tijdinstellingen van het systeem geopend. Kies “Ja” om ze nog een keer te openen en de datum en tijd te controleren, of “Nee” om het programma af te sluiten zonder ze te openen.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Help</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>“Inhoud” toont de inhoud van deze help. “Help gebruiken” legt het helpvenster uit. “Over Orla Vex” toont de naam en de versie van het programma.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>Menu Tijd</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Met “Klokken” kiest u de steden van de klokken ([[202|Klokken]]). “Huidige tijdzone” vertelt het programma welke zone de klok van de computer aanhoudt ([[203|Tijdzone]]). “Datum/tijd instellen” opent na een waarschuwing de datum- en tijdinstellingen van het systeem.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu Bestand</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>“Afsluiten” sluit Orla Vex af. De positie en grootte van het venster, de kaartelementen en de klokken worden bewaard voor de volgende start.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>Menu Weergave</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>“Kaartelementen” (Ctrl+M of Enter) zet de lijnen, grenzen, datumgrens en klokken van de kaart aan en uit ([[100|Kaartelementen]]). “Kleuren” (Ctrl+C) stelt de kleuren voor dag en nacht in ([[200|Kleuren]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Orla Vex gebruiken</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>Druk op F1 terwijl een menu of dialoogvenster geopend is voor hulp daarbij; F1 in het hoofdvenster toont de inhoud van deze help.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>Het instellingenbestand OVEX.INI staat in de instellingenmap, normaal ~/.config/orlavex. De positie en grootte van het venster, de kaartelementen en de klokken worden weggeschreven wanneer het programma wordt afgesloten; de kleuren en de tijdzone zodra hun dialoogvensters worden bevestigd.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Help gebruiken</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>Het helpvenster toont één pagina tegelijk. Onderstreepte woorden zijn koppelingen: klik erop om naar de pagina te gaan die ze noemen.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>“Terug” keert terug naar de pagina die u daarvoor zag. “Inhoud” toont de inhoudspagina van het helpbestand dat u leest. “Sluiten” sluit het helpvenster; het sluit ook wanneer het programma dat het opende, wordt afgesloten.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>Druk op F1 in een dialoogvenster of geopend menu van een programma voor hulp daarbij.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>“Schemering” toont de rand van de nacht als drie banden van toenemende duisternis tussen dag en nacht: burgerlijke, nautische en astronomische schemering, waarin de zon tot 6°, 6° tot 12° en 12° tot 18° onder de horizon staat. Elke band is een stap donkerder dan de vorige, in gelijke stappen van de dag naar het nachtmasker van het dialoogvenster [[200|Kleuren]]; daarachter ligt de nacht. Met een nachtmasker dat de nacht helemaal niet verduistert, is er ook geen schemering.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Het helpbestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>Help - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Het helpbestand %1 bevat geen onderwerp %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>Het helpbestand %1 heeft geen inhoudspagina.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>de kaart van Orla Vex als afbeelding tekenen</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>wereldklok met een kaart van dag en nacht</translation>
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
        <translation>%1 Z</translation>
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
        <translation>De zon staat loodrecht boven %1, %2, en op %3, langs de linker- en rechterrand, is het plaatselijk middernacht.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>De zon staat loodrecht boven %1, %2, op %3, langs de linker- en rechterrand, is het plaatselijk middernacht, en ten westen van de datumgrens is het %4, ten oosten ervan %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>De kaart markeert %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>Geen elementen</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Steden</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>Breedte- en lengtegraden</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>Landsgrenzen</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>Datumgrens</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Klokken</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Schemering</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dag van de week</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>Datumgrens</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Kaartelementen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>&amp;Kaartelementen...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>K&amp;leuren...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>&amp;Klokken...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>Huidige &amp;tijdzone...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>&amp;Datum/tijd instellen...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>&amp;Inhoud	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Help &amp;gebruiken</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>&amp;Over Orla Vex...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Weergave</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Tijd</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Geen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Stad kiezen</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>Zoek een stad, regio of land</translation>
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
        <translation>Gebruik: orlavex-render [opties]
Tekent het hoofdvenster van Orla Vex buiten beeld, met de instellingen uit de
instellingenmap, op een gegeven grootte en moment, en slaat het clientgebied
op als afbeelding.

Opties:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  de lokale kloktijd van de computer die getekend
                              wordt (standaard: nu)
  --size WxH                  het clientgebied in pixels, elke zijde 1 tot
                              16384 (standaard 1280x800)
  --scale F                   apparaatpixels per pixel, 1 tot 4 (standaard 1):
                              de afbeelding is F keer zo groot, getekend als op
                              een HiDPI-scherm; hoogstens 16384 pixels per
                              zijde en 134217728 pixels in totaal
  --output FILE               de afbeelding, in de indeling die de extensie
                              aangeeft (standaard orlavex.png)
  --print-sun                 geeft &quot;sun longitude=L declination=D seam=S&quot;
                              weer; mislukt als de klokkenstrook geen ruimte
                              voor de kaart overlaat
  --print-clocks              geeft één regel per klok weer: positie, label,
                              tijdtekst en 1 als de stad zomertijd heeft,
                              gescheiden door tabs
  -h, --help                  toont deze hulp en sluit af
  -v, --version               toont de versie en sluit af

Elke optie met een waarde kan ook worden geschreven als --option=value. Er
wordt een afbeelding geschreven als --output is opgegeven of als er geen
--print-...-optie is. Afsluitstatus: 0 bij succes, 2 bij een onjuist argument,
1 als de afbeelding niet kan worden geschreven of als er geen kaart is voor
--print-sun.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>Nieuw-Zeelandse standaardtijd (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>Salomonseilandse tijd (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>Chamorro-standaardtijd (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>Midden-Australische tijd (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>Japanse standaardtijd (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>Molukse tijd (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>Chinese standaardtijd (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>Javaanse tijd (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>West-Indonesische tijd (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>Myanmarese tijd (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>Omsk-tijd (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>Indiase standaardtijd (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>Jekaterinenburg-tijd (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>Afghaanse tijd (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>Samara-tijd (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>Iraanse standaardtijd (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>Arabische standaardtijd (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>Oost-Europese tijd (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>Midden-Europese tijd (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>Greenwich Mean Time (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>Kaapverdische tijd (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>Fernando de Noronha-tijd (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>Brasília-tijd (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>Newfoundland-standaardtijd (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>Atlantic-standaardtijd (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>Eastern-standaardtijd (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>Central-standaardtijd (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>Mountain-standaardtijd (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>Pacific-standaardtijd (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>Alaska-standaardtijd (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>Hawaii-Aleoetische tijd (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>Oude Hawaïaanse tijd (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>Samoaanse standaardtijd (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>Internationale datumgrens west (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>Hiermee opent u de systeeminstellingen om de datum en tijd te wijzigen.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>Kan geen programma voor datum en tijd starten (geprobeerd: %1). Stel ORLAVEX_DATETIME_TOOL in op de opdrachtregel van het programma dat u wilt gebruiken.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>Geen timers beschikbaar - het programma wordt afgesloten</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Onvoldoende geheugen om Orla Vex uit te voeren.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex kan niet op deze versie van het systeem worden uitgevoerd.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>&amp;Systeemtijdzone gebruiken</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>Kies uw tijdzone:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
</context>
</TS>
