// Runs one game a video frame at a time, and takes and restores snapshots of it.
#pragma once

#include "DovanArcadeCore/catalog/ArcadeResources.h"
#include "DovanArcadeCore/engine/ArcadeFrame.h"
#include "DovanArcadeCore/engine/ArcadeInput.h"
#include "DovanArcadeCore/engine/ArcadeSnapshot.h"

namespace dovan {

struct ArcadeCoreContext;

/// Its calls block and must not overlap; the session makes them all on one serial executor.
class ArcadeEngine {
public:
    /// At power-on, with a blank battery. Throws ArcadeError.
    explicit ArcadeEngine(ArcadeGame game, const ArcadeResources& resources = {});

    bool isLoaded() const { return m_native != nullptr; }

    /// An empty frame after shutdown().
    ArcadeFrame runFrame(ArcadeInput input, bool rendersPixels = true);

    /// Throws ArcadeError rather than answer a snapshot without its battery.
    ArcadeSnapshot snapshot() const;
    /// Throws ArcadeError. The battery of a snapshot of this game stays loaded even when its state is refused.
    void restore(const ArcadeSnapshot& snapshot, bool includingState);
    void loadBattery(const QByteArray& battery);

    /// Takes a last snapshot, throwing as snapshot() does, and releases the emulator. Nothing the second time.
    std::optional<ArcadeSnapshot> shutdown();

private:
    using NativeArcadeCore = std::unique_ptr<ArcadeCoreContext, void (*)(ArcadeCoreContext*)>;

    ArcadeSnapshot snapshotOf(ArcadeCoreContext* context) const;

    ArcadeGame m_game;
    QString m_cartridgeID;
    NativeArcadeCore m_native;
};

} // namespace dovan
