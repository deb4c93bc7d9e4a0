#pragma once

#include "data/barter/ExpandedBarterMarketItem.h"
#include "game/mode/SAnnouncement.h"
#include "game/mode/SDragState.h"
#include "game/mode/SOngoingQuestInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CGameActor;
class CGameMode;
class CGameObject;
class INameBalloon;
class IStatusTooltip;
class CWorld;
struct SMinimapDraw;
class UIWindow;

// What the game mode asks of the levels above it (effects, the input of the windows,
// the chat commands) and of parts not built yet. The composition root fills each entry
// at start-up; an empty entry does nothing.
struct GameModeHooks
{
    // Effect manager: one tick of every running effect, and the end of all of them.
    std::function<void()> processEffects;
    std::function<void()> deleteAllEffects;
    // The mouse-pointer object of a fresh world; the world owns what is returned.
    std::function<CGameObject*(CWorld& world)> makeMousePointer;
    // The per-frame input of the game mode (keys, mouse, picking), run twice a frame.
    std::function<void(CGameMode& mode)> processInput;
    // The hourly play-time notice: shows the hours passed in the balloon given (made when
    // null) and answers the balloon, which the window manager owns.
    std::function<UIWindow*(UIWindow* balloon, int hours)> showPlayTimeNotice;
    // An announcement balloon (made when null; the window manager owns it) shows the
    // announcement and is placed; answers the balloon.
    std::function<UIWindow*(UIWindow* balloon, const SAnnouncement& announcement)> showAnnouncement;
    // A chat command by number with its argument text, as typed in the chat.
    std::function<void(CGameMode& mode, int command, const char* argument)> runChatCommand;
    // The player-name dictionary: a character's id and name.
    std::function<void(int charId, const std::string& name)> addPlayerName;
    // The names on the whisper-block list.
    std::function<std::vector<std::string>()> whisperBlockNames;
    // The chat log: whether chat auto-save is on, and the end of its file.
    std::function<bool()> chatAutoSaveOn;
    std::function<void()> closeChatLog;
    // The replay recorder: its counters at a map entry, and the end of a recording.
    std::function<void()> resetReplayCounters;
    std::function<void()> stopReplayRecording;
    // The replay recorder notes a whisper sent (target and line) while it records.
    std::function<void(const std::string& target, const std::string& line)> recordWhisperEvent;
    // The shortcut bar: the skill id held by the slot shown at the column of its first row
    // (the wheel's 6 and 7, the right button's 8); 0 for none.
    std::function<int(int column)> slotSkill;
    // A name balloon control, horizontal or vertical, made and added to the window
    // manager's list; null when none can be made.
    std::function<INameBalloon*(bool vertical)> makeNameBalloon;
    // The status icon tooltip balloon, made and added on top of the window manager's
    // list; null when none can be made.
    std::function<IStatusTooltip*()> makeStatusTooltip;
    // A translucent text balloon (made when null and added to the window manager's list)
    // shows the text in the colour; answers the balloon, which the window manager owns.
    std::function<UIWindow*(UIWindow* balloon, const std::string& text, uint32_t colour)> showTextBalloon;
    // A translucent text balloon (made when null and added to the window manager's list)
    // shows the lines whole in the colour, at the top centre of the screen; answers the
    // balloon, which the window manager owns.
    std::function<UIWindow*(UIWindow* balloon, const std::vector<std::string>& lines, uint32_t colour)>
        showTopLines;
    // The renderer draws one picture or icon of the minimap.
    std::function<void(const SMinimapDraw& draw)> drawMinimap;
    // The wait window (made when missing) shows a message string by number.
    std::function<void(int msgId)> showWaitMessage;
    // The tips-at-start-up setting, read anew: while it is on the run's first map opens
    // the tip box.
    std::function<bool()> tipsAtStartup;
    // The illustration window shows a picture at the place (and with the title and close
    // button) of the server's position code.
    std::function<void(UIWindow* window, const std::string& picture, int code)> showIllustration;
    // The status effects an actor's option and effect-state bits call for.
    std::function<void(CGameActor& actor, int option, int effectBits)> updateActorEffects;
    // The chat log takes a line said near the player.
    std::function<void(const std::string& line)> writeChatLog;
    // The quest manager: marks a quest active or not (1 when it knows the quest already),
    // keeps a quest just taken on, and refreshes its windows.
    std::function<int(uint32_t questId, int active)> setQuestFlag;
    std::function<void(uint32_t questId, const SOngoingQuestInfo& quest)> storeOngoingQuest;
    std::function<void()> refreshQuestWindows;
    // The expanded barter market takes its list afresh.
    std::function<void(const std::vector<ExpandedBarterMarketItem>& items)> setExpandedBarterItems;
    // The player's status effect object shows the player's statuses afresh (not while the
    // window manager's state value is 2).
    std::function<void()> refreshStatusEffect;
    // The pet manager: whether the pet of an egg feeds itself (empty: the option is left).
    std::function<bool(int eggItemId)> isAutoFeedingPet;
    // The window under the point takes a dropped item or shortcut; false when none does.
    std::function<bool(int x, int y, const SDragState& drag)> dropOnWindow;
    // The party board's web service drops the player's recruitment entry, when it has one
    // (empty: no party board).
    std::function<void()> stopPartyRecruiting;
    // The party board's web service drops the entry of a party that can no longer be
    // joined, named by its master's account id (empty: no party board).
    std::function<void(uint32_t masterAccountId)> deletePartyBoardEntry;
    // The HP/SP gauge over the player (62 x 22, reading the session's HP and SP); the game
    // mode places it and adds it to the window list.
    std::function<UIWindow*()> makeHpSpGauge;
    // The macro reporter's picking in the world: false while it is closed or not ticked
    // active; else its mode (0: a left click on a player lists him, 1: a right click on
    // the ground reports the cells within range) and range.
    std::function<bool(int& mode, int& range)> macroReporterPicking;
    // The macro reporter lists the actor clicked / reports the cells around the cell.
    std::function<void(int actorId)> macroReportActor;
    std::function<void(int cellX, int cellY, int range)> macroReportRange;
};

extern GameModeHooks g_gameModeHooks;
