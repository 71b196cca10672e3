// A coloured dot and a text that say what a feature is doing.
#pragma once

#include "Quillox/foundation/controls/Card.h"
#include "Quillox/foundation/controls/Text.h"

namespace dovan {

class SettingsStatusLEDRow : public QWidget {
    Q_OBJECT

public:
    explicit SettingsStatusLEDRow(const QString& text = {}, const quillox::Color& color = quillox::Color::secondary);

    QString text() const { return m_text->text(); }
    void setStatus(const QString& text, const quillox::Color& color);

private:
    quillox::Card* m_dot = new quillox::Card;
    quillox::Text* m_text;
};

} // namespace dovan
