// The first run, scripted: the client on the sample data against the local servers, typed
// at through the platform layer's message queue as a player would type, logs in to the
// demo account, picks the server and the first character and enters the sample map, where
// the NPC and the monster stand and then walk; the frame drawn there is kept as a golden.
// A click on the ground then walks the player where the map server says; the clicks on the
// map that follow end with a talk to the NPC, whose talk window is kept as a golden too.
#include "tests/support/ClockAccess.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/RegistryAccess.h"
#include "tools/localserver/LocalServers.h"
#include "tools/localserver/SampleFight.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SampleMap.h"
#include "tests/tools/SampleLoginPlayer.h"

#include "actor/CAbleToMakeEffect.h"
#include "actor/CActorOverlays.h"
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "app/CModeMgr.h"
#include "app/ClientMain.h"
#include "app/login/CLoginMode.h"
#include "app/login/ILoginWindows.h"
#include "app/login/LoginGlobals.h"
#include "app/net/PacketReader.h"
#include "controls/lists/UITabControl.h"
#include "controls/text/UIChatEditCtrl.h"
#include "controls/text/UIChatHisBox.h"
#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "effect/launcher/CVelEffect.h"
#include "entry/ClientServices.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CFramePacer.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"
#include "platform/registry/Registry.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "skill/SkillActionMoves.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedTempFolder.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/UINewChatWnd.h"
#include "windows/equipment/UIStatusWnd.h"
#include "windows/hud/UIMenuIcon.h"
#include "windows/hud/UIMenuIconWnd.h"
#include "windows/items/UIItemWnd.h"
#include "windows/login/UINewMakeCharWnd.h"
#include "windows/login/UINewSelectCharWnd.h"
#include "world/C3dGround.h"
#include "world/CActorPickNode.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace
{

// The client's clock on the map. Up to the first kept frame, and again from the first
// picture's start until the pictures are made, it is the frames' own: 8 ms a call of the input hook,
// two calls an update, so that each update runs one tick (catch-up is off) and whatever is
// timed by the clock or by ticks (the camera's approach, the pond, a balloon, an effect)
// stands where it stood in every run, however busy the machine. Between the two, while the
// servers' walkers roam by the wall clock, and after the pictures it runs on with the wall
// clock from where it stood, so that the player and the guide walk as far as the walkers
// in the same time. Where only a time is waited for (a balloon, a timed status), the clock
// is hurried a tenth of a second a call; ticks stay one an update.
std::atomic<uint32_t> g_sampleRunNow{0}, g_sampleRunWallAt{0};
std::atomic<bool> g_sampleRunFrameClock{true};

uint32_t SampleRunWallMs()
{
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

void SampleRunClockStart()
{
    static bool installed = false;
    const uint32_t from = platform::Clock::Milliseconds();
    g_sampleRunNow = from;
    g_sampleRunFrameClock = true;
    if (!installed)
        TestAccess<platform::Clock>::SetSource([] {
            return g_sampleRunFrameClock ? g_sampleRunNow.load()
                                         : g_sampleRunNow.load() + (SampleRunWallMs() - g_sampleRunWallAt);
        });
    installed = true;
    g_framePacer.SetCatchUp(false);
}

void SampleRunClockStep()
{
    if (g_sampleRunFrameClock)
        g_sampleRunNow += 8;
}

void SampleRunClockHurry()
{
    if (g_sampleRunFrameClock)
        g_sampleRunNow += 100;
}

void SampleRunClockToWall()
{
    if (!g_sampleRunFrameClock)
        return;
    g_sampleRunWallAt = SampleRunWallMs();
    g_sampleRunFrameClock = false;
}

// A click into the chat window's input line, which gives it the keyboard.
void SampleRunClickChatLine()
{
    if (const UIWindow* chat = g_windowMgr.GetWindow(WID_NEW_CHAT))
    {
        auto& queue = platform::MessageQueue::Instance();
        const int x = chat->m_x + 60, y = chat->m_y + chat->m_height - 8;
        queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, x, y});
        queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, x, y});
        queue.Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, x, y});
    }
}

// chord, every press and release within one frame. The queue holds the modifier down
// from its press to its release as the key's message is taken.
void SampleRunHotkey(uint32_t modifier, uint32_t vk)
{
    auto& queue = platform::MessageQueue::Instance();
    queue.Post(platform::WindowMsg{platform::WM_KEYDOWN, modifier, 1, 0, 0});
    queue.Post(platform::WindowMsg{platform::WM_KEYDOWN, vk, 1, 0, 0});
    queue.Post(platform::WindowMsg{platform::WM_KEYUP, vk, kSampleRunRelease, 0, 0});
    queue.Post(platform::WindowMsg{platform::WM_KEYUP, modifier, kSampleRunRelease, 0, 0});
}

// The ids of the windows in the list, bottom first; hidden ones in brackets.
std::string SampleRunOpenWindows()
{
    std::string ids;
    for (const UIWindow* w : g_windowMgr.m_windowList)
        ids += (ids.empty() ? "" : " ") + (w->m_show ? std::to_string(w->m_id) : "(" + std::to_string(w->m_id) + ")");
    return ids;
}

// The lines of the chat window's shown tab, one per line.
std::string SampleRunChatLines()
{
    std::string lines;
    if (const auto* chat = dynamic_cast<const UINewChatWnd*>(g_windowMgr.GetWindow(WID_NEW_CHAT)))
        for (const UIChatHisBox* box : chat->TabBoxes())
            if (box->m_show)
                for (const std::string& line : box->m_lines)
                    lines += line + "\n";
    return lines;
}

// A part of the last frame as a PNG of its own (clipped to the frame).
void SampleRunSaveCrop(const std::string& path, int x, int y, int w, int h)
{
    const platform::NMemoryPresentTarget* screen = HeadlessFrame();
    if (!screen)
        return;
    const int fw = screen->FrameWidth(), fh = screen->FrameHeight();
    x = std::clamp(x, 0, fw - 1);
    y = std::clamp(y, 0, fh - 1);
    w = std::min(w, fw - x);
    h = std::min(h, fh - y);
    std::vector<uint32_t> part;
    for (int row = y; row < y + h; ++row)
        part.insert(part.end(), screen->Frame().begin() + row * fw + x, screen->Frame().begin() + row * fw + x + w);
    platform::NPngFile::Save(path, part, w, h);
}

// Pixels of a part of the last frame that pass a test of their red, green and blue.
template <typename Test>
int SampleRunPixels(int x, int y, int w, int h, Test test)
{
    const platform::NMemoryPresentTarget* screen = HeadlessFrame();
    if (!screen)
        return 0;
    int count = 0;
    const int fw = screen->FrameWidth(), fh = screen->FrameHeight();
    for (int row = std::max(y, 0); row < std::min(y + h, fh); ++row)
        for (int col = std::max(x, 0); col < std::min(x + w, fw); ++col)
        {
            const uint32_t c = screen->Frame()[static_cast<size_t>(row * fw + col)];
            const int r = static_cast<int>((c >> 16) & 0xFF), g = static_cast<int>((c >> 8) & 0xFF),
                      b = static_cast<int>(c & 0xFF);
            count += test(r, g, b);
        }
    return count;
}

// Pixels of the sample emotion's red in a part of the last frame.
int SampleRunEmotionPixels(int x, int y, int w, int h)
{
    return SampleRunPixels(x, y, w, h, [](int r, int g, int b) { return r >= 160 && g <= 90 && b <= 90 && r >= g + 110; });
}

// Before the clicks, pictures kept as goldens, each made from a fixed number of frames
// after what starts it, with one tick and 16 ms of the clock a frame so that their
// animations stand where they stood in every run: the greeting emotion over the player's
// head, typed into the chat line; an item of the inventory (opened from the menu bar's
// Items icon) dragged over the map, its picture at the mouse (the drag ends where it
// began); and that item's description window, opened with a right click. True once all
// are saved.
// The name of the item the player links into chat: the knife the inventory shows, by the
// item tables of the sample data, with its two card slots.
constexpr const char* kLinkedItemName = "Tin Knife [2]";

