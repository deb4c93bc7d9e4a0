#include "windows/system/UIGraphicSettingWnd.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/DisplaySettings.h"
#include "3dlib/ViewGlobals.h"
#include "3dlib/renderer/DX7DeviceTable.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSkinMgr.h"
#include "app/CSoundMgr.h"
#include "app/MainWindow.h"
#include "app/net/CVelConnection.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UINoneVisibleButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UITabControl.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/CGameMode.h"
#include "maps/CWeatherMgr.h"
#include "platform/text/CodePage.h"
#include "resource/SpriteReduction.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstring>

namespace UIGraphicSettingWndParts
{

// The chat commands whose switches the boxes show.
namespace Cmd
{
constexpr int kBgm = 7;
constexpr int kEffect = 8;
constexpr int kSound = 11;
constexpr int kSkillSnap = 45;
constexpr int kSnap = 46;
constexpr int kItemSnap = 47;
constexpr int kFog = 60;
constexpr int kNoShift = 103;
constexpr int kAura = 104;
constexpr int kAura2 = 105;
constexpr int kNoCtrl = 107;
constexpr int kLightmap = 117;
constexpr int kFarCamera = 239;
} // namespace Cmd

constexpr int kMusicMsg = 90;
constexpr int kEmblemRedrawMsg = 3;
constexpr int kChatLineMsg = 1;
// Yellow FFFF64, in the chat colours' byte order.
constexpr uint32_t kEmblemLineColour = UIWindow::TextColour(0xFFFF64);
constexpr int kSliderLength = 181;
constexpr int kBoxWidth = 181;
constexpr int kBoxHeight = 16;
constexpr int kAway = -200;
constexpr uint32_t kLineGrey = 0xFFC3C3C3;
constexpr uint32_t kBoxFrame = 0xFFC0C0C0;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// Where the basic tab's switches start (A) and the advanced tab's boxes (D).
constexpr int kAx = 95, kAy = 104;
constexpr int kDx = 150, kDy = 75;

struct BoxRow
{
    UIGraphicSettingWnd::Box box;
    int width;
    int label;
    int x, y; // relative to A (basic) or D (advanced)
    bool advanced;
};

constexpr BoxRow kBoxRows[] = {
    {UIGraphicSettingWnd::ATTACK_SNAP, 48, 1999, 0, 0, false},
    {UIGraphicSettingWnd::SKILL_SNAP, 48, 2000, 100, 0, false},
    {UIGraphicSettingWnd::ITEM_SNAP, 48, 2001, 200, 0, false},
    {UIGraphicSettingWnd::FOG, 48, 3169, 0, 32, false},
    {UIGraphicSettingWnd::SIMPLE_AURA, 90, 3170, 100, 32, false},
    {UIGraphicSettingWnd::AURA_ON, 80, 3171, 200, 32, false},
    {UIGraphicSettingWnd::SHOW_EFFECTS, 48, 3172, 0, 50, false},
    {UIGraphicSettingWnd::SHADING, 70, 3173, 100, 50, false},
    {UIGraphicSettingWnd::EXTEND_DAMAGE, 60, 3576, 200, 50, false},
    {UIGraphicSettingWnd::MAP_NAME, 60, 3577, 0, 68, false},
    {UIGraphicSettingWnd::NO_CTRL, 48, 2002, 0, 96, false},
    {UIGraphicSettingWnd::NO_SHIFT, 60, 3174, 100, 96, false},
    {UIGraphicSettingWnd::MUSIC_ON, 60, 3089, 55 + kSliderLength, 128, false},
    {UIGraphicSettingWnd::SOUND_ON, 60, 3089, 55 + kSliderLength, 160, false},
    {UIGraphicSettingWnd::ZOOM_OUT, 60, 3089, 0, 192, false},
    {UIGraphicSettingWnd::MAIL_FROM_ALL, 60, 3868, 0, 215, false},
    {UIGraphicSettingWnd::FULL_SCREEN, 60, 3177, 0, 128, true},
    {UIGraphicSettingWnd::MOUSE_CONFINE, 80, 3178, 0, 160, true},
    {UIGraphicSettingWnd::TRILINEAR, 60, 1998, 0, 192, true},
    {UIGraphicSettingWnd::EMBLEM_FRAME, 60, 3089, 0, 224, true},
};

CSessionOptions* Options()
{
    return g_sessionMgr.Options();
}

int DefaultOf(const char* key, int fallback)
{
    const CSessionOptions* o = Options();
    return o ? o->GetDefaultOptionInt(key, fallback) : fallback;
}

int Switch(int command)
{
    return CCmdSwitchTable::Instance().Get(command);
}

void SetSwitch(int command, int value)
{
    CCmdSwitchTable::Instance().Set(command, value);
}

CGameMode* GameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode());
}

int NewInterfaceFlag()
{
    return g_windowMgr.IsNewUIQuil() ? 1 : 0;
}

