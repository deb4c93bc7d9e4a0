#pragma once

#include "3dlib/RenderDeviceInfo.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UIScrollBar;
class UITabControl;
class UINoneVisibleButton;
struct UIRectInfo;

// The game settings window (305), two tabs over the session's and the sound manager's
// options. The basic tab's switches and sliders take effect at once; the advanced tab's
// graphics API, device, resolution, sprite and texture resolution, full screen, mouse
// confinement and trilinear filtering are taken over by its apply button, the first three
// (and full screen) only with a restart: the program then quits with the shell's exit
// flag set. The mail switch only asks the server (0x0B93); the answer sets the flag.
class UIGraphicSettingWnd : public UIFrameWnd
{
public:
    // Control ids.
    static constexpr int kClose = 196;
    static constexpr int kCloseOther = 180;
    static constexpr int kCheckBox = 208;
    static constexpr int kSkinBox = 263;
    static constexpr int kApply = 266;
    static constexpr int kReset = 358;
    static constexpr int kCommandList = 505;
    static constexpr int kDeviceBox = 509;
    static constexpr int kResolutionBox = 510;
    static constexpr int kTheme = 564;
    static constexpr int kApiBox = 574;
    // Messages.
    static constexpr int kMsgLoadValues = 23;
    static constexpr int kMsgLayout = 34;
    static constexpr int kMsgChoice = 39;
    static constexpr int kMsgInvalidate = 60;
    static constexpr uint16_t kMailSwitchPacket = 0x0B93;
    static constexpr int kVolumeMax = 127;
    static constexpr int kQualityMax = 2;
    static constexpr int kYes = 182;
    static constexpr int kNo = 183;

    enum Tab
    {
        BASIC = 0,
        ADVANCED = 1,
    };

    // The basic and advanced check boxes, in the order they are made.
    enum Box
    {
        ATTACK_SNAP,
        SKILL_SNAP,
        ITEM_SNAP,
        FOG,
        SIMPLE_AURA,
        AURA_ON,
        SHOW_EFFECTS,
        SHADING,
        EXTEND_DAMAGE,
        MAP_NAME,
        NO_CTRL,
        NO_SHIFT,
        MUSIC_ON,
        SOUND_ON,
        ZOOM_OUT,
        MAIL_FROM_ALL,
        FULL_SCREEN,
        MOUSE_CONFINE,
        TRILINEAR,
        EMBLEM_FRAME,
        BOX_COUNT
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Sets every basic-tab value from the options; each box reports its value back as a
    // change, so its handler runs again with the value it has (the emblem frame box is
    // set silently).
    void LoadValues();
    void ShowTab();
    // 2 when the API, device, mode or full screen differ from the running ones; 1 when
    // only the sprite or texture resolution, mouse confinement or trilinear filtering
    // do; 0 when nothing does. Shows the apply button for 1 and 2.
    int UpdateApplyButton();

    int CurrentTab() const { return m_tab; }
    UICheckBox* BoxOf(Box box) const { return m_boxes[box]; }
    UICheckBox* ThemeBox() const { return m_theme; }
    UIScrollBar* MusicSlider() const { return m_music; }
    UIScrollBar* EffectSlider() const { return m_effects; }
    UIScrollBar* SpriteSlider() const { return m_sprite; }
    UIScrollBar* TextureSlider() const { return m_texture; }
    UIBitmapButton* ApplyButton() const { return m_apply; }
    const std::vector<RenderSystemKindInfo>& Apis() const { return m_apis; }
    const std::vector<RenderDeviceInfo>& Devices() const { return m_devices; }
    const std::vector<DisplayModeInfo>& Modes() const { return m_modes; }
    int ChosenApi() const { return m_chosenApi; }
    int ChosenDevice() const { return m_chosenDevice; }
    int ChosenMode() const { return m_chosenMode; }
    int PendingSpriteMode() const { return m_pendingSprite; }
    int PendingTextureMode() const { return m_pendingTexture; }
    // The packet the mail switch sends for a state.
    static std::vector<uint8_t> MailSwitchRequest(int state);

protected:
    // Asks a yes/no question (a message-table id) and answers the button pressed.
    virtual int Ask(int msgId);

private:
    void MakeControls(int cx, int cy);
    UICheckBox* MakeBox(int width, int labelMsg);
    void Place(UIWindow* control, int x, int y, Tab tab);
    void OnCheckBox(UIWindow* sender, int state);
    void OnBoxChanged(Box box, int state);
    int64_t OnSlider(UIWindow* slider, int step);
    void OpenDropDown(int controlId);
    void OnDropDownChoice(int item);
    void Apply();
    void ApplyRestart();
    void Reset();
    void ApplyTheme(int newStyle);
    void SelectApi();
    void SelectDevice();
    void SelectMode();
    int FindMode(int width, int height, int bits) const;
    void DrawBox(UIWindow* box, const std::string& text);
    std::string SkinName() const;

    struct Placed
    {
        UIWindow* control;
        int x, y;
        Tab tab;
    };

    std::vector<RenderSystemKindInfo> m_apis;
    std::vector<RenderDeviceInfo> m_devices;
    std::vector<DisplayModeInfo> m_modes;
    RenderSystemKindInfo m_chosenApiRecord;
    RenderDeviceInfo m_chosenDeviceRecord;
    DisplayModeInfo m_chosenModeRecord;
    int m_currentApi = -1, m_chosenApi = -1;
    int m_currentDevice = -1, m_chosenDevice = -1;
    int m_currentMode = -1, m_chosenMode = -1;
    UIRectInfo* m_saved = nullptr;
    int m_tab = BASIC;
    int m_pendingSprite = 0;
    int m_pendingTexture = 0;
    int m_openDropDown = 0;

    std::vector<Placed> m_placed;
    UICheckBox* m_boxes[BOX_COUNT] = {};
    UICheckBox* m_theme = nullptr;
    UITabControl* m_tabs = nullptr;
    UIBitmapButton* m_reset = nullptr;
    UIBitmapButton* m_apply = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UINoneVisibleButton* m_skinBox = nullptr;
    UINoneVisibleButton* m_apiBox = nullptr;
    UINoneVisibleButton* m_deviceBox = nullptr;
    UINoneVisibleButton* m_resolutionBox = nullptr;
    UIScrollBar* m_music = nullptr;
    UIScrollBar* m_effects = nullptr;
    UIScrollBar* m_sprite = nullptr;
    UIScrollBar* m_texture = nullptr;
};