bool SampleRunPictures(CGameMode& mode, int call, const std::string& folder)
{
    constexpr int kEmotionBox = 160, kEmotionPixels = 40, kCallsShown = 20, kItemsIcon = 2;
    static int emotionAt = -1, iconAt = -1, pressAt = -1, pressX = 0, pressY = 0;
    auto& queue = platform::MessageQueue::Instance();
    const platform::NMemoryPresentTarget* screen = HeadlessFrame();
    const int cx = screen ? screen->ClientWidth() / 2 : 0, cy = screen ? screen->ClientHeight() / 2 : 0;
    std::ofstream log(folder + "/pictures.txt", std::ios::app);
    // The emotion is typed once the balloon of the line said before is gone: the clock
    // is hurried while only the balloon's time is waited for. Until the pictures are made
    // the client's clock is the frames' own (SampleRunClockStart); then it runs on with
    // the wall clock from where it stood.
    static int typedAt = -1;
    const auto done = [call] {
        std::cerr << "sample run: pictures done on call " << call << "\n";
        SampleRunClockToWall();
        return true;
    };
    if (typedAt < 0)
    {
        if (call == 0)
            SampleRunClockStart();
        auto* self = dynamic_cast<CGameActor*>(mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr);
        if (self && self->Overlays().Balloon() && call < 2000)
        {
            SampleRunClockHurry();
            return false;
        }
        // The camera stands where it aims, whatever the ticks of the walk before left of
        // its approach.
        if (CView* view = mode.GetView())
        {
            view->SetCurrentFocus(view->GetFocus());
            view->SetLatitude(view->GetTargetLatitude());
            view->SetLongitude(view->GetTargetLongitude());
            view->SetDistance(view->GetTargetDistance());
        }
        // Enter opens the chat line again (Escape closed it).
        SampleRunPress(platform::VK_RETURN);
        SampleRunType("/hi");
        SampleRunPress(platform::VK_RETURN);
        log << "emotion typed\n";
        typedAt = call;
        // The player's HP as the pictures show it in the gauge under the player: the map
        // server gives HP back on its ticks, which run by the wall clock while the player
        // walks, so that a busy machine would leave a fuller gauge. The servers stand still
        // from the pictures' start, and the pictures keep the HP of four of those ticks'
        // regenerations, sent as the map server sends it.
        const uint32_t hp = LocalServers::kHp + 4 * SampleFight::kRegenHp;
        const std::vector<uint8_t> hpChange{0xB0, 0x00, 5, 0, static_cast<uint8_t>(hp), static_cast<uint8_t>(hp >> 8),
                                            static_cast<uint8_t>(hp >> 16), static_cast<uint8_t>(hp >> 24)};
        mode.RecvParamChange(PacketReader(hpChange));
        return false;
    }
    if (emotionAt < 0)
    {
        if (SampleRunEmotionPixels(cx - kEmotionBox / 2, cy - kEmotionBox, kEmotionBox, kEmotionBox) >= kEmotionPixels)
            emotionAt = call;
        else if (call > typedAt + 400)
        {
            log << "no emotion shown\n";
            emotionAt = call - kCallsShown + 1;
        }
        return false;
    }
    if (call == emotionAt + kCallsShown)
    {
        SampleRunSaveCrop(folder + "/emotion.png", cx - 60, cy - 200, 120, 200);
        // The Items icon of the menu bar, pressed and let go.
        const auto* bar = dynamic_cast<const UIMenuIconWnd*>(g_windowMgr.GetWindow(307));
        if (bar && bar->m_icons.size() > kItemsIcon)
        {
            const UIMenuIcon* icon = bar->m_icons[kItemsIcon];
            pressX = bar->m_x + icon->m_x + icon->m_width / 2;
            pressY = bar->m_y + icon->m_y + icon->m_height / 2;
            queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, pressX, pressY});
            queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, pressX, pressY});
        }
        iconAt = call;
        return false;
    }
    if (iconAt < 0)
        return false;
    if (call == iconAt + 4)
        queue.Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, pressX, pressY});
    // The inventory's tabs in turn until one shows an item; then a press on the first
    // item it shows, and the mouse over the map.
    static int tab = 0, tabAt = -1;
    if (pressAt < 0 && call >= iconAt + 20 && (tabAt < 0 || call >= tabAt + 10))
    {
        const auto* items = dynamic_cast<const UIItemWnd*>(g_windowMgr.GetWindow(8));
        if (tabAt < 0)
            log << "inventory " << (items && items->m_show ? "open" : "closed") << "\n";
        if (!items || !items->m_show)
            return done();
        bool found = false;
        for (int y = 0; !found && y < items->m_height; y += 4)
            for (int x = 0; !found && x < items->m_width; x += 4)
                if (items->HitTestItem(x, y) >= 0)
                {
                    pressX = items->m_x + x + 6;
                    pressY = items->m_y + y + 6;
                    found = true;
                }
        if (found)
        {
            log << "item pressed\n";
            queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, pressX, pressY});
            queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, pressX, pressY});
            pressAt = call;
            return false;
        }
        const UITabControl* tabs = items->TabControl();
        if (!tabs || ++tab >= tabs->GetTabCount())
        {
            log << "no item in any tab\n";
            return done();
        }
        for (int y = 0; y < tabs->m_height; ++y)
            for (int x = 0; x < tabs->m_width; ++x)
                if (tabs->GetTabIndexAt(x, y) == tab)
                {
                    const int tx = items->m_x + tabs->m_x + x + 2, ty = items->m_y + tabs->m_y + y + 2;
                    queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, tx, ty});
                    queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, tx, ty});
                    queue.Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, tx, ty});
                    y = tabs->m_height;
                    break;
                }
        log << "tab " << tab << "\n";
        tabAt = call;
        return false;
    }
    if (pressAt < 0)
        return false;
    // Over the map in steps, left of the player and above the chat window.
    const int overX = cx - 200, overY = cy + 100;
    if (call > pressAt && call <= pressAt + 8)
    {
        const int step = call - pressAt;
        queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 1, 0, pressX + (overX - pressX) * step / 8,
                                       pressY + (overY - pressY) * step / 8});
        return false;
    }
    if (call == pressAt + 8 + kCallsShown)
    {
        SampleRunSaveCrop(folder + "/dragged.png", overX - 60, overY - 60, 120, 120);
        log << "drag from " << mode.m_drag.sourceKind << "\n";
        queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 1, 0, pressX, pressY});
        queue.Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, pressX, pressY});
        return false;
    }
    // Then a right click on the same item opens its description (window 12), which is
    // kept once it has stood for some calls, and closed again.
    const int describeAt = pressAt + 8 + kCallsShown + 10;
    if (call < describeAt)
        return false;
    if (call == describeAt)
    {
        queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, pressX, pressY});
        queue.Post(platform::WindowMsg{platform::WM_RBUTTONDOWN, 2, 0, pressX, pressY});
        queue.Post(platform::WindowMsg{platform::WM_RBUTTONUP, 0, 0, pressX, pressY});
        return false;
    }
    if (call < describeAt + kCallsShown)
        return false;
    if (call == describeAt + kCallsShown)
    {
        const UIWindow* description = g_windowMgr.GetWindow(WID_ITEM_COLLECTION);
        log << "description " << (description && description->m_show ? "open" : "closed") << "\n";
        if (description)
        {
            SampleRunSaveCrop(folder + "/description.png", description->m_x, description->m_y, description->m_width,
                              description->m_height);
            g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
        }
        return false;
    }
    // Then the item linked into chat as a player links it: the chat line takes the
    // keyboard (a click into it), the item is clicked with Shift held, and Enter sends the
    // line; the map server's echo shows the link by the item's name in the chat window.
    static int linkFrom = -1, linkSentAt = -1, linkShownAt = -1;
    if (call < describeAt + kCallsShown + 10)
        return false;
    if (linkFrom < 0)
    {
        linkFrom = call;
        const auto* chat = dynamic_cast<const UINewChatWnd*>(g_windowMgr.GetWindow(WID_NEW_CHAT));
        if (chat && g_windowMgr.GetFocusEdit() != chat->ChatLine())
            SampleRunClickChatLine();
        return false;
    }
    // Shift goes down, the item is pressed and let go, and Shift comes up, each some calls
    // apart as a hand does it.
    if (call == linkFrom + 4)
    {
        const auto* chat = dynamic_cast<const UINewChatWnd*>(g_windowMgr.GetWindow(WID_NEW_CHAT));
        const UIWindow* focus = g_windowMgr.GetFocusEdit();
        log << "keyboard with " << (chat && focus == chat->ChatLine() ? "the chat line" : focus ? "another edit" : "no edit")
            << "\n";
        queue.Post(platform::WindowMsg{platform::WM_KEYDOWN, platform::VK_SHIFT, 1, 0, 0});
    }
    if (call == linkFrom + 6)
    {
        queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, pressX, pressY});
        queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, pressX, pressY});
    }
    if (call == linkFrom + 10)
        queue.Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, pressX, pressY});
    if (call == linkFrom + 12)
        queue.Post(platform::WindowMsg{platform::WM_KEYUP, platform::VK_SHIFT, kSampleRunRelease, 0, 0});
    if (call < linkFrom + 16)
        return false;
    if (linkSentAt < 0)
    {
        const auto* chat = dynamic_cast<const UINewChatWnd*>(g_windowMgr.GetWindow(WID_NEW_CHAT));
        const std::string typed = chat && chat->ChatLine() ? chat->ChatLine()->GetText() : std::string();
        log << "chat line holds \"" << typed << "\"\n";
        SampleRunPress(platform::VK_RETURN);
        linkSentAt = call;
        return false;
    }
    if (linkShownAt < 0)
    {
        if (SampleRunChatLines().find(kLinkedItemName) != std::string::npos)
            linkShownAt = call;
        else if (call > linkSentAt + 400)
        {
            log << "no link shown\n";
            linkShownAt = call;
        }
        return false;
    }
    if (call < linkShownAt + kCallsShown)
        return false;
    if (call == linkShownAt + kCallsShown)
    {
        // The tabs and the last lines, left of the pond that waves behind the window.
        if (const UIWindow* chat = g_windowMgr.GetWindow(WID_NEW_CHAT))
            SampleRunSaveCrop(folder + "/itemlink.png", chat->m_x, chat->m_y, 200, 66);
        std::ofstream(folder + "/linkchat.txt") << SampleRunChatLines();
        return false;
    }
    // Last, three effects the map server starts on the player when asked on the chat line,
    // each kept some frames after it first shows: the level-up effect, its ring and star
    // over the player; the star sphere growing around the player with its ring; and the
    // ring of light rising around the player.
    static int effectTypedAt = -1, effectAt = -1, sphereTypedAt = -1, sphereAt = -1, ringTypedAt = -1,
               ringAt = -1;
    if (call < linkShownAt + kCallsShown + 10)
        return false;
    const auto typeEffect = [&](const char* line) {
        // A click into the chat line, which the inventory took the keyboard from; a line
        // sent before left the keyboard with it.
        const auto* chat = dynamic_cast<const UINewChatWnd*>(g_windowMgr.GetWindow(WID_NEW_CHAT));
        if (chat && g_windowMgr.GetFocusEdit() != chat->ChatLine())
            SampleRunClickChatLine();
        SampleRunType(line);
        SampleRunPress(platform::VK_RETURN);
        log << line << " typed\n";
    };
    // Takes every effect but the status panel (effect 164) off the player.
    const auto clearPlayer = [&] {
        if (g_effectMgr)
            g_effectMgr->DeleteEffectsOfOwner(g_sessionMgr.m_accountId);
        auto* own = dynamic_cast<CAbleToMakeEffect*>(mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr);
        if (!own)
            return;
        std::vector<int> ids;
        for (const IVelEffect* effect : own->GetEffects())
            if (effect && effect->GetEffectId() != 164)
                ids.push_back(effect->GetEffectId());
        for (const int id : ids)
            own->SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, id, 0, 0, 0);
    };
    // Anything still running on the player but its status panel (effect 164).
    const auto busy = [&] {
        if (const auto* own =
                dynamic_cast<const CAbleToMakeEffect*>(mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr))
            for (const IVelEffect* effect : own->GetEffects())
                if (effect && effect->GetEffectId() != 164)
                    return true;
        const auto* owned = g_effectMgr ? g_effectMgr->GetOwnerList(g_sessionMgr.m_accountId) : nullptr;
        return owned && !owned->empty();
    };
    // True once nothing but the status panel runs on the player, so that the next effect
    // shows alone: what the picture before left running is taken off the player rather
    // than waited out, which would cost hundreds of frames that only wait. from: the
    // call the clearing began on (-1 before); it is given up after 300 calls, with what
    // still runs in the log.
    const auto cleared = [&](int& from, const char* next) {
        if (from < 0)
            from = call;
        if (!busy())
            return true;
        if (call < from + 300)
        {
            clearPlayer();
            return false;
        }
        log << "still running before " << next << ":";
        if (const auto* own =
                dynamic_cast<const CAbleToMakeEffect*>(mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr))
            for (const IVelEffect* effect : own->GetEffects())
                log << " " << (effect ? effect->GetEffectId() : -1);
        log << " /";
        if (const auto* owned = g_effectMgr ? g_effectMgr->GetOwnerList(g_sessionMgr.m_accountId) : nullptr)
            for (const CEffect* effect : *owned)
                log << " " << (effect ? effect->m_effectId : -1);
        log << "\n";
        return true;
    };
    // True once the effect has shown (seen) for kCallsShown calls, or never showed in 400
    // calls after it was typed.
    const auto shown = [&](int& at, int typedAt, bool seen, const char* name) {
        if (at < 0)
        {
            if (seen)
                at = call;
            else if (call > typedAt + 400)
            {
                log << "no " << name << " shown\n";
                at = call - kCallsShown + 1;
            }
            return false;
        }
        return call >= at + kCallsShown;
    };
    if (effectTypedAt < 0)
    {
        typeEffect("effect 157");
        effectTypedAt = call;
        return false;
    }
    if (sphereTypedAt < 0)
    {
        if (!shown(effectAt, effectTypedAt,
                   SampleRunPixels(cx - 150, cy - 150, 300, 200,
                                   [](int r, int g, int b) { return r >= 150 && g >= 200 && b <= 140; }) >= 60,
                   "effect"))
            return false;
        if (call == effectAt + kCallsShown)
            SampleRunSaveCrop(folder + "/effect157.png", cx - 120, cy - 110, 240, 180);
        // The level-up effect is off the player before the sphere is asked for.
        static int levelUpClearedAt = -1;
        if (!cleared(levelUpClearedAt, "effect 1202"))
            return false;
        typeEffect("effect 1202");
        sphereTypedAt = call;
        return false;
    }
    // The sphere is timed from the frame its effect started on the player (its first
    // frames are nearly clear).
    if (ringTypedAt < 0)
    {
        if (!shown(sphereAt, sphereTypedAt, g_effectMgr && g_effectMgr->HasEffect(g_sessionMgr.m_accountId, 1202),
                   "sphere"))
            return false;
        SampleRunSaveCrop(folder + "/effect1202.png", cx - 120, cy - 110, 240, 180);
        // The sphere (30 ticks) has ended long before the ring is kept.
        typeEffect("effect 1059");
        ringTypedAt = call;
        return false;
    }
    // The ring rises over its first 110 ticks: it is kept 60 ticks (two calls a tick) after
    // it started, halfway up.
    constexpr int kRingCalls = 120;
    static int castTypedAt = -1, castAt = -1;
    if (castTypedAt < 0)
    {
        if (!shown(ringAt, ringTypedAt, g_effectMgr && g_effectMgr->HasEffect(g_sessionMgr.m_accountId, 1059), "ring") ||
            call < ringAt + kRingCalls)
            return false;
        if (call == ringAt + kRingCalls)
            SampleRunSaveCrop(folder + "/effect1059.png", cx - 120, cy - 170, 240, 240);
        // The ring of light is off the player before the casting column and rings are asked
        // for: one line asks for both, which the server sends together, so that both
        // effects start on the player on the same tick in every run.
        static int ringClearedAt = -1;
        if (!cleared(ringClearedAt, "effect 54 12"))
            return false;
        typeEffect("effect 54 12");
        castTypedAt = call;
        return false;
    }
    // The casting column and its rings: launcher effects, which the player holds among its
    // own, kept 40 ticks after the rings started, when all four of their walls are up.
    const auto* self = dynamic_cast<const CAbleToMakeEffect*>(mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr);
    const bool casting = self && self->FindEffect(54) && self->FindEffect(12);
    static int burstTypedAt = -1, burstAt = -1;
    if (burstTypedAt < 0)
    {
        if (!shown(castAt, castTypedAt, casting, "casting rings") || call < castAt + 80)
            return false;
        if (call == castAt + 80)
            SampleRunSaveCrop(folder + "/effect54_12.png", cx - 120, cy - 170, 240, 240);
        // The casting column and rings are off the player before the bursts are asked for,
        // so that the bursts' frame shows them alone.
        static int castClearedAt = -1;
        if (!cleared(castClearedAt, "effect 546"))
            return false;
        typeEffect("effect 546");
        burstTypedAt = call;
        return false;
    }
    // The sparkle bursts around the player, which begin on the effect's 40th frame. Their
    // sparkles take the shared generator's values: it is seeded on the effect's 10th frame,
    // before the first of them, and the frame is kept on its 100th, so that they stand where
    // they stood in every run.
    constexpr int kBurstSeedFrame = 10, kBurstKeptFrame = 100;
    constexpr uint32_t kBurstSeed = 546;
    static bool burstSeeded = false, burstKept = false;
    const auto* burst = self ? dynamic_cast<const CVelEffect*>(self->FindEffect(546)) : nullptr;
    if (burst && !burstSeeded && burst->GetFrameCounter() == kBurstSeedFrame)
    {
        platform::Random::Seed(kBurstSeed);
        burstSeeded = true;
    }
    if (burst && burstSeeded && !burstKept && burst->GetFrameCounter() == kBurstKeptFrame)
    {
        SampleRunSaveCrop(folder + "/effect546.png", cx - 120, cy - 170, 240, 240);
        burstKept = true;
    }
    if (!shown(burstAt, burstTypedAt, burst != nullptr, "bursts") || (burst && !burstKept))
        return false;
    // Then, each alone once the one before has ended: the lightning arcs of "effect 794",
    // the orbs that skill 2054 ("skill 2054") starts on its target, here the player, and
    // the two animations of "effect 1768" (the strike zone) and "effect 1829" (the knife
    // dance). The arcs shake and the orbs start at random places: the shared generator is
    // seeded on a frame of theirs before the kept one. The animations stand by their
    // frames, kept a fixed number of calls after they first showed.
    struct Kept
    {
        const char* line;
        int id;
        int seedFrame, keptFrame; // frames of a launcher effect; keptFrame calls otherwise
        const char* file;
        int clearedAt = -1, typedAt = -1, at = -1, keptAt = -1;
        bool seeded = false, kept = false;
    };
    static Kept kept[] = {{"effect 794", 794, 2, 20, "effect794.png"},
                          {"skill 2054", 833, 2, 40, "effect833.png"},
                          {"effect 1768", 1768, -1, 30, "effect1768.png"},
                          {"effect 1829", 1829, -1, 30, "effect1829.png"},
                          // The hit sparks and their band, the heal band with its sparks,
                          // the pond and the storm spikes: the first two throw their sparks
                          // on their first frame, so the generator is seeded before it.
                          {"effect 0", 0, 0, 6, "effect0.png"},
                          {"effect 7", 7, 0, 40, "effect7.png"},
                          {"effect 48", 48, 0, 40, "effect48.png"},
                          {"effect 89", 89, 2, 100, "effect89.png"}};
    const auto running = [&](int id) {
        return (self && self->FindEffect(id)) || (g_effectMgr && g_effectMgr->HasEffect(g_sessionMgr.m_accountId, id));
    };
    for (Kept& k : kept)
    {
        if (k.typedAt < 0)
        {
            // The pictures before leave effects, looping animations among them, on the
            // player: they are taken off it, so that the next effect shows alone.
            if (!cleared(k.clearedAt, k.line))
                return false;
            typeEffect(k.line);
            k.typedAt = call;
            return false;
        }
        if (!k.kept)
        {
            const auto* launcher = self ? dynamic_cast<const CVelEffect*>(self->FindEffect(k.id)) : nullptr;
            if (k.seedFrame >= 0)
            {
                if (launcher && !k.seeded && launcher->GetFrameCounter() == k.seedFrame)
                {
                    platform::Random::Seed(static_cast<uint32_t>(k.id));
                    k.seeded = true;
                }
                if (launcher && k.seeded && launcher->GetFrameCounter() == k.keptFrame)
                {
                    SampleRunSaveCrop(folder + "/" + k.file, cx - 120, cy - 170, 240, 240);
                    k.kept = true;
                    k.keptAt = call;
                }
                if (!shown(k.at, k.typedAt, launcher != nullptr, k.file) || (launcher && !k.kept))
                    return false;
                k.kept = true;
                k.keptAt = std::max(k.keptAt, k.at);
            }
            else
            {
                if (!shown(k.at, k.typedAt, running(k.id), k.file) || call < k.at + k.keptFrame)
                    return false;
                SampleRunSaveCrop(folder + "/" + k.file, cx - 120, cy - 170, 240, 240);
                k.kept = true;
                k.keptAt = call;
            }
            return false;
        }
    }
    // Then Hells Drive ("skill 5458 10"): the skill's packet places its fire bursts at
    // shuffled spots around the player, each of a kind drawn at random, the moment it
    // arrives. The shared generator is seeded on every call from the typing of the line
    // until the first burst stands, so that the draw starts from the seed whichever frame
    // the packet comes on; the picture is kept a fixed number of calls after that.
    static int hellsTypedAt = -1, hellsAt = -1, hellsKeptAt = -1;
    constexpr uint32_t kHellsSeed = 5458;
    const int hellsBurst = SkillActionMoves::NamedEffectId("hells_drive_bottom");
    if (hellsKeptAt < 0)
    {
        if (hellsTypedAt < 0)
        {
            static int hellsClearedAt = -1;
            if (!cleared(hellsClearedAt, "skill 5458 10"))
                return false;
            platform::Random::Seed(kHellsSeed);
            typeEffect("skill 5458 10");
            hellsTypedAt = call;
            return false;
        }
        const bool placed = g_effectMgr && hellsBurst >= 0 && g_effectMgr->FindEffect(0, hellsBurst);
        if (hellsAt < 0 && !placed)
            platform::Random::Seed(kHellsSeed);
        if (!shown(hellsAt, hellsTypedAt, placed, "hells drive") || call < hellsAt + 40)
            return false;
        SampleRunSaveCrop(folder + "/hellsdrive.png", cx - 120, cy - 170, 240, 240);
        hellsKeptAt = call;
        return false;
    }
    // Last, the status icons in the row under the top edge that the newer interface look
    // puts them in: three debuffs, which come first in the row from its right end, and
    // "cooldown 3", a timed status whose icon shows its whole seconds left, to their left. The clock is the frames' own, so the
    // count stands where it stood in every run when kept 30 calls after the icon showed.
    // The status has ended before the pictures are done, so that the clicks after them find
    // the skill it cools down ready again.
    static int debuffsTypedAt = -1, statusTypedAt = -1, statusAt = -1, statusKeptAt = -1;
    const auto iconShown = [] {
        const auto& shown = g_sessionMgr.m_shownStatusIcons;
        return std::find(shown.begin(), shown.end(), LocalServers::kCooldownStatus) != shown.end();
    };
    if (statusTypedAt < 0)
    {
        static int statusClearedAt = -1;
        if (!cleared(statusClearedAt, "status 13 32 33"))
            return false;
        if (debuffsTypedAt < 0)
        {
            typeEffect("status 13 32 33");
            debuffsTypedAt = call;
            return false;
        }
        if (call < debuffsTypedAt + 40)
            return false;
        typeEffect("cooldown 3");
        statusTypedAt = call;
        return false;
    }
    if (statusKeptAt < 0)
    {
        if (!shown(statusAt, statusTypedAt, iconShown(), "status icon") || call < statusAt + 30)
            return false;
        const int width = screen ? screen->ClientWidth() : 0;
        // The row starts 150 pixels left of the right edge: four icons of 29 pixels.
        SampleRunSaveCrop(folder + "/status_icons.png", width - 280, 0, 136, 80);
        statusKeptAt = call;
        return false;
    }
    static bool statusesOff = false;
    if (!statusesOff)
    {
        typeEffect("unstatus 13 32 33");
        statusesOff = true;
        return false;
    }
    // The status's icon stays until the server takes the status off, which the sample
    // server leaves to the clock: the calls are waited out with the clock hurried.
    if (iconShown() && call < statusKeptAt + 1000)
    {
        SampleRunClockHurry();
        return false;
    }
    return done();
}