// Copies a name into a fixed field, cut so that a terminating NUL always fits.
template <size_t N> void CopyBounded(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

} // namespace UIGraphicSettingWndParts

namespace Gsp = UIGraphicSettingWndParts;

std::vector<uint8_t> UIGraphicSettingWnd::MailSwitchRequest(int state)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kMailSwitchPacket);
    UIWindowPackets::Put16(packet, 0);
    UIWindowPackets::Put32(packet, 1);
    UIWindowPackets::Put32(packet, state != 0 ? 1 : 0);
    return packet;
}

int UIGraphicSettingWnd::Ask(int msgId)
{
    return g_windowMgr.ErrorMsg(MsgStr(msgId), 2, 1, 0, 0, platform::AcpLiteral("메시지").c_str(), 280, 120);
}

// ---- Creation ---------------------------------------------------------------------------

void UIGraphicSettingWnd::OnCreate(int cx, int cy)
{
    AddSystemButton();
    AddCloseButton("Alt+D", 0);
    m_apis = ListRenderSystemKinds();
    const int type = CRenderSystem::GetInstance().GetType();
    for (size_t i = 0; i < m_apis.size(); ++i)
        if (m_apis[i].kind == type)
            m_currentApi = static_cast<int>(i);
    m_chosenApi = m_currentApi >= 0 ? m_currentApi : (m_apis.empty() ? -1 : 0);
    SelectApi();
    MakeControls(cx, cy);
    LoadValues();
    ShowTab();
}

UICheckBox* UIGraphicSettingWnd::MakeBox(int width, int labelMsg)
{
    auto* box = new UICheckBox;
    box->Create(width, 12);
    box->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(),
                            labelMsg ? MsgStr(labelMsg) : "");
    return box;
}

void UIGraphicSettingWnd::Place(UIWindow* control, int x, int y, Tab tab)
{
    m_placed.push_back({control, x, y, tab});
    control->Move(x, y);
    if (!control->m_parent)
        AddChild(control);
}

void UIGraphicSettingWnd::MakeControls(int cx, int cy)
{
    m_tabs = new UITabControl;
    m_tabs->Create(cx, 17);
    m_tabs->Setup(UITabControl::TOP, 17, 20, false, true, false, 0, 0, 0, 0, 0, 0);
    m_tabs->Move(0, 17);
    AddChild(m_tabs);
    m_tabs->AddTab(MsgStr(3163), "");
    m_tabs->AddTab(MsgStr(3164), "");

    auto button = [this](int id, const char* base, const char* caption)
    { return UIDialogParts::AddButton(this, id, 0, 0, base, caption); };
    m_reset = button(kReset, "btn_reset", "Reset");
    m_reset->SetToolTip(MsgStr(3165));
    m_apply = button(kApply, "btn_apply", "Apply");
    m_closeButton = button(kClose, "btn_close", "Close");
    const int closeX = cx - m_closeButton->m_width - 10;
    const int resetY = cy - m_reset->m_height - 3;
    Place(m_reset, 5, resetY, BASIC);
    m_placed.push_back({m_apply, closeX - m_apply->m_width - 10, cy - m_apply->m_height - 3, ADVANCED});
    m_apply->Move(Gsp::kAway, Gsp::kAway);
    m_closeButton->Move(closeX, cy - m_closeButton->m_height - 3);

    auto* features = new UIBasicButton;
    const char* featuresText = MsgStr(3195);
    const int featuresWidth = GetTextWidth(featuresText, 0, 0, 12, false, false) + 10;
    features->SetText(featuresWidth, featuresText);
    features->Create(featuresWidth, 20);
    features->m_id = kCommandList;
    Place(features, 5 + m_reset->m_width + 5, cy - 20 - 3, BASIC);

    auto dropBox = [this](int id, int tooltip, int x, int y, Tab tab)
    {
        auto* box = new UINoneVisibleButton;
        box->Create(Gsp::kBoxWidth, Gsp::kBoxHeight);
        box->m_id = id;
        if (tooltip)
            box->SetToolTip(MsgStr(tooltip));
        Place(box, x, y, tab);
        return box;
    };
    m_skinBox = dropBox(kSkinBox, 3091, 95, 68, BASIC);

    auto slider = [this](int maximum, int x, int y, Tab tab)
    {
        auto* bar = new UIScrollBar;
        bar->Create(0, 0, UIScrollBar::HORIZONTAL, Gsp::kSliderLength);
        bar->SetRange(maximum, 1, maximum + 1);
        Place(bar, x, y, tab);
        return bar;
    };
    for (const Gsp::BoxRow& row : Gsp::kBoxRows)
    {
        if (row.advanced)
            continue;
        if (row.box == MUSIC_ON)
        {
            m_music = slider(kVolumeMax, Gsp::kAx + 50, Gsp::kAy + 128, BASIC);
            m_effects = slider(kVolumeMax, Gsp::kAx + 50, Gsp::kAy + 160, BASIC);
        }
        m_boxes[row.box] = MakeBox(row.width, row.label);
        Place(m_boxes[row.box], Gsp::kAx + row.x, Gsp::kAy + row.y, BASIC);
    }

    m_apiBox = dropBox(kApiBox, 0, Gsp::kDx, 43, ADVANCED);
    m_deviceBox = dropBox(kDeviceBox, 3175, Gsp::kDx, Gsp::kDy, ADVANCED);
    m_resolutionBox = dropBox(kResolutionBox, 3176, Gsp::kDx, Gsp::kDy + 32, ADVANCED);
    m_pendingSprite = std::clamp(g_displaySettings.spriteMode, 0, kQualityMax);
    m_pendingTexture = std::clamp(g_displaySettings.textureMode, 0, kQualityMax);
    m_sprite = slider(kQualityMax, Gsp::kDx, Gsp::kDy + 64, ADVANCED);
    m_sprite->SetPos(m_pendingSprite);
    m_texture = slider(kQualityMax, Gsp::kDx, Gsp::kDy + 96, ADVANCED);
    m_texture->SetPos(m_pendingTexture);
    for (const Gsp::BoxRow& row : Gsp::kBoxRows)
    {
        if (!row.advanced)
            continue;
        m_boxes[row.box] = MakeBox(row.width, row.label);
        Place(m_boxes[row.box], Gsp::kDx + row.x, Gsp::kDy + row.y, ADVANCED);
    }
    const CSessionOptions* o = Gsp::Options();
    m_boxes[FULL_SCREEN]->SetCheckNoNotify(g_displaySettings.fullScreen != 0);
    m_boxes[MOUSE_CONFINE]->SetCheckNoNotify(o && o->mouseExclusive != 0);
    m_boxes[TRILINEAR]->SetCheckNoNotify(g_displaySettings.trilinear != 0);
    const CGameMode* game = Gsp::GameMode();
    m_boxes[MAIL_FROM_ALL]->SetCheckNoNotify(game && game->m_graphicOptionFlag != 0);

    m_theme = new UICheckBox;
    m_theme->SetBitmaps(UIPath("UIRenewal\\BasicInfo\\btn_tema_1.bmp").c_str(),
                        UIPath("UIRenewal\\BasicInfo\\btn_tema_0.bmp").c_str());
    m_theme->Create(34, 9);
    m_theme->m_id = kTheme;
    Place(m_theme, 190, 47, BASIC);
}

