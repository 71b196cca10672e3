// The windows that About opens: Versions, Roadmap, Follow Us and Credits. Each kind is open at most once.
#pragma once

#include "Dovan/views/SingleWindow.h"

#include <QSize>

namespace dovan {

struct InfoWindowLook {
    QString title;
    /// The window's object name, by which tests and the gallery find it.
    QString identifier;
    /// Where the window opens; it never becomes smaller than `minimumSize`, nor full screen.
    QSize size;
    QSize minimumSize;
};

/// A new window, hidden and centred, around the content.
QWidget* makeInfoWindow(const InfoWindowLook& look, QWidget* content);

/// The one window of each kind, made on first use and kept for the life of the program.
SingleWindow& releasesInfoWindow();
SingleWindow& roadmapInfoWindow();
SingleWindow& followUsInfoWindow();
SingleWindow& creditsInfoWindow();

/// Bring the open window of their kind forward, or open a new one.
void presentRoadmapWindow();
void closeRoadmapWindow();
void presentFollowUsWindow();
void presentCreditsWindow();

} // namespace dovan