// Then the two pictures above, and the player clicks what the map shows, each where it
// was drawn in the last frame:
// the monster (attack), the item on the ground (pick up), the monster again with a skill
// aimed at it, and the NPC (talk). The servers' walkers stop once the clicks begin; each
// press waits until its target stands, goes at the middle of the box the target filed
// in the pick tree, and is let go 4 frames later; the next click comes 30 frames on.
// True once all is done and what the client then shows is written down.
bool SampleRunClicks(CGameMode& mode, int frame, const std::string& folder)
{
    static const uint32_t targets[] = {LocalServers::kPufflingId, LocalServers::kBerryId, LocalServers::kPufflingId,
                                       LocalServers::kGuideId};
    constexpr int kFramesPerClick = 30;
    constexpr int kAimedSkill = 28, kAimedLevel = 3;
    static size_t step = 0;
    static int pressedAt = -1, doneAt = -1;
    static int pressX = 0, pressY = 0;
    static std::string groundName;
    if (frame == 0)
        std::ofstream(folder + "/clicking");
    // First the two pictures, while nothing else is open.
    static int picturesFrom = -1;
    if (picturesFrom < 0 && SampleRunPictures(mode, frame, folder))
        picturesFrom = frame;
    if (picturesFrom < 0)
        return false;
    auto& queue = platform::MessageQueue::Instance();
    CWorld* world = mode.GetWorld();
    if (step < std::size(targets))
    {
        const int id = static_cast<int>(targets[step]);
        if (pressedAt < 0)
        {
            const CGameActor* actor = world ? world->GetActorByAID(id) : nullptr;
            if (actor && actor->IsWalking())
                return false;
            // A player talks only while standing or sitting: the talk waits until the fight
            // with the monster (which strikes back) has let the player stand again.
            const auto* self = world ? dynamic_cast<const CGameActor*>(world->GetPlayer()) : nullptr;
            static int standWaitFrom = -1;
            if (targets[step] == LocalServers::kGuideId && self &&
                self->GetActionState() != CGameActor::STATE_STAND && self->GetActionState() != CGameActor::STATE_SIT)
            {
                if (standWaitFrom < 0)
                    standWaitFrom = frame;
                if (frame - standWaitFrom < 900)
                    return false;
            }
            // The item lying on the ground goes by its name from the item tables.
            if (const auto* item = dynamic_cast<const CItem*>(world ? world->GetItem(id) : nullptr))
                groundName = item->GetName();
            if (step == 2)
            {
                // The skill chosen as from the skill list: one used on a target, its level
                // chosen by the player.
                CSkillInfo skill;
                skill.skillId = kAimedSkill;
                skill.type = 1;
                mode.SendMsg(113, reinterpret_cast<intptr_t>(&skill), kAimedLevel, kAimedLevel, -1);
            }
            bool found = false;
            for (const CActorPickNode::lcPick& pick : g_actorPickNode.GetPicks())
                if (pick.objectId == id)
                {
                    pressX = static_cast<int>((pick.left + pick.right) / 2);
                    pressY = static_cast<int>((pick.top + pick.bottom) / 2);
                    found = true;
                    // Where a window covers the middle (the camera follows the player, who
                    // the fight moved), the press goes at a point of the box left free.
                    for (int i = 1; i < 8 && g_windowMgr.HitTest(pressX, pressY); ++i)
                        for (int j = 1; j < 8; ++j)
                        {
                            const int x = static_cast<int>(pick.left + (pick.right - pick.left) * j / 8);
                            const int y = static_cast<int>(pick.top + (pick.bottom - pick.top) * i / 8);
                            if (!g_windowMgr.HitTest(x, y))
                            {
                                pressX = x;
                                pressY = y;
                                break;
                            }
                        }
                }
            // Where windows stand over the whole box, the player first walks halfway
            // towards the target with a click on the ground, as a player would, and tries
            // again once standing.
            static int approaches = 0, approachAt = -1, approachX = 0, approachY = 0;
            if (approachAt >= 0)
            {
                if (frame - approachAt == 4)
                    queue.Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, approachX, approachY});
                if (frame - approachAt < 10 || (self && self->IsWalking()))
                    return false;
                approachAt = -1;
            }
            else if (found && g_windowMgr.HitTest(pressX, pressY) && approaches < 4)
            {
                const platform::NMemoryPresentTarget* screen = HeadlessFrame();
                const int cx = screen ? screen->ClientWidth() / 2 : 0, cy = screen ? screen->ClientHeight() / 2 : 0;
                approachX = cx + (pressX - cx) / 2;
                approachY = cy + (pressY - cy) / 2;
                queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, approachX, approachY});
                queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, approachX, approachY});
                approachAt = frame;
                ++approaches;
                return false;
            }
            std::ofstream(folder + "/clicks.txt", std::ios::app)
                << "click " << targets[step] << (found ? "" : " not drawn") << "\n";
            std::cerr << "sample run: click " << targets[step] << " at " << pressX << "," << pressY << " frame " << frame
                      << " player state " << (self ? self->GetActionState() : -1) << " dead " << mode.m_playerDead
                      << " dialog " << mode.m_npcDialogActive << " window "
                      << (g_windowMgr.HitTest(pressX, pressY) ? g_windowMgr.HitTest(pressX, pressY)->m_id : -1) << "\n";
            queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, pressX, pressY});
            queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, pressX, pressY});
            pressedAt = frame;
        }
        else if (frame - pressedAt == 4)
            queue.Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, pressX, pressY});
        else if (frame - pressedAt >= kFramesPerClick)
        {
            ++step;
            pressedAt = -1;
        }
        return false;
    }
    if (doneAt < 0)
    {
        doneAt = frame;
        std::cerr << "sample run: clicks done on call " << frame << " of the clicks\n";
    }
    if (frame - doneAt < 60)
        return false;
    // The answers as the client took them: the NPC's text in its talk window, the item
    // gone from the ground and in the inventory, and its name while it lay on the ground.
    // The talk window, its line and its next button, is kept as a
    // picture.
    if (const UIWindow* talk = g_windowMgr.GetWindow(16))
        SampleRunSaveCrop(folder + "/talk.png", talk->m_x, talk->m_y, talk->m_width, talk->m_height);
    std::ofstream out(folder + "/answers.txt");
    out << "talk window " << (g_windowMgr.GetWindow(16) ? "open" : "closed") << "\n";
    out << "item on the ground "
        << (world && world->GetItem(static_cast<int>(LocalServers::kBerryId)) ? "yes" : "no") << "\n";
    out << "item in the inventory "
        << (g_sessionMgr.FindInventoryItemById(static_cast<int>(LocalServers::kBerryItem), false).GetItemId() ==
                    static_cast<int>(LocalServers::kBerryItem)
                ? "yes"
                : "no")
        << "\n";
    out << "item on the ground named " << groundName << "\n";
    return true;
}

