<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>Funciona con %1.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Reloj mundial para Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>Un mapa del mundo con el día y la noche, y la hora de las ciudades.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre con licencia MIT.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>Acerca de Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Vea el día y la noche en un mapa del mundo</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex es un reloj mundial. Su ventana muestra un mapa del mundo entero en el que la mitad de la Tierra que está de noche aparece oscurecida; el mapa está girado de modo que el sol quede en el centro y la medianoche local caiga en los bordes izquierdo y derecho. Se vuelve a dibujar cada 15 segundos.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>En la parte inferior de la ventana, una franja de hasta doce relojes pequeños muestra la hora local de las ciudades elegidas, con sus reglas de horario de verano. El mapa puede mostrar las fronteras nacionales, las líneas de latitud y longitud, y la línea internacional de cambio de fecha con la fecha a cada lado. Todos los datos vienen incorporados; no necesita conexión de red.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>reloj</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>zona horaria</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>mapa del mundo</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>¡Atención! Puede que haya cambiado
la fecha y la hora del sistema.
¿Quiere comprobarlas?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Fecha y hora modificadas</translation>
    </message>
</context>
<context>
    <name>ClockDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>Definir relojes</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>Elegir la ciudad del reloj %1</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>Ciudad del reloj %1</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>Horario de verano del reloj %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>Fondo del texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>Intensidad del día, de 0 (oscuro) arriba a 255 (claro) abajo</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>Máscara nocturna, de 0 (negro) arriba a 255 (sin sombreado) abajo</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>Vista previa: mar y tierra de día a la izquierda (intensidad del día %1 de 255), de noche a la derecha (máscara nocturna %2, intensidad nocturna %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex, reloj mundial: mapa del día y la noche, y hora de ciudades elegidas.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  La línea de comandos que inicia Hora &gt; Ajustar fecha y
                         hora en lugar de la configuración de fecha y hora del
                         escritorio.
  ORLAVEX_HELP_PATH      Carpetas, separadas por dos puntos, en las que se
                         buscan primero los archivos de ayuda.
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
        <translation>Opciones:
  -h, --help     Muestra esta ayuda y sale.
  -v, --version  Muestra la versión y sale.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Entorno:</translation>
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
        <translation>Reloj mundial</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>Vea dónde es de día y dónde de noche en un mapa del mundo, y la hora de las ciudades elegidas</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>reloj;hora;zona horaria;mundo;mapa;noche;sol;luz del día;día;huso horario;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Ayuda de Orla Vex</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex muestra un mapa del mundo entero en el que la parte de la Tierra que está de noche aparece oscurecida. El mapa está girado de modo que el sol quede en el centro de la ventana: la medianoche local cae en sus bordes izquierdo y derecho. Se vuelve a dibujar cada 15 segundos y siempre que cambian la hora del sistema, el tamaño de la ventana o la configuración regional.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>En la parte inferior de la ventana, una franja de hasta doce relojes muestra la hora local de las ciudades elegidas. Un pequeño óvalo blanco en la esquina superior derecha de un reloj indica que su ciudad está en horario de verano.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Menús: [[302|Archivo]], [[303|Ver]], [[301|Hora]], [[300|Ayuda]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Cuadros de diálogo: [[100|Elementos del mapa]], [[200|Colores]], [[202|Relojes]], [[105|Elegir ciudad]], [[203|Zona horaria]], [[204|Fecha y hora modificadas]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>La configuración se guarda en OVEX.INI, en la carpeta de configuración, y se restaura en el siguiente inicio: consulte [[400|Uso de Orla Vex]].</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Elementos del mapa</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>El cuadro de diálogo Elementos del mapa activa y desactiva los elementos del mapa: las líneas de latitud y longitud, las fronteras internacionales, la línea de cambio de fecha y la franja de relojes.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>Con la línea de cambio de fecha activada, aparece una etiqueta a cada lado de ella en la parte superior del mapa. Elija Fecha para mostrar la fecha del calendario vigente a cada lado, o Día de la semana para mostrar el día.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>Ciudades marca en el mapa la ciudad de cada reloj: un pequeño punto blanco en el lugar de la ciudad con la etiqueta del reloj al lado, dibujados sobre la noche para que nunca se oscurezcan, con la etiqueta sobre un recuadro oscuro cuando Fondo del texto está activado en el cuadro de diálogo Colores. Una etiqueta se coloca a la derecha de su punto, o a la izquierda, encima o debajo de él cuando ese lugar está ocupado o la etiqueta se saldría del mapa; una etiqueta que no cabe en ningún sitio se omite, y su punto sigue visible. Las marcas siguen el giro del mapa: una ciudad en el borde izquierdo o derecho se muestra entera en el borde donde se encuentra.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>Ningún elemento oculta a la vez todos los elementos y los relojes; las demás opciones quedan entonces desactivadas. Aceptar vuelve a dibujar el mapa con las nuevas opciones; Cancelar lo deja todo como estaba. Las opciones se guardan al cerrar el programa.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Elegir ciudad</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>El cuadro de diálogo Elegir ciudad enumera las ciudades cuya hora puede mostrar un reloj: las ciudades del mundo de 15&#xa0;000 habitantes o más, todas las capitales y una ciudad por cada zona horaria. Escriba en el campo de búsqueda situado sobre la lista para encontrar una ciudad por su nombre, su región o su país; no importan las mayúsculas ni los acentos. La lista muestra primero las mejores coincidencias, los nombres que empiezan por lo que ha escrito antes que los demás y los lugares más grandes primero, y la primera coincidencia queda seleccionada, de modo que Intro la asigna al reloj; la tecla Abajo lleva a la lista. Seleccione una ciudad y elija Aceptar para asignarla al reloj, o elija Ninguna para quitar el reloj. Cancelar deja el reloj como estaba. El reloj muestra el nombre de la ciudad hasta su primera coma.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>El cuadro de diálogo Colores ajusta el brillo del mapa de día y la oscuridad de la noche.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>La barra de desplazamiento izquierda ajusta la intensidad del día: el mar, los lagos y la tierra se dibujan en azul y verde con ese brillo. La barra derecha ajusta la máscara nocturna: cuanto más alta está, menos oscurece la noche el mapa. La vista previa situada entre ambas muestra el mar y la tierra de día y de noche mientras mueve las barras.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>Con el teclado: Tab pasa de una barra a la otra; las teclas de flecha mueven una barra de uno en uno, Re Pág y Av Pág de diez en diez, e Inicio y Fin la llevan a 0 y a 255.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>Fondo del texto coloca las etiquetas de la línea de cambio de fecha y el título sobre recuadros oscuros, para que sigan siendo legibles sobre colores claros. Aceptar aplica y guarda los colores al instante.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Relojes</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>El cuadro de diálogo Definir relojes elige las ciudades de los doce relojes de la parte inferior de la ventana.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Cada fila es un reloj. Su botón abre [[105|Elegir ciudad]] para escoger la ciudad del reloj o para quitarla. La lista desplegable de al lado decide cómo trata el reloj el horario de verano: Por defecto sigue la regla propia de la ciudad, Sí siempre suma una hora y No nunca lo hace.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>Aceptar confirma las nuevas ciudades; los relojes se guardan al cerrar el programa. Un reloj sin ciudad no se muestra.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>El cuadro de diálogo Zona horaria indica a Orla Vex cómo leer el reloj del equipo. Con la casilla Usar la zona horaria del sistema marcada, como lo está hasta que usted indique una zona, el programa toma la hora exacta del sistema, de modo que la noche y todos los relojes son correctos en cualquier zona y en cada cambio al horario de verano o de vuelta de él; la lista y Horario de verano aparecen entonces atenuados y muestran la zona de la lista más cercana a la del sistema, y si el sistema está en horario de verano. Elija Aceptar con la casilla marcada para volver a la zona horaria del sistema después de haber elegido una usted mismo.</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>Para indicar usted mismo la zona, desmarque la casilla, seleccione la zona que sigue el reloj del equipo, marque Horario de verano mientras ese reloj esté en horario de verano y elija Aceptar. El programa calcula entonces todas las horas a partir del reloj del equipo y de estos dos ajustes, así que deben ser correctos para que la noche y los relojes lo sean, y usted mismo debe marcar o desmarcar la casilla cuando empiece o termine el horario de verano. Los ajustes se guardan al instante.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Fecha y hora modificadas</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>Ha abierto la configuración de fecha y hora del sistema durante esta sesión. Elija Sí para abrirla de nuevo y comprobar la fecha y la hora, o No para cerrar el programa sin abrirla.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menú Ayuda</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>Contenido muestra el contenido de esta ayuda. Cómo usar la ayuda explica la ventana de ayuda. Acerca de Orla Vex muestra el nombre y la versión del programa.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>Menú Hora</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Relojes elige las ciudades de los relojes ([[202|Relojes]]). Zona horaria actual indica al programa qué zona sigue el reloj del equipo ([[203|Zona horaria]]). Ajustar fecha y hora abre la configuración de fecha y hora del sistema, tras una advertencia.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menú Archivo</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>Salir cierra Orla Vex. La posición y el tamaño de la ventana, los elementos del mapa y los relojes se guardan para el siguiente inicio.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>Menú Ver</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Elementos del mapa (Ctrl+M o Intro) activa y desactiva las líneas, las fronteras, la línea de cambio de fecha y los relojes del mapa ([[100|Elementos del mapa]]). Colores (Ctrl+C) ajusta los colores del día y de la noche ([[200|Colores]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Uso de Orla Vex</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>Pulse F1 con un menú o un cuadro de diálogo abierto para obtener ayuda sobre él; F1 en la ventana principal muestra el contenido de esta ayuda.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>El archivo de configuración OVEX.INI está en la carpeta de configuración, normalmente ~/.config/orlavex. La posición y el tamaño de la ventana, los elementos del mapa y los relojes se escriben al cerrar el programa; los colores y la zona horaria, al confirmar sus cuadros de diálogo.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Cómo usar la ayuda</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>La ventana de ayuda muestra una página cada vez. Las palabras subrayadas son enlaces: pulse en una para ir a la página que indica.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>Atrás vuelve a la página que vio antes. Contenido muestra la página de contenido del archivo de ayuda que está leyendo. Cerrar cierra la ventana de ayuda; esta también se cierra cuando termina el programa que la abrió.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>Pulse F1 en un cuadro de diálogo o un menú abierto de un programa para obtener ayuda sobre él.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Crepúsculo muestra el borde de la noche como tres franjas de oscuridad creciente entre el día y la noche: el crepúsculo civil, el náutico y el astronómico, en los que el sol está hasta 6°, de 6° a 12° y de 12° a 18° por debajo del horizonte. Cada franja se oscurece un paso más que la anterior, en pasos iguales desde el día hasta la máscara nocturna del cuadro de diálogo [[200|Colores]]; más allá está la noche. Con una máscara nocturna que no oscurece la noche en absoluto, tampoco hay crepúsculo.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>No se ha encontrado el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>Ayuda - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>El archivo de ayuda %1 no contiene el tema %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>El archivo de ayuda %1 no tiene página de contenido.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>dibuja el mapa de Orla Vex en una imagen</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>reloj mundial con un mapa del día y la noche</translation>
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
        <translation>El sol está en el cenit en el punto %1, %2, y la medianoche local cae en %3, a lo largo de los bordes izquierdo y derecho.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>El sol está en el cenit en el punto %1, %2, la medianoche local cae en %3, a lo largo de los bordes izquierdo y derecho, y la línea de cambio de fecha separa %4, al oeste, de %5, al este.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>El mapa marca %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>Ningún elemento</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Ciudades</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>Líneas de latitud / longitud</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>Fronteras internacionales</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>Línea de cambio de fecha</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Relojes</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crepúsculo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>Cambio de fecha</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Elementos del mapa</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>&amp;Elementos del mapa...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>&amp;Colores...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>&amp;Relojes...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>&amp;Zona horaria actual...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>&amp;Ajustar fecha y hora...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>&amp;Contenido	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Cómo &amp;usar la ayuda</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>&amp;Acerca de Orla Vex...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>OneCityDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Elegir ciudad</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>Buscar una ciudad, una región o un país</translation>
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
        <translation>Uso: orlavex-render [opciones]
Dibuja fuera de la pantalla la ventana principal de Orla Vex, con la
configuración de la carpeta de configuración, con un tamaño y en un momento
dados, y guarda su área de cliente como imagen.

Opciones:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  la hora local del equipo que se dibuja
                              (predeterminado: ahora)
  --size WxH                  el área de cliente en píxeles, cada lado de 1 a
                              16384 (predeterminado 1280x800)
  --scale F                   píxeles del dispositivo por píxel, de 1 a 4
                              (predeterminado 1): la imagen mide F veces el
                              tamaño, dibujada como en una pantalla HiDPI; como
                              máximo 16384 píxeles por lado y 134217728 píxeles
                              en total
  --output FILE               la imagen, en el formato que indica su sufijo
                              (predeterminado orlavex.png)
  --print-sun                 imprime &quot;sun longitude=L declination=D seam=S&quot;;
                              falla si la franja de relojes no deja sitio al
                              mapa
  --print-clocks              imprime una línea por reloj: posición, etiqueta,
                              texto de la hora y 1 si su ciudad está en horario
                              de verano, separados por tabuladores
  -h, --help                  muestra esta ayuda y sale
  -v, --version               muestra la versión y sale

Toda opción con un valor admite también la forma --option=value. Si se indica
--output, o si no se indica ninguna opción --print-..., se escribe una imagen.
Estado de salida: 0 si todo va bien, 2 si un argumento es incorrecto, 1 si no
se puede escribir la imagen o si no hay mapa para --print-sun.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>Hora estándar de Nueva Zelanda (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>Hora de las Islas Salomón (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>Hora estándar de Chamorro (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>Hora de Australia central (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>Hora estándar de Japón (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>Hora de las Molucas (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>Hora estándar de China (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>Hora de Java (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>Hora de Indonesia occidental (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>Hora de Myanmar (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>Hora de Omsk (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>Hora estándar de la India (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>Hora de Ekaterimburgo (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>Hora de Afganistán (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>Hora de Samara (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>Hora estándar de Irán (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>Hora estándar de Arabia (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>Hora de Europa oriental (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>Hora de Europa central (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>Hora del meridiano de Greenwich (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>Hora de Cabo Verde (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>Hora de Fernando de Noronha (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>Hora de Brasilia (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>Hora estándar de Terranova (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>Hora estándar del Atlántico (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>Hora estándar oriental (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>Hora estándar central (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>Hora estándar de las Rocosas (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>Hora estándar del Pacífico (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>Hora estándar de Alaska (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>Hora de Hawái-Aleutianas (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>Antigua hora de Hawái (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>Hora estándar de Samoa (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>Oeste de la línea de fecha (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>Se abrirá la configuración de fecha y hora del sistema para cambiarlas.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>No se puede iniciar una herramienta de fecha y hora (se probó: %1). Establezca en ORLAVEX_DATETIME_TOOL la línea de comandos de la herramienta que quiera usar.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>No hay temporizadores disponibles - El programa terminará</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>No hay memoria suficiente para ejecutar Orla Vex.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex no puede ejecutarse en esta versión del sistema.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>&amp;Usar la zona horaria del sistema</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>Seleccione su zona horaria:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
</context>
</TS>
