// The arcade's three threads. They start with the first game, and sleep whenever none is running.
#pragma once

#include "Platform/events/SerialExecutor.h"

namespace dovan {

/// All sessions share them, so a game that is opened again at once loads what the last visit is still saving.
class ArcadeExecutors : public QObject {
public:
    static ArcadeExecutors& shared()
    {
        static auto* const instance = new ArcadeExecutors(qApp);
        return *instance;
    }

    /// The emulator and the controllers.
    platform::SerialExecutor engine;
    /// The save files. It and the engine wait for each other's results, but only of jobs queued earlier.
    platform::SerialExecutor saveStore;
    /// The sound output, and the only writer of a stream.
    platform::SerialExecutor audioWorker;

private:
    explicit ArcadeExecutors(QObject* parent)
        : QObject(parent)
    {
    }
};

} // namespace dovan