constexpr const char* kChildFolderVar = "VELKARIS_SAMPLE_RUN_FOLDER";
constexpr const char* kChildSignInVar = "VELKARIS_SAMPLE_RUN_SIGN_IN";

// The child: the client's main in the sample folder; after some frames on the map it
// writes where the player stands and quits.
[[noreturn]] void SampleRunClient(const std::string& folder, const std::string& signIn)
{
    if (chdir(folder.c_str()) != 0)
        _exit(100);
    setenv("VELKARIS_HEADLESS", "1", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VELKARIS_AGENCY", signIn.c_str(), 1);
    setenv("VELKARIS_REGISTRY_FILE", (folder + "/registry.json").c_str(), 1);
    platform::Registry& registry = platform::Registry::Instance();
    TestAccess<platform::Registry>::Load(registry, folder + "/registry.json");
    // The frame saved and the click are the map's own: the tips-at-start-up setting is off.
    const char* key = "Software\\Orbanet Soft\\Velkaris Quil";
    const uint8_t off[4] = {};
    registry.CreateKey(platform::kHiveLocalMachine, key);
    registry.SetValue(platform::kHiveLocalMachine, key, "SHOWTIPSATSTARTUP", platform::kRegDword, off, sizeof off);
    TestAccess<platform::MessageBox>::SetHook([folder](const platform::MessageBox::Shown& box) {
        std::ofstream(folder + "/boxes.txt", std::ios::app) << box.title << ": " << box.text << "\n";
        return platform::IDOK;
    });
    WireClientServices();
    static SampleRunPlayer* player = new SampleRunPlayer(*g_loginServices.windows, folder + "/steps.txt");
    g_loginServices.windows = player;
    auto inner = g_gameModeHooks.processInput;
    static int frames = 0;
    g_gameModeHooks.processInput = [inner, folder](CGameMode& mode) {
        if (inner)
            inner(mode);
        static bool clockStarted = false;
        if (!clockStarted)
            SampleRunClockStart();
        clockStarted = true;
        SampleRunClockStep();
        CWorld* world = mode.GetWorld();
        const CGameActor* guide = world ? world->GetActorByAID(static_cast<int>(LocalServers::kGuideId)) : nullptr;
        // The frames count from the first in which the map server's guide and monster stand
        // in the world: their animations run from their arrival, which a busy machine
        // delays by a few frames, so the saved frame shows them in the same pose in every
        // run.
        if (frames == 0 && (!guide || !world->GetActorByAID(static_cast<int>(LocalServers::kPufflingId))))
            return;
        ++frames;
        const auto* self = world ? dynamic_cast<const CGameActor*>(world->GetPlayer()) : nullptr;
        // Once the frame is saved the player clicks on the ground 60 pixels right of the
        // middle of the screen, where it stands.
        const platform::NMemoryPresentTarget* screen = HeadlessFrame();
        const int clickX = (screen ? screen->ClientWidth() / 2 : 0) + 60, clickY = screen ? screen->ClientHeight() / 2 : 0;
        auto& queue = platform::MessageQueue::Instance();
        if (frames == 41)
        {
            SampleRunClockToWall();
            g_framePacer.SetCatchUp(true);
            queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, clickX, clickY});
            queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, clickX, clickY});
        }
        if (frames == 45)
            queue.Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, clickX, clickY});
        const bool selfArrived = self && !self->IsWalking() &&
                                 (self->GetCellX() != LocalServers::kStartX || self->GetCellY() != LocalServers::kStartY) &&
                                 CGameActor::RoundCell(self->GetCellPosX()) == self->GetCellX() &&
                                 CGameActor::RoundCell(self->GetCellPosY()) == self->GetCellY();
        const bool guideWalked = guide && guide->GetCellX() != LocalServers::kStartX + 3;
        static int walked = 0;
        static int clicksFrom = 0;
        if (!walked && frames > 45 && (frames == 900 || (guideWalked && selfArrived)))
        {
            // The servers' walkers start once the frame is saved: the guide's first walk;
            // and the player's own, as the map server answered it.
            std::ofstream walk(folder + "/walk.txt");
            walk << "guide walks to " << (guide ? guide->GetCellX() : -1) << "\n";
            walk << "player walks to " << (self ? self->GetCellX() : -1) << " " << (self ? self->GetCellY() : -1)
                 << "\n";
            walked = frames;
        }
        // Then the keys a player tries on the map, one every 20 frames, each followed by
        // the windows open after it: a window's hotkey twice, the chat line opened, typed
        // and sent, the Escape menu opened and closed again; then the clicks on the map.
        if (walked && !clicksFrom && frames > walked && (frames - walked) % 20 == 0)
        {
            const int step = (frames - walked) / 20;
            std::ofstream steps(folder + "/mapsteps.txt", std::ios::app);
            if (step > 1)
                steps << SampleRunOpenWindows() << "\n";
            switch (step)
            {
            case 1:
                steps << "open: " << SampleRunOpenWindows() << "\n";
                [[fallthrough]];
            case 2:
                steps << "hotkey Ctrl+`: ";
                SampleRunHotkey(platform::VK_CONTROL, 192);
                break;
            case 3:
                steps << "Enter: ";
                SampleRunPress(platform::VK_RETURN);
                break;
            case 4:
                steps << "chat line: ";
                SampleRunType("hello");
                SampleRunPress(platform::VK_RETURN);
                break;
            case 5:
                // The map server's echo of the line has come back by now.
                std::ofstream(folder + "/chat.txt") << SampleRunChatLines();
                [[fallthrough]];
            case 6:
            case 7:
                // The first opens the game menu, the second closes it again: a click on the
                // NPC later starts no talk while the menu is open.
                steps << "Escape: ";
                SampleRunPress(platform::VK_ESCAPE);
                break;
            default:
                steps << "state flag 5 " << g_sessionMgr.GetStateFlag(5) << "\n";
                clicksFrom = frames + 1;
                break;
            }
        }
        if (clicksFrom != 0 && frames >= clicksFrom && SampleRunClicks(mode, frames - clicksFrom, folder))
            g_modeMgr.Quit();
        // The frame saved below is drawn by the update whose second input call is number
        // 38: the pond is put where that update's ticks bring it to tick 1000, so its waves
        // and texture frame are the same in every run.
        if (frames == 38)
            if (C3dGround* ground = mode.GetWorld() ? mode.GetWorld()->GetGround() : nullptr)
                ground->SetWaterTick(1000u - static_cast<uint32_t>(g_frameTickCount));
        if (frames == 40)
        {
            std::ofstream out(folder + "/onmap.txt");
            out << g_sessionMgr.m_currentMapName << " " << g_sessionMgr.m_playerStates[0] << " "
                << g_sessionMgr.m_playerStates[1] << " " << g_sessionMgr.GetCharName() << "\n";
            // The NPC and the monster the map server showed: their jobs and rows.
            for (const uint32_t id : {LocalServers::kGuideId, LocalServers::kPufflingId})
            {
                const CGameActor* actor = mode.GetWorld() ? mode.GetWorld()->GetActorByAID(static_cast<int>(id)) : nullptr;
                out << "actor " << id;
                if (actor)
                    out << " job " << actor->GetJob() << " row " << actor->GetCellY();
                out << "\n";
            }
            // What the player wears (slot, item id) and the attack speed the status
            // window shows from the status values.
            out << "worn";
            for (int slot = 0; slot < CSessionMgr::kEquipSlots; ++slot)
                if (const ITEM_RECORD worn = g_sessionMgr.GetEquipItem(static_cast<unsigned>(slot)); worn.index != 0)
                    out << " " << slot << ":" << worn.GetItemId();
            out << "\nattack speed " << UIStatusWnd::AttackSpeed(g_sessionMgr.m_plainParams[53]) << "\n";
            if (const platform::NMemoryPresentTarget* frame = HeadlessFrame())
                platform::NPngFile::Save(folder + "/frame.png", frame->Frame(), frame->FrameWidth(),
                                         frame->FrameHeight());
            std::ofstream(folder + "/framed");
        }
    };
    std::string name = "velkaris", token = "1vel1", account = "/account:sclientinfo.xml";
    char* argv[] = {name.data(), token.data(), account.data(), nullptr};
    const int code = ClientMain(3, argv);
    {
        std::ofstream missing(folder + "/nomsg.txt");
        for (const int id : MsgStringsAskedWithoutText())
            missing << id << "\n";
    }
    std::fflush(nullptr);
    _exit(code);
}

