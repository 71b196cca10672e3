// The blocking steps between choosing a game and its first picture. The session runs them off the main thread.
#pragma once

#include "DovanArcadeCore/engine/ArcadeEngine.h"
#include "DovanArcadeCore/engine/ArcadeSaveStore.h"

#include <stop_token>

namespace dovan {

/// Run unseen and unheard after power-on, so that the first picture is the game's title.
inline constexpr int arcadeWarmUpFrames = 300;

/// What play starts from.
struct SavedSession {
    /// Nothing when there is no usable file.
    std::optional<ArcadeSnapshot> snapshot;
    /// Why the saved game is not where play begins, for the player. Empty when all is well.
    QString problem;
};

/// A file that cannot be used is set aside, or the next save would destroy it.
SavedSession loadSavedSession(const ArcadeSaveStore& store, ArcadeGame game);

struct PreparedEngine {
    QImage firstPicture;
    QString problem;
};

/// Brings a new engine to where play begins: the saved moment if the snapshot allows it, else the title with the
/// snapshot's battery. Gives up early when asked to stop.
PreparedEngine prepareEngine(ArcadeEngine& engine, const SavedSession& saved, bool includingState,
                             const std::stop_token& stop);

} // namespace dovan
