#pragma once

// Points the sprite sheets' texture maker at the render system: 32-bit sprite images
// become A4R4G4B4 textures from then on. Called once the render device is open.
void InstallRenderSystemSpriteTextures();
