// A tiny cartridge that hums, paints the screen from its frame count, and reports what it sees in its battery RAM.
#pragma once

#include "DovanArcadeCore/engine/ArcadeEngine.h"
#include "DovanArcadeCore/engine/ArcadeSaveStore.h"

#include <QTemporaryDir>

namespace test {

QByteArray testCartridge();

struct CartridgeReport {
    explicit CartridgeReport(const QByteArray& battery);

    /// Held in the last frame.
    dovan::ArcadeInput buttons;
    /// Since power-on, so it goes with the state.
    int frames;
    /// A point for every frame with A held. It lives in the battery alone, like a game's rewards.
    int score;
};

/// A folder in which both games are the test cartridge, with room for their saves.
class TestArcade {
public:
    TestArcade();

    void write(const QString& name, const QByteArray& contents) const;
    QString path(const QString& name) const { return m_folder.filePath(name); }
    dovan::ArcadeResources resources() const { return dovan::ArcadeResources(m_folder.path()); }
    dovan::ArcadeSaveStore store() const { return dovan::ArcadeSaveStore(path("saves"), resources()); }

    /// The first game after that many frames, the last `score` of them with A held.
    dovan::ArcadeSnapshot played(int frames, int score) const;

private:
    QTemporaryDir m_folder;
};

} // namespace test
