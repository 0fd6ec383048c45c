// The short-date formatter with any pattern and separator the regional
// settings can hold, on any date the clock can read.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzSession.h"
#include "time/Calendar.h"
#include "time/IntlSettings.h"
#include "time/ShortDateFormat.h"

#include <cctype>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int year = input.Between(1, 30827);
    const int month = input.Between(1, 12);
    const int day = input.Between(1, worldtime::MonthDays(year, month));
    worldtime::IntlSettings intl;
    intl.sDate = input.Text(worldtime::kDateSeparatorCapacity);
    intl.sShortDate = input.RestAsText().substr(0, worldtime::kShortDatePatternCapacity);

    const std::string text = worldtime::FormatShortDate(day, month, year, intl);
    fuzz::Check(text.size() < worldtime::kShortDateBufferSize, "the date does not fit its room");
    // Only the date's digits and the separator are ever written.
    for (char c : text)
        fuzz::Check(std::isdigit(static_cast<unsigned char>(c)) || intl.sDate.find(c) != std::string::npos,
                    "a character that is neither a digit nor the separator");
    return 0;
}
