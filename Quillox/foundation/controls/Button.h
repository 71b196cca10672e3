// A capsule button with a title, a symbol or both.
#pragma once

#include "Quillox/foundation/design/Icon.h"
#include "Quillox/foundation/design/TextStyle.h"

#include <QPushButton>

#include <functional>

namespace quillox {

enum class ButtonStyle {
    bordered,
    /// Filled with the tint: the one action that a view suggests.
    prominent,
    /// A wash of the tint behind a tinted title.
    tinted,
    /// No background until the pointer is over it.
    plain,
    /// A tinted title without any padding.
    link,
};

enum class ControlSize { small, regular, large };

struct ButtonOptions {
    ButtonStyle style = ButtonStyle::bordered;
    Icon icon;
    /// A round button whose title is only its tool tip and accessible name.
    bool showsIconOnly = false;
    ControlSize size = ControlSize::regular;
    /// Replaces the accent, or the title's colour where the style has no accent. Red marks a destructive action.
    std::optional<Color> tint;
    /// Replaces the one that goes with the size.
    std::optional<TextStyle> textStyle;
};

class Button : public QPushButton {
    Q_OBJECT

public:
    /// The title is shown as it is: an ampersand marks no shortcut.
    explicit Button(const QString& title, ButtonOptions options = {}, std::function<void()> action = {});

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    const ButtonOptions& options() const { return m_options; }
    void setOptions(ButtonOptions options);
    void setSymbol(Icon icon);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    int iconSide() const;
    int iconAdvance() const;
    int sidePadding() const;

    QString m_title;
    ButtonOptions m_options;
};

/// Whether the key is Return or Enter, which press the button in focus, however it came by the focus: a screen reader
/// names the control in focus as the one that the keys act on.
bool pressesFocusedButton(const QKeyEvent& event, const QWidget& button);

} // namespace quillox