std::string SampleRunRead(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The client's process of the sample run: runs only when the sample run starts it.
TEST(SampleRunChild, RunsTheClientWhenTheSampleRunStartsIt)
{
    const char* folder = std::getenv(kChildFolderVar);
    const char* signIn = std::getenv(kChildSignInVar);
    if (!folder || !signIn)
        GTEST_SKIP() << "started by the sample run only";
    SampleRunClient(folder, signIn);
}

TEST(SampleRun, TheDemoPlayerLogsInAndStandsOnTheSampleMap)
{
    ScopedTempFolder folder;
    std::ostringstream err;
    ASSERT_TRUE(SampleData::Write(folder.Path(), err)) << err.str();
    LocalServers servers;
    ASSERT_TRUE(servers.Listening());
    ASSERT_TRUE(folder.Write("sclientinfo.xml", servers.ClientInfo()));

    // The client runs in a fresh process: this test program started again with only the
    // child's case, so that nothing earlier tests left in this process (globals, caches,
    // counters) changes what the client does. It is started before any server thread
    // runs (the ports already listen).
    ChildProcess client;
    ChildProcess::Setup setup;
    setup.name = "the sample run's client";
    setup.environment = {{kChildFolderVar, folder.Path()}, {kChildSignInVar, servers.SignInAddress()}};
    ASSERT_TRUE(client.ExecTests("SampleRunChild.*", setup));
    servers.Start();
    std::atomic<bool> stop{false};
    std::thread ticker(
        [&]
        {
            while (!stop)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // The NPC and the monster stand still until the client has saved its frame,
                // and again once the player clicks them.
                if (std::filesystem::exists(folder / "framed") &&
                    !std::filesystem::exists(folder / "clicking"))
                    servers.Tick();
            }
        });
    // Within the time limit of the test's own entry, with a minute left for the checks.
    const bool ended = client.Wait(820);
    client.Kill();
    stop = true;
    ticker.join();

    EXPECT_TRUE(ended) << "the client did not end";
    // The player on the sample map, the NPC and the monster in view with the jobs and
    // rows the map server gave them.
    const auto actorLine = [](uint32_t id, int job, int row) {
        return "actor " + std::to_string(id) + " job " + std::to_string(job) + " row " + std::to_string(row) + "\n";
    };
    // The hat on the head and the coat on the body, as the map server dressed the player.
    std::string wornLine = "worn";
    for (const uint32_t location : {GuideShop::kBody, GuideShop::kHeadTop})
        for (const GuideShop::Held& h : GuideShop::kStartWorn)
            if (h.worn == location)
                wornLine += " " + std::to_string(CSessionMgr::GetEquipSlots(static_cast<int>(location)).s2) + ":" +
                            std::to_string(h.item);
    wornLine += "\n";
    EXPECT_EQ(SampleRunRead(folder / "onmap.txt"),
              std::string(SampleMap::kName) + " " + std::to_string(LocalServers::kStartX) + " " +
                  std::to_string(LocalServers::kStartY) + " Aster\n" +
                  actorLine(LocalServers::kGuideId, LocalServers::kGuideJob, LocalServers::kStartY - 3) +
                  actorLine(LocalServers::kPufflingId, LocalServers::kPufflingJob, LocalServers::kStartY + 4) +
                  wornLine + "attack speed 50\n")
        << "steps:\n"
        << SampleRunRead(folder / "steps.txt") << "boxes shown:\n"
        << SampleRunRead(folder / "boxes.txt");
    // Every file the client asked for was there, every Lua function it called was
    // defined: no box came up on the way (each names what was missing).
    EXPECT_EQ(SampleRunRead(folder / "boxes.txt"), "");
    // Every text the windows asked for had a text of its own in place of "NO MSG".
    EXPECT_EQ(SampleRunRead(folder / "nomsg.txt"), "") << "the message ids above showed NO MSG";
    EXPECT_NE(SampleRunRead(folder / "steps.txt").find("character making cancelled"), std::string::npos)
        << SampleRunRead(folder / "steps.txt");
    // The map server let the keys go once the map was in use (state flag 5 back to 0).
    const std::string mapSteps = SampleRunRead(folder / "mapsteps.txt");
    EXPECT_NE(mapSteps.find("state flag 5 0\n"), std::string::npos) << mapSteps;
    std::cerr << mapSteps;
    // Enter opened the chat line, the typed line went to the map server whole with the
    // speaker's name, and its echo shows in the chat window.
    const std::vector<std::string> requests = servers.TakeRequests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "map: chat Aster : hello"), requests.end())
        << "the chat line did not reach the map server";
    // The effect lines reached it as well.
    for (const char* line :
         {"map: chat Aster : effect 157", "map: chat Aster : effect 1202", "map: chat Aster : effect 1059",
          "map: chat Aster : effect 54 12", "map: chat Aster : effect 546",
          "map: chat Aster : effect 794", "map: chat Aster : skill 2054", "map: chat Aster : effect 1768",
          "map: chat Aster : effect 1829"})
        EXPECT_NE(std::find(requests.begin(), requests.end(), line), requests.end()) << line;
    // The item link went out as its code, not as the name the chat line showed.
    const auto linked = std::find_if(requests.begin(), requests.end(), [](const std::string& r) {
        return r.rfind("map: chat Aster : <ITEML>", 0) == 0 && r.find("</ITEML>") != std::string::npos;
    });
    EXPECT_NE(linked, requests.end()) << "no item link reached the map server";
    // Its echo shows in the chat window by the item's name.
    const std::string linkChat = SampleRunRead(folder / "linkchat.txt");
    EXPECT_NE(linkChat.find(std::string("Aster : <") + kLinkedItemName + ">\n"), std::string::npos)
        << "the chat window shows:\n"
        << linkChat;
    const std::string chat = SampleRunRead(folder / "chat.txt");
    EXPECT_NE(chat.find("Aster : hello\n"), std::string::npos) << "the chat window shows:\n" << chat;
    // The guide's walk reaches the client: four cells along its row; the player's click
    // went to the map server as a walk request, and its answer moved the player there (the
    // fight later moves the player on, so the first walk request names the cell).
    const auto walkRequest = std::find_if(requests.begin(), requests.end(),
                                          [](const std::string& r) { return r.rfind("map: walk to ", 0) == 0; });
    ASSERT_NE(walkRequest, requests.end()) << "no walk request reached the server";
    EXPECT_NE(*walkRequest, "map: walk to " + std::to_string(LocalServers::kStartX) + " " +
                                std::to_string(LocalServers::kStartY));
    EXPECT_EQ(SampleRunRead(folder / "walk.txt"), "guide walks to " + std::to_string(LocalServers::kStartX + 7) +
                                                      "\nplayer walks to " + walkRequest->substr(13) + "\n");
    // The clicks on the map reached the map server as their requests: the attack on the
    // monster (0x0437, action 0), the pick-up of the item (0x0362), the aimed skill on the
    // monster (0x0438: level, skill, target) and the talk to the NPC (0x0090); and the
    // client took the answers.
    EXPECT_EQ(SampleRunRead(folder / "clicks.txt"),
              "click " + std::to_string(LocalServers::kPufflingId) + "\nclick " + std::to_string(LocalServers::kBerryId) +
                  "\nclick " + std::to_string(LocalServers::kPufflingId) + "\nclick " +
                  std::to_string(LocalServers::kGuideId) + "\n");
    const auto le32 = [](uint32_t v) {
        return std::vector<uint8_t>{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                                    static_cast<uint8_t>(v >> 24)};
    };
    const auto packet = [](std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    using Packets = std::vector<std::vector<uint8_t>>;
    EXPECT_EQ(servers.MapRequests(0x0437), (Packets{packet(packet({0x37, 0x04}, le32(LocalServers::kPufflingId)), {0})}));
    EXPECT_EQ(servers.MapRequests(0x0362), (Packets{packet({0x62, 0x03}, le32(LocalServers::kBerryId))}));
    EXPECT_EQ(servers.MapRequests(0x0438),
              (Packets{packet({0x38, 0x04, 3, 0, 28, 0}, le32(LocalServers::kPufflingId))}));
    std::string requestList;
    for (const std::string& r : requests)
        requestList += r + "\n";
    EXPECT_EQ(servers.MapRequests(0x0090), (Packets{packet(packet({0x90, 0x00}, le32(LocalServers::kGuideId)), {1})}))
        << "the map server heard:\n"
        << requestList;
    // The tick request of the map entry reached the map server too.
    EXPECT_FALSE(servers.MapRequests(0x0360).empty());
    EXPECT_EQ(SampleRunRead(folder / "answers.txt"),
              "talk window open\nitem on the ground no\nitem in the inventory yes\n"
              "item on the ground named Dewberry\n");
    // The options were saved at exit: the switches the sample module writes and the
    // client's own option lines (the folder's name is matched without case, as the
    // client's file layer does).
    std::string options;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
    {
        std::string name = std::filesystem::relative(entry.path(), folder.Path()).string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "savedata/optioninfo.lua")
            options = SampleRunRead(entry.path().string());
    }
    EXPECT_NE(options.find("CmdOnOffValues = {"), std::string::npos) << options;
    EXPECT_NE(options.find("OptionInfoList[\"WIDTH\"]"), std::string::npos) << options;
    // What the player sees then: the sample map around the player, the NPC, the monster
    // and the pond in the bottom right corner at a known water tick. The chat window's
    // scroll bar is left out: its thumb stands by how many lines the servers' answers have
    // added by then, which their timing decides.
    ExpectPngMatchesGolden(folder / "frame.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "sample_run.png").string(),
                           {GoldenSkip{578, 800, 22, 70}});
    // The greeting emotion over the player's head, and an inventory item dragged over the
    // map with its picture at the mouse.
    // The chat line took the keyboard and, with Shift and a press on the knife, its link.
    EXPECT_EQ(SampleRunRead(folder / "pictures.txt"),
              "emotion typed\ninventory open\ntab 1\nitem pressed\ndrag from 1\ndescription open\n"
              "keyboard with the chat line\n"
              "chat line holds \"<Tin Knife [2]>\"\neffect 157 typed\neffect 1202 typed\neffect 1059 typed\n"
              "effect 54 12 typed\neffect 546 typed\neffect 794 typed\nskill 2054 typed\n"
              "effect 1768 typed\neffect 1829 typed\neffect 0 typed\neffect 7 typed\neffect 48 typed\n"
              "effect 89 typed\nskill 5458 10 typed\nstatus 13 32 33 typed\ncooldown 3 typed\nunstatus 13 32 33 typed\n");
    // The emotion rises over the head by the clock: its disc's edge may stand one pixel
    // either way (at most a column and a row of it).
    ExpectPngMatchesGolden(folder / "emotion.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "emotion.png").string(), {},
                           40);
    // The level-up effect over the player, as the launcher draws it from its animation
    // file: its edges stand on the same sub-pixel places as the emotion's. The servers'
    // walkers still roam by their own clock then, so the sides of the picture, where they
    // may pass, are left out: the ring at the feet and the star at the head stay.
    ExpectPngMatchesGolden(folder / "effect157.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "effect_157.png").string(),
                           {{0, 0, 60, 180}, {180, 0, 60, 180}, {140, 0, 40, 40}}, 40);
    // The star sphere around the player and its ring on the ground, as the server's
    // "effect 1202" started it, the same number of frames after it first showed.
    ExpectPngMatchesGolden(folder / "effect1202.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "effect_1202.png").string(),
                           {{0, 0, 40, 180}, {200, 0, 40, 180}}, 40);
    // The ring of light around the player, halfway up, as the server's "effect 1059"
    // started it; the sides, where the walkers may pass, and the top, where the player's
    // balloon fades, are left out.
    ExpectPngMatchesGolden(folder / "effect1059.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "effect_1059.png").string(),
                           {{0, 0, 40, 240}, {200, 0, 40, 240}, {40, 0, 160, 16}}, 40);
    // The casting column and the two casting rings around the player, as the server's
    // "effect 54 12" started them together; the sides, where the walkers may pass, are
    // left out.
    ExpectPngMatchesGolden(folder / "effect54_12.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "effect_54_12.png").string(),
                           {{0, 0, 40, 240}, {200, 0, 40, 240}}, 40);
    // The sparkle bursts of "effect 546" around the player on the effect's 100th frame.
    ExpectPngMatchesGolden(folder / "effect546.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "effect_546.png").string(),
                           {{0, 0, 40, 240}, {200, 0, 40, 240}}, 40);
    // The lightning arcs, the orbs and the two animations, each alone around the player.
    // Then the hit sparks, the heal band, the pond and the storm spikes.
    for (const char* name : {"794", "833", "1768", "1829", "0", "7", "48", "89"})
        ExpectPngMatchesGolden(folder / (std::string("effect") + name + ".png"),
                               (std::filesystem::path(__FILE__).parent_path() / "golden" /
                                (std::string("effect_") + name + ".png"))
                                   .string(),
                               {{0, 0, 40, 240}, {200, 0, 40, 240}}, 40);
    // The fire bursts of Hells Drive scattered around the player.
    ExpectPngMatchesGolden(folder / "hellsdrive.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "hells_drive.png").string(),
                           {{0, 0, 40, 240}, {200, 0, 40, 240}}, 40);
    // The row of status icons under the top edge: the three debuffs, then the timed status
    // with its seconds left.
    ExpectPngMatchesGolden(folder / "status_icons.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "status_icons.png").string());
    // The chat window's tabs and last lines, the linked knife by its name on the last.
    ExpectPngMatchesGolden(folder / "itemlink.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "item_link_chat.png").string());
    ExpectPngMatchesGolden(folder / "dragged.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "dragged_item.png").string());
    // The item's description, opened from the inventory with a right click.
    ExpectPngMatchesGolden(folder / "description.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "sample_item_description.png").string());
    // The guide's talk window as the click on the guide opened it: the system-box frame
    // closed all round, the guide's line and the next button in the bottom right corner.
    ExpectPngMatchesGolden(folder / "talk.png",
                           (std::filesystem::path(__FILE__).parent_path() / "golden" / "npc_talk_window.png").string());
}

} // namespace
