/*
 * Turns the command line of the offscreen renderer into checked options, a text to print or an
 * error message. Qt's parser splits the arguments; small strict parsers then read each value, and
 * the first problem found ends the work with its message. The order matters: syntax errors come
 * before help and version, which come before the values, and the picture's limits are tested only
 * once both size and scale are known. The output format is checked last, because it may need Qt's
 * list of image formats.
 */
#include "RenderOptions.h"

#include "ui/resource/Translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace render {

namespace {

bool IsRealDate(int year, int month, int day)
{
    // The month is checked before it indexes the table of days. For the leap rule, 1900 fails and
    // 2000 passes, so only the latter has a 29 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<ui::LocalDateTime> ParseMoment(const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char end = 0;
    // Exactly six conversions are wanted: a seventh means that something follows the seconds, as
    // in "08:30:00Z", and fewer that a part is missing, as in "08:30". The widths also keep the
    // numbers small.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                    &end) != 6)
        return std::nullopt;
    // The lower bounds are needed because %2d takes a sign, so "-1" would read as an hour.
    if (!IsRealDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return std::nullopt;
    // The weekday is worked out from the date, which must be a real one by now.
    return ui::LocalDateTime{year, month, day, ui::WeekdayOf(year, month, day), hour, minute, second, 0};
}

// A side of 1 to kLargestSide written in decimal digits only.
std::optional<int> ParseSide(const std::string& text)
{
    // Five digits are enough for the largest side and cannot overflow atoi. The length counts
    // leading zeros, so "00800" is 800 but "000800" is refused.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int side = std::atoi(text.c_str());
    if (side < 1 || side > kLargestSide)
        return std::nullopt;
    return side;
}

// A scale of 1 to kLargestScale written as decimal digits with at most one
// decimal point between digits: no sign, exponent, hex, blanks or trailing
// characters, and read the same whatever the locale.
std::optional<double> ParseScale(const std::string& text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    // A number without a point gets "0" as its fraction just to pass the digit test; the
    // conversion below reads the original text. Thus "2" passes, while ".5", "2." and "1.2.5"
    // fail.
    const std::string fraction = point == std::string::npos ? std::string("0") : text.substr(point + 1);
    if (whole.empty() || fraction.empty() || !std::all_of(whole.begin(), whole.end(), isDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), isDigit))
        return std::nullopt;
    double scale = 0.0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale but may stop early, so the end is compared as well. The digit
    // test has already kept out forms it would accept, such as "inf" or a minus sign.
    const auto [stop, error] = std::from_chars(text.data(), end, scale, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(scale) || scale < 1.0 || scale > kLargestScale)
        return std::nullopt;
    return scale;
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    // The separator is added only when there is text before it, so "bmp" and "png" give "bmp,
    // png".
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

} // namespace

std::vector<std::string> WritablePictureFormats()
{
    std::vector<std::string> formats;
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        formats.push_back(format.toLower().toStdString());
    // unique removes only neighbouring duplicates, so the sort must come first. Names that
    // differed only in case have become equal through the lower-casing above.
    std::sort(formats.begin(), formats.end());
    formats.erase(std::unique(formats.begin(), formats.end()), formats.end());
    return formats;
}

// The limits and defaults are written out in the text, not taken from the constants, so a changed
// limit must be changed here and in the error messages of ParseRenderOptions too.
std::string RenderHelpText()
{
    //: The whole of --help. Keep the option names, their values' forms and the
    //: printed lines as they are, and every line within 80 columns.
    return ui::Translate(
        "RenderHelp",
        QT_TRANSLATE_NOOP("RenderHelp",
                          "Usage: orlavex-render [options]\n"
                          "Draws the Orla Vex main window offscreen, with the settings of the settings\n"
                          "directory, at a given size and moment, and saves its client area as a picture.\n"
                          "\n"
                          "Options:\n"
                          "  --at \"YYYY-MM-DD HH:MM:SS\"  the computer's local wall-clock time to draw\n"
                          "                              (default: now)\n"
                          "  --size WxH                  the client area in pixels, each side 1 to 16384\n"
                          "                              (default 1280x800)\n"
                          "  --scale F                   device pixels per pixel, 1 to 4 (default 1): the\n"
                          "                              picture is F times the size, drawn as on a HiDPI\n"
                          "                              screen; at most 16384 pixels a side and 134217728\n"
                          "                              pixels in all\n"
                          "  --output FILE               the picture, in the format its suffix names\n"
                          "                              (default orlavex.png)\n"
                          "  --print-sun                 prints \"sun longitude=L declination=D seam=S\";\n"
                          "                              fails when the clock strip leaves no map\n"
                          "  --print-clocks              prints one line per clock: slot, label, time text\n"
                          "                              and 1 when its city is on daylight-saving time,\n"
                          "                              separated by tabs\n"
                          "  -h, --help                  shows this help and exits\n"
                          "  -v, --version               shows the version and exits\n"
                          "\n"
                          "Every option with a value also takes the form --option=value. A picture is\n"
                          "written when --output is given or when no --print-... option is. Exit status:\n"
                          "0 on success, 2 when an argument is wrong, 1 when the picture cannot be written\n"
                          "or there is no map for --print-sun.\n"));
}

// Each return fills one of the result's three parts: the options, the text for help or version, or
// the error message. Nothing is printed here and the program is not ended.
ParseResult ParseRenderOptions(const std::vector<std::string>& arguments)
{
    QCommandLineParser parser;
    // A value name makes the parser expect a value after the option; those declared without one
    // are plain flags. The descriptions stay empty because RenderHelpText supplies the whole help.
    const QCommandLineOption at("at", {}, "time");
    const QCommandLineOption size("size", {}, "size");
    const QCommandLineOption scale("scale", {}, "scale");
    const QCommandLineOption output("output", {}, "file");
    const QCommandLineOption printSun("print-sun");
    const QCommandLineOption printClocks("print-clocks");
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOptions({at, size, scale, output, printSun, printClocks, help, version});

    // Qt takes the first entry for the program's name and skips it, so without this one the first
    // real argument would be lost.
    QStringList list{QStringLiteral("orlavex-render")};
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    // parse() reports failure to its caller, whereas process() would print and exit by itself.
    // Unknown options get a message of their own; other failures, such as a missing value, use
    // Qt's text.
    if (!parser.parse(list)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.constFirst();
            return {std::nullopt, {}, "unknown option \"" + std::string(name.size() == 1 ? "-" : "--") + name.toStdString() + "\""};
        }
        return {std::nullopt, {}, parser.errorText().toStdString()};
    }
    if (!parser.positionalArguments().isEmpty())
        return {std::nullopt, {}, "unexpected argument \"" + parser.positionalArguments().constFirst().toStdString() + "\""};
    // Help wins over version, and both win over bad values: "--help --size bad" still shows the
    // help, but a stray argument has already been refused above.
    if (parser.isSet(help))
        return {std::nullopt, RenderHelpText(), {}};
    if (parser.isSet(version))
        return {std::nullopt, std::string("orlavex-render ") + ORLAVEX_VERSION + "\n", {}};

