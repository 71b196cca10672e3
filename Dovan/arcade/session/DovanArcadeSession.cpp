/*
 * Takes a game from launch to its last save by passing jobs between the main thread and the shared
 * executors. start() has an engine prepared, and startRunningIfReady() then begins the frame loop,
 * which awaits a frame, shows it, hands over its sound and sleeps until the next is due. A save
 * takes its snapshot on the engine's executor and writes it on the save store's, and the main
 * thread blocks for it only when the application quits. After a wait, a coroutine checks its stop
 * token or a guarded pointer before it touches a member, since the session may be gone.
 */
#include "Dovan/arcade/session/DovanArcadeSession.h"

#include "Dovan/arcade/session/ArcadeExecutors.h"
#include "Dovan/arcade/session/ArcadeLaunch.h"
#include "DovanArcadeCore/catalog/ArcadeError.h"
#include "DovanArcadeCore/engine/ArcadeFramePacer.h"
#include "Platform/machine/FreedMemory.h"

#include <QLoggingCategory>
#include <QPointer>

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logSession, "com.pellworth.Dovan.ArcadeSession")

ArcadeExecutors& executors()
{
    return ArcadeExecutors::shared();
}

/// An engine with its first picture, or why there is none.
struct Launch {
    std::shared_ptr<ArcadeEngine> engine;
    PreparedEngine prepared;
    QString failure;
};

} // namespace

// Sets the field before the signal, so that a listener reads the new value, and stays silent when
// nothing changed. T comes from the field alone, which lets callers pass {} or a literal.
template<typename T>
void DovanArcadeSession::publish(T& field, std::type_identity_t<T> value)
{
    if (std::exchange(field, value) != value)
        emit stateChanged();
}

DovanArcadeSession::DovanArcadeSession(ArcadeGame game, const ArcadeEnvironment& environment)
    : m_game(game)
    , m_clock(environment.clock)
    , m_resources(environment.resources)
    , m_saveStore(environment.saveDirectory, environment.resources)
    , m_audio(environment.clock, environment.makeSoundOutput)
{
    connect(&m_audio, &DovanArcadeAudio::startFailed, this,
            [this] { publish(m_audioMessage, tr("Sound is unavailable on the current audio output.")); });
    connect(&m_audio, &DovanArcadeAudio::recovered, this, [this] { publish(m_audioMessage, {}); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        close();
        // The write job itself waits for the engine's shutdown, so once the save store is idle the
        // last save has been attempted.
        executors().saveStore.waitUntilIdle();
    });
}

DovanArcadeSession::~DovanArcadeSession()
{
    // close() publishes changes, and no listener should hear them from an object that is being
    // destroyed.
    blockSignals(true);
    close();
}

QCoro::Task<> DovanArcadeSession::start(bool restoringState)
{
    if (m_isClosed)
        co_return;
    std::exchange(m_starter, {}).request_stop();
    const std::stop_token stop = m_starter.get_token();
    stopRunning();
    publish(m_isLoading, true);
    publish(m_isPaused, false);
    publish(m_errorMessage, {});

    // snapshotToStartFrom() is called here, on the main thread, and so queues its job before this
    // one. When a running game starts over, both jobs go to the engine's executor, where get()
    // would wait forever for a job queued behind its own.
    const auto work = [game = m_game, resources = m_resources, snapshot = snapshotToStartFrom(restoringState),
                       restoringState, stop] {
        try {
            const auto engine = std::make_shared<ArcadeEngine>(game, resources);
            return Launch{engine, prepareEngine(*engine, snapshot.get(), restoringState, stop)};
        } catch (const ArcadeError& error) {
            return Launch{.failure = error.errorDescription()};
        }
    };
    const Launch launch = co_await executors().engine.run(work);
    if (stop.stop_requested())
        co_return;

    if (launch.engine) {
        m_engine = launch.engine;
        show(launch.prepared.firstPicture);
        publish(m_errorMessage, launch.prepared.problem);
    } else {
        // An engine from an earlier start stays in place, and once loading is over the game can go
        // on with it.
        publish(m_errorMessage, launch.failure);
    }
    publish(m_isLoading, false);
    startRunningIfReady();
    // Paused or in the background before it could run, the game still has its output tried once, so that the pause
    // menu says whether there is sound rather than offer one there is not.
    if (m_engine && !m_runner) {
        m_audio.start();
        m_audio.stop();
    }
}

std::shared_future<SavedSession> DovanArcadeSession::snapshotToStartFrom(bool restoringState)
{
    if (m_engine && !restoringState)
        return executors().engine.submit([engine = m_engine] { return SavedSession{engine->snapshot()}; });
    return executors().saveStore.submit([store = m_saveStore, game = m_game] { return loadSavedSession(store, game); });
}

