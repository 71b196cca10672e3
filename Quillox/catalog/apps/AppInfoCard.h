// One app of the list. The host's own card has its version and actions; every other has a way to get the app.
#pragma once

#include "Quillox/catalog/apps/AppInfoListStyle.h"
#include "Quillox/catalog/model/AppInfoConfiguration.h"
#include "Quillox/foundation/controls/Card.h"

namespace quillox {

class AppInfoCard : public Card {
    Q_OBJECT

public:
    /// Null artwork gives the bundled icon.
    AppInfoCard(BrenvaleAppDescriptor app, QImage artwork, AppInfoConfiguration configuration, AppInfoListStyle style);

private:
    Stack makeContent() const;
    Item makeGetButton() const;
    Item makeActiveActions() const;
    QList<QWidget*> makeActiveButtons() const;
    std::function<void()> openApp() const;

    BrenvaleAppDescriptor m_app;
    QImage m_artwork;
    AppInfoConfiguration m_configuration;
};

/// The face of the active card's buttons: a pill that is never too narrow to hit.
class AppInfoActiveActionLabel : public QWidget {
    Q_OBJECT

public:
    AppInfoActiveActionLabel(const QString& title, const QuilloxDesignTokens& tokens);
};

} // namespace quillox
