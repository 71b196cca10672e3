// The real engine over a fake machine. Header only, for the tests that link the engine.
#pragma once

#include "Dovan/engine/DovanEngine.h"
#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "tests/support/ManualClock.h"

#include <set>

namespace test {

// Hands out holds and keeps count of them by kind. A refused request still gets its hold, which
// then says that it is not granted. Holds refer back to this object, so it must outlive them.
struct FakeSleepInhibitor : platform::SleepInhibitor {
    struct Hold : platform::SleepHold {
        // Whether the hold waits is settled here, from the slow kinds of the moment. The entry is
        // the hold's own element in the multiset, so it stays valid while other holds of the same
        // kind come and go.
        Hold(FakeSleepInhibitor& owner, platform::HoldKind kind, std::function<void()> onGrantChanged)
            : owner(owner)
            , entry(owner.held.insert(kind))
            , onGrantChanged(std::move(onGrantChanged))
            , isAwaiting(owner.slow.contains(kind))
        {
            owner.holds.insert(this);
        }
        ~Hold() override
        {
            owner.holds.erase(this);
            // Looked at before the erasure, while this hold still counts. Of two holds of a kind,
            // the first to go sees 2 and records nothing, and the second sees 1 and appends the
            // kind.
            if (owner.held.count(*entry) == 1)
                owner.ended.append(*entry);
            owner.held.erase(entry);
        }
        // Worked out afresh at each call, so a refusal also reaches holds that were granted
        // before.
        bool isGranted() const override { return !isAwaiting && !owner.refused.contains(*entry); }
        bool isAwaitingAnswers() const override { return isAwaiting; }

        FakeSleepInhibitor& owner;
        std::multiset<platform::HoldKind>::iterator entry;
        std::function<void()> onGrantChanged;
        bool isAwaiting;
    };

    std::unique_ptr<platform::SleepHold> hold(platform::HoldKind kind, std::function<void()> onGrantChanged) override
    {
        ++requestCount;
        return std::make_unique<Hold>(*this, kind, std::move(onGrantChanged));
    }

    /// As a service does that comes, leaves or answers late: each hold of the kind hears of it.
    void setRefused(platform::HoldKind kind, bool isRefused)
    {
        // Leaves when nothing changes: the insertion finds the kind already there, or the erasure
        // finds nothing to remove. Holds hear only of real changes.
        if (isRefused ? !refused.insert(kind).second : refused.erase(kind) == 0)
            return;
        // A callback may drop or take holds, so the loop walks a copy. The lookup in the live set
        // comes before the pointer is used, because an earlier callback may have destroyed that
        // hold.
        for (Hold* hold : std::set(holds)) {
            if (holds.contains(hold) && *hold->entry == kind)
                hold->onGrantChanged();
        }
    }

    /// As services do that have not answered yet: the holds of the kind taken from now on wait for answerLate().
    void setSlow(platform::HoldKind kind, bool isSlow)
    {
        // Holds that are already waiting go on waiting when the kind stops being slow, until
        // answerLate() is called.
        if (isSlow)
            slow.insert(kind);
        else
            slow.erase(kind);
    }

    /// The waiting holds of the kind hear their answers: granted unless the kind is refused.
    void answerLate(platform::HoldKind kind)
    {
        for (Hold* hold : std::set(holds)) {
            // The flag is exchanged last, so that holds of other kinds keep theirs, and before the
            // callback, which then finds the answer given. A second call notifies none of these
            // holds again.
            if (holds.contains(hold) && *hold->entry == kind && std::exchange(hold->isAwaiting, false))
                hold->onGrantChanged();
        }
    }

    std::multiset<platform::HoldKind> held;
    std::set<platform::HoldKind> refused;
    std::set<platform::HoldKind> slow;
    std::set<Hold*> holds;
    /// Each time that the last hold of a kind was dropped.
    QList<platform::HoldKind> ended;
    int requestCount = 0;
};

struct FakePowerSource : platform::PowerSource {
    bool isOnACPower() const override { return isPluggedIn; }
    std::optional<bool> isLidClosed() const override { return lidClosed; }
    bool hasActiveExternalDisplay() const override { return hasExternalDisplay; }
    std::optional<platform::BatteryReading> battery() const override
    {
        // Gives no reading until someone has called watchBattery(), even if the test has set one.
        return isBatteryWatched ? batteryReading : std::nullopt;
    }
    void watchBattery() override { isBatteryWatched = true; }

