#include "ui/UIReplayHooks.h"

UIReplayHooks g_uiReplayHooks;

bool UIReplayRecording()
{
    return g_uiReplayHooks.isRecording && g_uiReplayHooks.isRecording();
}

bool UIReplayPlaying()
{
    return g_uiReplayHooks.isPlaying && g_uiReplayHooks.isPlaying();
}

bool UIReplayHidesChat()
{
    return UIReplayPlaying() && g_uiReplayHooks.showChatWindow && !g_uiReplayHooks.showChatWindow();
}
