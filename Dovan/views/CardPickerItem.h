// One of several cards to choose from: a picture over a title.
#pragma once

#include "Quillox/foundation/controls/CardButton.h"
#include "Quillox/foundation/controls/IconView.h"
#include "Quillox/foundation/controls/Text.h"

namespace dovan {

/// A click only runs the action; whoever shows the cards says which one is selected.
class CardPickerItem : public quillox::CardButton {
    Q_OBJECT

public:
    CardPickerItem(const QString& title, const quillox::Icon& picture, std::function<void()> action);

    void setSelected(bool isSelected);
    void setTitle(const QString& title);
    /// Only its shape is shown.
    void setPicture(const quillox::Icon& picture);
    /// In place of "Selects this option".
    void setHint(const QString& hint);

private:
    void describe();

    quillox::IconView* m_picture;
    quillox::Text* m_title;
    QString m_hint = tr("Selects this option");
};

/// How a screen reader words the state of a choice.
QString selectedOrNot(bool isSelected);

} // namespace dovan