// ---- Values -----------------------------------------------------------------------------

void UIGraphicSettingWnd::LoadValues()
{
    const CSessionOptions* o = Gsp::Options();
    auto set = [this](Box box, bool on) { m_boxes[box]->SetCheck(on ? 1 : 0); };
    set(ATTACK_SNAP, Gsp::Switch(Gsp::Cmd::kSnap) != 0);
    set(SKILL_SNAP, Gsp::Switch(Gsp::Cmd::kSkillSnap) != 0);
    set(ITEM_SNAP, Gsp::Switch(Gsp::Cmd::kItemSnap) != 0);
    set(FOG, Gsp::Switch(Gsp::Cmd::kFog) != 0);
    set(SIMPLE_AURA, Gsp::Switch(Gsp::Cmd::kAura) == 0);
    set(AURA_ON, Gsp::Switch(Gsp::Cmd::kAura2) == 0);
    set(SHOW_EFFECTS, Gsp::Switch(Gsp::Cmd::kEffect) != 0);
    set(SHADING, Gsp::Switch(Gsp::Cmd::kLightmap) != 0);
    set(EXTEND_DAMAGE, o && o->extendDamage != 0);
    set(MAP_NAME, o && o->showMapName != 0);
    set(NO_CTRL, Gsp::Switch(Gsp::Cmd::kNoCtrl) != 0);
    set(NO_SHIFT, Gsp::Switch(Gsp::Cmd::kNoShift) != 0);
    set(MUSIC_ON, Gsp::Switch(Gsp::Cmd::kBgm) != 0);
    set(SOUND_ON, Gsp::Switch(Gsp::Cmd::kSound) != 0);
    set(ZOOM_OUT, o && o->zoomOut != 0);
    if (g_soundMgr)
    {
        m_music->SetPos(g_soundMgr->GetStreamVolume());
        m_effects->SetPos(g_soundMgr->GetSoundVolume());
    }
    // Loading prints no chat line: the emblem frame box is set without its report.
    m_boxes[EMBLEM_FRAME]->SetCheckNoNotify(o && o->emblemFrame != 0);
    m_boxes[EMBLEM_FRAME]->Invalidate();
    // The theme box only shows the style: its report would lay the whole interface out
    // again and put every window the player moved back in its default place each time
    // this window opens or resets.
    m_theme->SetCheckNoNotify(Gsp::NewInterfaceFlag());
    m_theme->Invalidate();
    Invalidate();
}

