/*
 * Plays music and an effect side by side on four voices, each from its own Player with a reading
 * position per track. start() only fills in a Player; advanceSound(), which must run once a frame,
 * counts down to the next step, and takeStep() fetches what playStep() writes to the registers.
 * Where both want a voice, the effect has it.
 */
#include "runtime/Sound.h"

#include "Assets.h"

#include <string.h>

#define VOICE_REGISTERS ((volatile uint8_t*)0xFF10)
#define WAVE_MEMORY ((volatile uint8_t*)0xFF30)

enum { harmonyVoice, leadVoice, bassVoice, drumVoice };
enum { hold = 0, rest = 1, firstNote = 2, endOfTrack = 255 };
enum { shapeRegister = 1, volumeRegister, pitchRegister, triggerRegister, registersPerVoice };
enum { enabled = 0x80, trigger = 0x80, fullVolume = 0x77, allVoicesOnBothSides = 0xFF };

/// For a pulse voice the duty cycle and the envelope; the bass has only a level.
typedef struct {
    uint8_t shape, volume;
} Instrument;

typedef struct {
    const Tune* tune;
    // Null for a track that is absent or has ended. In the effect's Player, that leaves the voice
    // to the music.
    const uint8_t* steps[voiceCount];
    uint8_t framesToNextStep;
    uint8_t transposition;
} Player;

static const Instrument instruments[] = {{0x00, 0x42}, {0x40, 0x85}, {0x00, 0x40}};
static const Instrument effectInstrument = {0x80, 0xA1};
/// An envelope that rises from nothing and never starts: silent, without the click of switching the voice off.
static const uint8_t silence = 0x08;

static Player music, effect;
static bool isMusicPaused;

static void playDrum(volatile uint8_t* registers, uint8_t drum)
{
    // The envelope and the noise of kick, snare, hat, crash and boom.
    static const uint8_t drums[][2] = {{0x81, 0x65}, {0x61, 0x42}, {0x31, 0x10}, {0x84, 0x22}, {0xD4, 0x66}};
    registers[volumeRegister] = drums[drum][0];
    registers[pitchRegister] = drums[drum][1];
    registers[triggerRegister] = trigger;
}

static void playStep(const Player* player, uint8_t voice, uint8_t step)
{
    // Five registers to a voice: the drums begin at 3 * 5 = 15, which is 0xFF1F. The first of the
    // five is not written here.
    volatile uint8_t* registers = VOICE_REGISTERS + (uint8_t)(voice * registersPerVoice);
    if (step == rest) {
        registers[volumeRegister] = silence;
        registers[triggerRegister] = trigger;
    } else if (voice == drumVoice) {
        playDrum(registers, step - firstNote);
    } else {
        const Instrument* instrument = player == &effect ? &effectInstrument : instruments + voice;
        // The wave voice sounds an octave below a pulse voice of the same period.
        const uint8_t raised = voice == bassVoice ? 12 : player->transposition;
        const uint16_t period = notePeriods[(uint8_t)(step - firstNote + raised)];
        registers[shapeRegister] = instrument->shape;
        registers[volumeRegister] = instrument->volume;
        registers[pitchRegister] = period;
        registers[triggerRegister] = trigger | period >> 8;
    }
}

static void start(Player* player, const Tune* tune, uint8_t transposition)
{
    player->tune = tune;
    memcpy(player->steps, tune->tracks, sizeof player->steps);
    // advance() decrements before it tests, so 1 plays the first step on the next call, while 0
    // would wrap to 255 and keep the tune waiting.
    player->framesToNextStep = 1;
    player->transposition = transposition;
}

/// Each track of a song repeats on its own, so one bar of drums can serve a whole melody.
static uint8_t takeStep(Player* player, uint8_t voice)
{
    const uint8_t* next = player->steps[voice];
    if (!next)
        return hold;
    if (*next == endOfTrack) {
        if (!player->tune->repeats) {
            player->steps[voice] = NULL;
            // The bass has no envelope to fade it out, so its last note would sound on without a
            // rest.
            return voice == bassVoice ? rest : hold;
        }
        next = player->tune->tracks[voice];
    }
    player->steps[voice] = next + 1;
    return *next;
}

static void advance(Player* player)
{
    if (!player->tune || --player->framesToNextStep)
        return;
    player->framesToNextStep = player->tune->framesPerStep;
    for (uint8_t voice = 0; voice != voiceCount; ++voice) {
        const uint8_t step = takeStep(player, voice);
        // The step has been taken even if the effect holds the voice, so the music stays in time
        // and returns at the right place.
        if (step != hold && (player == &effect || !effect.steps[voice]))
            playStep(player, voice, step);
    }
}

void startSound(void)
{
    static const uint8_t bassWave[] = {0x8B, 0xDE, 0xFF, 0xFF, 0xEE, 0xDC, 0xBA, 0x98,
                                       0x76, 0x54, 0x32, 0x11, 0x00, 0x00, 0x12, 0x47};
    // This must come first, because the sound registers ignore writes while the power is off.
    NR52 = enabled;
    NR50 = fullVolume;
    NR30 = 0;
    for (uint8_t index = 0; index != sizeof bassWave; ++index)
        WAVE_MEMORY[index] = bassWave[index];
    NR30 = enabled;
    setSoundOn(true);
}

void playMusic(const Tune* tune)
{
    // Only a repeating tune plays on. A jingle starts over, and so does a tune that was paused.
    if (tune == music.tune && tune->repeats && !isMusicPaused)
        return;
    start(&music, tune, 0);
    pauseMusic(false);
}

void pauseMusic(bool isPaused)
{
    isMusicPaused = isPaused;
    playStep(&music, leadVoice, rest);
    playStep(&music, bassVoice, rest);
}

void playEffect(const Tune* tune)
{
    start(&effect, tune, 0);
}

void playRaisedEffect(const Tune* tune, uint8_t semitones)
{
    start(&effect, tune, semitones);
}

void setSoundOn(bool isOn)
{
    NR51 = isOn ? allVoicesOnBothSides : 0;
}

void advanceSound(void)
{
    // The effect goes first, so that a voice it gives up is free for the music's step in the same
    // frame.
    advance(&effect);
    if (!isMusicPaused)
        advance(&music);
}
