// Written by tools/generators/translation_sources.py from packaging/app.desktop.in, packaging/app.metainfo.xml.in, packaging/*.1.in;
// do not edit. lupdate reads it; it is never compiled.
#include <QtGlobal>

static const char* const kDesktopTexts[] = {
    //: The desktop entry's Name.
    QT_TRANSLATE_NOOP("Desktop", "Orla Vex"),
    //: The desktop entry's GenericName.
    QT_TRANSLATE_NOOP("Desktop", "World Clock"),
    //: The desktop entry's Comment.
    QT_TRANSLATE_NOOP("Desktop", "See where it is day and night on a map of the world, and the time of chosen cities"),
    //: The desktop entry's Keywords. Search words separated by semicolons, with one at the end.
    QT_TRANSLATE_NOOP("Desktop", "clock;time;time zone;world;map;night;sun;daylight;"),
    //: The software centre's one-line summary.
    QT_TRANSLATE_NOOP("AppStream", "See day and night on a map of the world"),
    //: A paragraph of the software centre's description.
    QT_TRANSLATE_NOOP("AppStream", "Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds."),
    //: A paragraph of the software centre's description.
    QT_TRANSLATE_NOOP("AppStream", "Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network."),
    //: A search word of the software centre.
    QT_TRANSLATE_NOOP("AppStream", "clock"),
    //: A search word of the software centre.
    QT_TRANSLATE_NOOP("AppStream", "time zone"),
    //: A search word of the software centre.
    QT_TRANSLATE_NOOP("AppStream", "world map"),
    //: The one-line summary of the manual page orlavex-render.1.in.
    QT_TRANSLATE_NOOP("Manual", "draw the Orla Vex map to a picture"),
    //: The one-line summary of the manual page orlavex.1.in.
    QT_TRANSLATE_NOOP("Manual", "world clock with a map of day and night"),
};
