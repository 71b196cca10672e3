// Content that a window shows in front of itself until it is done with. A window has one sheet at a time.
#pragma once

#include "Quillox/foundation/presentation/FloatingShape.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

namespace quillox {

struct SheetOptions {
    /// Runs after the sheet has gone, whatever closed it. It does not run for a sheet that never appeared.
    std::function<void()> onDismiss;
    /// Whether Escape and the window manager may close it.
    bool allowsInteractiveDismissal = true;
};

/// As large as its content, and deleted with it once it has gone.
class Sheet : public QDialog {
    Q_OBJECT

public:
    ~Sheet() override;

    /// The sheet that the widget's window shows or is waiting to show, if any.
    static Sheet* attachedTo(const QWidget* host);

    QWidget* content() const { return m_content; }
    /// How tall its window has to be for the sheet to lie within it.
    int fittingWindowHeight() const;
    void dismiss();
    void setAllowsInteractiveDismissal(bool allows) { m_options.allowsInteractiveDismissal = allows; }

    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend Sheet* appReplacingSheet(QWidget* host, QWidget* content, SheetOptions options);

    Sheet(QWidget* host, QWidget* content, SheetOptions options);
    void appearIfPossible();
    void place();
    void comeForward();

    QWidget* m_content;
    SheetOptions m_options;
    FloatingShape m_shape;
    /// Dims the window behind; it exists while the sheet is shown.
    QPointer<QWidget> m_scrim;
    bool m_isDismissed = false;
    bool m_isComingForward = false;
};

/// Shows `content` as the sheet of the host's window, in place of one that is shown or waiting. It waits until the host
/// is visible, and goes when the host's window closes or the host is deleted. Keep the answer in a QPointer.
Sheet* appReplacingSheet(QWidget* host, QWidget* content, SheetOptions options = {});

/// Dismisses the sheet that contains the widget, or else closes its window.
void dismissContaining(QWidget* widget);

/// A sheet that is shown while there is an item. Items are told apart by their operator==.
template<typename Item>
class AppReplacingItemSheet {
public:
    AppReplacingItemSheet(QWidget* host, std::function<QWidget*(const Item&)> makeContent, SheetOptions options = {})
        : m_host(host)
        , m_makeContent(std::move(makeContent))
        , m_options(std::move(options))
    {
    }

    /// Nothing once the sheet has gone.
    std::optional<Item> item() const { return m_sheet && Sheet::attachedTo(m_host) == m_sheet ? m_item : std::nullopt; }

    void setItem(const std::optional<Item>& newItem)
    {
        if (newItem == item())
            return;
        m_item = newItem;
        if (newItem)
            m_sheet = appReplacingSheet(m_host, m_makeContent(*newItem), m_options);
        else
            m_sheet->dismiss();
    }

private:
    QWidget* m_host;
    std::function<QWidget*(const Item&)> m_makeContent;
    SheetOptions m_options;
    std::optional<Item> m_item;
    QPointer<Sheet> m_sheet;
};

} // namespace quillox
