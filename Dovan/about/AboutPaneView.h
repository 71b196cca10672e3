// The About pane: Dovan's header with its fan, the maker's other apps, a footer, and the roadmap; the way into
// every information window.
#pragma once

#include "Quillox/catalog/model/AppInfoConfiguration.h"

#include <QWidget>

namespace dovan {

/// The two texts that "about_interaction" carries.
QMap<QString, QString> aboutInteractionParameters(const quillox::AppInfoInteraction& interaction);
QString aboutActionParameter(const QString& actionID);
void sendAboutInteraction(const quillox::AppInfoInteraction& interaction);

/// The header, the list of apps and the footer.
class AppShowcaseSection : public QWidget {
    Q_OBJECT

public:
    AppShowcaseSection();

    /// Built anew on each call, so the version is always the running one.
    static quillox::AppInfoConfiguration appInfoConfiguration();
    static QList<quillox::AppInfoAction> infoActions();

    static void openCredits();
    static void openSupportMail();
    static void openPrivacyPolicy();
    static void openArcade();
};

class AboutPaneView : public QWidget {
    Q_OBJECT

public:
    AboutPaneView();
};

} // namespace dovan
