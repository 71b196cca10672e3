// One visit to one game: starts or continues it, runs it at the console's rate, and saves whenever play stops.
#pragma once

#include "Dovan/arcade/input/ArcadeHeldKeys.h"
#include "Dovan/arcade/input/DovanArcadeController.h"
#include "Dovan/arcade/session/ArcadeEnvironment.h"
#include "Dovan/arcade/session/ArcadeLaunch.h"
#include "DovanArcadeCore/engine/ArcadeEngine.h"
#include "DovanArcadeCore/engine/ArcadeSaveStore.h"

#include <future>

namespace dovan {

enum class ScenePhase { active, inactive };

/// The game runs exactly while it is loaded, not paused and in the foreground. Main thread only.
class DovanArcadeSession : public QObject {
    Q_OBJECT

public:
    /// About ten seconds.
    static constexpr int autosaveInterval = 600;

    explicit DovanArcadeSession(ArcadeGame game, const ArcadeEnvironment& environment = {});
    /// Closes, as quitting Dovan does.
    ~DovanArcadeSession() override;

    /// Continues the saved game, or with false starts it over and keeps only the cartridge's battery.
    /// Finishes when the first picture is there, or when the start has failed or been overtaken.
    QCoro::Task<> start(bool restoringState);
    void pause();
    void resume();
    void updateScenePhase(ScenePhase phase);
    /// Ends the session for good, with a last save.
    void close();

    void setKey(ArcadeInput buttons, bool isPressed, const QString& source);
    void setMuted(bool isMuted);

    ArcadeGame game() const { return m_game; }
    /// Null before the first frame.
    const QImage& image() const { return m_image; }
    bool isLoading() const { return m_isLoading; }
    bool isPaused() const { return m_isPaused; }
    bool isMuted() const { return m_isMuted; }
    // Empty when all is well.
    const QString& errorMessage() const { return m_errorMessage; }
    const QString& audioMessage() const { return m_audioMessage; }
    const DovanArcadeAudio& audio() const { return m_audio; }

signals:
    void imageChanged();
    /// Anything else that a view can read.
    void stateChanged();

private:
    /// The battery to start over with is the running game's, since the last save may have failed.
    std::shared_future<SavedSession> snapshotToStartFrom(bool restoringState);
    void startRunningIfReady();
    void stopRunning();
    QCoro::Task<> run(std::shared_ptr<ArcadeEngine> engine, std::stop_token stop);
    void save();
    /// The last store of a closed session then hands back what the engine and the sound freed.
    QCoro::Task<> store(std::shared_future<ArcadeSnapshot> snapshot, bool isLast = false);
    void show(QImage image);
    template<typename T>
    void publish(T& field, std::type_identity_t<T> value);

    const ArcadeGame m_game;
    platform::Clock& m_clock;
    const ArcadeResources m_resources;
    const ArcadeSaveStore m_saveStore;
    DovanArcadeAudio m_audio;
    // Used only on the engine's executor.
    std::shared_ptr<ArcadeEngine> m_engine;
    std::shared_ptr<DovanArcadeController> m_controller = std::make_shared<DovanArcadeController>();

    /// Stopped by a later start and by close().
    std::stop_source m_starter;
    /// Present while the frame loop runs.
    std::optional<std::stop_source> m_runner;
    ArcadeHeldKeys m_keys;

    QImage m_image;
    QString m_errorMessage;
    QString m_audioMessage;
    bool m_isLoading = true;
    bool m_isPaused = false;
    bool m_isMuted = false;
    bool m_isForeground = true;
    bool m_isClosed = false;
};

} // namespace dovan