void UIGraphicSettingWnd::ShowTab()
{
    for (const Placed& p : m_placed)
    {
        if (p.control == m_apply)
            continue;
        if (p.tab == m_tab)
            p.control->Move(p.x, p.y);
        else
            p.control->Move(Gsp::kAway, Gsp::kAway);
    }
    if (m_tab == BASIC)
        m_apply->Move(Gsp::kAway, Gsp::kAway);
    else
        UpdateApplyButton();
    Invalidate();
}

int UIGraphicSettingWnd::UpdateApplyButton()
{
    const CSessionOptions* o = Gsp::Options();
    int level = 0;
    if (m_chosenApi != m_currentApi || m_chosenDevice != m_currentDevice || m_chosenMode != m_currentMode ||
        m_boxes[FULL_SCREEN]->GetCheck() != (g_displaySettings.fullScreen != 0 ? 1 : 0))
        level = 2;
    else if (m_pendingSprite != g_displaySettings.spriteMode ||
             m_pendingTexture != g_displaySettings.textureMode ||
             m_boxes[MOUSE_CONFINE]->GetCheck() != (o && o->mouseExclusive != 0 ? 1 : 0) ||
             m_boxes[TRILINEAR]->GetCheck() != (g_displaySettings.trilinear != 0 ? 1 : 0))
        level = 1;
    if (level != 0 && m_tab == ADVANCED)
    {
        for (const Placed& p : m_placed)
            if (p.control == m_apply)
                m_apply->Move(p.x, p.y);
    }
    else
        m_apply->Move(Gsp::kAway, Gsp::kAway);
    return level;
}

// ---- Lists ------------------------------------------------------------------------------

void UIGraphicSettingWnd::SelectApi()
{
    m_chosenApiRecord = {};
    if (m_chosenApi >= 0 && m_chosenApi < static_cast<int>(m_apis.size()))
        m_chosenApiRecord = m_apis[static_cast<size_t>(m_chosenApi)];
    m_devices = ListRenderDevices(m_chosenApiRecord.kind);
    const RenderDeviceInfo inUse = GetSavedRenderDevice();
    m_currentDevice = -1;
    int chosen = -1;
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        if (m_currentDevice < 0 && m_devices[i].IsSameDevice(inUse))
            m_currentDevice = static_cast<int>(i);
        if (chosen < 0 && m_devices[i].IsSameDevice(m_chosenDeviceRecord))
            chosen = static_cast<int>(i);
    }
    // Nothing stored matches: the running back end took its first choice, the primary
    // display's rasterizer (DirectX 7) or the first adapter (DirectX 9).
    if (m_currentDevice < 0 && m_currentApi >= 0 && m_chosenApi == m_currentApi)
        for (size_t i = 0; i < m_devices.size() && m_currentDevice < 0; ++i)
            if (m_chosenApiRecord.kind != 1 ||
                (m_devices[i].driverGuid.IsNull() && m_devices[i].deviceGuid == IID_IDirect3DHALDevice))
                m_currentDevice = static_cast<int>(i);
    if (chosen < 0)
        chosen = m_currentDevice >= 0 ? m_currentDevice : (m_devices.empty() ? -1 : 0);
    m_chosenDevice = chosen;
    SelectDevice();
}

int UIGraphicSettingWnd::FindMode(int width, int height, int bits) const
{
    for (size_t i = 0; i < m_modes.size(); ++i)
        if (m_modes[i].width == width && m_modes[i].height == height && m_modes[i].bitsPerPixel == bits)
            return static_cast<int>(i);
    return -1;
}

void UIGraphicSettingWnd::SelectDevice()
{
    if (m_chosenDevice >= 0 && m_chosenDevice < static_cast<int>(m_devices.size()))
    {
        m_chosenDeviceRecord = m_devices[static_cast<size_t>(m_chosenDevice)];
        m_modes = ListDisplayModes(m_chosenApiRecord.kind, m_chosenDeviceRecord.index);
    }
    else
    {
        m_chosenDeviceRecord = {};
        m_modes.clear();
    }
    const DisplaySettings& d = g_displaySettings;
    m_currentMode = FindMode(d.width, d.height, d.bitsPerPixel);
    if (m_currentMode < 0)
        m_currentMode = FindMode(1600, 900, d.bitsPerPixel);
    m_chosenMode =
        FindMode(m_chosenModeRecord.width, m_chosenModeRecord.height, m_chosenModeRecord.bitsPerPixel);
    if (m_chosenMode < 0)
        m_chosenMode = m_currentMode >= 0 ? m_currentMode : (m_modes.empty() ? -1 : 0);
    SelectMode();
}

void UIGraphicSettingWnd::SelectMode()
{
    if (m_chosenMode >= 0 && m_chosenMode < static_cast<int>(m_modes.size()))
        m_chosenModeRecord = m_modes[static_cast<size_t>(m_chosenMode)];
    else
        m_chosenModeRecord = {};
}

std::string UIGraphicSettingWnd::SkinName() const
{
    const char* name = g_skinMgr.GetCurrentIndex() >= 0 ? g_skinMgr.GetCurrentName() : nullptr;
    return name && *name ? name : MsgStr(3090);
}

