// Dovan's own release notes, and the "Versions" window that lists them.
#pragma once

#include "Quillox/notices/releases/AppReleaseCatalog.h"
#include "Quillox/notices/views/LaunchNoticeEnvironment.h"
#include "Quillox/notices/whatsnew/ReleasesView.h"

namespace dovan {

/// By bare marketing version; the running build finds its notes through the version.
const QMap<QString, QList<quillox::AppReleaseItem>>& releaseNoteEntries();
/// The one catalog that the Versions window and What's New share.
const quillox::AppReleaseCatalog& dovanReleaseCatalog();

/// Where the notes' texts and media are, in Dovan's look.
quillox::LaunchNoticeEnvironment
dovanLaunchNoticeEnvironment(const quillox::QuilloxDesignTokens& tokens = quillox::QuilloxDesignTokens::standard);

/// The list of releases, which signals what the user opens and does in it.
class DovanReleasesView : public QWidget {
    Q_OBJECT

public:
    explicit DovanReleasesView(const quillox::QuilloxDesignTokens& tokens = quillox::QuilloxDesignTokens::standard);
};

/// Brings the open Versions window forward, or opens one at the list.
void presentReleasesWindow();

} // namespace dovan
