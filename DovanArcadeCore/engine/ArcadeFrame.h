// The picture and sound of one emulated video frame.
#pragma once

#include <QImage>

#include <chrono>

namespace dovan {

struct ArcadeFrame {
    /// 160 by 144, RGBA and opaque. Null when the frame was run without pixels.
    QImage pixels;
    /// Interleaved 16-bit stereo at console::sampleRate.
    QByteArray audio;
    std::chrono::nanoseconds duration{};
};

} // namespace dovan