void UIGraphicSettingWnd::OpenDropDown(int controlId)
{
    std::vector<std::string> items;
    int selected = 0;
    int height = 0;
    UIWindow* box = nullptr;
    if (controlId == kSkinBox)
    {
        items.emplace_back(MsgStr(3090));
        for (int i = 0; i < g_skinMgr.GetCount(); ++i)
            items.emplace_back(g_skinMgr.GetName(i) ? g_skinMgr.GetName(i) : "");
        selected = g_skinMgr.GetCurrentIndex() + 1;
        height = std::min(16 * static_cast<int>(items.size()), 80);
        box = m_skinBox;
    }
    else
    {
        if (controlId == kApiBox)
        {
            for (const RenderSystemKindInfo& api : m_apis)
                items.push_back(api.name);
            selected = m_chosenApi;
            box = m_apiBox;
        }
        else if (controlId == kDeviceBox)
        {
            for (const RenderDeviceInfo& device : m_devices)
                items.push_back(device.name);
            selected = m_chosenDevice;
            box = m_deviceBox;
        }
        else
        {
            for (const DisplayModeInfo& mode : m_modes)
                items.push_back(mode.label);
            selected = m_chosenMode;
            box = m_resolutionBox;
        }
        height = 16 * std::min(static_cast<int>(items.size()), 5);
    }
    if (g_windowMgr.GetWindow(WID_COMBO_BOX))
        g_windowMgr.DeleteWindow(WID_COMBO_BOX);
    UIWindow* list = g_windowMgr.MakeWindow(WID_COMBO_BOX);
    if (!list)
        return;
    m_openDropDown = controlId;
    for (const std::string& item : items)
        list->SendMsg(this, 31, reinterpret_cast<intptr_t>(item.c_str()));
    list->SendMsg(this, 40, selected);
    list->Resize(Gsp::kBoxWidth, height);
    list->SendMsg(this, 83, WID_GRAPHIC_SETTING);
    list->Move(m_x + box->m_x + 1, m_y + box->m_y + 18);
}

void UIGraphicSettingWnd::OnDropDownChoice(int item)
{
    switch (m_openDropDown)
    {
    case kSkinBox:
        if (item - 1 != g_skinMgr.GetCurrentIndex())
        {
            g_windowMgr.InvalidateAllWindows();
            g_skinMgr.SetCurrentIndex(item - 1);
        }
        break;
    case kApiBox:
        if (item != m_chosenApi && item >= 0 && item < static_cast<int>(m_apis.size()))
        {
            m_chosenApi = item;
            SelectApi();
        }
        break;
    case kDeviceBox:
        if (item != m_chosenDevice && item >= 0 && item < static_cast<int>(m_devices.size()))
        {
            m_chosenDevice = item;
            SelectDevice();
        }
        break;
    case kResolutionBox:
        if (item != m_chosenMode && item >= 0 && item < static_cast<int>(m_modes.size()))
        {
            m_chosenMode = item;
            SelectMode();
        }
        break;
    default:
        return;
    }
    if (m_openDropDown != kSkinBox)
        UpdateApplyButton();
    Invalidate();
}

// ---- Changes ----------------------------------------------------------------------------

void UIGraphicSettingWnd::OnCheckBox(UIWindow* sender, int state)
{
    for (int b = 0; b < BOX_COUNT; ++b)
        if (sender && sender == m_boxes[b])
        {
            OnBoxChanged(static_cast<Box>(b), state);
            if (b != MAIL_FROM_ALL)
                if (UIWindow* commands = g_windowMgr.GetWindow(WID_COMMAND_LIST))
                    commands->Invalidate();
            return;
        }
    // The mail switch's answer from the server names no box.
    if (!sender)
    {
        m_boxes[MAIL_FROM_ALL]->SetCheckNoNotify(state != 0);
        m_boxes[MAIL_FROM_ALL]->Invalidate();
    }
}

