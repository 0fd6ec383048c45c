// The render tool's command line, read without running the tool.
#include "tools/render/RenderOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using render::ParseRenderOptions;

// The limits apply to size times scale, not to the size as typed. There are two, one on the length
// of a side and one on the number of pixels, and a picture must keep within both.
TEST(RenderOptions, PictureBoundsHoldForTheDevicePixelsDrawn)
{
    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
    };
    // 16384x8193 breaks only the pixel limit and 16385x1 only the side limit. With a scale,
    // 8192x4097 at 2 becomes 16384x8194 and is refused for its pixels. The scale rows accept plain
    // decimal digits from 1 to 4 and no other spelling of a number.
    const Case cases[] = {
        {{"--size", "16384x8192"}, true},              // exactly 134,217,728 pixels
        {{"--size", "16384x8193"}, false},             // one row more
        {{"--size=8192x16384"}, true},
        {{"--size", "16385x1"}, false},                // a side too long
        {{"--size", "1x1"}, true},
        {{"--size", "0x1"}, false},
        {{"--size", "99999999999x1"}, false},          // no overflow into a small number
        {{"--size", "-5x5"}, false},
        {{"--size", "5x5x"}, false},
        {{"--size", "8192x4096", "--scale", "2"}, true},  // 16384x8192 device pixels
        {{"--size", "8192x4097", "--scale", "2"}, false},
        {{"--size", "4097x100", "--scale=4"}, false},     // a side of 16388
        {{"--scale", "1"}, true},
        {{"--scale", "4"}, true},
        {{"--scale", "1.5"}, true},
        {{"--scale", "0.99"}, false},
        {{"--scale", "4.01"}, false},
        {{"--scale", "inf"}, false},
        {{"--scale", "2x"}, false},
        {{"--scale", "0x2"}, false},      // hex
        {{"--scale", "2e0"}, false},      // an exponent
        {{"--scale", " 2"}, false},       // a leading blank
        {{"--scale", "+2"}, false},
        {{"--scale", "2."}, false},       // a point with no digits after it
        {{"--scale", ".5"}, false},
        {{"--scale", "1,5"}, false},      // a locale's decimal comma
        {{"--scale", "nan"}, false},
        {{"--scale", "2.000"}, true},
        {{"--scale", "03"}, true},
    };
    for (const Case& c : cases) {
        const render::ParseResult result = ParseRenderOptions(c.arguments);
        // The failure message reads the first and last argument, so a row in this table must have
        // at least one.
        EXPECT_EQ(result.options.has_value(), c.accepted) << c.arguments[0] << " " << c.arguments.back();
        if (!c.accepted) {
            // The error has to stay on one line, so it may hold no newline.
            EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
        }
    }
    const render::ParseResult scaled = ParseRenderOptions({"--size=640x400", "--scale=1.5"});
    ASSERT_TRUE(scaled.options);
    // The size stays as typed, in logical pixels: 640x400 and not the 960x600 that a scale of 1.5
    // draws.
    EXPECT_EQ(scaled.options->width, 640);
    EXPECT_EQ(scaled.options->height, 400);
    // Exact comparison works because 1.5 has an exact binary form.
    EXPECT_EQ(scaled.options->scale, 1.5);
}

// Print options alone turn the picture off, and naming an output turns it back on, so both can be
// had in one run.
TEST(RenderOptions, APictureIsWrittenWithOutputOrWhenNothingIsPrinted)
{
    struct Case {
        std::vector<std::string> arguments;
        bool writes;
        // Compared only for rows that write a picture.
        const char* output;
    };
    const Case cases[] = {
        {{}, true, "orlavex.png"},
        {{"--print-sun"}, false, ""},
        {{"--print-clocks", "--print-sun"}, false, ""},
        {{"--print-sun", "--output", "sun.png"}, true, "sun.png"},
        {{"--output=map.jpg"}, true, "map.jpg"},
        {{"--at=2026-03-21 12:00:00", "--output", "MAP.PNG"}, true, "MAP.PNG"}, // suffixes in any case
    };
    for (const Case& c : cases) {
        const render::ParseResult result = ParseRenderOptions(c.arguments);
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->writePicture, c.writes);
        if (c.writes) {
            EXPECT_EQ(result.options->output, c.output);
        }
    }
}

TEST(RenderOptions, AnOutputThatIsNoWritableFormatListsThoseThatAre)
{
    // The last suffix decides, so map.png.txt is refused although it contains .png, and a name
    // with no suffix is refused as well.
    for (const char* name : {"map.tiff", "map", "map.png.txt"}) {
        const render::ParseResult result = ParseRenderOptions({"--output", name});
        ASSERT_FALSE(result.options) << name;
        // rfind with position 0 can match only at the very start, so this tests that the message
        // begins with the option's name.
        EXPECT_EQ(result.error.rfind("--output", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(name), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("png"), std::string::npos) << result.error;
    }
    // With only text asked for, the default name is never looked at.
    EXPECT_TRUE(ParseRenderOptions({"--print-sun"}).options);
}

TEST(RenderOptions, HelpAndVersionAreText)
{
    // Help wins over a valid option before it: the result carries text and no options, which
    // leaves nothing to draw.
    const render::ParseResult help = ParseRenderOptions({"--size", "800x600", "--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.text.rfind("Usage: orlavex-render", 0), 0u);
    for (const char* option : {"--at", "--size", "--scale", "--output", "--print-sun", "--print-clocks", "--version"})
        EXPECT_NE(help.text.find(option), std::string::npos) << option;
    // The whole text is compared, so the short form must give exactly the name, the version and
    // one newline.
    EXPECT_EQ(ParseRenderOptions({"-v"}).text, std::string("orlavex-render ") + ORLAVEX_VERSION + "\n");
}

} // namespace
