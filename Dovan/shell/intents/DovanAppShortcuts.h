// The ready-made shortcuts that Dovan offers as commands, in the order in which its help lists them.
#pragma once

#include <QList>
#include <QString>

namespace dovan {

struct DovanAppShortcut {
    QString command;
    /// How its parameters are written on the command line.
    QString parameters;
    /// What it does, as the help says it.
    QString summary;
};

QList<DovanAppShortcut> dovanAppShortcuts();

} // namespace dovan
