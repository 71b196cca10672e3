#include "tests/DovanArcadeCore/cartridges/Player.h"

#include <algorithm>
#include <span>

using dovan::ArcadeInput;

namespace test {
namespace {

constexpr int warmUpFrames = 300;
constexpr int recordStart = 1;
constexpr QRect logoArea{0, 0, 160, 48};
constexpr QRect panelArea{0, 128, 160, 16};

} // namespace

Player::Player(dovan::ArcadeGame game, const QByteArray& battery)
    : m_game(game)
    , m_engine(game)
{
    m_engine.loadBattery(battery);
    wait(warmUpFrames);
}

void Player::hold(ArcadeInput buttons, int frames)
{
    for (int remaining = frames; remaining > 0; --remaining)
        m_frame = m_engine.runFrame(buttons, remaining == 1);
    m_framesPlayed += frames;
}

void Player::press(ArcadeInput button)
{
    hold(button, 3);
    wait(50);
}

bool Player::returnToTitle()
{
    const QImage logo = Player(m_game, battery()).screen().copy(logoArea);
    for (int presses = 1; presses < 500; ++presses) {
        if (screen().copy(logoArea) == logo)
            return true;
        // Stories and results only go forward.
        press(presses % 8 ? ArcadeInput::b : ArcadeInput::a);
    }
    return false;
}

bool Player::hearsSound()
{
    constexpr int audibleSwing = 500;
    bool hears = false;
    for (int frame = 0; frame < 60; ++frame) {
        wait(1);
        const std::span samples(reinterpret_cast<const std::int16_t*>(m_frame.audio.constData()),
                                m_frame.audio.size() / sizeof(std::int16_t));
        const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
        hears |= !samples.empty() && *highest - *lowest > audibleSwing;
    }
    return hears;
}

QImage Player::panel() const
{
    return screen().copy(panelArea);
}

int Player::recordByte(int offset) const
{
    const QByteArray saved = battery();
    return saved.startsWith('D') ? std::uint8_t(saved[recordStart + offset]) : 0;
}

int Player::recordWord(int offset) const
{
    return recordByte(offset) | recordByte(offset + 1) << 8;
}

std::map<QRgb, int> colorsOf(const QImage& image)
{
    std::map<QRgb, int> colors;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++colors[image.pixel(x, y)];
    }
    return colors;
}

} // namespace test
