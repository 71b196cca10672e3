// What the arcade runs on. The defaults are the real things.
#pragma once

#include "Dovan/arcade/session/DovanArcadeAudio.h"
#include "DovanArcadeCore/catalog/ArcadeResources.h"

namespace dovan {

struct ArcadeEnvironment {
    platform::Clock& clock = platform::Clock::system();
    ArcadeResources resources;
    /// Empty for the user's own.
    QString saveDirectory;
    DovanArcadeAudio::OutputFactory makeSoundOutput = platform::SoundOutput::system;
};

} // namespace dovan
