/*
 * Loads a saved session and brings a new engine from it to the first picture of play. An
 * ArcadeError from reading or restoring the save does not leave this code: it becomes the problem
 * text, which travels from the loaded session into the prepared engine. An error while frames are
 * run is not caught here and reaches the caller.
 */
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
        // Without the state this is false even after a successful restore, so that the caller
        // still runs the warm-up to the title.
        return includingState;
    } catch (const ArcadeError&) {
        return false;
    }
}

} // namespace

SavedSession loadSavedSession(const ArcadeSaveStore& store, ArcadeGame game)
{
    try {
        return {store.load(game)};
    } catch (const ArcadeError& error) {
        if (const auto aside = platform::setFileAside(store.filePath(game)))
            qCWarning(logLaunch) << "A saved session that cannot be used is kept as" << *aside;
        return {.problem = error.kind() == ArcadeError::Kind::incompatibleSave
                    ? error.errorDescription()
                    : ArcadeError::tr("The saved session could not be read: %1").arg(error.errorDescription())};
    }
}

PreparedEngine prepareEngine(ArcadeEngine& engine, const SavedSession& saved, bool includingState,
                             const std::stop_token& stop)
{
    PreparedEngine prepared{.problem = saved.problem};
    if (!saved.snapshot || !restoreSavedSession(engine, *saved.snapshot, includingState)) {
        // A state that the core refuses is no secret: the player would otherwise wonder where the game went.
        if (saved.snapshot && includingState)
            prepared.problem = ArcadeError::incompatibleSave().errorDescription();
        // A stop is noticed between two frames; the frame for the first picture runs even then.
        for (int frame = 0; frame < arcadeWarmUpFrames && !stop.stop_requested(); ++frame)
            engine.runFrame(ArcadeInput::none, false);
    }
    prepared.firstPicture = engine.runFrame(ArcadeInput::none).pixels;
    return prepared;
}

} // namespace dovan
