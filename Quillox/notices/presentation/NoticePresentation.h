// What the presentations of launch notices share: they look for a due notice when their host appears, or on request.
#pragma once

#include "Quillox/notices/whatsnew/WhatsNewView.h"

namespace quillox {

/// It lives as long as its host.
class NoticePresentation : public QObject {
    Q_OBJECT

public:
    /// A new value asks for a new evaluation, unless a notice is being shown.
    void setEvaluationRevision(qint64 revision);

signals:
    /// Sent just before each evaluation, so that the host can bring the trackers' state up to date.
    void prepareForPresentation();
    /// Done and close are reported while the release is still pending.
    void releaseActionPerformed(const AppRelease& release, AppReleasePresentationAction action);

protected:
    NoticePresentation(QWidget* host, LaunchNoticeEnvironment environment);

    const LaunchNoticeEnvironment& environment() const { return m_environment; }
    QWidget* makeReleaseView(const AppRelease& release);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    virtual void hostAppeared() = 0;
    virtual void evaluate() = 0;
    virtual bool isPresenting() const = 0;

    void reportAppearance();

    LaunchNoticeEnvironment m_environment;
    qint64 m_evaluationRevision = 0;
};

} // namespace quillox
