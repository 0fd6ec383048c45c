<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>Працює на %1.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Світовий годинник для Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>Карта світу, що показує день і ніч, і час у містах.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Вільна програма за ліцензією MIT.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>Про Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>День і ніч на карті світу</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex — це світовий годинник. У вікні програми показано карту всього світу, на якій затемнено ту половину Землі, де зараз ніч. Карту повернуто так, що Сонце стоїть посередині, а місцева північ припадає на лівий і правий краї. Зображення оновлюється кожні 15 секунд.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Уздовж нижнього краю вікна розташована смуга до дванадцяти невеликих годинників, які показують місцевий час вибраних міст з урахуванням їхніх правил переходу на літній час. На карті можна показати державні кордони, паралелі й меридіани, а також лінію зміни дат із датою по обидва її боки. Усі дані вбудовано в програму, тож мережа їй не потрібна.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>годинник</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>часовий пояс</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>карта світу</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>Увага! Можливо, ви змінили
системні дату й час.
Бажаєте їх перевірити?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Дату й час змінено</translation>
    </message>
</context>
<context>
    <name>ClockDlg</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>Літній час</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Місто</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Годинник</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>Налаштування годинників</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>Вибрати місто для годинника %1</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>Місто годинника %1</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>Літній час годинника %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>Немає</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>Тло під текстом</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ніч</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>Яскравість дня: від 0 (темно) вгорі до 255 (яскраво) внизу</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>Маска ночі: від 0 (чорний) вгорі до 255 (без затінення) внизу</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>Зразок: море й суходіл удень ліворуч (яскравість дня %1 з 255), уночі праворуч (маска ночі %2, яскравість ночі %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex — світовий годинник: карта дня й ночі та час у вибраних містах.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  Команда, яку пункт «Час» &gt; «Встановити дату й час»
                         запускає замість налаштувань дати й часу стільниці.
  ORLAVEX_HELP_PATH      Теки, відокремлені двокрапками, у яких файли довідки
                         шукаються насамперед.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>Використання: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>Параметри:
  -h, --help     Показати цю довідку й вийти.
  -v, --version  Показати версію й вийти.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Змінні середовища:</translation>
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
        <translation>Світовий годинник</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>Показує на карті світу, де зараз день, а де ніч, і час у вибраних містах</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>годинник;час;часовий пояс;світ;карта;ніч;сонце;день;денне світло;світовий час;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Довідка Orla Vex</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex показує карту всього світу, на якій затемнено ту частину Землі, де зараз ніч. Карту повернуто так, що Сонце стоїть посередині вікна, а місцева північ припадає на його лівий і правий краї. Карта перемальовується кожні 15 секунд, а також щоразу, коли змінюється системний час, розмір вікна або регіональні налаштування.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>Уздовж нижнього краю вікна розташована смуга до дванадцяти годинників, які показують місцевий час вибраних міст. Невеликий білий овал у правому верхньому куті годинника означає, що в його місті діє літній час.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Меню: [[302|Файл]], [[303|Перегляд]], [[301|Час]], [[300|Довідка]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Діалогові вікна: [[100|Елементи карти]], [[200|Кольори]], [[202|Годинники]], [[105|Вибір міста]], [[203|Часовий пояс]], [[204|Дату й час змінено]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Налаштування зберігаються у файлі OVEX.INI в теці налаштувань і відновлюються під час наступного запуску: див. [[400|Робота з Orla Vex]].</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Елементи карти</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>Вікно «Елементи карти» вмикає й вимикає елементи карти: паралелі й меридіани, державні кордони, лінію зміни дат і смугу годинників.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>Коли лінію зміни дат увімкнено, обабіч неї вгорі карти стоїть підпис. Виберіть «Дата», щоб показувати календарну дату з кожного боку лінії, або «День тижня», щоб показувати день тижня.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>Прапорець «Міста» позначає на карті місто кожного годинника: маленьку білу точку на місці міста, а поруч із нею — підпис годинника. Їх малюють поверх нічної тіні, тож вони ніколи не затемнюються, а якщо в діалоговому вікні «Кольори» увімкнено «Тло під текстом», підпис розміщується на темному прямокутнику. Підпис стоїть праворуч від своєї точки, а якщо це місце зайняте або підпис вийшов би за край карти — ліворуч, над нею чи під нею; підпис, для якого ніде немає місця, не показується, але його точка лишається. Позначки стежать за поворотом карти: місто біля лівого чи правого краю показується повністю біля того краю, де воно розташоване.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>«Без елементів» приховує одразу всі елементи й годинники; інші перемикачі тоді стають недоступними. «Гаразд» перемальовує карту з новими налаштуваннями; «Скасувати» залишає все як було. Налаштування зберігаються, коли програма завершує роботу.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Вибір міста</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>У вікні «Вибір міста» перелічено міста, час яких може показувати годинник: міста світу з населенням від 15&#xa0;000 осіб, усі столиці й по одному місту для кожного часового поясу. Щоб знайти місто за назвою, регіоном або країною, вводьте текст у поле пошуку над списком; регістр літер і діакритичні знаки значення не мають. Спершу в списку йдуть найкращі збіги: назви, що починаються з введеного тексту, стоять перед іншими, а більші міста — перед меншими. Перший збіг виділено, тож Enter одразу передає його годиннику, а клавіша «Вниз» переходить до списку. Виділіть місто й натисніть «Гаразд», щоб призначити його годиннику, або «Немає», щоб прибрати годинник. «Скасувати» залишає годинник без змін. Годинник показує назву міста до першої коми.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>Вікно «Колір» задає яскравість карти вдень і темряву ночі.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>Ліва смуга прокрутки задає яскравість дня: море, озера й суходіл малюються синім і зеленим кольором такої яскравості. Права смуга прокрутки задає маску ночі: що вище значення, то менше ніч затемнює карту. Зразок між смугами показує море й суходіл удень і вночі, поки ви рухаєте смуги.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>З клавіатури: Tab переходить від однієї смуги до іншої; клавіші зі стрілками зсувають смугу на одиницю, Page Up і Page Down — на десять, Home і End — до 0 і 255.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>«Тло під текстом» розміщує підписи лінії зміни дат і заголовок на темних прямокутниках, щоб їх було легко читати за світлих кольорів. «Гаразд» одразу застосовує й зберігає кольори.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Годинники</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>У вікні «Налаштування годинників» вибирають міста для дванадцяти годинників уздовж нижнього краю вікна.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Кожен рядок — це один годинник. Кнопка рядка відкриває [[105|Вибір міста]], щоб вибрати місто годинника або прибрати його. Спадний список поруч визначає, як годинник враховує літній час: «Типово» — за правилами самого міста, «Так» — завжди на годину більше, «Ні» — ніколи.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>«Гаразд» приймає нові міста; годинники зберігаються, коли програма завершує роботу. Годинник без міста не показується.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часовий пояс</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>Вікно «Часовий пояс» повідомляє Orla Vex, як розуміти показання годинника комп&apos;ютера. Коли позначено «Використовувати часовий пояс системи» (так і є, доки ви самі не вкажете пояс), програма бере точний час у системи, тож ніч і всі годинники правильні в будь-якому поясі та за кожного переходу на літній час і назад; список і «Літній час» тоді недоступні й показують найближчий до системного пояс зі списку та те, чи діє в системі літній час. Щоб повернутися до часового поясу системи після того, як ви вибрали власний, позначте пункт і натисніть «Гаразд».</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>Щоб указати пояс самостійно, зніміть позначку, виберіть пояс, за яким іде годинник комп&apos;ютера, позначте «Літній час», якщо цей годинник зараз іде за літнім часом, і натисніть «Гаразд». Після цього програма обчислює весь час за годинником комп&apos;ютера й цими двома налаштуваннями, тож ніч і годинники правильні, лише якщо правильні ці налаштування, а на початку й наприкінці літнього часу позначку треба ставити або знімати самостійно. Налаштування зберігаються одразу.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Дату й час змінено</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>Під час цього сеансу ви відкривали системні налаштування дати й часу. Натисніть «Так», щоб відкрити їх ще раз і перевірити дату й час, або «Ні», щоб завершити програму, не відкриваючи їх.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Меню «Довідка»</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>«Зміст» показує зміст цієї довідки. «Як користуватися довідкою» пояснює роботу з вікном довідки. «Про Orla Vex» показує назву й версію програми.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>Меню «Час»</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>«Годинники» вибирає міста для годинників ([[202|Годинники]]). «Поточний часовий пояс» повідомляє програмі, за яким поясом іде годинник комп&apos;ютера ([[203|Часовий пояс]]). «Встановити дату й час» після попередження відкриває системні налаштування дати й часу.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Меню «Файл»</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>«Вийти» завершує роботу Orla Vex. Розташування й розмір вікна, елементи карти й годинники зберігаються до наступного запуску.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>Меню «Перегляд»</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>«Елементи карти» (Ctrl+M або Enter) вмикає й вимикає на карті лінії, кордони, лінію зміни дат і годинники ([[100|Елементи карти]]). «Кольори» (Ctrl+C) задає кольори дня й ночі ([[200|Кольори]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Робота з Orla Vex</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>Натисніть F1, коли відкрито меню або діалогове вікно, щоб отримати довідку про нього; F1 у головному вікні показує зміст цієї довідки.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>Файл налаштувань OVEX.INI зберігається в теці налаштувань, зазвичай ~/.config/orlavex. Розташування й розмір вікна, елементи карти й годинники записуються, коли програма завершує роботу, а кольори й часовий пояс — коли ви підтверджуєте їхні вікна.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Як користуватися довідкою</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>Вікно довідки показує одну сторінку за раз. Підкреслені слова — це посилання: клацніть посилання, щоб перейти на сторінку, яку воно називає.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>«Назад» повертає на сторінку, яку ви бачили перед цим. «Зміст» показує сторінку змісту відкритого файла довідки. «Закрити» закриває вікно довідки; воно закривається й тоді, коли завершує роботу програма, що його відкрила.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>Натисніть F1 у діалоговому вікні програми або у відкритому меню, щоб отримати довідку про нього.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Прапорець «Сутінки» показує край ночі трьома смугами дедалі глибшої темряви між днем і ніччю: громадянські, навігаційні й астрономічні сутінки, коли сонце перебуває до 6°, від 6° до 12° і від 12° до 18° нижче горизонту. Кожна смуга затемнена на крок сильніше за попередню, рівними кроками від дня до маски ночі, заданої в діалоговому вікні [[200|Кольори]]; за ними лежить ніч. Якщо маска ночі зовсім не затемнює ніч, сутінків теж немає.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Не вдалося знайти файл довідки %1.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>Довідка — %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>У файлі довідки %1 немає розділу %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>У файлі довідки %1 немає сторінки змісту.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>малює карту Orla Vex у файл зображення</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>світовий годинник з картою дня й ночі</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>%1 N</source>
        <extracomment>The latitude north or south of the equator, as a screen reader speaks the map: %1 is the degrees.</extracomment>
        <translation>%1 пн. ш.</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 пд. ш.</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>The longitude east or west of Greenwich: %1 is the degrees.</extracomment>
        <translation>%1 сх. д.</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 зх. д.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, and local midnight lies at %3 along the left and right edges.</source>
        <extracomment>The map as a screen reader speaks it: %1, %2 the sun&apos;s latitude and longitude, %3 the longitude of midnight.</extracomment>
        <translation>Сонце в зеніті над точкою %1, %2, а місцева північ припадає на меридіан %3 біля лівого й правого країв.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>Сонце в зеніті над точкою %1, %2, місцева північ припадає на меридіан %3 біля лівого й правого країв, а на захід від лінії зміни дат — %4, на схід — %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>На карті позначено: %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>Без елементів</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Міста</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>Паралелі й меридіани</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>Державні кордони</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>Лінія зміни дат</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Годинники</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Сутінки</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>День тижня</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показувати</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>Лінія зміни дат</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Елементи карти</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>&amp;Елементи карти...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>&amp;Кольори...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>&amp;Годинники...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>Поточний часовий &amp;пояс...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>&amp;Встановити дату й час...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>&amp;Зміст	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Як користуватися довідкою</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>&amp;Про Orla Vex...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Перегляд</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Час</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
</context>
<context>
    <name>OneCityDlg</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Немає</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Вибір міста</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>Пошук міста, регіону або країни</translation>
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
        <translation>Використання: orlavex-render [параметри]
Малює головне вікно Orla Vex поза екраном із налаштуваннями з теки налаштувань,
заданого розміру й на заданий момент, і зберігає його клієнтську область
як зображення.

Параметри:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  місцевий час на годиннику комп&apos;ютера, який треба
                              намалювати (типово: зараз)
  --size WxH                  клієнтська область у пікселях, кожна сторона
                              від 1 до 16384 (типово 1280x800)
  --scale F                   фізичних пікселів на піксель, від 1 до 4
                              (типово 1): зображення у F разів більше
                              й намальоване як на екрані HiDPI; не більше 16384
                              пікселів на сторону й 134217728 пікселів загалом
  --output FILE               файл зображення у форматі, який задає його
                              суфікс (типово orlavex.png)
  --print-sun                 виводить &quot;sun longitude=L declination=D seam=S&quot;;
                              завершується з помилкою, якщо смуга годинників
                              не залишає місця для карти
  --print-clocks              виводить по рядку на кожен годинник: номер,
                              підпис, текст часу й 1, якщо в його місті діє
                              літній час, через табуляцію
  -h, --help                  показати цю довідку й вийти
  -v, --version               показати версію й вийти

Кожен параметр зі значенням можна також записати у формі --option=value.
Зображення записується, якщо задано --output або не задано жодного параметра
--print-.... Код виходу: 0 у разі успіху, 2, якщо аргумент неправильний, 1,
якщо зображення не вдалося записати або для --print-sun немає карти.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>Неділя</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>П&apos;ятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>Час Нової Зеландії (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>Час Соломонових Островів (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>Стандартний час Чаморро (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>Час Центральної Австралії (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>Стандартний час Японії (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>Час Молуккських островів (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>Стандартний час Китаю (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>Час Яви (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>Час Західної Індонезії (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>Час М&apos;янми (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>Омський час (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>Стандартний час Індії (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>Єкатеринбурзький час (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>Час Афганістану (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>Самарський час (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>Стандартний час Ірану (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>Стандартний час Аравії (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>Східноєвропейський час (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>Центральноєвропейський час (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>Середній час за Гринвічем (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>Час Кабо-Верде (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>Час Фернанду-ді-Норонья (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>Час Бразиліа (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>Час Ньюфаундленду (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>Атлантичний стандартний час (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>Східний стандартний час (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>Центральний стандартний час (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>Гірський стандартний час (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>Тихоокеанський стандартний час (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>Стандартний час Аляски (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>Гавайсько-алеутський час (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>Старий гавайський час (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>Стандартний час Самоа (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>На захід від лінії зміни дат (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>Буде відкрито системні налаштування дати й часу, щоб змінити дату й час.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>Не вдалося запустити програму налаштування дати й часу (спроби: %1). Вкажіть у ORLAVEX_DATETIME_TOOL командний рядок потрібної програми.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>Немає доступних таймерів — програму буде завершено</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Недостатньо пам&apos;яті для роботи Orla Vex.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex не може працювати в цій версії системи.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>&amp;Використовувати часовий пояс системи</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Літній час</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>Виберіть часовий пояс:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часовий пояс</translation>
    </message>
</context>
</TS>
