#include "Quillox/notices/presentation/NoticePresentation.h"

#include <QEvent>

#include <utility>

namespace quillox {

NoticePresentation::NoticePresentation(QWidget* host, LaunchNoticeEnvironment environment)
    : QObject(host)
    , m_environment(std::move(environment))
{
    host->installEventFilter(this);
    if (host->isVisible())
        reportAppearance();
}

void NoticePresentation::setEvaluationRevision(qint64 revision)
{
    if (std::exchange(m_evaluationRevision, revision) != revision && !isPresenting())
        evaluate();
}

QWidget* NoticePresentation::makeReleaseView(const AppRelease& release)
{
    auto* view = new WhatsNewView(release, m_environment);
    connect(view, &WhatsNewView::actionPerformed, this,
            [this, release](AppReleasePresentationAction action) { emit releaseActionPerformed(release, action); });
    return view;
}

bool NoticePresentation::eventFilter(QObject*, QEvent* event)
{
    // A spontaneous one is only the return from being minimized.
    if (event->type() == QEvent::Show && !event->spontaneous())
        reportAppearance();
    return false;
}

void NoticePresentation::reportAppearance()
{
    // Queued, because the window that the sheet hangs from is not on the screen yet.
    QMetaObject::invokeMethod(this, &NoticePresentation::hostAppeared, Qt::QueuedConnection);
}

} // namespace quillox
