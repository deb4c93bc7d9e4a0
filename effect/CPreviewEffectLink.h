#pragma once

#include "3dlib/CRenderTargetView.h"

class CEffect;

// The handle a preview window keeps of an effect it started: its primitives go to the
// window's callback instead of the renderer's lists. The window lets go of it with Kill;
// the effect may be gone before that (the map was left), and the handle then does nothing.
class CPreviewEffectLink : public IPreviewEffect
{
public:
    // Starts the effect for a preview (owner 0, target 0, default colour); null when it
    // does not start.
    static CPreviewEffectLink* Launch(int effectId, float x, float y, float z);
    // The effect is being destroyed: handles to it forget it.
    static void Forget(const CEffect* effect);

    void SetPrimitiveCallback(std::function<void(RenderPrimitive*)> callback) override;
    // Ends the effect when it still runs and deletes the handle.
    void Kill(bool detachFromOwner) override;

    CEffect* GetEffect() const { return m_effect; }

private:
    explicit CPreviewEffectLink(CEffect* effect);
    ~CPreviewEffectLink() override;

    CEffect* m_effect;
};
