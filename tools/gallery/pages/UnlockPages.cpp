// Deep Unlock's settings row and set-up sheet, cut off from the user's keychain.

#include "Dovan/unlock/DeepUnlockKeys.h"
#include "Dovan/unlock/views/DeepUnlockSettingsSection.h"
#include "Dovan/unlock/views/DeepUnlockSetupView.h"
#include "Platform/cloud/WebDavDatabase.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace dovan;
using namespace platform;

// Shows the unlock settings and set-up sheet over a service whose keychain finds nothing and
// refuses each write and removal, so the user's own secrets stay out of it. Each page sets up a
// Sample first, builds its view from the sample's service, and then makes the sample a child of
// that view. Some pages also click buttons while being built, to show the state that follows a
// click.
struct LockedKeychain : SecretStore {
    QCoro::Task<SecretLookup> read(SecretName) override { co_return SecretLookup(); }
    QCoro::Task<bool> write(SecretName, QString, SecretBytes) override { co_return false; }
    QCoro::Task<bool> remove(SecretName) override { co_return false; }
};

// Stands in for the user's input: it reports no idle time and never moves the pointer. The flag is
// public so that makeSheet can choose the answer before the view exists.
struct SampleInput : UserInput {
    bool isAccessGranted() const override { return isGranted; }
    std::optional<Duration> idleTime() const override { return std::nullopt; }
    void nudgePointer() override {}

    bool isGranted = true;
};

// Members are built from top to bottom and destroyed in reverse, and later ones refer to earlier
// ones: cloud uses keychain, http and clock, and service uses nearly everything above it. The
// service therefore stays last.
struct Sample : QObject {
    Clock& clock = Clock::system();
    PreferenceStore defaults;
    NotificationCenter center;
    SampleInput input;
    LockedKeychain keychain;
    HttpClient http;
    WebDavDatabase cloud{{}, keychain, http, clock};
    CompanionPairingStore pairings{keychain, defaults, clock};
    DeepUnlockService service{{clock, defaults, center, Session::system(), PowerSource::system(), input,
                               Keyboard::system(), PasswordChecker::system(), keychain, cloud, pairings}};
};

QWidget* makeRows()
{
    quillox::Items rows;
    // Three rows: not configured, configured, and configured with a removal tried.
    for (const auto& [isConfigured, triesRemoval] : {std::pair{false, false}, {true, false}, {true, true}}) {
        auto* sample = new Sample;
        sample->defaults.set(keys::deepUnlockEnabled, isConfigured);
        auto* section = new DeepUnlockSettingsSection(sample->service);
        sample->setParent(section);
        for (auto* button : section->findChildren<quillox::Button*>()) {
            // A tint marks the button to press. In the third row it is clicked during building, so
            // the row shows what follows when the keychain answers false.
            if (triesRemoval && button->options().tint)
                button->click();
        }
        rows.push_back(section);
    }
    return quillox::Column{0, {new DovanSettingsForm(rows)}}
        .padding(quillox::QuilloxDesignTokens::standard.spacing.extraLarge)
        .toWidget();
}

QWidget* makeSheet(bool isGranted)
{
    auto* sample = new Sample;
    sample->input.isGranted = isGranted;
    auto* view = new DeepUnlockSetupView(sample->service);
    sample->setParent(view);
    // With access granted the view has to contain a text field and a button, as both are used
    // without a check.
    if (isGranted) {
        auto* field = view->findChild<QLineEdit*>();
        field->setText("a first try");
        // The click comes between the two texts: it acts on the first, and the second is left in
        // the field unsent.
        view->findChildren<quillox::Button*>().last()->click();
        field->setText("a second try");
    }
    return view;
}

const gallery::Pages pages{"unlock",
                           {{"rows", makeRows}, {"sheet", [] { return makeSheet(true); }}, {"sheet-without-x11", [] {
                                                                                                return makeSheet(false);
                                                                                            }}}};

} // namespace