void UIGraphicSettingWnd::OnBoxChanged(Box box, int state)
{
    CSessionOptions* o = Gsp::Options();
    const bool on = state != 0;
    switch (box)
    {
    case ATTACK_SNAP:
        Gsp::SetSwitch(Gsp::Cmd::kSnap, on);
        break;
    case SKILL_SNAP:
        Gsp::SetSwitch(Gsp::Cmd::kSkillSnap, on);
        break;
    case ITEM_SNAP:
        Gsp::SetSwitch(Gsp::Cmd::kItemSnap, on);
        break;
    case FOG:
        Gsp::SetSwitch(Gsp::Cmd::kFog, on);
        if (CGameMode* mode = Gsp::GameMode())
            mode->ApplyFog(on);
        break;
    case SIMPLE_AURA:
    case AURA_ON:
        Gsp::SetSwitch(box == SIMPLE_AURA ? Gsp::Cmd::kAura : Gsp::Cmd::kAura2, on ? 0 : 1);
        if (CGameMode* mode = Gsp::GameMode())
            mode->RefreshJobEffects(false);
        break;
    case SHOW_EFFECTS:
        Gsp::SetSwitch(Gsp::Cmd::kEffect, on);
        if (CGameMode* mode = Gsp::GameMode())
        {
            const std::string map = mode->GetMapName();
            if (map == "xmas_fild01.rsw" || map == "xmas.rsw")
            {
                if (on)
                    CWeatherMgr::StartSnow();
                else
                    CWeatherMgr::EndWeatherEffect();
            }
        }
        break;
    case SHADING:
        Gsp::SetSwitch(Gsp::Cmd::kLightmap, on);
        CWeatherMgr::SetShadingOff(!on);
        break;
    case NO_CTRL:
        Gsp::SetSwitch(Gsp::Cmd::kNoCtrl, on);
        break;
    case NO_SHIFT:
        Gsp::SetSwitch(Gsp::Cmd::kNoShift, on);
        break;
    case MUSIC_ON:
        Gsp::SetSwitch(Gsp::Cmd::kBgm, on);
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(Gsp::kMusicMsg);
        break;
    case SOUND_ON:
        Gsp::SetSwitch(Gsp::Cmd::kSound, on);
        break;
    case ZOOM_OUT:
        Gsp::SetSwitch(Gsp::Cmd::kFarCamera, on);
        break;
    case EXTEND_DAMAGE:
        if (o)
            o->extendDamage = on;
        break;
    case MAP_NAME:
        if (o)
            o->showMapName = on;
        break;
    case MAIL_FROM_ALL:
        // Only the server's answer changes the session's flag.
        UIWindowPackets::Send(MailSwitchRequest(state));
        break;
    case FULL_SCREEN:
    case MOUSE_CONFINE:
    case TRILINEAR:
        UpdateApplyButton();
        break;
    case EMBLEM_FRAME:
        if (o)
            o->emblemFrame = on;
        g_windowMgr.SendMsg(Gsp::kEmblemRedrawMsg);
        g_windowMgr.SendMsg(Gsp::kChatLineMsg, reinterpret_cast<intptr_t>(MsgStr(on ? 3527 : 3528)),
                            Gsp::kEmblemLineColour);
        break;
    case BOX_COUNT:
        break;
    }
}

int64_t UIGraphicSettingWnd::OnSlider(UIWindow* slider, int step)
{
    auto clampStep = [](int value, int maximum) { return std::clamp(value, 0, maximum); };
    if (slider == m_music || slider == m_effects)
    {
        if (!g_soundMgr)
            return 0;
        const bool music = slider == m_music;
        const int old = music ? g_soundMgr->GetStreamVolume() : g_soundMgr->GetSoundVolume();
        const int now = clampStep(old + step, kVolumeMax);
        static_cast<UIScrollBar*>(slider)->SetPos(now);
        slider->Invalidate();
        if (music)
        {
            g_soundMgr->SetStreamVolume(now);
            g_soundMgr->SetStreamVolumeLimit(g_soundMgr->GetStreamVolume());
        }
        else
        {
            g_soundMgr->SetSoundVolume(now);
            g_soundMgr->Set3DSoundVolume(now);
        }
        return now - old;
    }
    if (slider == m_sprite || slider == m_texture)
    {
        int& pending = slider == m_sprite ? m_pendingSprite : m_pendingTexture;
        const int old = pending;
        pending = clampStep(old + step, kQualityMax);
        static_cast<UIScrollBar*>(slider)->SetPos(pending);
        slider->Invalidate();
        UpdateApplyButton();
        return pending - old;
    }
    return 0;
}

void UIGraphicSettingWnd::ApplyTheme(int newStyle)
{
    InterfaceStyle::Set(newStyle != 0 ? 1 : 0);
    g_windowMgr.ApplyInterfaceStyle();
    Invalidate();
}

void UIGraphicSettingWnd::Apply()
{
    const int level = UpdateApplyButton();
    if (level == 2)
    {
        ApplyRestart();
        return;
    }
    if (level != 1 || Ask(3167) == kNo)
        return;
    DisplaySettings& d = g_displaySettings;
    d.spriteMode = m_pendingSprite;
    g_spriteHalfWidth = m_pendingSprite == 0 ? 1 : 0;
    g_spriteHalfHeight = m_pendingSprite == 2 ? 0 : 1;
    d.textureMode = m_pendingTexture;
    const int divisor = m_pendingTexture == 0 ? 4 : m_pendingTexture == 1 ? 2 : 1;
    const bool divisorChanged = divisor != g_textureDetailDivisor;
    g_textureDetailDivisor = divisor;
    const int trilinear = m_boxes[TRILINEAR]->GetCheck();
    if (trilinear != (d.trilinear != 0 ? 1 : 0))
    {
        d.trilinear = trilinear;
        CRenderSystem::GetInstance().UpdateMipmapOption();
        g_texMgr.ReloadAll();
    }
    else if (divisorChanged)
        g_texMgr.ReloadAll();
    const int confine = m_boxes[MOUSE_CONFINE]->GetCheck();
    if (CSessionOptions* o = Gsp::Options(); o && confine != (o->mouseExclusive != 0 ? 1 : 0))
    {
        o->mouseExclusive = static_cast<uint8_t>(confine);
        g_windowOptions.mouseLock = confine != 0;
        // The cursor is held or let go at once, not at the next activation.
        ApplyMouseLock();
    }
    UpdateApplyButton();
    Invalidate();
}

