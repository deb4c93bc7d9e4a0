#pragma once

#include "world/SCharacterLook.h"

#include <cstdint>
#include <memory>

class CLookLayerActor;
class CLuaBridge;
class UIWindow;

// One character figure drawn into a window, made on the stack where a window draws it:
// the look, the pose and the animation clock as the window gives them. Draw stacks the
// layers in the layer-priority order with the figure's feet on (x, y) of the window;
// unscaled it paints the window's canvas 1:1, scaled it queues the sprite quads of the
// window at the job's body scale.
class FuncDrawWNDChar
{
public:
    // job2 is the job drawn (the display job); flag2 draws the job's mount variant;
    // action's low three bits are the direction; frame is the first motion and
    // startTime (ms) the animation clock's zero.
    FuncDrawWNDChar(UIWindow* window, int x, int y, int sex, int job, int job2, int bodyStyle, int hairStyle,
                    int headgearLow, int headgearTop, int headgearMid, int garment, int flag1, int flag2,
                    int clothesColour, int hairColour, int action, int frame, uint32_t startTime);
    ~FuncDrawWNDChar();
    FuncDrawWNDChar(const FuncDrawWNDChar&) = delete;
    FuncDrawWNDChar& operator=(const FuncDrawWNDChar&) = delete;

    void SetWeapon(int weapon) { m_look.weapon = weapon; }
    void SetShield(int shield) { m_look.shield = shield; }
    // Where the layer-priority functions come from; null: the session's data scripts.
    void SetLayerTable(CLuaBridge* lua) { m_layerTable = lua; }
    // One layer (0 body, 1 head, 2 to 4 headgear, 8 garment) drawn that many pixels higher.
    void RaiseLayer(int layer, int pixels)
    {
        m_raisedLayer = layer;
        m_raise = pixels;
    }

    void Draw(bool scaled);

    // The figure of the last draw; null before.
    const CLookLayerActor* GetFigure() const { return m_figure.get(); }
    const SCharacterLook& GetLook() const { return m_look; }
    int GetDisplayJob() const { return m_displayJob; }

private:
    void PaintCanvas();
    void QueueQuads();

    UIWindow* m_window;
    int m_x;
    int m_y;
    SCharacterLook m_look;
    int m_displayJob;
    bool m_mounted;
    int m_action;
    int m_frame;
    uint32_t m_startTime;
    CLuaBridge* m_layerTable = nullptr;
    int m_raisedLayer = -1;
    int m_raise = 0;
    std::unique_ptr<CLookLayerActor> m_figure;
};
