#pragma once

#include <functional>

class UIWindow;

// What frame windows and the manager ask of the snap manager, which keeps the windows
// that stick together and move with their leader. Empty entries: nothing is registered,
// nothing is attached, drags move only the dragged window.
struct UISnapHooks
{
    std::function<void(UIWindow*)> registerLeader;
    std::function<void(UIWindow*)> registerWindow;
    std::function<void(UIWindow*)> unregisterWindow;
    std::function<bool(UIWindow*)> isRegistered;
    std::function<bool(UIWindow*)> isLeader;
    std::function<bool(UIWindow*)> isAttachedToLeader;
    std::function<bool(UIWindow* a, UIWindow* b)> isLinked;
    std::function<void(UIWindow*)> beginDrag;
    std::function<void(UIWindow*, int& dx, int& dy)> clampGroupMove;
    std::function<void(UIWindow*, int dx, int dy)> moveAttached;
    std::function<void(UIWindow*)> relink;
};

extern UISnapHooks g_uiSnapHooks;
