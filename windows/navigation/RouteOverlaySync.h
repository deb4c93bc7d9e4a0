#pragma once

class UIWindow;

// Copies the navigation route into the world view's marks and redraws the window given:
// the highlighted maps of a route being followed, the target map, the route points.
void SyncRouteMaps(UIWindow* wnd);
void SyncRouteTarget(UIWindow* wnd);
void SyncRoutePoints(UIWindow* wnd);
