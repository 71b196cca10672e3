#include "Dovan/shell/intents/DovanAppShortcuts.h"

#include <QObject>

namespace dovan {

QList<DovanAppShortcut> dovanAppShortcuts()
{
    return {
        {"activate", {}, QObject::tr("Activate"), {QObject::tr("Activate Dovan"), QObject::tr("Turn on Dovan")}},
        {"deactivate", {}, QObject::tr("Deactivate"), {QObject::tr("Deactivate Dovan"), QObject::tr("Turn off Dovan")}},
        {"toggle", {}, QObject::tr("Toggle"), {QObject::tr("Toggle Dovan"), QObject::tr("Toggle awake in Dovan")}},
        {"open-pane",
         "PANE",
         QObject::tr("Open Pane"),
         {QObject::tr("Open pane in Dovan"), QObject::tr("Open settings pane in Dovan")}},
        {"set-duration",
         "PRESET [TIME]",
         QObject::tr("Set Duration"),
         {QObject::tr("Set duration in Dovan"), QObject::tr("Set awake duration in Dovan")}},
        {"get-state",
         {},
         QObject::tr("Get State"),
         {QObject::tr("Get state in Dovan"), QObject::tr("Check Dovan state")}},
        {"get-remaining",
         {},
         QObject::tr("Get Remaining"),
         {QObject::tr("Get remaining time in Dovan"), QObject::tr("Check remaining awake time in Dovan")}},
    };
}

} // namespace dovan
