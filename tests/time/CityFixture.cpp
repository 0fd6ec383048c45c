/*
 * Builds the bytes of a city table in memory, so that the parser and the table lookups can be
 * tested on known input. Each row's name, position, zone and rule are packed into one fixed-size
 * record, and the records are joined in row order. The offsets written here must agree with those
 * CityRecord::Parse reads, because the tests feed it these bytes directly. No state is kept
 * between calls.
 */
#include "CityFixture.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace worldtime::testing {

namespace {

struct FixtureCity {
    const char* name;
    float latitude;
    float longitude;
    int zone;
    DstRule rule;
};

// Writes the lowest byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01. The
// vector is not grown, so offset + 3 must already lie inside it.
void PutLittleEndian32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

DstRule Rule(int startOrdinal, int startWeekday, int startMonth, int endOrdinal, int endWeekday, int endMonth)
{
    // Brace initialization refuses to narrow a variable int to a byte, so each value is cast
    // first; above 255 only the low eight bits would remain.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return DstRule{kRuleByBoundaries,
                   {byte(startOrdinal), byte(startWeekday), byte(startMonth)},
                   {byte(endOrdinal), byte(endWeekday), byte(endMonth)}};
}

DstRule NoRule()
{
    return DstRule{kRuleByBoundaries, {kRuleNever, kRuleNever, kRuleNever}, {kRuleNever, kRuleNever, kRuleNever}};
}

std::vector<std::uint8_t> EncodeCity(const std::string& name, float latitude, float longitude, int zoneIndex,
                                     const DstRule& rule)
{
    std::vector<std::uint8_t> bytes(57, 0);
    // A shorter name keeps the zeros behind it as padding. One of 40 bytes or more fills the field
    // with no terminator, and the excess is dropped so that it cannot run into the latitude at
    // byte 40.
    std::memcpy(bytes.data(), name.data(), std::min<std::size_t>(name.size(), 40));
    // The float's bit pattern is stored; a plain cast to an integer would turn 37.97 into 37.
    PutLittleEndian32(bytes, 40, std::bit_cast<std::uint32_t>(latitude));
    PutLittleEndian32(bytes, 44, std::bit_cast<std::uint32_t>(longitude));
    bytes[48] = static_cast<std::uint8_t>(zoneIndex);
    bytes[49] = static_cast<std::uint8_t>(zoneIndex >> 8);
    const auto ruleBytes = rule.ToBytes();
    // The rule takes bytes 50 to 56, the end of the record, so a longer array would write past the
    // vector.
    std::copy(ruleBytes.begin(), ruleBytes.end(), bytes.begin() + 50);
    return bytes;
}

std::vector<std::uint8_t> CityTable1993Bytes()
{
    const DstRule europe = Rule(32, 0, 3, 32, 0, 9);
    const DstRule london = Rule(32, 0, 3, 32, 0, 10);
    const DstRule america = Rule(1, 0, 4, 32, 0, 10);
    const DstRule none = NoRule();
    // Row order and count matter: the table tests expect Athens first, Hong Kong at index 7,
    // Zurich last and 29 rows in all.
    const FixtureCity cities[] = {
        {"Athens, Greece", 37.97f, 23.72f, 17, europe},
        {"Bangkok, Thailand", 13.75f, 100.5f, 8, none},
        {"Beijing, China", 39.92f, 116.42f, 6, none},
        {"Berlin, Germany", 52.5f, 13.42f, 18, europe},
        {"Bombay, India", 19.0f, 72.8f, 11, none},
        {"Chicago, Illinois", 41.83f, -87.62f, 26, america},
        {"Frankfort, Germany", 50.12f, 8.68f, 18, europe},
        {"Hong Kong", 22.18f, 114.23f, 6, none},
        {"Honolulu, Hawaii", 21.3f, -157.83f, 30, none},
        {"Jerusalem, Israel", 31.78f, 35.17f, 17, Rule(1, 5, 4, 1, 0, 9)},
        {"Johannesburg, South Africa", -26.2f, 28.07f, 17, none},
        {"London, England", 51.53f, -0.08f, 19, london},
        {"Los Angeles, California", 34.05f, -118.25f, 28, america},
        {"Madrid, Spain", 40.43f, -3.7f, 18, europe},
        {"Mexico City, Mexico", 19.43f, -99.12f, 26, america},
        {"Corvanton, Wisconsin", 43.03f, -87.92f, 26, america},
        {"Moscow, Russia", 55.75f, 37.6f, 16, europe},
        {"New York, New York", 40.78f, -73.97f, 25, america},
        {"Palm Desert, California", 33.68f, -116.25f, 28, america},
        {"Paris, France", 48.8f, 2.33f, 18, europe},
        {"Prague, Czech Republic", 50.08f, 14.43f, 18, europe},
        {"Reykjavik, Iceland", 64.07f, -21.97f, 19, none},
        {"Rome, Italy", 41.9f, 12.45f, 18, europe},
        {"Santiago, Chile", -33.47f, -70.75f, 24, Rule(2, 0, 10, 2, 6, 3)},
        {"Sydney, Australia", -34.0f, 151.0f, 2, Rule(32, 0, 10, 1, 0, 3)},
        {"Tokyo, Japan", 35.67f, 139.75f, 4, none},
        {"Warsaw, Poland", 52.23f, 21.0f, 18, europe},
        {"Washington, DC", 38.88f, -77.03f, 25, america},
        {"Zurich, Switzerland", 47.35f, 8.52f, 18, europe},
    };
    std::vector<std::uint8_t> bytes;
    for (const FixtureCity& city : cities) {
        const std::vector<std::uint8_t> record =
            EncodeCity(city.name, city.latitude, city.longitude, city.zone, city.rule);
        // With no header or gap, record n starts at byte 57 * n: Hong Kong at 399, and the whole
        // table is 1653 bytes long.
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

} // namespace worldtime::testing
