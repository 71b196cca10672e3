#include "tests/DovanArcadeCore/support/TestCartridge.h"

#include "Platform/files/Files.h"

namespace test {
namespace {

constexpr auto program = "f3 3e0a ea0000"         // no interrupts; switch the battery RAM on
                         "3e80 e026 3e77 e024"    // sound on, at full volume
                         "3eff e025 3e80 e016"    // on both sides, a square wave
                         "3ef0 e017 3ed6 e018"    // that never fades,
                         "3e86 e019"              // at 440 Hz
                         "110000 3e01 e0ff"       // de counts frames; wake at the vertical blank
                         "af e00f 76 00"          // 0x179: wait for it
                         "3e10 e000 f000 2f e60f" // read the buttons
                         "cb37 47"                // into the high half of b
                         "3e20 e000 f000 2f e60f" // and the directions
                         "b0 47 13"               // into its low half; count the frame
                         "2100a0 70 23 73 23 72"  // battery: b, e, d
                         "23 cb60 2801 35"        // and a byte that counts down while A is held
                         "3e80 e068 7b e069"      // the background's colour is e
                         "78 e069"                // and b
                         "c37901";                // again

} // namespace

QByteArray testCartridge()
{
    QByteArray image(32 * 1024, '\0');
    const auto put = [&](int address, const char* hex) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        image.replace(address, bytes.size(), bytes);
    };
    put(0x100, "00 c35001");         // the entry point
    put(0x143, "c0 000000 1b 0002"); // colour only; a mapper with 8 KiB of battery RAM
    put(0x150, program);
    return image;
}

CartridgeReport::CartridgeReport(const QByteArray& battery)
    : buttons(dovan::ArcadeInput(battery.at(0)))
    , frames(quint8(battery.at(1)) | quint8(battery.at(2)) << 8)
    , score(0xFF - quint8(battery.at(3)))
{
}

TestArcade::TestArcade()
{
    for (const auto game : dovan::ArcadeGame::allCases())
        write(game.rawValue() + ".gbc", testCartridge());
}

void TestArcade::write(const QString& name, const QByteArray& contents) const
{
    if (!platform::writeFileAtomically(path(name), contents))
        throw std::runtime_error("Cannot write " + name.toStdString());
}

dovan::ArcadeSnapshot TestArcade::played(int frames, int score) const
{
    using dovan::ArcadeInput;
    dovan::ArcadeEngine engine(dovan::ArcadeGame::coffeeCatch, resources());
    while (CartridgeReport(engine.snapshot().battery).frames != 1)
        engine.runFrame(ArcadeInput::none);
    for (int frame = 2; frame <= frames; ++frame)
        engine.runFrame(frame > frames - score ? ArcadeInput::a : ArcadeInput::none);
    return engine.snapshot();
}

} // namespace test
