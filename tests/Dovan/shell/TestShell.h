// The shell's executor, status item and observers, wired as at launch over the test engine.
#pragma once

#include "Dovan/shell/SettingObservers.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Waiting.h"

namespace test {

struct TestShell : TestEngine {
    TestShell()
    {
        engine.actions.setExecutor(&executor);
        dovan::registerSettingObservers(engine, executor, statusItemController);
        statusItemController.refreshIcon();
    }

    platform::StatusItem statusItem;
    dovan::DovanStatusItemController statusItemController{engine, statusItem};
    dovan::DovanActionExecutor executor{engine, [this] { return statusItemController.currentStatusImage(); }};
};

} // namespace test
