// The intents: what scripts and launchers can ask of Dovan by name, as commands or as methods on the bus.
#pragma once

#include "Dovan/engine/routes/DovanActionManager.h"
#include "Dovan/engine/routes/DovanPaneEntity.h"
#include "DovanDirectControls/DovanDurationPreset.h"

#include <QUrl>

#include <functional>
#include <variant>

namespace dovan {

struct DovanActivateIntent {};
struct DovanDeactivateIntent {};
struct DovanToggleIntent {};
struct DovanGetStateIntent {};
struct DovanGetRemainingTimeIntent {};

struct DovanOpenPaneIntent {
    DovanPaneEntity pane;
};

struct DovanSetDurationIntent {
    DovanDurationPreset preset = DovanDurationPreset::indefinite;
    /// These count only for the custom preset.
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
};

/// Why the command line and the bus refuse a duration's time; nothing when they take it. A time counts only for the
/// custom preset, which would otherwise fall back on the stored time unasked, and must come to 1 second up to the
/// longest custom duration.
std::optional<QString> timeFault(const DovanSetDurationIntent& duration, bool isTimeGiven);

/// Run with the user's values when a focus mode begins, and with these defaults when it ends.
struct DovanFocusFilterIntent {
    bool activateWhenFocusTurnsOn = false;
    bool deactivateWhenFocusTurnsOff = true;
    DovanSetDurationIntent duration;
};

using DovanIntent =
    std::variant<DovanActivateIntent, DovanDeactivateIntent, DovanToggleIntent, DovanOpenPaneIntent,
                 DovanSetDurationIntent, DovanGetStateIntent, DovanGetRemainingTimeIntent, DovanFocusFilterIntent>;

enum class DovanIntentError { invalidURL, openFailed };

QString description(DovanIntentError error);

struct IntentResult {
    QString dialog;
    /// Only the two queries have one.
    std::optional<QString> value;
    std::optional<DovanIntentError> error;
};

/// Answers whether the link was opened.
using LinkOpener = std::function<bool(const QUrl&)>;

/// Acts through the router. While that has no executor, as in a command's process, it opens the equivalent link.
IntentResult perform(const DovanIntent& intent, DovanActionManager& router, const LinkOpener& openLink);

} // namespace dovan
