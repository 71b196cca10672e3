/*
 * Drives the native emulator through its C calls and copies what it produces into Qt values. The
 * constructor loads a cartridge image into a context that m_native owns, and frames, snapshots and
 * restores all work on that one context until shutdown() takes it away. From then on runFrame()
 * and loadBattery() do nothing, while snapshot() and restore() throw.
 */
#include "DovanArcadeCore/engine/ArcadeEngine.h"

#include "DovanArcadeCore/catalog/ArcadeError.h"
#include "DovanArcadeCore/emulator/ArcadeCoreBridge.h"

#include <cstring>

namespace dovan {
namespace {

/// The emulators whose states this one can load.
constexpr std::array compatibleCoreVersions{ArcadeResources::coreVersion};

const std::uint8_t* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const std::uint8_t*>(data.constData());
}

// data() detaches first, so writing here cannot change another QByteArray that shares the bytes.
std::uint8_t* writableBytesOf(QByteArray& data)
{
    return reinterpret_cast<std::uint8_t*>(data.data());
}

} // namespace

ArcadeEngine::ArcadeEngine(ArcadeGame game, const ArcadeResources& resources)
    : m_game(game)
    , m_cartridgeID(resources.cartridgeID(game))
    , m_native(nullptr, arcade_core_destroy)
{
    const QByteArray image = resources.romData(game);
    m_native.reset(arcade_core_create(bytesOf(image), image.size()));
    if (!m_native)
        throw ArcadeError::unableToLoad();
}

ArcadeFrame ArcadeEngine::runFrame(ArcadeInput input, bool rendersPixels)
{
    ArcadeCoreContext* context = m_native.get();
    if (!context)
        return {};

    ArcadeFrame frame{.duration = std::chrono::nanoseconds(arcade_core_run_frame(context, std::uint8_t(input)))};
    if (rendersPixels) {
        frame.pixels = QImage(console::screenWidth, console::screenHeight, QImage::Format_RGBX8888);
        // The core's picture must have the image's exact layout: 160 by 144 at four bytes a pixel
        // is 92160 bytes, with no padding between rows.
        std::memcpy(frame.pixels.bits(), arcade_core_pixels(context), frame.pixels.sizeInBytes());
    }
    // Copies the samples, so the frame keeps its sound when the core runs the next one.
    frame.audio = QByteArray(reinterpret_cast<const char*>(arcade_core_samples(context)),
                             qsizetype(arcade_core_sample_count(context)) * console::bytesPerSampleFrame);
    return frame;
}

ArcadeSnapshot ArcadeEngine::snapshot() const
{
    if (!m_native)
        throw ArcadeError::unableToLoad();
    return snapshotOf(m_native.get());
}

// Takes the context as an argument because shutdown() has already emptied m_native when it calls
// this.
ArcadeSnapshot ArcadeEngine::snapshotOf(ArcadeCoreContext* context) const
{
    ArcadeSnapshot snapshot{
        .gameID = m_game.rawValue(),
        .cartridgeID = m_cartridgeID,
        .coreVersion = ArcadeResources::coreVersion,
        .state = QByteArray(qsizetype(arcade_core_save_state_size(context)), '\0'),
        .battery = QByteArray(arcade_core_battery_size(context), '\0'),
    };
    // A state that the emulator never wrote would overwrite the player's save with zeros.
    if (!arcade_core_save_state(context, writableBytesOf(snapshot.state)))
        throw ArcadeError::file(ArcadeError::tr("The game's state could not be read."));
    if (!arcade_core_save_battery(context, writableBytesOf(snapshot.battery), snapshot.battery.size()))
        throw ArcadeError::file(ArcadeError::tr("The cartridge save could not be read."));
    return snapshot;
}

void ArcadeEngine::restore(const ArcadeSnapshot& snapshot, bool includingState)
{
    if (!m_native)
        throw ArcadeError::unableToLoad();
    if (snapshot.gameID != m_game.rawValue())
        throw ArcadeError::incompatibleSave();
    // Comes after the game check, so another game's battery is never loaded, and before the state
    // checks, whose exceptions would otherwise skip it.
    loadBattery(snapshot.battery);
    if (!includingState)
        return;

    // The emulator compares only the cartridge's header, and would run an old state in a changed game.
    const bool isCompatible =
        snapshot.cartridgeID == m_cartridgeID && std::ranges::count(compatibleCoreVersions, snapshot.coreVersion) > 0;
    // The core sees the state only once both identifiers match, and its own refusal ends in the
    // same error.
    if (!isCompatible || !arcade_core_load_state(m_native.get(), bytesOf(snapshot.state), snapshot.state.size()))
        throw ArcadeError::incompatibleSave();
}

void ArcadeEngine::loadBattery(const QByteArray& battery)
{
    if (m_native)
        arcade_core_load_battery(m_native.get(), bytesOf(battery), battery.size());
}

std::optional<ArcadeSnapshot> ArcadeEngine::shutdown()
{
    // The local owner destroys the context on every way out, even when snapshotOf() throws, and
    // isLoaded() is already false by then.
    const NativeArcadeCore native = std::move(m_native);
    return native ? std::optional(snapshotOf(native.get())) : std::nullopt;
}

} // namespace dovan
