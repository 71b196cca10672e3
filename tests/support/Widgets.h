// Reading and operating a view the way its user would: by what is shown.
#pragma once

#include <QAbstractButton>
#include <QStringList>

namespace test {

/// The texts of the labels that are shown, in the order of their widgets.
QStringList shownTexts(const QWidget& view);

/// The shown button with that title or accessible name; null when there is none.
QAbstractButton* findButton(const QWidget& view, const QString& name);

/// Clicks it with the mouse and lets the view settle. Fails the test when there is no such button.
void press(const QWidget& view, const QString& name);

} // namespace test
