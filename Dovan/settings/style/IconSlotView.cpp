/*
 * Holds one image and lets the user replace it by dropping or by picking a file. Both ways end in
 * `assign`, which either stores the image, redraws and emits `imageChanged`, or emits
 * `imageRefused` and leaves the slot alone. The drag handlers also switch the card's surface to
 * show that a drop would be taken.
 */
#include "Dovan/settings/style/IconSlotView.h"

#include "Dovan/settings/style/IconImageReading.h"
#include "Dovan/views/CardPickerItem.h"
#include "Quillox/foundation/Views.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QImageReader>
#include <QStandardPaths>

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;
constexpr int previewHeight = 84;
constexpr int pictureSide = 34;
constexpr int plusSide = 18;
constexpr Surface restingSurface{Color::primary.opacity(0.05), Color::primary.opacity(0.14), tokens.radius.card};
// Shares the fill and radius of the resting surface, so only the border changes during a drag.
constexpr Surface targetedSurface{restingSurface.fill, Color::accent, tokens.radius.card, tokens.border.emphasized};
constexpr Surface previewSurface{.fill = Color::primary.opacity(0.06), .radius = tokens.radius.control};

QString readableFilePatterns()
{
    // Builds a list such as "*.png *.jpg", with the spaces that a Qt name filter expects between
    // patterns.
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns.append("*." + suffix);
    return patterns.join(' ');
}

} // namespace

IconSlotView::IconSlotView(const QString& name, const QString& caption, QImage image)
    : Card(restingSurface)
    , m_image(std::move(image))
    , m_picture(new IconView({}, pictureSide))
    , m_selectButton(new Button(tr("Select Image…"), {}, [this] { selectFile(); }))
{
    // clang-format off
    m_placeholder = Column{tokens.spacing.tight, {
        new IconView("plus", plusSide, Color::secondary),
        new Text(tr("Drop image here"), TextStyle::caption, Color::secondary),
    }}.centered().toWidget();
    // The picture and the placeholder lie in the same place, and `showImage` makes exactly one of
    // them visible.
    m_preview = new Card(Layers{{decorative(m_picture), decorative(m_placeholder)}}, previewSurface);
    Column{tokens.spacing.small, {
        new Text(name, TextStyle::callout.bold()),
        accessible(expanding(m_preview), {.label = tr("%1 icon preview").arg(name), .role = QAccessible::Graphic}),
        accessible(m_selectButton, {.label = tr("Select %1 icon image").arg(name)}),
        new Text(caption, TextStyle::footnote, Color::secondary),
    }}.padding(tokens.spacing.medium).attachTo(this);
    // clang-format on
    m_preview->setFixedHeight(qRound(previewHeight * m_selectButton->font().pixelSize() / TextStyle::body.baseSize));
    setAcceptDrops(true);
    // Comes last, since it touches the picture, the placeholder, the preview and the button.
    showImage();
}

void IconSlotView::dragEnterEvent(QDragEnterEvent* event)
{
    // An enter event that is not accepted brings no drop. The test looks only at what is on offer:
    // a local text file gets past it and is refused when `assign` receives no image.
    if (!offersIconImage(*event->mimeData()))
        return;
    // Agreeing to a proposed move would let a file manager delete the original.
    event->setDropAction(Qt::CopyAction);
    // `acceptProposedAction` would put the proposed action back in place of the copy.
    event->accept();
    setSurface(targetedSurface);
}

void IconSlotView::dragLeaveEvent(QDragLeaveEvent*)
{
    setSurface(restingSurface);
}

void IconSlotView::dropEvent(QDropEvent* event)
{
    // The drop carries its own action, so the copy has to be chosen again here.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // No leave event follows a drop, so the highlight must be taken off here.
    setSurface(restingSurface);
    assign(readIconImage(*event->mimeData()));
}

void IconSlotView::selectFile()
{
    auto* picker = new QFileDialog(window(), m_selectButton->accessibleName(),
                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                   tr("Images (%1)").arg(readableFilePatterns()));
    // `open` returns at once and the dialog outlives this call, so it deletes itself on closing.
    // Cancelling emits no `fileSelected`, and the slot stays as it was.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setFileMode(QFileDialog::ExistingFile);
    // Keeps the long list of suffixes out of the filter's visible name.
    picker->setOption(QFileDialog::HideNameFilterDetails);
    connect(picker, &QFileDialog::fileSelected, this, [this](const QString& path) { assign(readIconImage(path)); });
    picker->open();
}

void IconSlotView::assign(const std::optional<QImage>& image)
{
    if (!image) {
        emit imageRefused();
        return;
    }
    // The image is in place before the signal goes out, because the sheet's handler reads
    // `image()` to decide whether saving is possible.
    m_image = *image;
    showImage();
    emit imageChanged();
}

void IconSlotView::showImage()
{
    const bool isFilled = !m_image.isNull();
    m_picture->setIcon(isFilled ? Icon(m_image).asTemplate() : Icon());
    m_picture->setVisible(isFilled);
    m_placeholder->setVisible(!isFilled);
    setAccessibility(m_preview, {.value = selectedOrNot(isFilled), .hint = tr("You can also drop an image file here")});
    setAccessibility(m_selectButton, {.value = selectedOrNot(isFilled)});
}

} // namespace dovan
