// The buttons that the keyboard holds, frame by frame.
#pragma once

#include "DovanArcadeCore/engine/ArcadeInput.h"

#include <QMap>
#include <QString>

namespace dovan {

class ArcadeHeldKeys {
public:
    /// How long a newly pressed button lasts at least, so that a tap between two frames still reaches the game.
    static constexpr int pulseLength = 6;

    /// A button is held until every source that pressed it has let go.
    void setKey(ArcadeInput buttons, bool isPressed, const QString& source);
    /// Counts the pulse down.
    ArcadeInput takeFrameInput();

private:
    ArcadeInput keyboardInput() const;

    QMap<QString, ArcadeInput> m_keyboardKeys;
    ArcadeInput m_pulseInput = ArcadeInput::none;
    int m_pulseFrames = 0;
};

} // namespace dovan
