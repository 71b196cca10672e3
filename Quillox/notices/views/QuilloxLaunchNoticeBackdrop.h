// The frame that announcements and release notes share: a backdrop, and a centred column that may be a card.
#pragma once

#include "Quillox/foundation/layout/Layout.h"
#include "Quillox/notices/views/LaunchNoticeEnvironment.h"

namespace quillox {

class QuilloxLaunchNoticeBackdrop : public QWidget {
    Q_OBJECT

public:
    /// A notice asks for its least size, however long its texts are: they scroll.
    QSize sizeHint() const override { return minimumSize(); }
    int heightForWidth(int) const override { return minimumHeight(); }

protected:
    explicit QuilloxLaunchNoticeBackdrop(LaunchNoticeEnvironment environment);

    const LaunchNoticeEnvironment& environment() const { return m_environment; }
    /// The content on its surface, no wider than reads well, with a margin around it.
    Stack onSurface(const Stack& content, QuilloxLaunchNoticeStyle::ContainerPresentation presentation) const;

    void paintEvent(QPaintEvent* event) override;

private:
    LaunchNoticeEnvironment m_environment;
};

} // namespace quillox