    void plug(bool isIn)
    {
        // Signals even when the value stays the same. Setting the lid or display fields signals
        // nothing by itself, so a test can set them first and then call this.
        isPluggedIn = isIn;
        emit changed();
    }
    void setBattery(std::optional<platform::BatteryReading> reading)
    {
        batteryReading = reading;
        // The reading is kept either way, so one set before the watch begins is there once it
        // does.
        if (isBatteryWatched)
            emit batteryChanged();
    }

    bool isPluggedIn = true;
    std::optional<bool> lidClosed = false;
    bool hasExternalDisplay = false;
    std::optional<platform::BatteryReading> batteryReading;
    bool isBatteryWatched = false;
};

struct FakeUserInput : platform::UserInput {
    explicit FakeUserInput(platform::Clock& clock)
        : clock(clock)
    {
    }

    bool isAccessGranted() const override { return isGranted; }
    AccessLack accessLack() const override { return isGranted ? AccessLack::none : lack; }
    // Input at an uptime of 60 minutes and a clock at 65 give 5 minutes of idleness. A test can
    // also move lastInput back to make the user idle.
    std::optional<platform::Duration> idleTime() const override { return clock.uptime() - lastInput; }
    void nudgePointer() override
    {
        ++nudgeCount;
        lastInput = clock.uptime();
    }

    platform::Clock& clock;
    bool isGranted = true;
    AccessLack lack = AccessLack::waylandSession;
    // Starts as if there had just been input. It reads the clock member, which must therefore stay
    // declared above it.
    platform::Duration lastInput = clock.uptime();
    int nudgeCount = 0;
};

struct FakeNotifier : platform::Notifier {
    void post(const platform::Notification& notification) override
    {
        // A notification with the same identifier is replaced, and the new one goes to the end of
        // the list.
        withdraw(notification.identifier);
        shown.append(notification);
    }
    void withdraw(const QString& identifier) override
    {
        shown.removeIf([&](const auto& notification) { return notification.identifier == identifier; });
    }
    void beep() override { ++beepCount; }
    // Only counts the attempt. Whether a server runs remains for the test to say through
    // hasServer.
    void startServer() override { ++startCount; }
    bool isServerRunning() const override { return hasServer; }

    QList<platform::Notification> shown;
    int beepCount = 0;
    int startCount = 0;
    bool hasServer = true;
};

/// Collects the analytics signals sent while it lives, each as "name" or "name key=value key=value".
struct RecordedSignals : QStringList {
    // The bridge writes into the list that this object is, so the object must stay where it was
    // made. A signal "x" with the parameters a=1 and b=2 is stored as "x a=1 b=2", in the order in
    // which the parameters are iterated.
    dovan::DovanTelemetryBridge bridge{[this](QString line, const dovan::SignalParameters& parameters) {
        for (const auto& [key, value] : parameters.asKeyValueRange())
            line += ' ' + key + '=' + value;
        append(line);
    }};
};

/// Started as at launch, with nothing stored and without an executor.
struct TestEngine {
    TestEngine()
    {
        // Defaults come first, so that the parts started next find them registered.
        engine.preferences.registerDefaults();
        engine.deepAwake.start();
        engine.charger.startMonitoring();
    }

    ManualClock clock;
    platform::PreferenceStore defaults;
    platform::NotificationCenter center;
    dovan::DovanControlSharedState controls;
    FakeSleepInhibitor inhibitor;
    FakePowerSource power;
    FakeUserInput input{clock};
    FakeNotifier notifier;
    bool isScreenLocked = false;
    RecordedSignals sentSignals;
    // Declared last, so the engine is built after the fakes and destroyed before them, and signals
    // it sends at either moment are still recorded. The lock state goes in as a function, so a
    // test can change isScreenLocked at any time.
    dovan::DovanEngine engine{
        {clock, defaults, center, controls, inhibitor, power, input, notifier, [this] { return isScreenLocked; }}};
};

} // namespace test
