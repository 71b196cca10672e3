// The houses that wait for a package, the packages on their way down, and the coins above.
#pragma once

void placeDeliveries(void);
void dropParcel(void);
void moveAndDrawDeliveries(void);
