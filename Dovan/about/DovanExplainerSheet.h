// A short tour of Dovan in four steps: what it does, the companion app, when to use it, and Deep Control.
#pragma once

#include "Dovan/engine/settings/AppState.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace quillox {
class Button;
class Text;
} // namespace quillox

namespace dovan {

struct ExplainerStep {
    QString title;
    QString headline;
    QStringList bullets;
    bool showsStatusIconExplainer = false;
    bool showsAutomationActions = false;
    /// The last bullet carries the button that opens Deep Control.
    bool showsDeepAwakeSetupAction = false;
    bool showsWebsiteQRCode = false;

    /// Made anew on every call, in the language of that moment.
    static QList<ExplainerStep> allSteps();
};

class DovanExplainerSheet : public QWidget {
    Q_OBJECT

public:
    /// `appState` gives the status icons of the first step. `onOpenDeepAwakeSetup` runs once the sheet has gone.
    DovanExplainerSheet(const quillox::QuilloxDesignTokens& tokens, const AppState& appState,
                        std::function<void()> onOpenDeepAwakeSetup);

    int currentStep() const { return m_currentStep; }
    void back();
    void next();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showStep();
    /// A screen reader moves on to the title of the step shown, and hears its number first.
    void focusStepTitle();
    void announceStep();
    QWidget* makeStepCard(const ExplainerStep& step, int index, int count);
    QWidget* makeBullet(const ExplainerStep& step, const QString& bullet);
    QWidget* makeAutomation();
    void openDeepAwakeSetup();

    const quillox::QuilloxDesignTokens m_tokens;
    const AppState& m_appState;
    std::function<void()> m_onOpenDeepAwakeSetup;
    int m_currentStep = 0;
    quillox::Text* m_counter;
    QWidget* m_card;
    QPointer<QWidget> m_stepTitle;
    quillox::Button* m_back;
    quillox::Button* m_next;
};

} // namespace dovan
