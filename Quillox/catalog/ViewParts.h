// Small pieces that the catalog's views have in common.
#pragma once

#include "Quillox/foundation/Views.h"

#include <functional>

namespace quillox {

/// Gives the widget the layout that `build` describes, and a new one whenever large text is turned on or off.
void attachForTextSize(QWidget* widget, std::function<Stack()> build);

/// A row with that alignment or, with large text, a column.
Stack sideBySide(int spacing, Align alignment, Items items);

enum class PictureReach {
    everyone,
    /// For a picture beside a button that does the same: the keyboard and a screen reader have that button.
    pointerOnly,
};

/// A picture of fixed size that is a button. The pointer's wash and the focus ring lie over the picture.
QWidget* pictureButton(QWidget* picture, int cornerRadius, const Accessibility& accessibility,
                       std::function<void()> action, PictureReach reach = PictureReach::everyone);

/// An action that opens the address in the user's browser.
std::function<void()> opening(const QUrl& url);

/// The faint rounded outline of the catalog's cards.
Surface cardOutline(const QuilloxDesignTokens& tokens);

} // namespace quillox
