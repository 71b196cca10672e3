// Plays a video file silently and endlessly, handing over its frames as pictures.
#pragma once

#include "Platform/loading/Module.h"

#include <QImage>

#include <functional>

namespace platform {

/// Playback ends, and the decoder is released, when this is destroyed.
class VideoLoop {
public:
    /// Null when Qt Multimedia is not installed.
    static std::unique_ptr<VideoLoop> create() { return loadModule<VideoLoop>("video"); }

    virtual ~VideoLoop() = default;

    /// Call once. The callbacks come later, from the event loop, and must not destroy this object.
    virtual void play(const QString& path, std::function<void(const QImage&)> onFrame,
                      std::function<void()> onFailure) = 0;
};

} // namespace platform
