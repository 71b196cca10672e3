// Makes buttons that offer one choice among several a single stop of the keyboard, as a desktop's radio buttons are.
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QPointer>

namespace quillox {

/// Tab comes to the chosen button, or to the first when none is chosen, and goes on past the others. The arrow keys
/// move the focus among them, round from the last to the first; Space or Return chooses the one in focus, since
/// choosing may do more than select, such as open a sheet.
class ChoiceGroup : public QObject {
    Q_OBJECT

public:
    /// The buttons in the order in which the arrows go through them. It belongs to the owner, which is typically
    /// the widget that holds them.
    ChoiceGroup(QObject* owner, const QList<QAbstractButton*>& buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The one that Tab stops at: the one in focus, else the chosen one, else the first that can be used.
    void moveStop();
    void step(QAbstractButton* from, int direction);

    QList<QPointer<QAbstractButton>> m_buttons;
};

} // namespace quillox
