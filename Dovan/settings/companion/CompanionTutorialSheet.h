// Explains the companion app: what it does, and where to get it.
#pragma once

#include <QWidget>

namespace dovan {

class CompanionTutorialSheet : public QWidget {
    Q_OBJECT

public:
    CompanionTutorialSheet();
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_heading;
};

} // namespace dovan
