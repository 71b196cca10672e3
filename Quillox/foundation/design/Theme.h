// The one appearance that every view follows. It dresses Qt's own widgets to match.
#pragma once

#include "Platform/appearance/Appearance.h"

#include <QObject>

namespace platform {
class DesktopAppearance;
}

namespace quillox {

class Theme : public QObject {
    Q_OBJECT

public:
    /// The first call asks the desktop and sets the application's style, palette and font. The toolkit's views make
    /// that call, so a program that shows none pays nothing.
    static Theme& shared();

    const platform::Appearance& appearance() const { return m_appearance; }
    bool isDark() const { return m_appearance.isDark; }
    bool reducesMotion() const { return m_appearance.reducesMotion; }
    bool usesLargeText() const { return m_appearance.prefersLargeText; }

    /// Stands in for the desktop's appearance until it is reset with nothing.
    void setOverride(const std::optional<platform::Appearance>& appearance);

signals:
    /// The appearance or the font has changed. Every widget is repainted anyway.
    void changed();

private:
    Theme();
    void followAppearance();
    void apply();

    platform::DesktopAppearance* m_desktop;
    std::optional<platform::Appearance> m_override;
    platform::Appearance m_appearance;
};

} // namespace quillox