void UIGraphicSettingWnd::ApplyRestart()
{
    if (Ask(3168) == kNo)
        return;
    DisplaySettings& d = g_displaySettings;
    const bool valid = m_chosenApi >= 0 && m_chosenApi < static_cast<int>(m_apis.size()) &&
                       m_chosenDevice >= 0 && m_chosenDevice < static_cast<int>(m_devices.size()) &&
                       m_chosenMode >= 0 && m_chosenMode < static_cast<int>(m_modes.size());
    if (valid)
    {
        m_currentApi = m_chosenApi;
        m_currentDevice = m_chosenDevice;
        m_currentMode = m_chosenMode;
        d.renderSystem = m_chosenApiRecord.kind;
        if (m_chosenApiRecord.kind == 1)
        {
            d.guidDriver = m_chosenDeviceRecord.driverGuid;
            d.guidDevice = m_chosenDeviceRecord.deviceGuid;
            Gsp::CopyBounded(d.deviceName, m_chosenDeviceRecord.name);
            d.deviceCnt = m_chosenDeviceRecord.index;
            d.modeCnt = m_chosenMode;
        }
        else if (m_chosenApiRecord.kind == 2)
        {
            d.dx9DeviceId = m_chosenDeviceRecord.adapterGuid;
            Gsp::CopyBounded(d.dx9DeviceName, m_chosenDeviceRecord.adapterName);
        }
        d.width = m_chosenModeRecord.width;
        d.height = m_chosenModeRecord.height;
        d.bitsPerPixel = m_chosenModeRecord.bitsPerPixel;
    }
    d.fullScreen = m_boxes[FULL_SCREEN]->GetCheck();
    g_exitWebPageFlag = true;
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->Disconnect();
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(2);
}

void UIGraphicSettingWnd::Reset()
{
    if (Ask(3166) != kYes)
        return;
    g_windowMgr.InvalidateAllWindows();
    // The first installed skin; the basic one when none is installed.
    g_skinMgr.SetCurrentIndex(g_skinMgr.GetCount() > 0 ? 0 : -1);
    const std::pair<const char*, int> kDefaults[] = {
        {"/snap", 0},   {"/skillsnap", 0}, {"/itemsnap", 0}, {"/fog", 1},     {"/aura", 1}, {"/aura2", 0},
        {"/effect", 1}, {"/lightmap", 1},  {"/noctrl", 1},   {"/noshift", 0}, {"/bgm", 1},  {"/sound", 1},
    };
    const int kCommands[] = {Gsp::Cmd::kSnap,    Gsp::Cmd::kSkillSnap, Gsp::Cmd::kItemSnap,
                             Gsp::Cmd::kFog,     Gsp::Cmd::kAura,      Gsp::Cmd::kAura2,
                             Gsp::Cmd::kEffect,  Gsp::Cmd::kLightmap,  Gsp::Cmd::kNoCtrl,
                             Gsp::Cmd::kNoShift, Gsp::Cmd::kBgm,       Gsp::Cmd::kSound};
    for (size_t i = 0; i < std::size(kCommands); ++i)
    {
        Gsp::SetSwitch(kCommands[i], Gsp::DefaultOf(kDefaults[i].first, kDefaults[i].second));
        if (kCommands[i] == Gsp::Cmd::kBgm)
            if (CMode* mode = g_modeMgr.GetCurMode())
                mode->SendMsg(Gsp::kMusicMsg);
    }
    if (g_soundMgr)
    {
        if (g_soundMgr->m_effectsOn)
            g_soundMgr->m_buttonSoundOnly = 0;
        g_soundMgr->SetStreamVolume(Gsp::DefaultOf("Bgm_Volume", 100));
        const int effects = Gsp::DefaultOf("Effect_Volume", 100);
        g_soundMgr->SetSoundVolume(effects);
        g_soundMgr->Set3DSoundVolume(effects);
    }
    LoadValues();
}

// ---- Messages ---------------------------------------------------------------------------

