/*
 * Paints the three objects of the About fan and builds both the fan and the header that leaves
 * room for it. DovanFanMetrics derives every size from design tokens, and the painting functions,
 * the fan and the header all take their measures from it. An object is painted at full size around
 * the centre of its rectangle, and the fan's face then shrinks it by the metrics' scale. The card
 * is drawn step by step, while the leaf, the cup and the card's emblem come from SVG files that
 * are loaded once and shared.
 */
#include "Dovan/about/CompanionFanArtwork.h"

#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Platform/resources/Resources.h"
#include "Quillox/catalog/headers/AppMacAboutHeader.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/settings/fan/AppFannedSettingsHeader.h"

#include <QCoreApplication>
#include <QSvgRenderer>

using namespace quillox;

namespace dovan {
namespace {

/// A dark green, the colour of the card's print.
const QColor cardInk = QColor::fromRgbF(0.09f, 0.35f, 0.17f);
constexpr qreal rotationStep = 10;

// Free functions have no tr(), so the context is given by hand. Translations are looked up under
// exactly this name; after a change to it they would no longer be found.
QString localized(const char* text)
{
    return QCoreApplication::translate("dovan::CompanionFanArtwork", text);
}

// Each file is parsed on first use and kept until the program ends, as painting happens often. The
// map holds pointers, so a returned reference stays good when more pictures are added. A file that
// fails to load is kept too and not tried again, which is why paintPicture asks isValid.
QSvgRenderer& picture(const QString& name)
{
    static std::map<QString, std::unique_ptr<QSvgRenderer>> pictures;
    auto& renderer = pictures[name];
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(platform::resourcePath(name));
    return *renderer;
}

/// Fits the picture into the square, keeping its proportions.
void paintPicture(QPainter& painter, const QString& name, const QRectF& square)
{
    QSvgRenderer& renderer = picture(name);
    if (!renderer.isValid())
        return;
    // A picture of 200 by 100 in a square of 80 becomes 80 by 40 and is centred, which leaves 20
    // free above and below.
    const QSizeF size = QSizeF(renderer.defaultSize()).scaled(square.size(), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(square.center() - QPointF(size.width() / 2, size.height() / 2), size));
}

// Draws the letter at the top left of the face and the club centred below it. Only this corner is
// drawn; paintPlayingCard turns the painter to get the opposite one.
void paintIndex(QPainter& painter, const QRectF& face, const QuilloxDesignTokens& tokens, const QColor& ink)
{
    QFont letter("serif");
    letter.setPixelSize(tokens.spacing.large);
    letter.setBold(true);
    painter.setFont(letter);
    painter.setPen(ink);
    const QString initial = localized("D");
    const QFontMetricsF metrics(letter);
    // The width is measured rather than fixed, since a translation may replace the letter, and the
    // club takes its centre from it.
    const qreal letterWidth = metrics.horizontalAdvance(initial);
    const QRectF letterRect(face.left(), face.top(), letterWidth, metrics.height());
    painter.drawText(letterRect, Qt::AlignCenter, initial);
    const qreal clubSide = tokens.spacing.medium;
    const QRectF club(letterRect.center().x() - clubSide / 2, letterRect.bottom(), clubSide, clubSide);
    Icon("suit.club.fill").paint(painter, club, Color(ink.rgba(), ink.rgba()));
}

} // namespace

QString accessibilityLabel(DovanFanObject object)
{
    switch (object) {
    case DovanFanObject::playingCard: return localized("Dovan playing card");
    case DovanFanObject::leaf: return localized("Dovan leaf");
    case DovanFanObject::coffee: return localized("Coffee cup");
    }
    return {};
}

// Members are initialised in the order of their declaration, and later ones read earlier ones:
// scale comes first, frameSize needs itemSize and contentInsets, and compactPlayingCardSize needs
// playingCardSize. Keep that order in the struct. The item and frame sizes are already scaled,
// while the card, leaf and coffee sizes are not, as the face scales them when it paints. So
// playingCardSize times scale is exactly itemSize. The frame is one item wide plus a spread on
// either side, for three cards, plus the insets.
DovanFanMetrics::DovanFanMetrics(const QuilloxDesignTokens& tokens)
    : scale(qreal(tokens.size.supporterAvatarSmall) / tokens.size.profileAvatar)
    , itemSize((tokens.size.minimumControlTarget + tokens.size.appIcon) * scale,
               (tokens.spacing.small + 2 * tokens.size.profileAvatar) * scale)
    , horizontalSpread(tokens.size.profileAvatar * scale)
    , contentInsets(qRound(tokens.spacing.doubleExtraLarge * scale), qRound(tokens.spacing.large * scale),
                    qRound(tokens.spacing.small * scale), qRound(tokens.spacing.small * scale))
    , frameSize(itemSize.width() + 2 * horizontalSpread + contentInsets.left() + contentInsets.right(),
                itemSize.height() + contentInsets.top() + contentInsets.bottom())
    , playingCardSize(tokens.size.minimumControlTarget + tokens.size.appIcon,
                      2 * tokens.size.profileAvatar + tokens.spacing.small)
    , compactPlayingCardSize(playingCardSize.width(), 2 * tokens.size.profileAvatar - tokens.spacing.medium)
    , leafSide(tokens.spacing.medium + 2 * tokens.size.profileAvatar)
    , coffeeSide(tokens.spacing.small + 2 * tokens.size.profileAvatar)
{
}

// Only the centre of the rectangle matters; the size comes from the tokens, so the card may reach
// beyond it. The painter's state is restored at the end.
void paintPlayingCard(QPainter& painter, const QRectF& rect, const QuilloxDesignTokens& tokens, const QColor& ink,
                      bool usesCompactAspectRatio)
{
    const DovanFanMetrics metrics(tokens);
    const QSizeF size = usesCompactAspectRatio ? metrics.compactPlayingCardSize : metrics.playingCardSize;
    const QRectF card(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.save();

    // The shadow goes down first, so that the paper covers all of it but the rim.
    const QPainterPath outline = roundedPath(card, tokens.radius.control);
    paintShadow(painter, outline, QColor(0, 0, 0, 51), tokens.spacing.small, {0, qreal(tokens.spacing.extraTight)});
    QLinearGradient paper(card.topLeft(), card.bottomRight());
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(0.5, QColor::fromRgbF(0.97f, 0.98f, 0.91f));
    paper.setColorAt(1, QColor::fromRgbF(0.84f, 0.88f, 0.77f));
    painter.fillPath(outline, paper);
    const qreal edge = tokens.border.emphasized;
    painter.setPen(QPen(QColor(255, 255, 255, 235), edge, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // The brush has to stay empty for the outlines that follow. Otherwise they would be filled
    // with whatever brush the caller had set, and cover the paper.
    painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so the path moves in by half the pen's width to keep the
    // whole edge on the card. A pen of 2 moves it in by 1.
    painter.drawPath(roundedPath(card.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), tokens.radius.control));

    QColor frameInk = ink;
    frameInk.setAlphaF(0.48f);
    // With half the line added, the outer side of the frame lies exactly one tight spacing from
    // the card's edge.
    const qreal inset = tokens.spacing.tight + tokens.border.thin / 2.0;
    painter.setPen(QPen(frameInk, tokens.border.thin));
    painter.drawPath(roundedPath(card.adjusted(inset, inset, -inset, -inset), tokens.radius.compact));

    const qreal vertical = usesCompactAspectRatio ? tokens.spacing.small : tokens.spacing.medium;
    const QRectF face = card.adjusted(tokens.spacing.medium, vertical, -tokens.spacing.medium, -vertical);
    paintIndex(painter, face, tokens, ink);
    painter.save();
    // Turns the painter half round the centre of the face, so the same call now draws the bottom
    // index. For a face from (10, 10) to (90, 130), the centre is (50, 70) and the corner (10, 10)
    // lands on (90, 130). The inner save and restore keep the emblem upright.
    painter.translate(face.center());
    painter.rotate(180);
    painter.translate(-face.center());
    paintIndex(painter, face, tokens, ink);
    painter.restore();

    const qreal emblemSide = usesCompactAspectRatio ? tokens.size.supporterAvatarSmall
                                                    : tokens.size.supporterAvatarSmall + tokens.spacing.tight;
    const QRectF emblem(card.center() - QPointF(emblemSide / 2, emblemSide / 2), QSizeF(emblemSide, emblemSide));
    QPainterPath circle;
    circle.addEllipse(emblem);
    QColor shadow = ink;
    shadow.setAlphaF(0.23f);
    paintShadow(painter, circle, shadow, tokens.spacing.extraTight, {0, qreal(tokens.spacing.extraTight)});
    painter.save();
    // The clip has its own save and restore, so it does not cut the white ring drawn afterwards.
    // The icon reaches 12 percent past the circle's box on each side: an emblem of 50 gets an icon
    // of 62.
    painter.setClipPath(circle);
    // The icon fills the circle, its own rounded corners cut away.
    paintPicture(painter, "dovan.svg",
                 emblem.adjusted(-emblemSide * 0.12, -emblemSide * 0.12, emblemSide * 0.12, emblemSide * 0.12));
    painter.restore();
    painter.setPen(QPen(QColor(255, 255, 255, 204), tokens.border.thin));
    painter.drawEllipse(emblem.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void paintFanArtwork(QPainter& painter, const QRectF& rect, DovanFanObject object, const QuilloxDesignTokens& tokens)
{
    const DovanFanMetrics metrics(tokens);
    switch (object) {
    case DovanFanObject::playingCard: return paintPlayingCard(painter, rect, tokens, cardInk);
    case DovanFanObject::leaf:
        return paintPicture(painter, "images/ConceptDovanLeafMatte.svg", centeredSquare(rect, metrics.leafSide));
    case DovanFanObject::coffee: {
        // The ellipse is given in parts of the square. For a side of 100 it starts at 14 across
        // and 76 down and is 72 wide and 14 high, so it is centred under the cup near its foot. It
        // must be painted before the cup.
        const QRectF square = centeredSquare(rect, metrics.coffeeSide);
        // The cup's shadow falls on whatever lies below it.
        QPainterPath base;
        base.addEllipse(QRectF(square.left() + square.width() * 0.14, square.top() + square.height() * 0.76,
                               square.width() * 0.72, square.height() * 0.14));
        paintShadow(painter, base, QColor(0, 0, 0, 46), tokens.spacing.small, {0, qreal(tokens.spacing.extraTight)});
        return paintPicture(painter, "images/ConceptDovanCoffeeCeramic.svg", square);
    }
    }
}

namespace {

AppFannedStackConfiguration fanConfiguration(const QuilloxDesignTokens& tokens)
{
    const DovanFanMetrics metrics(tokens);
    return {.itemSize = metrics.itemSize,
            .horizontalSpread = metrics.horizontalSpread,
            .rotationStep = rotationStep,
            .contentInsets = QMarginsF(metrics.contentInsets),
            .tokens = QuilloxDesignTokens::standard,
            .isDraggable = true,
            .keepsSelectedOnTop = true};
}

// The faces come in the order card, leaf, coffee. The constructor of DovanMacAboutFan lists its
// names in the same order, and a change to one loop needs the same change in the other. Object and
// scale are captured by value, because the faces outlive this function.
std::vector<AppFannedCardFace> fanFaces(const QuilloxDesignTokens& tokens)
{
    std::vector<AppFannedCardFace> faces;
    const qreal scale = DovanFanMetrics(tokens).scale;
    for (const auto object : {DovanFanObject::playingCard, DovanFanObject::leaf, DovanFanObject::coffee}) {
        // Each object is drawn at its own size and then shrunk into the card's frame about its centre.
        faces.push_back([object, scale](QPainter& painter, const QRectF& rect) {
            painter.save();
            // Scaling alone would also move the object towards the origin. With the centre at 100
            // and a scale of 0.75, a point at 20 moves to 40 and the centre stays put.
            painter.translate(rect.center());
            painter.scale(scale, scale);
            painter.translate(-rect.center());
            paintFanArtwork(painter, rect, object, QuilloxDesignTokens::standard);
            painter.restore();
        });
    }
    return faces;
}

} // namespace

DovanMacAboutFan::DovanMacAboutFan(const QuilloxDesignTokens& tokens)
    : AppFannedStack(fanFaces(tokens), fanConfiguration(tokens))
{
    setObjectName("DovanMacAboutFan");
    const DovanFanMetrics metrics(tokens);
    // The frame's fractions are rounded to whole pixels here just as in frameSize, so fan and
    // reserved place agree when both use the same tokens.
    setFixedSize(metrics.frameSize.toSize());
    // A screen reader finds each card where it rests, by its name alone; the pointer reaches the fan itself.
    const QRectF frame = QRectF(QPointF(), metrics.frameSize).marginsRemoved(QMarginsF(metrics.contentInsets));
    int slot = -1;
    QStringList names;
    for (const auto object : {DovanFanObject::playingCard, DovanFanObject::leaf, DovanFanObject::coffee}) {
        names.append(accessibilityLabel(object));
        auto* card = new QWidget(this);
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The slot runs through -1, 0 and 1, as the old value is used before it is raised. With
        // the centre at 150 and a spread of 60, the cards sit at 90, 150 and 210. These rectangles
        // are upright and take no account of the rotation.
        const QPointF centre(frame.center().x() + slot++ * metrics.horizontalSpread, frame.center().y());
        card->setGeometry(
            QRectF(centre - QPointF(metrics.itemSize.width() / 2, metrics.itemSize.height() / 2), metrics.itemSize)
                .toRect());
        setAccessibility(card, {.label = accessibilityLabel(object), .role = QAccessible::Graphic});
    }
    setCardNames(names);
}

// Lets the header reserve the place without building a fan.
QSize DovanMacAboutFan::frameSize()
{
    return DovanFanMetrics(settingsTokens.family).frameSize.toSize();
}

DovanMacAboutHeader::DovanMacAboutHeader(const AppInfoConfiguration& configuration)
{
    setObjectName("DovanMacAboutHeader");
    // The header keeps the fan's place; the settings window draws the fan there, above the scrolled pane.
    auto* portal = new AppFannedSettingsHeaderPortal(DovanMacAboutFan::frameSize());
    portal->setObjectName("DovanMacAboutFanPortal");
    // The identifiers are the action ids with a prefix, so "credits" becomes
    // "quillox.about.credits". The stretches on both sides keep the portal in the middle.
    auto* header = new AppMacAboutHeader(configuration,
                                         {.actionIdentifier = [](const QString& id) { return "quillox.about." + id; },
                                          .versionIdentifier = "quillox.about.version"},
                                         Row{0, {Stretch{}, portal, Stretch{}}}.toWidget());
    Column{0, {header}}.attachTo(this);
}

} // namespace dovan
