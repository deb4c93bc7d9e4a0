#include "resource/SpriteTextureMaker.h"

SpriteTextureMaker g_spriteTextureMaker;
