// What the popover reads of the application and asks it to do.
#pragma once

#include <QImage>
#include <QString>

namespace dovan {

// Keeps the popover apart from the application: the const methods supply what the panel shows, the
// others carry out its clicks. The panel's closures hold the implementation by reference, so it
// must outlive them. Deep Control takes the wanted state, while the toggles take none.
class DovanMenuBarActionHandling {
public:
    virtual ~DovanMenuBarActionHandling() = default;

    virtual bool menuBarDovanActive() const = 0;
    virtual QString menuBarDovanStatusTitle() const = 0;
    virtual bool menuBarClosedLidModeEnabled() const = 0;
    virtual QImage menuBarStatusIcon() const = 0;
    virtual int menuBarCustomDurationHours() const = 0;

    virtual void menuBarToggleDovan() = 0;
    virtual void menuBarToggleClosedLidMode() = 0;
    virtual void menuBarSelectInterval(int index) = 0;
    virtual void menuBarSetCustomDurationHours(int hours) = 0;
    virtual void menuBarSetDeepControlEnabled(bool isEnabled) = 0;
    virtual void menuBarOpenSettings() = 0;
    virtual void menuBarQuit() = 0;
};

} // namespace dovan
