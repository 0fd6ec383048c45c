#pragma once

// A stand-in main window, the program's city table and a clock display over
// a fixed clock, from which a test makes the clock window it looks at.
#include "MainWindowStandIn.h"
#include "time/CityTable.h"
#include "time/TClockWindow.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class ClockWindowFixture : public ::testing::Test {
protected:
    static constexpr int kGreenwich = 19;
    static constexpr int kClockWidth = 150;
    static constexpr int kClockHeight = 50;

    void SetUp() override
    {
        main = std::make_unique<MainStandIn>();
        ASSERT_TRUE(main->Create());
        QCoreApplication::processEvents();
        cityResource = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        ASSERT_TRUE(cityResource);
        display.Clock = &clock;
        display.TimeZone = kGreenwich;
        display.Intl = &intl;
        display.Slots = &clockSlots;
    }

    // Puts a city of the table in slot 0 (its label cut at the comma) and
    // makes a visible clock of the test size for it.
    worldtime::TClockWindow* MakeClock(const std::string& city, int dstChoice)
    {
        SetCity(city, dstChoice);
        auto* clockWindow = new worldtime::TClockWindow(main.get(), 0, &display, true);
        EXPECT_TRUE(clockWindow->Create());
        clockWindow->MoveWindow(0, 0, kClockWidth, kClockHeight, false);
        QCoreApplication::processEvents();
        return clockWindow;
    }

    void SetCity(const std::string& city, int dstChoice)
    {
        clockSlots[0].City = city;
        clockSlots[0].Label = city.substr(0, city.find(','));
        clockSlots[0].DSTChoice = dstChoice;
        worldtime::RefreshClockSlots(worldtime::CityTable(cityResource->Lock()), clockSlots);
        ASSERT_EQ(clockSlots[0].City, city) << "the city table lacks " << city;
    }

    std::unique_ptr<MainStandIn> main;
    ui::ResourceHandle cityResource;
    worldtime::ClockSlotArray clockSlots;
    worldtime::IntlSettings intl;
    // A winter noon on the computer's clock, which keeps Greenwich time.
    ui::FixedClock clock{1993, 1, 15, 12, 0, 0};
    worldtime::ClockDisplay display;
};
