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