int64_t UIGraphicSettingWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                     intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kClose:
        case kCloseOther:
            g_windowMgr.DeleteWindow(WID_GRAPHIC_SETTING);
            return 0;
        case kCheckBox:
            OnCheckBox(sender, static_cast<int>(b));
            return 0;
        case kSkinBox:
        case kDeviceBox:
        case kResolutionBox:
        case kApiBox:
            OpenDropDown(static_cast<int>(a));
            return 0;
        case kApply:
            Apply();
            return 0;
        case kReset:
            Reset();
            return 0;
        case kCommandList:
            if (!g_windowMgr.DeleteWindow(WID_COMMAND_LIST))
                g_windowMgr.MakeWindow(WID_COMMAND_LIST);
            return 0;
        case kTheme:
            ApplyTheme(static_cast<int>(b));
            return 0;
        default:
            break;
        }
        break;
    case 8:
        return OnSlider(sender, static_cast<int>(a));
    case 11:
        return OnSlider(sender, -1);
    case 12:
        return OnSlider(sender, 1);
    case UITabControl::kTabChangedMsg:
        if (a != m_tab && (a == BASIC || a == ADVANCED))
        {
            m_tab = static_cast<int>(a);
            ShowTab();
        }
        return 0;
    case kMsgLoadValues:
        LoadValues();
        return 0;
    case kMsgLayout:
        if (UIRectInfo* record = g_windowMgr.LayoutAt(a))
        {
            m_saved = record;
            if (!record->IsValid())
                record->SetDefault();
            Move(record->x, record->y);
        }
        return 0;
    case kMsgChoice:
        OnDropDownChoice(static_cast<int>(a));
        return 0;
    case kMsgInvalidate:
        Invalidate();
        return 0;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIGraphicSettingWnd::SaveInfo()
{
    if (!m_saved)
        return;
    m_saved->x = m_x;
    m_saved->y = m_y;
    m_saved->width = m_width;
    m_saved->height = m_height;
}

// ---- Drawing ----------------------------------------------------------------------------

void UIGraphicSettingWnd::DrawBox(UIWindow* box, const std::string& text)
{
    DrawRectFrame(box->m_x, box->m_y, Gsp::kBoxWidth, 18, Gsp::kBoxFrame);
    const CBitmapRes* arrow = GetUIBitmap(UIPath("basic_interface\\txtbox_btn_a.bmp"));
    if (arrow)
        DrawBitmap(box->m_x + Gsp::kBoxWidth - 16, box->m_y + 1, arrow, 1);
    // A long device name is cut with an ellipsis before the arrow, not drawn over it and
    // past the box.
    std::string shown;
    GetEllipsisTextEx(shown, Gsp::kBoxWidth - 3 - 16 - 2, text.c_str(), 0, 12, false);
    TextOutA(box->m_x + 3, box->m_y + 4, shown.c_str(), -1, 0, 12, Gsp::kBlack, false, false);
}

void UIGraphicSettingWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawTitleBar(false, nullptr, m_width);
    DrawBody(17, m_width, nullptr);
    DrawButtonBar(2, m_width, 1);
    int stripEnd = 0;
    if (m_tabs && m_tabs->GetTabCount() > 0)
        stripEnd = m_tabs->TabOffset(m_tabs->GetTabCount() - 1) + m_tabs->m_tabSizes.back();
    FillRect(stripEnd, 34, m_width - stripEnd, 1, Gsp::kLineGrey);
    const char* title = MsgStr(2374);
    TextOutA(17, 4, title, -1, 0, 12, Gsp::kWhite, false, false);
    TextOutA(16, 3, title, -1, 0, 12, Gsp::kBlack, false, false);
    auto label = [this](int msgId, int x, int y)
    { TextOutA(x, y, MsgStr(msgId), -1, 0, 12, Gsp::kBlack, false, false); };
    if (m_tab == ADVANCED)
    {
        label(4097, 18, m_apiBox->m_y + 3);
        label(3181, 18, m_deviceBox->m_y + 3);
        label(3182, 18, m_resolutionBox->m_y + 3);
        label(324, 18, m_sprite->m_y);
        label(325, 18, m_texture->m_y);
        label(3183, 18, m_boxes[FULL_SCREEN]->m_y);
        label(3184, 18, m_boxes[MOUSE_CONFINE]->m_y);
        label(1998, 18, m_boxes[TRILINEAR]->m_y);
        label(3526, 18, m_boxes[EMBLEM_FRAME]->m_y);
        DrawBox(m_apiBox, m_chosenApiRecord.name);
        DrawBox(m_deviceBox, m_chosenDeviceRecord.name);
        DrawBox(m_resolutionBox, m_chosenModeRecord.label);
        return;
    }
    label(3882, 18, 47);
    label(3883, 139, 47);
    label(3884, 237, 47);
    label(3885, 18, m_skinBox->m_y + 3);
    DrawBox(m_skinBox, SkinName());
    label(278, 18, m_boxes[ATTACK_SNAP]->m_y);
    label(3179, 18, m_boxes[FOG]->m_y);
    label(3180, 18, m_boxes[NO_CTRL]->m_y);
    label(1485, 18, m_music->m_y);
    label(1495, 95, m_music->m_y);
    label(1496, 95, m_effects->m_y);
    label(3509, 18, m_boxes[ZOOM_OUT]->m_y + 2);
}
