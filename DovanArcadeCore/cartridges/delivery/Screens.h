// The screens of the Long Delivery. Each runs until the player leaves it, and names the one that follows.
#pragma once

#include "runtime/Hardware.h"

typedef enum { titleScreen, menuScreen, routeScreen, flightScreen } Screen;

/// The stage that the route map points at and the flight flies.
extern uint8_t chosenStage;

Screen runTitle(void);
Screen runGameMenu(void);
Screen runRouteMap(void);
Screen runFlight(void);

/// The label of a menu's sound switch.
const char* soundLabel(void);
