// The head of an About pane: the app's artwork, its version, and a grid of actions that begins with rating it.
#pragma once

#include "Quillox/catalog/model/AppInfoConfiguration.h"

#include <QWidget>

namespace quillox {

class AppMacAboutHeader : public QWidget {
    Q_OBJECT

public:
    struct Options {
        /// Takes the place of opening the review page.
        std::function<void()> onReview;
        /// A button's object name, from its action's `id` or "rate".
        std::function<QString(const QString&)> actionIdentifier = std::identity();
        QString versionIdentifier;
    };

    AppMacAboutHeader(const AppInfoConfiguration& configuration, const Options& options, QWidget* artwork);
};

} // namespace quillox
