// Every release that has notes, by version and newest first. It belongs in a NavigationStack, onto which a row
// pushes its release's notes.
#pragma once

#include "Quillox/notices/releases/AppReleaseCatalog.h"
#include "Quillox/notices/whatsnew/WhatsNewView.h"

namespace quillox {

struct AppReleaseRowContext {
    AppRelease release;
    /// Names the build or release and counts its notes.
    QString localizedTitle;

    bool operator==(const AppReleaseRowContext&) const = default;
};

class ReleasesView : public QWidget {
    Q_OBJECT

public:
    using RowLabel = std::function<QWidget*(const AppReleaseRowContext&)>;

    /// Without `rowLabel` a row shows its title beside a document symbol.
    ReleasesView(const AppReleaseCatalog& catalog, LaunchNoticeEnvironment environment, RowLabel rowLabel = {});

signals:
    void releaseOpened(const AppRelease& release);
    void releaseActionPerformed(const AppRelease& release, AppReleasePresentationAction action);

private:
    QWidget* makeRow(const AppRelease& release);
    void open(const AppRelease& release);

    LaunchNoticeEnvironment m_environment;
    RowLabel m_rowLabel;
};

} // namespace quillox
