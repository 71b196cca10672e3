// The running Dovan, as another process sees it. For commands: every call waits for its answer. The queries are
// asked through InstanceQuery.h.
#pragma once

#include <QStringList>

namespace platform::RunningInstance {

struct Outcome {
    enum class Kind { answered, notRunning, failed };

    Kind kind = Kind::answered;
    /// The answer, or why there is none.
    QString text;
};

/// Hands links over; with none, asks it to show itself.
Outcome handOver(const QStringList& links);
/// Runs this program again, detached, with the argument, and waits until some instance owns the name.
Outcome start(const QString& argument);

/// Whether this process could open a window.
bool hasDisplay();

} // namespace platform::RunningInstance
