#pragma once

#include "3dlib/CRenderTargetView.h"
#include "foundation/math/Vec3f.h"
#include "world/SCharacterLook.h"

#include <cstdint>
#include <memory>
#include <vector>

class CLuaBridge;

// A character composed for an interface preview: a look, a direction and a small camera
// of its own looking at the origin, drawn into a viewport of the preview's size (grown
// by the display offsets) with the character's feet on its projected position.
class CCharacterRender : public IPreviewCharacter
{
public:
    // Headgear places of the cover masks.
    enum HeadgearPlace
    {
        UPPER = 0,
        MIDDLE = 1,
        LOWER = 2,
    };

    CCharacterRender(int32_t width, int32_t height);
    ~CCharacterRender() override;
    CCharacterRender(const CCharacterRender&) = delete;
    CCharacterRender& operator=(const CCharacterRender&) = delete;

    // The fixed look of a preview window, in the order its look values come: hair
    // style, weapon, shield, lower, upper and middle headgear, hair and body palette.
    void SetLook(const PreviewLook& look) override;
    // A player character's whole look drawn as its sprite job, robe included.
    void CopyLook(const SCharacterLook& playerLook, int32_t spriteJob);
    // Stores the robe and asks the layer-priority data whether it is drawn over the helm.
    void SetRobe(int32_t robeViewId);
    // Appends the quads of the character's current frame; they stay valid until the
    // next call or the preview's end.
    void BuildPrimitives(std::vector<RenderPrimitive*>& out) override;

    // The screen point the feet stand on: the position through the preview's camera.
    void GetFeetPoint(float& x, float& y) const;
    int32_t GetHeadgear(HeadgearPlace place) const;
    void SetHeadgear(HeadgearPlace place, int32_t viewId);

    // Where the layer-priority functions come from; null: the session's data scripts.
    void SetLayerTable(CLuaBridge* lua) { m_layerTable = lua; }

    int32_t width;
    int32_t height;
    float pitch = -45.0f;
    float yaw = 0.0f;
    float distance = 400.0f;
    Vec3f target{0.0f, 0.0f, 0.0f};
    Vec3f up{0.0f, 1.0f, 0.0f};
    float offsetX = 0.0f;
    float offsetY = 80.0f;
    bool shadow = true;

    Vec3f position{0.0f, 0.0f, 0.0f};
    // The sprite job the character is drawn as; its body scale follows it.
    int32_t job = 0;
    int32_t sex = 0;
    // The other look values; the headgear of the layers 2, 3 and 4 is the lower, upper
    // and middle place.
    SCharacterLook look;
    int32_t headgearMask[3] = {0, 0, 0}; // by HeadgearPlace
    int32_t robe = 0;
    bool robeOverHelm = false;
    int32_t direction = 0; // 0..7

private:
    struct lcQuad;
    CLuaBridge* LayerTable() const;

    CLuaBridge* m_layerTable = nullptr;
    std::vector<std::unique_ptr<lcQuad>> m_quads;
};
