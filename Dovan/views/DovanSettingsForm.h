// The two-column form that the settings panes are made of: its rows, and the help under their controls.
#pragma once

#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/layout/Layout.h"

namespace dovan {

/// Anything other than a row spans both columns.
class DovanSettingsForm : public QWidget {
public:
    explicit DovanSettingsForm(const quillox::Items& rows, const QString& identifier = {});
};

/// A title and a colon in the first column, and its controls one under another in the second.
class DovanSettingsRow : public QWidget {
    Q_OBJECT

public:
    /// Align::firstBaseline suits a row that starts with a text or a control, Align::top one that starts with cards.
    DovanSettingsRow(const QString& title, quillox::Align alignment, const quillox::Items& content = {});

    /// For sections that derive from the row, and so make their controls after it.
    void setContent(const quillox::Items& content);

private:
    quillox::Text* m_title;
    quillox::Align m_alignment;
};

class DovanSettingsHelp : public quillox::Text {
public:
    explicit DovanSettingsHelp(const QString& text = {})
        : Text(text, settingsHelp, quillox::Color::secondary)
    {
    }
};

} // namespace dovan