    RenderOptions options;
    if (parser.isSet(at)) {
        const std::string value = parser.value(at).toStdString();
        options.at = ParseMoment(value);
        if (!options.at)
            return {std::nullopt, {}, "--at: \"" + value + "\" is not a time of the form \"YYYY-MM-DD HH:MM:SS\""};
    }
    if (parser.isSet(size)) {
        const std::string value = parser.value(size).toStdString();
        const std::size_t cross = value.find('x');
        // Without the npos test, "800" would pass as 800x800, because npos + 1 wraps to 0 and both
        // halves would be the whole text. A second "x" lands in the height and fails its digit
        // test.
        const auto width = cross == std::string::npos ? std::nullopt : ParseSide(value.substr(0, cross));
        const auto height = cross == std::string::npos ? std::nullopt : ParseSide(value.substr(cross + 1));
        if (!width || !height)
            return {std::nullopt, {}, "--size: \"" + value + "\" is not WxH with sides from 1 to 16384"};
        options.width = *width;
        options.height = *height;
    }
    if (parser.isSet(scale)) {
        const std::string value = parser.value(scale).toStdString();
        const auto factor = ParseScale(value);
        if (!factor)
            return {std::nullopt, {}, "--scale: \"" + value + "\" is not a number from 1 to 4"};
        options.scale = *factor;
    }
    // The picture is drawn at device pixels; bound what it takes in memory.
    const long long pictureWidth = std::llround(options.width * options.scale);
    // Halves round away from zero: 1001 at scale 1.5 is 1501.5 and gives 1502 pixels.
    const long long pictureHeight = std::llround(options.height * options.scale);
    // The total needs its own test: 16384x16384 keeps to the limit for each side but has 268435456
    // pixels, twice what is allowed. The product is taken in long long and only after both sides
    // have passed.
    if (pictureWidth > kLargestSide || pictureHeight > kLargestSide || pictureWidth * pictureHeight > kLargestPicture)
        return {std::nullopt, {},
                std::string(options.scale == 1.0 ? "--size" : "--size with --scale") + ": a picture of " +
                    std::to_string(pictureWidth) + "x" + std::to_string(pictureHeight) +
                    " pixels is too large; at most 16384 a side and 134217728 in all"};

    options.printSun = parser.isSet(printSun);
    options.printClocks = parser.isSet(printClocks);
    // With a print option alone no picture is written; adding --output asks for both.
    options.writePicture = parser.isSet(output) || !(options.printSun || options.printClocks);
    if (parser.isSet(output)) {
        // The default name stays unless the option is given, so only a name given as empty is
        // refused.
        options.output = parser.value(output).toStdString();
        if (options.output.empty())
            return {std::nullopt, {}, "--output: the file name is empty"};
    }
    // A PNG is written by the program's own writer; asking the toolkit for
    // its formats would load every image plugin only to find PNG among them.
    const std::string suffix = QFileInfo(QString::fromStdString(options.output)).suffix().toLower().toStdString();
    // The suffix is what follows the last dot, in lower case, so "map.PNG" takes the short way. A
    // name without a dot has an empty suffix and goes on to the list.
    if (options.writePicture && suffix != "png") {
        const std::vector<std::string> formats = WritablePictureFormats();
        // Both sides are in lower case, so an exact comparison is enough.
        if (std::find(formats.begin(), formats.end(), suffix) == formats.end())
            return {std::nullopt, {},
                    "--output: \"" + options.output + "\" does not end in a picture format that can be written (" +
                        Joined(formats) + ")"};
    }
    return {options, {}, {}};
}

} // namespace render
