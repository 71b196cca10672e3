// The screens of Davuzo Zerod. Each runs until the player leaves it, and names the one that follows.
#pragma once

typedef enum { titleScreen, demoScreen, roundScreen } Screen;

Screen runTitle(void);
Screen runDemo(void);
Screen runRound(void);
