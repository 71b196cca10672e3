// One dot for each page; that of the shown page is long and coloured.
#pragma once

#include "Quillox/foundation/design/Motion.h"
#include "Quillox/notices/views/LaunchNoticeEnvironment.h"

#include <QWidget>

namespace quillox {

class PageIndicator : public QWidget {
    Q_OBJECT

public:
    PageIndicator(int count, const LaunchNoticeEnvironment& environment);

    void setSelectedIndex(int index, Spring spring);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_count;
    LaunchNoticeEnvironment m_environment;
    AnimatedValue m_position{this};
};

} // namespace quillox
