#include "3dlib/DisplaySettings.h"

DisplaySettings g_displaySettings;
