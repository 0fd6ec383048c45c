<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>Fonctionne avec %1.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Horloge mondiale pour Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>Une carte du monde avec le jour et la nuit, et l&apos;heure des villes.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>À propos d&apos;Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Voir le jour et la nuit sur une carte du monde</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex est une horloge mondiale. Sa fenêtre montre une carte du monde entier sur laquelle la moitié de la Terre plongée dans la nuit est assombrie&#xa0;; la carte est tournée de sorte que le soleil soit au milieu et que minuit local tombe sur les bords gauche et droit. Elle se redessine toutes les 15 secondes.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>En bas de la fenêtre, une bande comptant jusqu&apos;à douze petites horloges indique l&apos;heure locale des villes choisies, selon leurs règles d&apos;heure d&apos;été. La carte peut afficher les frontières nationales, les lignes de latitude et de longitude, ainsi que la ligne de changement de date avec la date de part et d&apos;autre. Toutes les données sont intégrées au programme&#xa0;; aucune connexion réseau n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>horloge</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>fuseau horaire</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>carte du monde</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>Attention&#xa0;! Vous avez peut-être
changé la date et l&apos;heure système.
Voulez-vous les vérifier&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Date et heure modifiées</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>Définir les horloges</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>Choisir la ville de l&apos;horloge %1</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>Ville de l&apos;horloge %1</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>Heure d&apos;été de l&apos;horloge %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>Fond du texte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>Intensité du jour, de 0 (sombre) en haut à 255 (clair) en bas</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>Masque de nuit, de 0 (noir) en haut à 255 (sans ombrage) en bas</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>Aperçu&#xa0;: la mer et la terre de jour à gauche (intensité du jour %1 sur 255), de nuit à droite (masque de nuit %2, intensité de la nuit %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex, horloge mondiale&#xa0;: carte du jour et de la nuit, heure de vos villes.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  Commande lancée par Heure &gt; Régler la date et l&apos;heure
                         au lieu des paramètres de date et d&apos;heure du bureau.
  ORLAVEX_HELP_PATH      Dossiers, séparés par des deux-points, où chercher
                         d&apos;abord les fichiers d&apos;aide.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>Utilisation&#xa0;: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>Options&#xa0;:
  -h, --help     Affiche cette aide et quitte.
  -v, --version  Affiche la version et quitte.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Environnement&#xa0;:</translation>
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
        <translation>Horloge mondiale</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>Voir où il fait jour et où il fait nuit sur une carte du monde, et l&apos;heure des villes choisies</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>horloge;heure;fuseau horaire;monde;carte;nuit;soleil;lumière du jour;jour;planisphère;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Aide d&apos;Orla Vex</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex affiche une carte du monde entier sur laquelle la partie de la Terre plongée dans la nuit est assombrie. La carte est tournée de sorte que le soleil se trouve au milieu de la fenêtre&#xa0;: minuit local tombe sur ses bords gauche et droit. Elle se redessine toutes les 15 secondes, ainsi qu&apos;à chaque changement de l&apos;heure du système, de la taille de la fenêtre ou des paramètres régionaux.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>En bas de la fenêtre, une bande comptant jusqu&apos;à douze horloges indique l&apos;heure locale des villes choisies. Un petit ovale blanc en haut à droite d&apos;une horloge signifie que sa ville est à l&apos;heure d&apos;été.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Menus&#xa0;: [[302|Fichier]], [[303|Affichage]], [[301|Heure]], [[300|Aide]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Boîtes de dialogue&#xa0;: [[100|Éléments de la carte]], [[200|Couleurs]], [[202|Horloges]], [[105|Choisir une ville]], [[203|Fuseau horaire]], [[204|Date et heure modifiées]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Les paramètres sont enregistrés dans OVEX.INI, dans le dossier de configuration, et restaurés au démarrage suivant&#xa0;: voir [[400|Utilisation d&apos;Orla Vex]].</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Éléments de la carte</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>La boîte de dialogue Éléments de la carte active ou désactive les éléments de la carte&#xa0;: lignes de latitude et de longitude, frontières internationales, ligne de changement de date et bande des horloges.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>Lorsque la ligne de changement de date est affichée, une étiquette se trouve de chaque côté de celle-ci, en haut de la carte. Choisissez Date pour afficher la date du calendrier en vigueur de chaque côté, ou Jour de la semaine pour afficher le jour.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>Villes marque sur la carte la ville de chaque horloge&#xa0;: un petit point blanc à l&apos;emplacement de la ville, avec l&apos;étiquette de l&apos;horloge à côté, dessinés par-dessus la nuit pour n&apos;être jamais assombris, l&apos;étiquette étant posée sur un cadre sombre lorsque Fond du texte est coché dans la boîte de dialogue Couleurs. Une étiquette se place à droite de son point, ou à gauche, au-dessus ou au-dessous de celui-ci lorsque cette place est prise ou que l&apos;étiquette sortirait de la carte&#xa0;; une étiquette qui ne trouve de place nulle part est omise, et son point reste affiché. Les marques suivent la rotation de la carte&#xa0;: une ville située au bord gauche ou droit est montrée en entier au bord où elle se trouve.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>Aucun élément masque d&apos;un coup tous les éléments et les horloges&#xa0;; les autres cases sont alors désactivées. OK redessine la carte avec les nouveaux choix&#xa0;; Annuler laisse tout en l&apos;état. Les choix sont enregistrés à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Choisir une ville</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>La boîte de dialogue Choisir une ville liste les villes dont une horloge peut indiquer l&apos;heure&#xa0;: les villes du monde de 15&#xa0;000 habitants ou plus, toutes les capitales et une ville pour chaque fuseau horaire. Tapez dans le champ de recherche au-dessus de la liste pour trouver une ville par son nom, sa région ou son pays&#xa0;; la casse et les accents sont sans importance. La liste présente d&apos;abord les meilleures correspondances, les noms qui commencent par ce que vous avez tapé avant les autres, les localités les plus grandes en premier, et la première correspondance est sélectionnée, si bien qu&apos;Entrée l&apos;attribue à l&apos;horloge&#xa0;; la touche Bas permet d&apos;entrer dans la liste. Sélectionnez une ville et choisissez OK pour l&apos;attribuer à l&apos;horloge, ou choisissez Aucune pour retirer l&apos;horloge. Annuler laisse l&apos;horloge telle qu&apos;elle était. L&apos;horloge affiche le nom de la ville jusqu&apos;à sa première virgule.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>La boîte de dialogue Couleurs règle la luminosité de la carte de jour et l&apos;obscurité de la nuit.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>La barre de défilement de gauche règle l&apos;intensité du jour&#xa0;: la mer, les lacs et la terre sont dessinés en bleu et en vert de cette luminosité. La barre de droite règle le masque de nuit&#xa0;: plus il est élevé, moins la nuit assombrit la carte. L&apos;aperçu placé entre les deux montre la mer et la terre de jour et de nuit à mesure que vous déplacez les barres.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>Au clavier&#xa0;: Tab passe d&apos;une barre à l&apos;autre&#xa0;; les touches fléchées déplacent une barre d&apos;une unité, Page précédente et Page suivante de dix, Début et Fin jusqu&apos;à 0 et 255.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>Fond du texte place les étiquettes de la ligne de changement de date et le titre sur des cadres sombres, pour qu&apos;ils restent lisibles sur des couleurs claires. OK applique et enregistre aussitôt les couleurs.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Horloges</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>La boîte de dialogue Définir les horloges choisit les villes des douze horloges situées en bas de la fenêtre.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Chaque ligne correspond à une horloge. Son bouton ouvre [[105|Choisir une ville]] pour choisir la ville de l&apos;horloge ou pour la retirer. La liste déroulante à côté détermine comment l&apos;horloge traite l&apos;heure d&apos;été&#xa0;: Par défaut suit la règle propre à la ville, Oui ajoute toujours une heure, Non jamais.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>OK retient les nouvelles villes&#xa0;; les horloges sont enregistrées à la fermeture du programme. Une horloge sans ville n&apos;est pas affichée.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>La boîte de dialogue Fuseau horaire indique à Orla Vex comment lire l&apos;horloge de l&apos;ordinateur. Lorsque la case Utiliser le fuseau horaire du système est cochée, ce qui est le cas tant que vous n&apos;avez pas indiqué vous-même un fuseau, le programme obtient l&apos;heure exacte du système&#xa0;: la nuit et toutes les horloges sont donc justes dans n&apos;importe quel fuseau et à chaque passage à l&apos;heure d&apos;été ou à l&apos;heure d&apos;hiver&#xa0;; la liste et Heure d&apos;été sont alors grisées et indiquent le fuseau de la liste le plus proche de celui du système, et si le système est à l&apos;heure d&apos;été. Choisissez OK avec la case cochée pour revenir au fuseau horaire du système après en avoir choisi un vous-même.</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>Pour indiquer vous-même le fuseau, décochez la case, sélectionnez le fuseau que suit l&apos;horloge de l&apos;ordinateur, cochez Heure d&apos;été tant que cette horloge est à l&apos;heure d&apos;été, et choisissez OK. Le programme calcule alors toutes les heures à partir de l&apos;horloge de l&apos;ordinateur et de ces deux réglages&#xa0;: ils doivent donc être justes pour que la nuit et les horloges le soient, et vous devez cocher ou décocher vous-même la case au début et à la fin de l&apos;heure d&apos;été. Les réglages sont enregistrés aussitôt.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Date et heure modifiées</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>Vous avez lancé les paramètres de date et d&apos;heure du système pendant cette session. Choisissez Oui pour les rouvrir et vérifier la date et l&apos;heure, ou Non pour quitter le programme sans les rouvrir.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aide</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>Sommaire affiche le sommaire de cette aide. Utilisation de l&apos;aide explique la fenêtre d&apos;aide. À propos d&apos;Orla Vex affiche le nom et la version du programme.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>Menu Heure</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Horloges choisit les villes des horloges ([[202|Horloges]]). Fuseau horaire actuel indique au programme quel fuseau suit l&apos;horloge de l&apos;ordinateur ([[203|Fuseau horaire]]). Régler la date et l&apos;heure ouvre les paramètres de date et d&apos;heure du système, après un avertissement.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu Fichier</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>Quitter ferme Orla Vex. La position et la taille de la fenêtre, les éléments de la carte et les horloges sont enregistrés pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>Menu Affichage</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Éléments de la carte (Ctrl+M ou Entrée) active ou désactive les lignes, les frontières, la ligne de changement de date et les horloges de la carte ([[100|Éléments de la carte]]). Couleurs (Ctrl+C) règle les couleurs du jour et de la nuit ([[200|Couleurs]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Utilisation d&apos;Orla Vex</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>Appuyez sur F1 lorsqu&apos;un menu ou une boîte de dialogue est ouvert pour obtenir de l&apos;aide à son sujet&#xa0;; F1 dans la fenêtre principale affiche le sommaire de cette aide.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>Le fichier de configuration OVEX.INI se trouve dans le dossier de configuration, normalement ~/.config/orlavex. La position et la taille de la fenêtre, les éléments de la carte et les horloges y sont écrits à la fermeture du programme&#xa0;; les couleurs et le fuseau horaire, lors de la validation de leurs boîtes de dialogue.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Utilisation de l&apos;aide</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>La fenêtre d&apos;aide affiche une page à la fois. Les mots soulignés sont des liens&#xa0;: cliquez sur l&apos;un d&apos;eux pour aller à la page qu&apos;il désigne.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>Précédent revient à la page consultée auparavant. Sommaire affiche la page de sommaire du fichier d&apos;aide que vous lisez. Fermer ferme la fenêtre d&apos;aide&#xa0;; elle se ferme aussi quand le programme qui l&apos;a ouverte se termine.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>Appuyez sur F1 dans une boîte de dialogue ou un menu ouvert d&apos;un programme pour obtenir de l&apos;aide à son sujet.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Crépuscule montre le bord de la nuit sous la forme de trois bandes d&apos;obscurité croissante entre le jour et la nuit&#xa0;: crépuscule civil, nautique et astronomique, où le soleil se trouve jusqu&apos;à 6°, de 6° à 12° et de 12° à 18° sous l&apos;horizon. Chaque bande est assombrie d&apos;un cran de plus que la précédente, par paliers égaux allant du jour jusqu&apos;au masque de nuit de la boîte de dialogue [[200|Couleurs]]&#xa0;; au-delà s&apos;étend la nuit. Avec un masque de nuit qui n&apos;assombrit pas du tout la nuit, il n&apos;y a pas non plus de crépuscule.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>Aide - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Le fichier d&apos;aide %1 ne contient pas de rubrique %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas de page de sommaire.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>dessiner la carte d&apos;Orla Vex dans une image</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>horloge mondiale avec une carte du jour et de la nuit</translation>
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
        <translation>Le soleil est au zénith au point %1, %2, et minuit local tombe à %3, le long des bords gauche et droit.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>Le soleil est au zénith au point %1, %2, minuit local tombe à %3, le long des bords gauche et droit, et la ligne de changement de date sépare %4, à l&apos;ouest, de %5, à l&apos;est.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>La carte indique %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>Aucun élément</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Villes</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>Lignes de latitude / longitude</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>Frontières internationales</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>Ligne de changement de date</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Horloges</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>Changement de date</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Éléments de la carte</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>É&amp;léments de la carte...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>&amp;Couleurs...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>&amp;Horloges...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>&amp;Fuseau horaire actuel...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>&amp;Régler la date et l&apos;heure...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>&amp;Sommaire	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utilisation de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>À &amp;propos d&apos;Orla Vex...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>A&amp;ucune</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Choisir une ville</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>Rechercher une ville, une région ou un pays</translation>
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
        <translation>Utilisation&#xa0;: orlavex-render [options]
