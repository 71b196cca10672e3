// The blocking steps between choosing a game and its first picture. The session runs them off the main thread.
#pragma once

#include "DovanArcadeCore/engine/ArcadeEngine.h"
#include "DovanArcadeCore/engine/ArcadeSaveStore.h"

#include <stop_token>

namespace dovan {

/// Run unseen and unheard after power-on, so that the first picture is the game's title.
inline constexpr int arcadeWarmUpFrames = 300;

/// Nothing when there is no usable file. One that cannot be used is set aside, or the next save would destroy it.
std::optional<ArcadeSnapshot> loadSavedSession(const ArcadeSaveStore& store, ArcadeGame game);

/// Brings a new engine to where play begins, and answers its first picture: the saved moment if the snapshot allows
/// it, else the title with the snapshot's battery. Gives up early when asked to stop.
QImage prepareEngine(ArcadeEngine& engine, const std::optional<ArcadeSnapshot>& snapshot, bool includingState,
                     const std::stop_token& stop);

} // namespace dovan
