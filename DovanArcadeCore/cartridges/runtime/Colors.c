/*
 * Gathers 64 unpacked colors, the picture's 28 and the 36 resident ones, and turns them into the
 * palettes in shadowColors at the current brightness. A new picture or tint gathers them again and
 * marks the palettes stale. advanceColors(), which holdFrame() calls, then recomputes them or
 * moves the brightness one step toward the wanted one; fadeOut() loops over holdFrame() and
 * depends on that.
 */
#include "runtime/Colors.h"

#include "Assets.h"
#include "runtime/Console.h"
#include "runtime/Start.h"

enum { black = 0, normal = 8, channelLevels = 32 };

typedef struct {
    uint8_t red, green, blue;
} Color;

static const Picture* shownPicture;
static const uint16_t* tint;
static Color colors[colorCount];
static uint8_t brightness, wantedBrightness;
static bool isStale = true;

static void unpack(Color* color, uint16_t packed)
{
    color->red = packed & 31;
    color->green = (packed >> 5) & 31;
    color->blue = (packed >> 10) & 31;
}

static void gather(Color* color, const uint16_t* source, uint8_t count)
{
    for (; count; --count, ++color) {
        unpack(color, *source++);
        // The weights add up to 8, so the largest sum is 31 * 8 = 248, and 248 / 32 = 7 is the
        // last of the eight shades.
        if (tint)
            unpack(color, tint[(uint8_t)(color->red * 3 + color->green * 4 + color->blue) / 32]);
    }
}

static void gatherAll(void)
{
    if (shownPicture)
        gather(colors, shownPicture->colors, pictureColorCount);
    gather(colors + pictureColorCount, residentArt.colors, residentColorCount);
    isStale = true;
}

// This runs in every frame of a flash, in the thick of play, hence the tables and the variables kept off the stack.
static void applyBrightness(void)
{
    static uint8_t redBits[channelLevels], blueBits[channelLevels];
    static uint16_t greenBits[channelLevels];
    static const uint8_t* channel;
    static uint16_t* output;
    static uint8_t index;

    // At brightness 8 the slope is 8, and level 31 stays 248 / 8 = 31. At 16 the whiteness is 8
    // and the slope 0, so every level starts and stays at 248 and comes out as 31.
    const uint8_t whiteness = brightness > normal ? brightness - normal : 0;
    const uint8_t slope = brightness - 2 * whiteness;
    uint8_t eighths = whiteness * (channelLevels - 1);
    for (index = 0; index != channelLevels; ++index, eighths += slope) {
        redBits[index] = eighths >> 3;
        greenBits[index] = (uint16_t)(eighths & 0xF8) << 2;
        blueBits[index] = (uint8_t)(eighths & 0xF8) >> 1;
    }
    channel = &colors[0].red;
    for (output = shadowColors; output != shadowColors + colorCount; channel += sizeof(Color))
        *output++ = redBits[channel[0]] | greenBits[channel[1]] | (uint16_t)blueBits[channel[2]] << 8;
    areColorsReady = true;
}

void setPictureColors(const Picture* picture)
{
    shownPicture = picture;
    gatherAll();
}

void setTint(const uint16_t* shades)
{
    tint = shades;
    gatherAll();
}

void fadeOut(void)
{
    wantedBrightness = black;
    while (brightness != black)
        holdFrame();
}

void fadeIn(void)
{
    wantedBrightness = normal;
}

void flashScreen(uint8_t strength)
{
    brightness = normal + strength;
    // Being stale, the flash is shown at full strength for a frame before it starts back toward
    // wantedBrightness.
    isStale = true;
}

void advanceColors(void)
{
    if (!isStale && brightness == wantedBrightness)
        return;
    if (!isStale)
        brightness += brightness < wantedBrightness ? 1 : -1;
    isStale = false;
    applyBrightness();
}
