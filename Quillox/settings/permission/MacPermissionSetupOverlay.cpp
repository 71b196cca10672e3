#include "Quillox/settings/permission/MacPermissionSetupOverlay.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/Screens.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include <cmath>

namespace quillox {
namespace {

constexpr int cornerRadius = 20;
constexpr int rowIconSide = 36;
constexpr QSize rowSize(180, 60);
constexpr int rowMinimumWidth = 170;
constexpr qreal entranceOpacity = 0.35;
constexpr std::chrono::milliseconds entranceDuration(450);

struct Metrics {
    int inset;
    int spacing;
};

Metrics metrics(MacPermissionSetupAssistantLayout layout)
{
    return layout == MacPermissionSetupAssistantLayout::compact ? Metrics{14, 10} : Metrics{16, 12};
}

Text* typeset(Text* text, const std::optional<AppTypographyFont>& typography, const TextStyle& style)
{
    // Without a family of its own the panel keeps the system's fonts.
    appTypography(text, style, typography.value_or(AppTypographyFont::system));
    return text;
}

QWidget* makeTextColumn(const MacPermissionSetupAssistantConfiguration& configuration, const QString& title,
                        const QString& message)
{
    const auto& typography = configuration.typography;
    if (configuration.layout == MacPermissionSetupAssistantLayout::compact) {
        auto* line = typeset(new Text(message, TextStyle::body.sized(15).semibold(), Color::primary, {.lineLimit = 1}),
                             typography, TextStyle::body.sized(15).semibold());
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return expanding(line);
    }
    auto* heading = typeset(new Text(title, TextStyle::headline), typography, TextStyle::headline);
    heading->setVisible(!title.isEmpty());
    auto* column = Column{4, {heading, typeset(new Text(message), typography, TextStyle::body)}}.toWidget();
    column->setMaximumWidth(350);
    return column;
}

} // namespace

MacPermissionSetupHostApplication MacPermissionSetupHostApplication::current()
{
    return {QUrl::fromLocalFile(QCoreApplication::applicationFilePath()), QGuiApplication::applicationDisplayName(),
            QApplication::windowIcon()};
}

MacPermissionSetupDragSourceRow::MacPermissionSetupDragSourceRow(const MacPermissionSetupHostApplication& hostApp,
                                                                 std::optional<AppTypographyFont> typography,
                                                                 const QString& accessibilityLabel,
                                                                 const QString& accessibilityHelp)
    : m_hostApp(hostApp)
{
    auto* icon = new IconView(Icon(hostApp.icon), rowIconSide);
    icon->setCornerRadius(8);
    const TextStyle nameStyle = TextStyle::body.medium();
    Row{10,
        {decorative(icon),
         decorative(typeset(new Text(hostApp.displayName, nameStyle, Color::primary, {.lineLimit = 1}), typography,
                            nameStyle))}}
        .padding({12, 10, 12, 10})
        .attachTo(this);
    setFixedHeight(rowSize.height());
    setMinimumWidth(rowMinimumWidth);
    resize(rowSize);
    setCursor(Qt::OpenHandCursor);
    setAccessibility(this, {.label = accessibilityLabel, .hint = accessibilityHelp, .role = QAccessible::Button});
    setToolTip(accessibilityHelp);
}

void MacPermissionSetupDragSourceRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    auto* data = new QMimeData;
    data->setUrls({m_hostApp.bundleURL});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(grab());
    drag->setHotSpot(event->position().toPoint());
    // Only a copy: a drop must never move the program away.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void MacPermissionSetupDragSourceRow::paintEvent(QPaintEvent*)
{
    Canvas canvas(this);
    Surface{Color::window.opacity(0.7), Color::separator.opacity(0.65), 14}.paint(canvas, rect());
}

MacPermissionSetupOverlayContentView::MacPermissionSetupOverlayContentView(
    const MacPermissionSetupHostApplication& hostApp, const MacPermissionSetupAssistantConfiguration& configuration,
    std::function<void()> onClose)
{
    const auto& content = configuration.content;
    const QString name = hostApp.displayName;
    const QString title = content.title ? content.title->resolved(name) : QString();
    const QString message = content.message.resolved(name);
    const Metrics measures = metrics(configuration.layout);

    auto* close = new Button(
        content.closeAccessibilityLabel,
        {.style = ButtonStyle::plain, .icon = "xmark.circle.fill", .showsIconOnly = true, .tint = Color::secondary},
        std::move(onClose));
    close->setFixedSize(24, 24);
    auto* row = new MacPermissionSetupDragSourceRow(hostApp, configuration.typography,
                                                    content.dragAccessibilityLabel.resolved(name),
                                                    content.dragAccessibilityHelp.resolved(name));
    auto stack = Row{measures.spacing, {close, makeTextColumn(configuration, title, message), row}};
    if (configuration.layout == MacPermissionSetupAssistantLayout::compact)
        stack.padding(measures.inset, 0);
    else
        stack.padding(measures.inset, 16).aligned(Align::top);
    stack.attachTo(this);
    setAccessibility(this, {.label = title.isEmpty() ? message : title, .role = QAccessible::Dialog});
    setFixedSize(MacPermissionSetupAssistant::panelSize(configuration.layout));
}

void MacPermissionSetupOverlayContentView::paintEvent(QPaintEvent*)
{
    Canvas canvas(this);
    Surface{Color::popover.opacity(0.97), Color::separator, cornerRadius}.paint(canvas, rect());
}

MacPermissionSetupOverlayController::MacPermissionSetupOverlayController(
    const MacPermissionSetupAssistantConfiguration& configuration, const MacPermissionSetupHostApplication& hostApp,
    std::function<void()> onClose)
    : m_layout(configuration.layout)
    , m_panel(new QWidget(nullptr,
                          Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                              | Qt::X11BypassWindowManagerHint))
{
    m_panel->setObjectName("quilloxPermissionSetupPanel");
    m_panel->setAttribute(Qt::WA_TranslucentBackground);
    m_panel->setAttribute(Qt::WA_ShowWithoutActivating);
    Column{0, {new MacPermissionSetupOverlayContentView(hostApp, configuration, std::move(onClose))}}.attachTo(m_panel);
    m_panel->setFixedSize(MacPermissionSetupAssistant::panelSize(m_layout));
}

MacPermissionSetupOverlayController::~MacPermissionSetupOverlayController()
{
    m_entrance.reset();
    delete m_panel;
}

void MacPermissionSetupOverlayController::show(const QRect& windowFrame, const QRect& visibleFrame,
                                               const std::optional<QRect>& sourceFrame)
{
    const QRect target = MacPermissionSetupAssistant::overlayFrame(m_layout, windowFrame, visibleFrame);
    if (!isUsableSourceFrame(sourceFrame)) {
        m_panel->setGeometry(target);
        m_panel->setWindowOpacity(1);
        m_panel->show();
        return;
    }
    const QRect start = *sourceFrame;
    m_panel->setGeometry(QRect(start.topLeft(), m_panel->size()));
    m_panel->setWindowOpacity(entranceOpacity);
    m_panel->show();
    m_entrance = std::make_unique<AnimatedValue>(m_panel, 0, [this, start, target](qreal progress) {
        m_panel->move(between(QRect(start.topLeft(), target.size()), target, progress).topLeft());
        m_panel->setWindowOpacity(std::lerp(entranceOpacity, 1.0, progress));
    });
    m_entrance->animateTo(1, Ease{entranceDuration, QEasingCurve::OutCubic});
}

void MacPermissionSetupOverlayController::follow(const QRect& frame)
{
    if (!m_entrance || !m_entrance->isMoving())
        m_panel->move(frame.topLeft());
    if (!m_panel->isVisible())
        m_panel->show();
}

void MacPermissionSetupOverlayController::hide()
{
    m_entrance.reset();
    m_panel->hide();
}

void MacPermissionSetupOverlayController::closeLater()
{
    m_entrance.reset();
    m_panel->hide();
    QObject::connect(m_panel, &QObject::destroyed, [this] {
        m_panel = nullptr;
        delete this;
    });
    m_panel->deleteLater();
}

bool MacPermissionSetupOverlayController::isUsableSourceFrame(const std::optional<QRect>& frame)
{
    return frame && frame->isValid() && !frame->isEmpty();
}

} // namespace quillox