void DovanArcadeSession::pause()
{
    publish(m_isPaused, true);
    stopRunning();
    // The snapshot is queued behind a frame that is still being made, so the save includes that
    // frame although it is never shown.
    save();
}

void DovanArcadeSession::resume()
{
    if (m_isClosed)
        return;
    publish(m_isPaused, false);
    startRunningIfReady();
}

void DovanArcadeSession::updateScenePhase(ScenePhase phase)
{
    m_isForeground = phase == ScenePhase::active;
    // A pause outlasts a trip to the background: only resume() or a new start() lifts it.
    if (m_isForeground)
        return startRunningIfReady();
    stopRunning();
    save();
}

void DovanArcadeSession::close()
{
    // Quitting and destruction both come here, and only the first call may shut the engine down.
    if (std::exchange(m_isClosed, true))
        return;
    m_starter.request_stop();
    publish(m_isPaused, true);
    stopRunning();
    show({});
    if (const auto engine = std::exchange(m_engine, nullptr))
        store(executors().engine.submit([engine] { return engine->shutdown().value(); }), true);
    executors().engine.submit([controller = m_controller] { controller->stop(); });
}

void DovanArcadeSession::setKey(ArcadeInput buttons, bool isPressed, const QString& source)
{
    m_keys.setKey(buttons, isPressed, source);
}

void DovanArcadeSession::setMuted(bool isMuted)
{
    m_audio.setMuted(isMuted);
    publish(m_isMuted, isMuted);
}

void DovanArcadeSession::startRunningIfReady()
{
    if (m_runner || !m_engine || m_isLoading || m_isPaused || !m_isForeground)
        return;
    // Keys pressed before or during the stop must not act on the first frame.
    m_keys = {};
    executors().engine.submit([controller = m_controller] { controller->start(); });
    publish(m_audioMessage, {});
    m_audio.start();
    run(m_engine, m_runner.emplace().get_token());
}

void DovanArcadeSession::stopRunning()
{
    if (auto runner = std::exchange(m_runner, std::nullopt)) {
        runner->request_stop();
        m_audio.stop();
    }
}

QCoro::Task<> DovanArcadeSession::run(std::shared_ptr<ArcadeEngine> engine, std::stop_token stop)
{
    ArcadeFramePacer pacer{m_clock.uptime()};
    for (qint64 frameCount = 1; !stop.stop_requested(); ++frameCount) {
        // The keys are taken here, on the main thread, while the controller is read inside the
        // job, on the engine's executor.
        const auto emulate = [engine, controller = m_controller, keys = m_keys.takeFrameInput()] {
            return engine->runFrame(keys | controller->input());
        };
        const ArcadeFrame frame = co_await executors().engine.run(emulate);
        if (stop.stop_requested())
            break;

        show(frame.pixels);
        m_audio.submit(frame.audio);
        // The loop does not wait for the disk: the pacer would never make that time up, and the sound would run dry.
        if (frameCount % autosaveInterval == 0)
            save();
        const auto now = m_clock.uptime();
        // If the next frame is due at 1016 ms and it is 1009 ms now, this sleeps for 7 ms.
        // Rounding up keeps a fraction from ending the sleep before the due time.
        co_await m_clock.sleep(std::chrono::ceil<platform::Duration>(pacer.next(frame.duration, now) - now), this);
    }
}

void DovanArcadeSession::save()
{
    if (m_engine)
        store(executors().engine.submit([engine = m_engine] { return engine->snapshot(); }));
}

QCoro::Task<> DovanArcadeSession::store(std::shared_future<ArcadeSnapshot> snapshot, bool isLast)
{
    // One job, queued at once, so that it is done even when the event loop never runs again.
    const auto write = [snapshot, saveStore = m_saveStore, game = m_game]() -> std::optional<QString> {
        try {
            // get() blocks this executor until the engine has made the snapshot. It also rethrows
            // an ArcadeError from there, which is then reported like a failed write.
            saveStore.save(snapshot.get(), game);
            return std::nullopt;
        } catch (const ArcadeError& error) {
            qCWarning(logSession, "The session could not be saved: %s", error.what());
            return error.errorDescription();
        }
    };
    const QPointer self(this);
    const auto failure = co_await executors().saveStore.run(write);
    // A later save that succeeds leaves this message standing; the next start() clears it.
    if (self && failure)
        publish(m_errorMessage, tr("Your session could not be saved: %1").arg(*failure));
    // The engine's and the sound's threads free their buffers after the window has gone, into arenas of their own
    // that the window's own return of memory came too early for.
    if (isLast)
        platform::returnFreedMemory();
}

void DovanArcadeSession::show(QImage image)
{
    m_image = std::move(image);
    emit imageChanged();
}

} // namespace dovan
