// Mo, the pot that rides the rail and decides what falls where.
#pragma once

void placePot(void);
void moveAndDrawPot(void);
