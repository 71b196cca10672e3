#include "tools/gallery/Pictures.h"

#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/Color.h"
#include "Quillox/foundation/design/Theme.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "tools/gallery/Pages.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QTextStream>
#include <QTimer>

namespace gallery {
namespace {

/// Long enough for layouts to settle and for local pictures to load.
constexpr std::chrono::milliseconds settlingTime{60};

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(settlingTime, &loop, &QEventLoop::quit);
    loop.exec();
}

bool savePicture(QWidget& page, int scale, const QString& path)
{
    QImage picture(page.size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(quillox::Color::window.resolved());
    const QImage blank = picture;
    page.render(&picture, {}, {}, QWidget::DrawChildren);
    // A sheet is a window of its own, and would otherwise be missing from the picture of the page that it covers.
    // It is see-through around its card, where its shadow falls on the page.
    if (auto* sheet = quillox::Sheet::attachedTo(&page); sheet && sheet->isVisible()) {
        QImage layer(sheet->size() * scale, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(scale);
        layer.fill(Qt::transparent);
        sheet->render(&layer);
        QPainter(&picture).drawImage(sheet->mapToGlobal(QPoint()) - page.mapToGlobal(QPoint()), layer);
    }
    if (picture == blank || !picture.save(path)) {
        qWarning("%s is blank or cannot be written", qPrintable(path));
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

/// Whether a parent cuts the widget off where no scrolling could bring the rest into sight.
bool isCutByParent(const QWidget& widget)
{
    QRect shown = widget.rect();
    for (const QWidget* parent = widget.parentWidget(); parent && !widget.isWindow(); parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return false;
        shown &=
            QRect(parent->mapTo(widget.window(), QPoint()) - widget.mapTo(widget.window(), QPoint()), parent->size());
        if (parent->isWindow())
            break;
    }
    return shown != widget.rect();
}

/// Warns of each text that the page does not show whole, as a wide face or a small window might make it.
bool showsEveryTextWhole(const QWidget& page, const QString& path)
{
    bool isWhole = true;
    for (const auto* text : page.findChildren<quillox::Text*>()) {
        if (text->isVisible() && !text->text().isEmpty() && (text->isCut() || isCutByParent(*text))) {
            qWarning("%s: \"%s\" is cut off", qPrintable(path), qPrintable(text->text().left(60)));
            isWhole = false;
        }
    }
    return isWhole;
}

} // namespace

bool savePictures(const QString& pageName, const PictureOptions& options)
{
    bool succeeded = QDir().mkpath(options.folder);
    for (const QString& scheme : options.schemes) {
        auto& theme = quillox::Theme::shared();
        theme.setOverride(platform::applyOverrides(theme.appearance(), scheme + ",reduce-motion"));
        const std::unique_ptr<QWidget> page(makePage(allPages().at(pageName)));
        page->show();
        settle();
        for (const int scale : options.scales) {
            const QString suffix = scale == 1 ? QString() : QString("@%1x").arg(scale);
            succeeded &= savePicture(*page, scale, options.folder + '/' + pageName + '-' + scheme + suffix + ".png");
        }
        succeeded &= showsEveryTextWhole(*page, pageName + '-' + scheme);
    }
    return succeeded;
}

} // namespace gallery
