#include "Dovan/shell/intents/DovanAppShortcuts.h"

#include <QObject>

namespace dovan {

QList<DovanAppShortcut> dovanAppShortcuts()
{
    return {
        {"activate", {}, QObject::tr("Start keeping the computer awake, for the chosen duration")},
        {"deactivate", {}, QObject::tr("Stop keeping the computer awake")},
        {"toggle", {}, QObject::tr("Start or stop keeping the computer awake")},
        {"open-pane", "PANE", QObject::tr("Open the settings at that pane")},
        {"set-duration", "PRESET [TIME]", QObject::tr("Choose how long the computer is kept awake")},
        {"get-state", {}, QObject::tr("Print whether Dovan keeps the computer awake, and its settings")},
        {"get-remaining", {}, QObject::tr("Print the time that remains, or \"inactive\" or \"indefinite\"")},
    };
}

} // namespace dovan
