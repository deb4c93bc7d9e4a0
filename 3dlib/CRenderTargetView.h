#pragma once

#include "3dlib/renderer/RenderPrimitive.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CTexture;

// The look the preview character is given, in the character render's field order.
struct PreviewLook
{
    float x = 0, y = 0, z = 0;
    int32_t job = 0;
    int32_t sex = 0;
    int32_t values[8] = {};
    int32_t robe = 0;
};

// The character preview of the world, as far as the window needs it.
class IPreviewCharacter
{
public:
    virtual ~IPreviewCharacter() = default;
    virtual void SetLook(const PreviewLook& look) = 0;
    // Appends the primitives of the character's current frame.
    virtual void BuildPrimitives(std::vector<RenderPrimitive*>& out) = 0;
};

// An effect started for the window; its primitives go to the callback instead of the
// renderer's lists.
class IPreviewEffect
{
public:
    virtual ~IPreviewEffect() = default;
    virtual void SetPrimitiveCallback(std::function<void(RenderPrimitive*)> callback) = 0;
    // Ends the effect; the effect manager deletes it.
    virtual void Kill(bool detachFromOwner) = 0;
};

// What the window asks of the world and the effect manager; empty entries give no
// character and no effect.
struct RenderTargetWindowHooks
{
    std::function<std::unique_ptr<IPreviewCharacter>(int32_t width, int32_t height)> makeCharacter;
    // Starts an effect (owner 0, target 0, default colour); null when it does not start.
    std::function<IPreviewEffect*(int32_t effectId, float x, float y, float z)> launchEffect;
};
extern RenderTargetWindowHooks g_renderTargetWindowHooks;

// The inside of window 293 (windows/equipment/UIRenderTargetWnd): a character preview with an
// effect running in it, drawn through its own primitive list into its own texture. It sits
// here, below the world and the effects, so that they can hand it their primitives.
class CRenderTargetView
{
public:
    static constexpr int32_t kWindowId = 293;
    static constexpr int32_t kEffectId = 1090;

    CRenderTargetView() = default;
    virtual ~CRenderTargetView();
    CRenderTargetView(const CRenderTargetView&) = delete;
    CRenderTargetView& operator=(const CRenderTargetView&) = delete;

    virtual void OnCreate(int32_t width, int32_t height);
    virtual void OnProcess() { Invalidate(); }
    // The list becomes one opaque black rectangle of the window's size, the character's
    // primitives and the effect primitives collected since the last draw.
    virtual void OnDraw();
    virtual void Invalidate() { invalidated = true; }

    // Draws the list into the view's own texture through the renderer.
    bool DrawToTexture() { return DrawTo(texture); }
    // Draws the list into the given texture, made by the renderer when null.
    bool DrawTo(CTexture*& target) const;

    // The render callback of the window's effects: the primitive joins the open
    // window's collection, or is dropped when the window is not open.
    static void CollectEffectPrimitive(RenderPrimitive* primitive);
    // The open window of this id, null when there is none.
    static CRenderTargetView* OpenWindow();

    int32_t width = 0;
    int32_t height = 0;
    bool invalidated = false;
    std::vector<RenderPrimitive*> primitives; // not owned
    std::vector<RenderPrimitive*> collected;  // not owned
    std::vector<IPreviewEffect*> effects;
    CTexture* texture = nullptr; // owned

private:
    std::unique_ptr<IPreviewCharacter> m_character;
    RenderPrimitive m_background;
    TLVertex m_backgroundVertices[4] = {};
};
