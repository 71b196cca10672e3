#include "Dovan/arcade/session/ArcadeLaunch.h"

#include "DovanArcadeCore/catalog/ArcadeError.h"
#include "Platform/files/Files.h"

#include <QLoggingCategory>

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logLaunch, "com.pellworth.Dovan.ArcadeLaunch")

/// Whether the machine's state was restored. The engine keeps the battery either way.
bool restoreSavedSession(ArcadeEngine& engine, const ArcadeSnapshot& snapshot, bool includingState)
{
    try {
        engine.restore(snapshot, includingState);
        return includingState;
    } catch (const ArcadeError&) {
        return false;
    }
}

} // namespace

std::optional<ArcadeSnapshot> loadSavedSession(const ArcadeSaveStore& store, ArcadeGame game)
{
    try {
        return store.load(game);
    } catch (const ArcadeError&) {
        if (const auto aside = platform::setFileAside(store.filePath(game)))
            qCWarning(logLaunch) << "A saved session that cannot be used is kept as" << *aside;
        return std::nullopt;
    }
}

QImage prepareEngine(ArcadeEngine& engine, const std::optional<ArcadeSnapshot>& snapshot, bool includingState,
                     const std::stop_token& stop)
{
    if (!snapshot || !restoreSavedSession(engine, *snapshot, includingState)) {
        for (int frame = 0; frame < arcadeWarmUpFrames && !stop.stop_requested(); ++frame)
            engine.runFrame(ArcadeInput::none, false);
    }
    return engine.runFrame(ArcadeInput::none).pixels;
}

} // namespace dovan
