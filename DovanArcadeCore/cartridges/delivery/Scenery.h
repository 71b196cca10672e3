// The background of a flight, whose bands scroll at different speeds to give it depth.
#pragma once

void placeScenery(void);
void scrollScenery(void);
void shakeScenery(void);
