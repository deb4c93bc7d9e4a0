#pragma once

#include <functional>

class CVelEffect;
class IVelEffect;

// Actors hand launcher effects to the session as CVelEffect handles; the launcher class
// sits above actor/, so only start-up, which knows both, turns a handle back into the
// view its carrier has of it. Empty: a handle reaches no effect.
struct VelEffectViewHooks
{
    std::function<IVelEffect*(CVelEffect* effect)> carrierView;
};

extern VelEffectViewHooks g_velEffectViewHooks;
