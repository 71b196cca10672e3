// How a command repeats what it was given, so that an argument can neither steer the terminal nor flood it.
#pragma once

#include <QString>

namespace dovan {

/// The text with each control and format character written out, as \e, \n or \u{202E}.
QString withControlsWrittenOut(const QString& text);

/// The text in single quotes, its controls written out, and cut short with an ellipsis beyond a line's worth.
QString quoted(const QString& text);

} // namespace dovan
