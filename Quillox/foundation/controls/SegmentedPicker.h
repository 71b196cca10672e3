// A few choices side by side, of which one or none is selected.
#pragma once

#include "Quillox/foundation/design/Icon.h"
#include "Quillox/foundation/design/Motion.h"

#include <QWidget>

#include <optional>

class QAbstractButton;

namespace quillox {

class ChoiceGroup;

struct Segment {
    int id = 0;
    QString title;
    /// Shown in place of the title, which is then the accessible name.
    Icon icon;
};

class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedPicker(const QList<Segment>& segments);

    std::optional<int> selection() const { return m_selection; }
    /// An id that no segment has clears the selection. Sends no signal.
    void setSelection(std::optional<int> id);
    /// Null for an unknown id.
    QAbstractButton* segment(int id) const;
    /// Makes pickers that share one choice between them one stop of the keyboard, with the arrows going through
    /// all their segments in order, from one picker into the next.
    static void shareOneChoice(const QList<SegmentedPicker*>& pickers);

signals:
    /// The user chose a segment, even if it was selected already.
    void picked(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> m_ids;
    QList<QAbstractButton*> m_buttons;
    ChoiceGroup* m_group;
    std::optional<int> m_selection;
    AnimatedValue m_thumbIndex{this};
};

} // namespace quillox
