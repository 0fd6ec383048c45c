<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>Работает на %1.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Мировые часы для Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>Карта мира, показывающая день и ночь, и время в городах.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Свободная программа под лицензией MIT.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>О программе Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>День и ночь на карте мира</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex — это мировые часы. В окне программы показана карта всего мира, на которой затемнена та половина Земли, где сейчас ночь. Карта повёрнута так, что Солнце стоит посередине, а местная полночь приходится на левый и правый края. Изображение обновляется каждые 15 секунд.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Вдоль нижнего края окна расположена полоса до двенадцати небольших часов, которые показывают местное время выбранных городов с учётом их правил перехода на летнее время. На карте можно показать государственные границы, параллели и меридианы, а также линию перемены дат с датой по обе её стороны. Все данные встроены в программу; сеть ей не нужна.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>часы</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>часовой пояс</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>карта мира</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>Внимание! Возможно, вы изменили
системные дату и время.
Хотите их проверить?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Дата и время изменены</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>Летнее время</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>Настройка часов</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>Выбрать город для часов %1</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>Город часов %1</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>Летнее время для часов %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>Фон под текстом</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>Яркость дня: от 0 (темно) вверху до 255 (ярко) внизу</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>Маска ночи: от 0 (чёрный) вверху до 255 (без затенения) внизу</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>Образец: море и суша днём слева (яркость дня %1 из 255), ночью справа (маска ночи %2, яркость ночи %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex — мировые часы: карта дня и ночи и время в выбранных городах.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  Команда, которую пункт «Время» &gt; «Установить дату
                         и время» запускает вместо настроек даты и времени
                         рабочего стола.
  ORLAVEX_HELP_PATH      Папки через двоеточие, в которых файлы справки
                         ищутся в первую очередь.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>Использование: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию и выйти.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Переменные окружения:</translation>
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
        <translation>Мировые часы</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>Показывает на карте мира, где сейчас день и где ночь, и время в выбранных городах</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>часы;время;часовой пояс;мир;карта;ночь;солнце;день;дневной свет;мировое время;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Справка Orla Vex</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex показывает карту всего мира, на которой затемнена та часть Земли, где сейчас ночь. Карта повёрнута так, что Солнце стоит посередине окна, а местная полночь приходится на его левый и правый края. Карта перерисовывается каждые 15 секунд, а также при каждом изменении системного времени, размера окна или региональных настроек.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>Вдоль нижнего края окна расположена полоса до двенадцати часов, которые показывают местное время выбранных городов. Небольшой белый овал в правом верхнем углу часов означает, что в их городе действует летнее время.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Меню: [[302|Файл]], [[303|Вид]], [[301|Время]], [[300|Справка]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Диалоговые окна: [[100|Элементы карты]], [[200|Цвета]], [[202|Часы]], [[105|Выбор города]], [[203|Часовой пояс]], [[204|Дата и время изменены]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Настройки хранятся в файле OVEX.INI в каталоге настроек и восстанавливаются при следующем запуске: см. [[400|Работа с Orla Vex]].</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Элементы карты</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>Диалог «Элементы карты» включает и выключает элементы карты: параллели и меридианы, государственные границы, линию перемены дат и полосу часов.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>Когда линия перемены дат включена, по обе её стороны в верхней части карты стоит подпись. Выберите «Дата», чтобы показывать календарную дату по каждую сторону линии, или «День недели», чтобы показывать день недели.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>Флажок «Города» отмечает на карте город каждых часов: маленькую белую точку на месте города и рядом с ней подпись часов. Они рисуются поверх ночной тени, поэтому никогда не затемняются, а если в диалоговом окне «Цвета» включён «Фон под текстом», подпись помещается на тёмный прямоугольник. Подпись ставится справа от своей точки, а если это место занято или подпись вышла бы за край карты — слева, над или под ней; подпись, для которой нигде нет места, не показывается, но её точка остаётся. Отметки следуют за поворотом карты: город у левого или правого края показывается целиком у того края, где он находится.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>«Без элементов» скрывает сразу все элементы и часы; остальные флажки при этом становятся недоступны. «OK» перерисовывает карту с новыми настройками; «Отмена» оставляет всё как было. Настройки сохраняются при завершении программы.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Выбор города</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>В диалоге «Выбор города» перечислены города, время которых могут показывать часы: города мира с населением от 15&#xa0;000 человек, все столицы и по одному городу для каждого часового пояса. Чтобы найти город по названию, региону или стране, вводите текст в поле поиска над списком; регистр букв и диакритические знаки значения не имеют. Сначала в списке идут лучшие совпадения: названия, начинающиеся с введённого текста, стоят перед остальными, а более крупные города — раньше менее крупных. Первое совпадение выделено, так что Enter сразу передаёт его часам, а клавиша «Вниз» переводит фокус в список. Выделите город и нажмите «OK», чтобы назначить его часам, или «Нет», чтобы убрать часы. «Отмена» оставляет часы без изменений. Часы показывают название города до первой запятой.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>Диалог «Цвет» задаёт яркость карты днём и темноту ночи.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>Левая полоса прокрутки задаёт яркость дня: море, озёра и суша рисуются синим и зелёным цветом этой яркости. Правая полоса прокрутки задаёт маску ночи: чем выше значение, тем меньше ночь затемняет карту. Образец между полосами показывает море и сушу днём и ночью, пока вы двигаете полосы.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>С клавиатуры: Tab переходит от одной полосы к другой; клавиши со стрелками сдвигают полосу на единицу, Page Up и Page Down — на десять, Home и End — к 0 и 255.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>«Фон под текстом» помещает подписи линии перемены дат и заголовок на тёмные прямоугольники, чтобы их было легко читать при светлых цветах. «OK» сразу применяет и сохраняет цвета.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>В диалоге «Настройка часов» выбираются города для двенадцати часов вдоль нижнего края окна.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Каждая строка — это одни часы. Кнопка в строке открывает [[105|Выбор города]], чтобы выбрать город для часов или убрать его. Раскрывающийся список рядом с ней определяет, как часы учитывают летнее время: «По умолчанию» — по правилам самого города, «Да» — всегда на час больше, «Нет» — никогда.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>«OK» принимает новые города; часы сохраняются при завершении программы. Часы без города не показываются.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>Диалог «Часовой пояс» сообщает Orla Vex, как понимать показания часов компьютера. Когда отмечен флажок «Использовать часовой пояс системы» (а он отмечен, пока вы сами не укажете пояс), программа берёт точное время у системы, поэтому ночь и все часы верны в любом поясе и при каждом переходе на летнее время и обратно; список и флажок «Летнее время» при этом недоступны и показывают ближайший к системному пояс из списка и то, действует ли в системе летнее время. Чтобы вернуться к часовому поясу системы после того, как вы выбрали свой, отметьте флажок и нажмите «OK».</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>Чтобы указать пояс самостоятельно, снимите флажок, выберите пояс, по которому идут часы компьютера, отметьте «Летнее время», если эти часы сейчас идут по летнему времени, и нажмите «OK». После этого программа вычисляет всё время по часам компьютера и этим двум настройкам, поэтому ночь и часы верны, только если верны эти настройки, а при начале и окончании летнего времени флажок нужно отмечать или снимать самостоятельно. Настройки сохраняются сразу.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Дата и время изменены</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>Во время этого сеанса вы открывали системные настройки даты и времени. Нажмите «Да», чтобы открыть их ещё раз и проверить дату и время, или «Нет», чтобы завершить программу, не открывая их.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Меню «Справка»</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>«Содержание» показывает содержание этой справки. «Как пользоваться справкой» объясняет работу с окном справки. «О программе Orla Vex» показывает название и версию программы.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>Меню «Время»</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>«Часы» выбирает города для часов ([[202|Часы]]). «Текущий часовой пояс» сообщает программе, по какому поясу идут часы компьютера ([[203|Часовой пояс]]). «Установить дату и время» после предупреждения открывает системные настройки даты и времени.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Меню «Файл»</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>«Выход» завершает работу Orla Vex. Положение и размер окна, элементы карты и часы сохраняются до следующего запуска.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>Меню «Вид»</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>«Элементы карты» (Ctrl+M или Enter) включает и выключает на карте линии, границы, линию перемены дат и часы ([[100|Элементы карты]]). «Цвета» (Ctrl+C) задаёт цвета дня и ночи ([[200|Цвета]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Работа с Orla Vex</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>Нажмите F1, когда открыто меню или диалог, чтобы получить справку по нему; F1 в главном окне показывает содержание этой справки.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>Файл настроек OVEX.INI находится в каталоге настроек, обычно ~/.config/orlavex. Положение и размер окна, элементы карты и часы записываются при завершении программы, а цвета и часовой пояс — при подтверждении их диалогов.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Как пользоваться справкой</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>Окно справки показывает по одной странице. Подчёркнутые слова — это ссылки: щёлкните по ссылке, чтобы перейти на страницу, которую она называет.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>«Назад» возвращает на страницу, которую вы видели перед этим. «Содержание» показывает страницу содержания открытого файла справки. «Закрыть» закрывает окно справки; оно закрывается и тогда, когда завершается открывшая его программа.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>Нажмите F1 в диалоге программы или в открытом меню, чтобы получить справку по нему.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Флажок «Сумерки» показывает край ночи тремя полосами нарастающей темноты между днём и ночью: гражданские, навигационные и астрономические сумерки, когда солнце находится до 6°, от 6° до 12° и от 12° до 18° ниже горизонта. Каждая полоса затемнена на шаг сильнее предыдущей, равными шагами от дня до маски ночи, заданной в диалоговом окне [[200|Цвета]]; за ними лежит ночь. Если маска ночи совсем не затемняет ночь, сумерек тоже нет.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Файл справки %1 не найден.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>Справка — %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>В файле справки %1 нет раздела %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>В файле справки %1 нет страницы содержания.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>рисует карту Orla Vex в файл изображения</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>мировые часы с картой дня и ночи</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>%1 N</source>
        <extracomment>The latitude north or south of the equator, as a screen reader speaks the map: %1 is the degrees.</extracomment>
        <translation>%1 с. ш.</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 ю. ш.</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>The longitude east or west of Greenwich: %1 is the degrees.</extracomment>
        <translation>%1 в. д.</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 з. д.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, and local midnight lies at %3 along the left and right edges.</source>
        <extracomment>The map as a screen reader speaks it: %1, %2 the sun&apos;s latitude and longitude, %3 the longitude of midnight.</extracomment>
        <translation>Солнце в зените над точкой %1, %2, а местная полночь приходится на меридиан %3 у левого и правого краёв.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>Солнце в зените над точкой %1, %2, местная полночь приходится на меридиан %3 у левого и правого краёв, а к западу от линии перемены дат — %4, к востоку — %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>На карте отмечены: %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>Без элементов</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Города</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>Параллели и меридианы</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>Государственные границы</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>Линия перемены дат</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Сумерки</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>Линия перемены дат</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Элементы карты</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>&amp;Элементы карты...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>&amp;Цвета...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>&amp;Часы...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>Текущий часовой &amp;пояс...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>&amp;Установить дату и время...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>&amp;Содержание	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Как пользоваться справкой</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>&amp;О программе Orla Vex...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>В&amp;ремя</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Выбор города</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>Поиск города, региона или страны</translation>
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
        <translation>Использование: orlavex-render [параметры]
Рисует главное окно Orla Vex вне экрана с настройками из каталога настроек,
в заданном размере и на заданный момент, и сохраняет его клиентскую область
как изображение.

Параметры:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  местное время на часах компьютера, которое нужно
                              нарисовать (по умолчанию: сейчас)
  --size WxH                  клиентская область в пикселях, каждая сторона
                              от 1 до 16384 (по умолчанию 1280x800)
  --scale F                   физических пикселей на пиксель, от 1 до 4 (по
                              умолчанию 1): изображение в F раз больше и
                              нарисовано как на экране HiDPI; не более 16384
                              пикселей по стороне и 134217728 пикселей всего
  --output FILE               файл изображения в формате, который задаёт его
                              расширение (по умолчанию orlavex.png)
  --print-sun                 выводит &quot;sun longitude=L declination=D seam=S&quot;;
                              завершается с ошибкой, если полоса часов
                              не оставляет места для карты
  --print-clocks              выводит по строке на каждые часы: номер, подпись,
                              текст времени и 1, если в их городе действует
                              летнее время, через табуляцию
  -h, --help                  показать эту справку и выйти
  -v, --version               показать версию и выйти

Любой параметр со значением можно также записать в виде --option=value.
Изображение записывается, если задан --output или не задан ни один параметр
--print-.... Код возврата: 0 при успехе, 2 при неверном аргументе, 1, если
изображение не удалось записать или для --print-sun нет карты.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>Время Новой Зеландии (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>Время Соломоновых Островов (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>Стандартное время Чаморро (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>Время Центральной Австралии (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>Стандартное время Японии (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>Время Молуккских островов (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>Стандартное время Китая (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>Время Явы (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>Время Западной Индонезии (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>Время Мьянмы (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>Омское время (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>Стандартное время Индии (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>Екатеринбургское время (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>Время Афганистана (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>Самарское время (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>Стандартное время Ирана (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>Стандартное время Аравии (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>Восточноевропейское время (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>Центральноевропейское время (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>Среднее время по Гринвичу (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>Время Кабо-Верде (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>Время Фернанду-ди-Норонья (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>Время Бразилиа (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>Время Ньюфаундленда (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>Атлантическое стандартное время (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>Восточное стандартное время (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>Центральное стандартное время (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>Горное стандартное время (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>Тихоокеанское стандартное время (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>Стандартное время Аляски (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>Гавайско-алеутское время (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>Старое гавайское время (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>Стандартное время Самоа (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>Западнее линии перемены дат (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>Откроются системные настройки даты и времени, чтобы изменить дату и время.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>Не удалось запустить программу настройки даты и времени (опробовано: %1). Укажите в ORLAVEX_DATETIME_TOOL командную строку нужной программы.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>Нет доступных таймеров — программа будет завершена</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Недостаточно памяти для работы Orla Vex.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex не может работать в этой версии системы.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>&amp;Использовать часовой пояс системы</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Летнее время</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>Выберите часовой пояс:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часовой пояс</translation>
    </message>
</context>
</TS>
