#pragma once

// Where an actor of the current world stands on the screen, for the small windows that
// follow an actor.
struct ActorScreenPoint
{
    int x = 0;
    int y = 0;
    float zoom = 1.0f;

    // The actor of that account id in the game's world (the player's own actor too when
    // withPlayer is set); false when there is none.
    static bool Find(int actorId, bool withPlayer, ActorScreenPoint* out);
    // The window's place above the point: (point x - (screen width x across / 640) x zoom,
    // point y - (screen height x up / 480) x zoom), the divisions whole before the zoom.
    static void Above(const ActorScreenPoint& point, int across, int up, int* x, int* y);
};
