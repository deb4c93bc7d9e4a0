#pragma once

// Lets canvases draw sprite motions: fills g_motionDrawHooks with the clips of a motion
// and the images and palette of its sheet. Called once at start-up.
void InstallSpriteMotionLayers();