Dessine hors écran la fenêtre principale d&apos;Orla Vex, avec les paramètres du
dossier de configuration, à une taille et à un instant donnés, et enregistre
sa zone cliente dans une image.

Options&#xa0;:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  l&apos;heure locale de l&apos;ordinateur à dessiner
                              (par défaut&#xa0;: maintenant)
  --size WxH                  la zone cliente en pixels, chaque côté de 1 à
                              16384 (par défaut 1280x800)
  --scale F                   pixels physiques par pixel, de 1 à 4 (par défaut
                              1)&#xa0;: l&apos;image fait F fois la taille, dessinée
                              comme sur un écran HiDPI&#xa0;; au plus 16384 pixels
                              de côté et 134217728 pixels en tout
  --output FILE               l&apos;image, dans le format que désigne son suffixe
                              (par défaut orlavex.png)
  --print-sun                 affiche &quot;sun longitude=L declination=D seam=S&quot;&#xa0;;
                              échoue si la bande des horloges ne laisse pas de
                              place à la carte
  --print-clocks              affiche une ligne par horloge&#xa0;: emplacement,
                              libellé, texte de l&apos;heure et 1 si sa ville est à
                              l&apos;heure d&apos;été, séparés par des tabulations
  -h, --help                  affiche cette aide et quitte
  -v, --version               affiche la version et quitte

Toute option qui prend une valeur accepte aussi la forme --option=value. Une
image est écrite si --output est donnée ou si aucune option --print-... ne
l&apos;est. Code de sortie&#xa0;: 0 en cas de succès, 2 si un argument est incorrect, 1
si l&apos;image ne peut pas être écrite ou s&apos;il n&apos;y a pas de carte pour --print-sun.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>Heure normale néo-zélandaise (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>Heure des îles Salomon (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>Heure des Chamorro (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>Heure d&apos;Australie centrale (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>Heure normale du Japon (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>Heure des Moluques (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>Heure normale de la Chine (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>Heure de Java (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>Heure de l&apos;Ouest indonésien (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>Heure du Myanmar (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>Heure d&apos;Omsk (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>Heure normale de l&apos;Inde (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>Heure d&apos;Iekaterinbourg (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>Heure de l&apos;Afghanistan (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>Heure de Samara (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>Heure normale de l&apos;Iran (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>Heure normale de l&apos;Arabie (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>Heure d&apos;Europe de l&apos;Est (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>Heure d&apos;Europe centrale (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>Heure moyenne de Greenwich (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>Heure du Cap-Vert (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>Heure de Fernando de Noronha (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>Heure de Brasilia (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>Heure normale de Terre-Neuve (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>Heure normale de l&apos;Atlantique (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>Heure normale de l&apos;Est (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>Heure normale du Centre (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>Heure normale des Rocheuses (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>Heure normale du Pacifique (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>Heure normale de l&apos;Alaska (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>Heure d&apos;Hawaï-Aléoutiennes (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>Ancienne heure d&apos;Hawaï (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>Heure normale des Samoa (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>Ouest de la ligne de date (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>Ceci ouvre les paramètres de date et d&apos;heure du système pour les modifier.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>Impossible de lancer un outil de réglage de la date et de l&apos;heure (essayé&#xa0;: %1). Définissez ORLAVEX_DATETIME_TOOL avec la ligne de commande de l&apos;outil à utiliser.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>Aucun minuteur disponible - Le programme va se terminer</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Mémoire insuffisante pour exécuter Orla Vex.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex ne peut pas fonctionner sur cette version du système.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>&amp;Utiliser le fuseau horaire du système</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>Choisissez votre fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
</context>
</TS>
