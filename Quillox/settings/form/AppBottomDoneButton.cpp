#include "Quillox/settings/form/AppBottomDoneButton.h"

#include "Quillox/foundation/Views.h"

#include <QShortcut>

namespace quillox {

QWidget* appBottomDoneButton(QWidget* content, const QString& title, const QuilloxDesignTokens& tokens, bool isEnabled,
                             std::function<void()> action)
{
    if (!isEnabled)
        return content;
    auto* button = accessible(new Button(title, {.style = ButtonStyle::prominent}, action),
                              {.identifier = "quilloxBottomDoneButton"});
    const auto both = Qt::Horizontal | Qt::Vertical;
    auto* bar = Column{0,
                       {expanding(content, both), new Divider,
                        Row{0, {Stretch{}, button}}.padding(tokens.spacing.large, tokens.spacing.small)}}
                    .toWidget();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), bar, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
    return bar;
}

} // namespace quillox
