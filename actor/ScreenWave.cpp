#include "actor/ScreenWave.h"

ScreenWave g_screenWave;
