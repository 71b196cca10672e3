#include "Dovan/shell/pressure/DovanResourcePressureService.h"
#include "tests/support/FakeSession.h"
#include "tests/support/TestEngine.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace dovan;
using platform::MemoryPressureLevel;
using platform::ThermalState;
using testing::ElementsAre;

namespace {

QStringList logged;

void keepLog(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (QLatin1String(context.category) == "com.pellworth.Dovan.ResourcePressure")
        logged << message;
}

struct ResourcePressure : testing::Test {
    ResourcePressure() { previousHandler = qInstallMessageHandler(keepLog), logged.clear(); }
    ~ResourcePressure() override { qInstallMessageHandler(previousHandler); }

    static void handleEvents() { QCoreApplication::processEvents(); }

    QtMessageHandler previousHandler;
    QTemporaryDir zones;
    platform::ThermalMonitor thermal{zones.path()};
    test::FakePowerSource power;
    test::FakeSession session;
    platform::MemoryPressure* memory = nullptr;
    int memoryWatches = 0;
    int releases = 0;
    DovanResourcePressureService service{{[this] { ++releases; }},
                                         {.makeMemoryPressure =
                                              [this] {
                                                  ++memoryWatches;
                                                  // A file that is not the kernel's: only the test reports.
                                                  auto watch = std::make_unique<platform::MemoryPressure>(zones.path());
                                                  memory = watch.get();
                                                  return watch;
                                              },
                                          .thermal = thermal,
                                          .power = power,
                                          .session = session}};
};

TEST_F(ResourcePressure, EveryOccasionReleasesOnceTheEventIsHandledAndMildWeatherNothing)
{
    service.start();
    EXPECT_FALSE(memory->isWatching());
    emit memory->pressure(MemoryPressureLevel::warning);
    emit memory->pressure(MemoryPressureLevel::critical);
    for (const ThermalState state :
         {ThermalState::fair, ThermalState::nominal, ThermalState::serious, ThermalState::critical})
        emit thermal.changed(state);
    emit power.willSleep();
    emit power.didWake();
    session.leaveConsole();
    session.setLockState(false);
    EXPECT_EQ(releases, 0) << "nothing is released inside the event that asks for it";

    handleEvents();
    EXPECT_EQ(releases, 6);
    const QString prefix = "Releasing unused optional assets after ";
    EXPECT_THAT(logged,
                ElementsAre(prefix + "memoryWarning", prefix + "memoryCritical", prefix + "thermalSerious",
                            prefix + "thermalCritical", prefix + "systemSleep", prefix + "sessionInactive"));
}

TEST_F(ResourcePressure, WatchesOnceHoweverOftenStartedAndForgetsWhatAStopOvertook)
{
    service.start();
    service.start();
    EXPECT_EQ(memoryWatches, 1);

    emit power.willSleep();
    service.stop();
    service.start();
    handleEvents();
    EXPECT_EQ(releases, 0) << "queued before the stop";
    EXPECT_EQ(memoryWatches, 2);

    service.stop();
    emit power.willSleep();
    emit thermal.changed(ThermalState::critical);
    handleEvents();
    EXPECT_EQ(releases, 0);
}

} // namespace
