#pragma once

#include <cstdint>
#include <initializer_list>

// One step of a launcher effect's case: what it does, on which frames, with what. A case
// is a list of steps run in order once per processing step (see CLauncherCaseTable).
struct SLauncherStep
{
    enum Kind : uint8_t
    {
        kFollow,           // copy the master's position into the effect's
        kSound,            // the effect sound `text` at height `a`
        kListenerSound,    // the sound `text` at the listener, height `a`
        kOneInSound,       // draw a random number below `b`; on 0 the sound `text` at height `a`
        kHitSound,         // one of the two fire hit sounds, chosen at random
        kQuake,            // the game mode's screen quake of kind `a`
        kStr,              // one frame of the .str animation at offset (a, b, c)
        kStrOnTarget,      // the same with the master moved to the target point meanwhile
        kCall,             // a routine of the launcher, named with its arguments in `text`; without
                           // a text the id's own routine, with the int argument `a` unless it is -1
        kDurationUntilEnd, // the duration becomes 9999: the animation or a removal ends it
        kMasterFlag,       // set draw-style bit `a` of the master when it is clear
        kMasterColour,     // the master's colour bytes become (a, b, c); its alpha stays
        kMasterTurn,       // the master's facing grows by `a` degrees, less 360 once above 360
        kCoded,            // the part of the id's case written as code (CVelEffect::RunCodedCase)
    };
    // What a false result of the step does.
    enum OnFalse : uint8_t
    {
        kIgnore,    // nothing: the result is not used
        kEnd,       // the case ends the effect (the arrowed rows)
        kRewind,    // the animation starts over
        kEndFrames, // the frame count jumps to 9999 and the effect ends
    };
    static constexpr int kMaxFrames = 10;

    Kind kind = kFollow;
    OnFalse onFalse = kIgnore;
    // The frames the step runs on; none listed: every frame.
    int16_t frames[kMaxFrames] = {};
    uint8_t frameCount = 0;
    // A span of frames the step runs on besides (first..last, last -1: no end); first -1:
    // no span.
    int16_t spanFirst = -1;
    int16_t spanLast = -1;
    // Besides: frames whose remainder by modulus is below `below` (or, with atLeast, not
    // below it); modulus 0: any frame.
    uint8_t modulus = 0;
    uint8_t below = 0;
    bool atLeast = false;
    const char* text = nullptr;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // The step runs this many times in the frame.
    int16_t repeat = 1;

    bool RunsOn(int frame) const
    {
        if (spanFirst >= 0 && (frame < spanFirst || (spanLast >= 0 && frame > spanLast)))
            return false;
        if (modulus != 0 && ((frame % modulus < below) == atLeast))
            return false;
        if (frameCount == 0)
            return true;
        for (int i = 0; i < frameCount; ++i)
            if (frames[i] == frame)
                return true;
        return false;
    }

    // ---- Builders for the case tables -----------------------------------------------
    SLauncherStep At(std::initializer_list<int> list) const
    {
        SLauncherStep step = *this;
        step.frameCount = 0;
        for (int frame : list)
            if (step.frameCount < kMaxFrames)
                step.frames[step.frameCount++] = static_cast<int16_t>(frame);
        return step;
    }
    SLauncherStep Arrowed() const
    {
        SLauncherStep step = *this;
        step.onFalse = kEnd;
        return step;
    }
    SLauncherStep Times(int count) const
    {
        SLauncherStep step = *this;
        step.repeat = static_cast<int16_t>(count);
        return step;
    }
};
