#pragma once

struct SMinimapDraw;

// Puts one minimap drawing on the screen's overlay: the map picture's visible part into the
// square, or an icon centred on its point (dots and squares over a light rim, pictures over
// a shadow, the player's arrow and the other pictures as they are).
void PaintMinimapDraw(const SMinimapDraw& draw);
