// The pieces that every settings pane built on the toolkit is made of, so that all share one column, one label column,
// one kind of icon tile and one footer.
#pragma once

#include "Quillox/foundation/design/Color.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/layout/Layout.h"

#include <QUrl>

namespace quillox {

/// A pane's outer column.
class AppMacSettingsForm : public QWidget {
public:
    explicit AppMacSettingsForm(const Items& content,
                                const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard);
};

struct AppMacSettingsLayout {
    int labelColumnWidth = 140;

    static const AppMacSettingsLayout standard;

    bool operator==(const AppMacSettingsLayout&) const = default;
};

inline constexpr AppMacSettingsLayout AppMacSettingsLayout::standard{};

/// A title and a colon, right-aligned in the label column, beside a column of controls. Read once, by its title.
class AppMacSettingsRow : public QWidget {
public:
    AppMacSettingsRow(const QString& title, Align alignment, const Items& content,
                      const AppMacSettingsLayout& layout = AppMacSettingsLayout::standard,
                      const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard);
};

/// A tinted icon tile beside a title and an optional subtitle, which wraps.
class AppSettingsRowLabel : public QWidget {
public:
    AppSettingsRowLabel(const QString& title, const QString& subtitle, const QString& symbol, const Color& iconColor,
                        const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard);
};

/// A row label that opens a web address, marked with an outward arrow. All of it answers the pointer.
class AppSettingsExternalLinkRow : public QWidget {
public:
    AppSettingsExternalLinkRow(const QString& title, const QString& subtitle, const QString& symbol,
                               const QUrl& destination, const Color& iconColor,
                               const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard);
};

struct AppMacSettingsFooterAction {
    /// Also the end of the button's identifier, "appMacSettingsFooter." and the id.
    QString id;
    QString title;
    QString systemImage;
    std::function<void()> action;
};

/// A titled section of link buttons in two columns, filled row by row, that closes a pane.
class AppMacSettingsFooterSection : public QWidget {
public:
    AppMacSettingsFooterSection(const QString& title, const std::vector<AppMacSettingsFooterAction>& actions,
                                const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard,
                                const Color& tint = Color::accent);
};

/// A titled form in which the acknowledgements of the packages used are listed.
class AppPackageAcknowledgmentsForm : public QWidget {
public:
    AppPackageAcknowledgmentsForm(const QString& title, const Items& content);
};

} // namespace quillox
