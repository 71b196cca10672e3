// A card for each font family, written in that family. Choosing one stores it.
#pragma once

#include "Platform/preferences/PreferenceStore.h"
#include "Quillox/foundation/design/AppTypographyFont.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QWidget>

#include <functional>

namespace quillox {

class CardButton;

/// The sample texts on each card. An empty one is left out.
struct AppTypographyPickerPreview {
    QString headline;
    QString subheadline;
    QString caption;
};

class AppTypographyPicker : public QWidget {
    Q_OBJECT

public:
    AppTypographyPicker(platform::PreferenceStore& preferences, const QString& storageKey,
                        const AppTypographyPickerPreview& preview,
                        const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard,
                        std::function<void(AppTypographyFont)> onSelection = {});

    AppTypographyFont selection() const;

private:
    /// Its object name is the family's raw value.
    CardButton* makeCard(AppTypographyFont font, const AppTypographyPickerPreview& preview,
                         const QuilloxDesignTokens& tokens);
    void choose(AppTypographyFont font);

    platform::PreferenceStore& m_preferences;
    QString m_storageKey;
    std::function<void(AppTypographyFont)> m_onSelection;
};

} // namespace quillox
