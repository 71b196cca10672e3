// The small window that shows a check for updates and its outcome.
#pragma once

#include "Dovan/settings/updates/UpdateChecker.h"
#include "Quillox/foundation/layout/Layout.h"

#include <QDialog>

namespace dovan {

class UpdateWindow : public QDialog {
    Q_OBJECT

public:
    /// Follows the checks that the user asks for.
    explicit UpdateWindow(const UpdateChecker& checker);

    void showProgress();
    void showResult(const UpdateCheckResult& result);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showUpdate(const UpdateCheckResult& update);
    void showMessage(const QString& title, const QString& message);
    void layOut(const QString& title, quillox::Items details, const quillox::Items& buttons);
    QWidget* makeClosingButton(const QString& title, bool isDefault, std::function<void()> action = {});
    void fitToContent();

    QString m_runningVersion;
};

} // namespace dovan
