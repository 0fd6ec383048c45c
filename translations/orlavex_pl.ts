<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>Działa na %1.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Zegar światowy dla systemu Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>Mapa świata z dniem i nocą oraz czasem w miastach.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Wolne oprogramowanie na licencji MIT.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>O programie Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Dzień i noc na mapie świata</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex to zegar światowy. Jego okno pokazuje mapę całego świata, na której nocna połowa Ziemi jest przyciemniona. Mapa jest obrócona tak, że słońce znajduje się na środku, a północ czasu miejscowego wypada przy lewej i prawej krawędzi. Odświeża się co 15 sekund.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Wzdłuż dolnej krawędzi okna pasek z maksymalnie dwunastoma małymi zegarami pokazuje czas lokalny wybranych miast z uwzględnieniem ich zasad czasu letniego. Mapa może pokazywać granice państw, równoleżniki i południki oraz linię zmiany daty z datą po obu jej stronach. Wszystkie dane są wbudowane; program nie potrzebuje dostępu do sieci.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>zegar</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>strefa czasowa</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>mapa świata</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>Uwaga! Możliwe, że zmieniono
systemową datę i godzinę.
Czy chcesz je sprawdzić?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Zmieniono datę i godzinę</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>Ustawienia zegarów</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>Wybierz miasto zegara %1</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>Miasto zegara %1</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>Czas letni zegara %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>Tło tekstu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>Jasność dnia, od 0 (ciemno) u góry do 255 (jasno) u dołu</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>Maska nocy, od 0 (czerń) u góry do 255 (bez przyciemnienia) u dołu</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>Podgląd: morze i ląd w dzień po lewej (jasność dnia %1 z 255), w nocy po prawej (maska nocy %2, jasność nocy %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex, zegar światowy: mapa dnia i nocy oraz czas w wybranych miastach.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  Polecenie, które Czas &gt; Ustaw datę i godzinę
                         uruchamia zamiast ustawień daty i czasu środowiska
                         graficznego.
  ORLAVEX_HELP_PATH      Katalogi rozdzielone dwukropkami, w których najpierw
                         są szukane pliki pomocy.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>Użycie: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>Opcje:
  -h, --help     Wyświetla tę pomoc i kończy działanie.
  -v, --version  Wyświetla wersję i kończy działanie.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Zmienne środowiskowe:</translation>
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
        <translation>Zegar światowy</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>Zobacz na mapie świata, gdzie jest dzień, a gdzie noc, oraz czas w wybranych miastach</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>zegar;czas;strefa czasowa;świat;mapa;noc;słońce;światło dzienne;dzień;zegar światowy;mapa świata;czas letni;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Pomoc programu Orla Vex</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex pokazuje mapę całego świata, na której część Ziemi pogrążona w nocy jest przyciemniona. Mapa jest obrócona tak, że słońce znajduje się na środku okna: przy jego lewej i prawej krawędzi jest północ czasu miejscowego. Mapa odświeża się co 15 sekund oraz za każdym razem, gdy zmieni się czas systemowy, rozmiar okna lub ustawienia regionalne.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>Wzdłuż dolnej krawędzi okna pasek z maksymalnie dwunastoma zegarami pokazuje czas lokalny wybranych miast. Mały biały owal w prawym górnym rogu zegara oznacza, że w jego mieście obowiązuje czas letni.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Menu: [[302|Plik]], [[303|Widok]], [[301|Czas]], [[300|Pomoc]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Okna dialogowe: [[100|Elementy mapy]], [[200|Kolory]], [[202|Zegary]], [[105|Wybierz miasto]], [[203|Strefa czasowa]], [[204|Zmieniono datę i godzinę]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Ustawienia są przechowywane w pliku OVEX.INI w katalogu ustawień i przywracane przy następnym uruchomieniu: zobacz [[400|Korzystanie z programu Orla Vex]].</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Elementy mapy</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>Okno „Elementy mapy” włącza i wyłącza elementy mapy: równoleżniki i południki, granice państw, międzynarodową linię zmiany daty oraz pasek zegarów.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>Gdy linia zmiany daty jest włączona, u góry mapy po obu jej stronach widnieje etykieta. Wybierz „Data”, aby pokazać datę kalendarzową obowiązującą po każdej stronie, lub „Dzień tygodnia”, aby pokazać dzień tygodnia.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>„Miasta” zaznacza na mapie miasto każdego zegara: małą białą kropkę w miejscu miasta, a obok niej etykietę zegara. Są one rysowane ponad nocą, więc nigdy nie są przyciemniane, a gdy w oknie dialogowym „Kolory” włączono „Tło tekstu”, etykieta jest umieszczana na ciemnym polu. Etykieta stoi na prawo od swojej kropki, a gdy to miejsce jest zajęte lub etykieta wyszłaby poza mapę – na lewo od niej, nad nią lub pod nią; etykieta, dla której nigdzie nie ma miejsca, jest pomijana, ale jej kropka pozostaje widoczna. Znaczniki podążają za obrotem mapy: miasto przy lewej lub prawej krawędzi jest pokazywane w całości przy tej krawędzi, przy której leży.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>„Bez elementów” ukrywa naraz wszystkie elementy i zegary; pozostałe przełączniki są wtedy nieaktywne. „OK” rysuje mapę ponownie z nowymi ustawieniami; „Anuluj” pozostawia wszystko bez zmian. Wybór jest zapisywany po zakończeniu programu.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Wybierz miasto</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>Okno „Wybierz miasto” zawiera listę miast, których czas może pokazywać zegar: miasta świata liczące 15&#xa0;000 lub więcej mieszkańców, wszystkie stolice oraz po jednym mieście dla każdej strefy czasowej. Wpisz tekst w polu wyszukiwania nad listą, aby znaleźć miasto według nazwy, regionu lub kraju; wielkość liter i znaki diakrytyczne nie mają znaczenia. Lista pokazuje najpierw najlepsze dopasowania: nazwy zaczynające się od wpisanego tekstu przed pozostałymi, a większe miejscowości przed mniejszymi. Pierwsze dopasowanie jest zaznaczone, więc klawisz Enter przypisuje je do zegara; strzałka w dół przenosi do listy. Zaznacz miasto i wybierz „OK”, aby przypisać je do zegara, lub „Brak”, aby usunąć zegar. „Anuluj” pozostawia zegar bez zmian. Zegar pokazuje nazwę miasta do pierwszego przecinka.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>Okno „Kolory” ustawia jasność mapy w dzień i ciemność nocy.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>Lewy pasek przewijania ustawia jasność dnia: morze, jeziora i ląd są rysowane w odcieniach niebieskiego i zielonego o tej jasności. Prawy pasek przewijania ustawia maskę nocy: im większa jej wartość, tym mniej noc przyciemnia mapę. Podgląd między nimi pokazuje morze i ląd w dzień i w nocy podczas przesuwania pasków.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>Z klawiatury: klawisz Tab przechodzi od jednego paska do drugiego; klawisze strzałek przesuwają pasek o jeden, Page Up i Page Down o dziesięć, a Home i End ustawiają go na 0 i 255.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>„Tło tekstu” umieszcza etykiety linii zmiany daty i tytuł na ciemnych polach, aby pozostały czytelne na jasnych kolorach. „OK” od razu stosuje i zapisuje kolory.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Zegary</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>W oknie „Ustawienia zegarów” wybiera się miasta dwunastu zegarów wzdłuż dolnej krawędzi okna.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Każdy wiersz to jeden zegar. Jego przycisk otwiera okno [[105|Wybierz miasto]], w którym można wybrać miasto zegara lub je usunąć. Lista rozwijana obok określa, jak zegar traktuje czas letni: „Domyślnie” stosuje zasady danego miasta, „Tak” zawsze dodaje godzinę, „Nie” nigdy jej nie dodaje.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>„OK” przyjmuje nowe miasta; zegary są zapisywane po zakończeniu programu. Zegar bez miasta (na liście „Brak”) nie jest pokazywany.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>Okno „Strefa czasowa” informuje program Orla Vex, jak odczytywać zegar komputera. Gdy zaznaczone jest pole „Użyj strefy czasowej systemu” (a tak jest, dopóki samodzielnie nie wskażesz strefy), program pobiera dokładny czas z systemu, dzięki czemu noc i wszystkie zegary są poprawne w każdej strefie i przy każdej zmianie czasu na letni i z powrotem; lista i pole „Czas letni” są wtedy wyszarzone i pokazują strefę z listy najbliższą strefie systemu oraz to, czy w systemie obowiązuje czas letni. Wybierz „OK” przy zaznaczonym polu, aby wrócić do strefy czasowej systemu po wcześniejszym wybraniu własnej.</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>Aby samodzielnie wskazać strefę, odznacz to pole, wybierz z listy strefę, według której chodzi zegar komputera, zaznacz „Czas letni”, gdy ten zegar wskazuje czas letni, i wybierz „OK”. Program oblicza wtedy każdy czas na podstawie zegara komputera i tych dwóch ustawień, więc muszą one być prawidłowe, aby noc i zegary były poprawne, a pole trzeba samodzielnie zaznaczyć lub odznaczyć, gdy czas letni się zaczyna lub kończy. Ustawienia są zapisywane natychmiast.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Zmieniono datę i godzinę</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>Od uruchomienia programu otwarto systemowe ustawienia daty i czasu. Wybierz „Tak”, aby otworzyć je ponownie i sprawdzić datę i godzinę, lub „Nie”, aby zakończyć program bez ich otwierania.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Pomoc</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>„Spis treści” pokazuje spis treści tej pomocy. „Jak korzystać z pomocy” objaśnia okno pomocy. „O programie Orla Vex” pokazuje nazwę i wersję programu.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>Menu Czas</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>„Zegary” pozwala wybrać miasta zegarów ([[202|Zegary]]). „Bieżąca strefa czasowa” informuje program, według której strefy chodzi zegar komputera ([[203|Strefa czasowa]]). „Ustaw datę i godzinę” otwiera, po ostrzeżeniu, systemowe ustawienia daty i czasu.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu Plik</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>„Zakończ” kończy działanie programu Orla Vex. Położenie i rozmiar okna, elementy mapy oraz zegary są zapisywane na potrzeby następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>Menu Widok</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>„Elementy mapy” (Ctrl+M lub Enter) włącza i wyłącza siatkę współrzędnych, granice, linię zmiany daty i zegary ([[100|Elementy mapy]]). „Kolory” (Ctrl+C) ustawia kolory dnia i nocy ([[200|Kolory]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Korzystanie z programu Orla Vex</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>Naciśnij F1, gdy otwarte jest menu lub okno dialogowe, aby uzyskać pomoc na jego temat; F1 w oknie głównym pokazuje spis treści tej pomocy.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>Plik ustawień OVEX.INI znajduje się w katalogu ustawień, zwykle ~/.config/orlavex. Położenie i rozmiar okna, elementy mapy i zegary są zapisywane po zakończeniu programu, a kolory i strefa czasowa – po zatwierdzeniu ich okien dialogowych.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Jak korzystać z pomocy</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>Okno pomocy pokazuje jedną stronę naraz. Podkreślone słowa są odnośnikami: kliknij jeden z nich, aby przejść do strony, którą wskazuje.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>„Wstecz” wraca do poprzednio oglądanej strony. „Spis treści” pokazuje stronę ze spisem treści czytanego pliku pomocy. „Zamknij” zamyka okno pomocy; zamyka się ono również po zakończeniu programu, który je otworzył.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>Naciśnij F1 w oknie dialogowym lub otwartym menu programu, aby uzyskać pomoc na jego temat.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>„Zmierzch” pokazuje skraj nocy jako trzy pasy narastającej ciemności między dniem a nocą: zmierzch cywilny, żeglarski i astronomiczny, gdy słońce znajduje się do 6°, od 6° do 12° i od 12° do 18° poniżej horyzontu. Każdy pas jest o krok ciemniejszy od poprzedniego, równymi krokami od dnia aż do maski nocy ustawionej w oknie dialogowym [[200|Kolory]]; za nimi leży noc. Gdy maska nocy wcale nie przyciemnia nocy, nie ma też zmierzchu.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Nie znaleziono pliku pomocy %1.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>Pomoc - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Plik pomocy %1 nie zawiera tematu %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>Plik pomocy %1 nie ma strony ze spisem treści.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>rysuje mapę programu Orla Vex jako obraz</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>zegar światowy z mapą dnia i nocy</translation>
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
        <translation>%1 W</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, and local midnight lies at %3 along the left and right edges.</source>
        <extracomment>The map as a screen reader speaks it: %1, %2 the sun&apos;s latitude and longitude, %3 the longitude of midnight.</extracomment>
        <translation>Słońce jest w zenicie nad punktem %1, %2, a wzdłuż lewej i prawej krawędzi, na południku %3, jest północ czasu miejscowego.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>Słońce jest w zenicie nad punktem %1, %2, wzdłuż lewej i prawej krawędzi, na południku %3, jest północ czasu miejscowego, a na zachód od linii zmiany daty jest %4, na wschód od niej – %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>Na mapie zaznaczono: %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>Bez elementów</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Miasta</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>Równoleżniki i południki</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>Granice państw</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>Linia zmiany daty</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Zegary</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Zmierzch</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dzień tygodnia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>Linia zmiany daty</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Elementy mapy</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>&amp;Elementy mapy...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>&amp;Kolory...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>&amp;Zegary...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>Bieżąca &amp;strefa czasowa...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>Ustaw &amp;datę i godzinę...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>&amp;Spis treści	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Jak korzystać z pomocy</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>&amp;O programie Orla Vex...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Czas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Brak</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Wybierz miasto</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>Szukaj miasta, regionu lub kraju</translation>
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
        <translation>Użycie: orlavex-render [opcje]
Rysuje główne okno programu Orla Vex poza ekranem, z ustawieniami z katalogu
ustawień, w zadanym rozmiarze i chwili, i zapisuje jego obszar roboczy jako
obraz.

Opcje:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  lokalny czas zegara komputera do narysowania
                              (domyślnie: teraz)
  --size WxH                  obszar roboczy w pikselach, każdy bok od 1 do
                              16384 (domyślnie 1280x800)
  --scale F                   piksele urządzenia na piksel, od 1 do 4
                              (domyślnie 1): obraz jest F razy większy,
                              rysowany jak na ekranie HiDPI; najwyżej 16384
                              piksele na bok i 134217728 pikseli łącznie
  --output FILE               obraz w formacie wskazanym przez rozszerzenie
                              (domyślnie orlavex.png)
  --print-sun                 wypisuje &quot;sun longitude=L declination=D seam=S&quot;;
                              kończy się błędem, gdy pasek zegarów nie
                              zostawia miejsca na mapę
  --print-clocks              wypisuje po jednym wierszu na zegar: pozycję,
                              etykietę, tekst czasu oraz 1, gdy w mieście
                              obowiązuje czas letni, rozdzielone tabulatorami
  -h, --help                  wyświetla tę pomoc i kończy działanie
  -v, --version               wyświetla wersję i kończy działanie

Każda opcja z wartością przyjmuje też postać --option=value. Obraz jest
zapisywany, gdy podano --output lub gdy nie podano żadnej opcji --print-...
Kod wyjścia: 0 w przypadku powodzenia, 2 przy błędnym argumencie, 1, gdy nie
można zapisać obrazu lub nie ma mapy dla --print-sun.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>Czas nowozelandzki (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>Czas Wysp Salomona (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>Czas Czamorro (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>Czas środkowoaustralijski (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>Czas japoński (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>Czas Moluków (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>Czas chiński (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>Czas jawajski (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>Czas zachodnioindonezyjski (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>Czas Mjanmy (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>Czas omski (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>Czas indyjski (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>Czas jekaterynburski (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>Czas afgański (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>Czas samarski (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>Czas irański (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>Czas arabski (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>Czas wschodnioeuropejski (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>Czas środkowoeuropejski (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>Średni czas Greenwich (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>Czas Wysp Zielonego Przylądka (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>Czas Fernando de Noronha (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>Czas Brasílii (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>Czas nowofundlandzki (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>Czas atlantycki (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>Czas wschodnioamerykański (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>Czas środkowoamerykański (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>Czas górski (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>Czas pacyficzny (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>Czas alaskański (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>Czas hawajsko-aleucki (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>Dawny czas hawajski (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>Czas Samoa (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>Linia zmiany daty – zachód (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>Spowoduje to otwarcie ustawień systemowych do zmiany daty i godziny.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>Nie można uruchomić narzędzia do ustawiania daty i czasu (próbowano: %1). Ustaw zmienną ORLAVEX_DATETIME_TOOL na polecenie narzędzia, którego chcesz użyć.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>Brak dostępnych liczników czasu – program zostanie zakończony</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Za mało pamięci, aby uruchomić program Orla Vex.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Programu Orla Vex nie można uruchomić w tej wersji systemu.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>&amp;Użyj strefy czasowej systemu</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>Wybierz strefę czasową:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Strefa czasowa</translation>
    </message>
</context>
</TS>
