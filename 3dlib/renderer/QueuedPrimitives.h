#pragma once

class CRenderer;

// True while any render list of the renderer holds a primitive queued for the next draw
// (the draw or a failed draw empties them all).
bool HasQueuedPrimitives(const CRenderer& renderer);
