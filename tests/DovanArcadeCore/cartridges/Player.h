// Plays a real cartridge through the engine, knowing only the screen, the sound and the battery.
#pragma once

#include "DovanArcadeCore/engine/ArcadeEngine.h"

namespace test {

class Player {
public:
    /// Switches the console on and waits as long as the arcade does before it shows the game.
    explicit Player(dovan::ArcadeGame game, const QByteArray& battery = {});

    void hold(dovan::ArcadeInput buttons, int frames);
    void wait(int frames) { hold(dovan::ArcadeInput::none, frames); }
    /// A short press, and time for the next screen to fade in.
    void press(dovan::ArcadeInput button);

    /// Backs out of whatever is showing. False when the title never comes back looking as it does after power-on.
    bool returnToTitle();

    /// Listens for a second.
    bool hearsSound();

    const QImage& screen() const { return m_frame.pixels; }
    /// The two rows of text at the bottom.
    QImage panel() const;
    int framesPlayed() const { return m_framesPlayed; }

    QByteArray battery() const { return m_engine.snapshot().battery; }
    /// A field of the game's record. The offsets are fixed for good, as players' saves depend on them.
    int recordByte(int offset) const;
    int recordWord(int offset) const;

private:
    dovan::ArcadeGame m_game;
    dovan::ArcadeEngine m_engine;
    dovan::ArcadeFrame m_frame;
    int m_framesPlayed = 0;
};

/// How many pixels have each color.
std::map<QRgb, int> colorsOf(const QImage& image);

} // namespace test
