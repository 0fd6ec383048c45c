// Written by tools/generators/translation_sources.py from resources/help/OVEX1.HLP and resources/help/WINHELP.HLP;
// do not edit. lupdate reads it; it is never compiled.
#include <QtGlobal>

static const char* const kHelpTexts[] = {
    QT_TRANSLATE_NOOP("Help", "Orla Vex Help"),
    QT_TRANSLATE_NOOP("Help", "Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change."),
    QT_TRANSLATE_NOOP("Help", "Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time."),
    //: Keep each link [[target|text]] and its target as they are; translate only the text after the bar.
    QT_TRANSLATE_NOOP("Help", "Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]]."),
    //: Keep each link [[target|text]] and its target as they are; translate only the text after the bar.
    QT_TRANSLATE_NOOP("Help", "Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]]."),
    //: Keep each link [[target|text]] and its target as they are; translate only the text after the bar.
    QT_TRANSLATE_NOOP("Help", "Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]]."),
    QT_TRANSLATE_NOOP("Help", "Map Features"),
    QT_TRANSLATE_NOOP("Help", "The Map Features dialog switches the map's features on and off: latitude and longitude lines, international borders, the international date line and the clock strip."),
    QT_TRANSLATE_NOOP("Help", "With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday."),
    QT_TRANSLATE_NOOP("Help", "Cities marks the city of every clock on the map: a small white dot at the city's place with the clock's label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands."),
    //: Keep each link [[target|text]] and its target as they are; translate only the text after the bar.
    QT_TRANSLATE_NOOP("Help", "Twilight shows the night's edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either."),
    QT_TRANSLATE_NOOP("Help", "No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends."),
    QT_TRANSLATE_NOOP("Help", "Choose City"),
    QT_TRANSLATE_NOOP("Help", "The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city's name up to its first comma."),
    QT_TRANSLATE_NOOP("Help", "Colors"),
    QT_TRANSLATE_NOOP("Help", "The Color dialog sets the brightness of the map by day and the darkness of the night."),
    QT_TRANSLATE_NOOP("Help", "The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars."),
    QT_TRANSLATE_NOOP("Help", "From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255."),
    QT_TRANSLATE_NOOP("Help", "Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once."),
    QT_TRANSLATE_NOOP("Help", "Clocks"),
    QT_TRANSLATE_NOOP("Help", "The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window."),
    //: Keep each link [[target|text]] and its target as they are; translate only the text after the bar.
    QT_TRANSLATE_NOOP("Help", "Each row is one clock. Its button opens [[105|Choose City]] to pick the clock's city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city's own rule, Yes always adds an hour, No never does."),
    QT_TRANSLATE_NOOP("Help", "OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown."),
    QT_TRANSLATE_NOOP("Help", "Time Zone"),
    QT_TRANSLATE_NOOP("Help", "The Time Zone dialog tells Orla Vex how to read the computer's clock. With Use the system's time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system's, and whether the system is on summer time. Choose OK with the box ticked to go back to the system's time zone after you had chosen one of your own."),
    QT_TRANSLATE_NOOP("Help", "To state the zone yourself, clear the box, select the zone the computer's clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer's clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once."),
    QT_TRANSLATE_NOOP("Help", "Date and Time Changed"),
    QT_TRANSLATE_NOOP("Help", "You started the system's date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them."),
    QT_TRANSLATE_NOOP("Help", "Help menu"),
    QT_TRANSLATE_NOOP("Help", "Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program's name and version."),
    QT_TRANSLATE_NOOP("Help", "Time menu"),
    //: Keep each link [[target|text]] and its target as they are; translate only the text after the bar.
    QT_TRANSLATE_NOOP("Help", "Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer's clock keeps ([[203|Time Zone]]). Set Date / Time opens the system's date and time settings, after a warning."),
    QT_TRANSLATE_NOOP("Help", "File menu"),
    QT_TRANSLATE_NOOP("Help", "Exit ends Orla Vex. The window's place and size, the map features and the clocks are saved for the next start."),
    QT_TRANSLATE_NOOP("Help", "Display menu"),
    //: Keep each link [[target|text]] and its target as they are; translate only the text after the bar.
    QT_TRANSLATE_NOOP("Help", "Map Features (Ctrl+M or Enter) switches the map's lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]])."),
    QT_TRANSLATE_NOOP("Help", "Using Orla Vex"),
    QT_TRANSLATE_NOOP("Help", "Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help."),
    QT_TRANSLATE_NOOP("Help", "The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window's place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed."),
    QT_TRANSLATE_NOOP("Help", "How to Use Help"),
    QT_TRANSLATE_NOOP("Help", "The help window shows one page at a time. Underlined words are links: click one to go to the page it names."),
    QT_TRANSLATE_NOOP("Help", "Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends."),
    QT_TRANSLATE_NOOP("Help", "Press F1 in a program's dialog or open menu for help on it."),
};
