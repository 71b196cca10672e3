/*
 * Looks through all descendants of a view and keeps the visible ones, so a view that was never
 * shown yields no texts and no buttons.
 */
#include "tests/support/Widgets.h"

#include "tests/support/Waiting.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace test {

QStringList shownTexts(const QWidget& view)
{
    QStringList texts;
    for (const auto* label : view.findChildren<QLabel*>()) {
        if (label->isVisible())
            texts.append(label->text());
    }
    // Long texts are read in a text view of their own.
    for (const auto* reading : view.findChildren<QPlainTextEdit*>()) {
        if (reading->isVisible())
            texts.append(reading->toPlainText());
    }
    return texts;
}

QAbstractButton* findButton(const QWidget& view, const QString& name)
{
    for (auto* button : view.findChildren<QAbstractButton*>()) {
        // When several shown buttons share the name, the first one found wins.
        if (button->isVisible() && (button->text() == name || button->accessibleName() == name))
            return button;
    }
    return nullptr;
}

void press(const QWidget& view, const QString& name)
{
    auto* button = findButton(view, name);
    // ASSERT_TRUE returns from this function only: the calling test is marked as failed but goes
    // on with its next line.
    ASSERT_TRUE(button) << "No button is called " << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

} // namespace test
