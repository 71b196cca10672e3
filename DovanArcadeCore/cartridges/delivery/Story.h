// The story's panels. A turns the page, and Start skips the rest.
#pragma once

void tellOpening(void);
void showTakeOff(void);
void tellShowdown(void);
void tellEnding(void);
void rollCredits(void);

/// On the pier of the island's picture.
void drawParkedPlane(void);
