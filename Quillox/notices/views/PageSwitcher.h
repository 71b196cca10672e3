// Shows one page at a time, and fades or slides from one to the next.
#pragma once

#include "Quillox/foundation/design/Motion.h"
#include "Quillox/notices/Seconds.h"

#include <QPixmap>
#include <QWidget>

namespace quillox {

/// The spring on which pages, and whatever follows them, move.
Spring pageSpring(Seconds response);

class PageSwitcher : public QWidget {
    Q_OBJECT

public:
    enum class Transition { none, fade, fromLeadingEdge, fromTrailingEdge };

    PageSwitcher();

    /// Takes the page over. The former one is hidden at once, so that it stops what it does, and deleted later.
    void setPage(QWidget* page, Transition transition = Transition::none, Spring spring = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePage();

    QWidget* m_page = nullptr;
    QPixmap m_leavingPage;
    /// Where the page comes from, in widths to the right of its place.
    int m_entrySide = 0;
    AnimatedValue m_progress{this, 1, [this](qreal) { placePage(); }};
};

} // namespace quillox
