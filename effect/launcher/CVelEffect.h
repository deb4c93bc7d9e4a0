#pragma once

#include "actor/CRenderObject.h"
#include "actor/IVelEffect.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/Vec3f.h"
#include "platform/system/TestAccess.h"
#include "resource/CEZeffectRes.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <set>
#include <string>

class CAbleToMakeEffect;
class CEffectPrim;
class CMsgPayload;
class CTexture;
struct SPrimSegment;
struct SLauncherStep;

// The launcher effect: a world object that a carrier (CAbleToMakeEffect) creates for one
// effect id. Once per processing step it runs the case of its id: it follows its master,
// plays sounds, launches effect primitives and plays a layered .str animation anchored
// on the master. It ends when its frame count reaches its duration, when its case says
// so, or when its master goes away.
class CVelEffect : public CRenderObject, public IVelEffect, public IPrimLauncher
{
public:
    static constexpr int kMaxLayers = 128;
    static constexpr int kLevelCap = 50;
    // Messages a launcher handles.
    enum Message
    {
        MSG_TARGET_POINTS = 14,    // payload: the target point and a second point
        MSG_MASTER_GONE = 24,      // the master lets go; the effect ends at its next step
        MSG_PRIM = 25,             // a = 0: the sender primitive is gone; else detach all
        MSG_LEVEL = 44,            // a level, or (65535/65534, b, c) a preset
        MSG_PARAMS = 46,           // payload: four free parameters
        MSG_DURATION = 80,         // a: the duration in frames
        MSG_COLOUR_OVERRIDE = 127, // a, b, c: red, green, blue of the primitives
        MSG_PRIM_MODE = 143,       // a: 735..738, b: the mode of the primitive just launched
    };
    // The message a launcher sends its master when it goes.
    static constexpr int kMasterMsgEffectEnded = 23;

    CVelEffect();
    ~CVelEffect() override;

    // ---- World object ------------------------------------------------------------------
    bool OnProcess() override;
    void Render(const Matrix& view) override;

    // ---- The carrier's view (IVelEffect) ----------------------------------------------
    CRenderObject& Object() override { return *this; }
    int GetEffectId() const override { return m_effectId; }
    void SetForceRender(bool on) override { m_forceRender = on; }
    int GetTag() const override { return m_tag; }
    void SetTag(int tag) override { m_tag = tag; }
    int64_t GetInstanceKey() const override { return m_instanceKey; }
    void SetInstanceKey(int64_t key) override { m_instanceKey = key; }
    void Init(CAbleToMakeEffect* master, int effectId, const Vec3f& offset) override;
    void HandleMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c) override;
    // The same with the record that messages with points carry (14, 44 with 1058, 46);
    // without its record such a message changes nothing.
    void HandleMsgWithPayload(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c,
                              const CMsgPayload* payload) override;

    // ---- The primitives' view (IPrimLauncher) -----------------------------------------
    Vec3f GetLauncherPosition() const override { return position; }
    void GetScreenPos(float& x, float& y) const override
    {
        x = m_screenPos.x;
        y = m_screenPos.y;
    }
    int32_t GetFrameCounter() const override { return m_frame; }
    int32_t GetDuration() const override { return m_duration; }
    Vec3f GetTargetPos() const override { return m_targetPos; }
    void SetTargetPos(const Vec3f& target) override { m_targetPos = target; }
    void SetStepCounter(int32_t value) override { m_hitFlag = value; }
    int32_t GetColorOverride(int which) const override;
    bool IsAlwaysDrawn() const override { return m_forceRender; }
    CGameObject* GetCarrier() const override;
    uint32_t GetTargetActorId() const override { return m_targetActorId; }
    void HandleMsg(CGameObject* sender, int64_t msg, int64_t a, int64_t b, int64_t c) override;

    // ---- Own operations ----------------------------------------------------------------
    virtual bool ProcessLowRange();
    virtual bool ProcessHighRange();
    virtual int GetParam() const { return m_duration; }
    virtual void SetParam(int frames) { m_duration = frames; }

    // Makes a primitive of the kind bound to this effect at the offset, files it in this
    // effect's list and in the world; null (nothing filed) when there is no world.
    CEffectPrim* LaunchEffectPrim(int primId, float offsetX, float offsetY, float offsetZ);
    // The effect sound at the effect's position relative to the player, at height; the
    // file is named in UTF-8 and played by its code-page name.
    void PlayEffectSound(const char* file, float height = 0.0f);
    // The same with the listener's own position (0, height, 0).
    void PlayListenerSound(const char* file, float height = 0.0f);
    // The game mode's screen quake with the first argument.
    void Quake(int kind);
    // Copies the master's position into the effect's.
    void FollowMaster();

    // One frame of the .str animation anchored on the master moved by the offset; false
    // without a clip or once its passes are used up.
    bool ProcessStrAnimation(float offsetX, float offsetY, float offsetZ);
    bool ProcessStr() { return ProcessStrAnimation(0.0f, -80.0f, 0.0f); }
    // Starts the animation's pass over (and the frame count with it).
    void RewindStrAnimation();
    // Draws one layer of the clip with its state as one screen quad.
    void RenderStrLayer(int layer, const CEZeffectRes::lcKeyFrame& state, const Matrix& view);

    // The .str file the id plays ("%d" filled in) by its code-page name, its loop limit,
    // none when empty.
    struct StrChoice
    {
        std::string name;
        int loopLimit = 0;
    };
    static StrChoice ChooseStrFile(int effectId, bool minEffect);
    // The ids whose step also runs when no tick elapsed.
    static bool IsTickless(int effectId);

    // Sets a draw-style bit of the master when it is clear; true when this call set it
    // (the case then writes the value that goes with the bit).
    bool SetMasterFlag(uint32_t bit);
    // Adds degrees to the master's facing, less 360 once above 360.
    void TurnMaster(float degrees);
    // The point carried by the matrix's rows and translation.
    static void TransformPoint(Vec3f* out, const Vec3f& point, const Matrix& matrix);
    // Starts an effect of the effect manager at a point, linked to nothing.
    void LaunchManagerEffect(int effectId, const Vec3f& at);
    // A routine by its call text, through the routine table.
    bool CallRoutine(const std::string& call);
    // Cloaking: the master drawn at alpha 50, a sound on the first frame.
    void ProcessEffect120();
    // The illusion trail: a copy of the master every 5th frame at the held point, which
    // then moves halfway to the master.
    void ProcessEffect1081();

    // ---- Shared launch helpers of the per-effect routines ------------------------------
    // The frame count a routine that starts over on it finds, and the duration it then
    // takes: the effect launches again and lives practically without end.
    static constexpr int kRestartFrame = 99999998;
    static constexpr int kRestartDuration = 99999999;
    // The standard launch: a primitive of the id with this effect's duration, the render
    // flags and textureCount entries of which the listed ones are loaded in order (the
    // rest stay null and draw nothing). It becomes m_curPrim; null when none was made.
    CEffectPrim* LaunchPrim(int primId, int textureCount, std::initializer_list<const char*> textures,
                            int32_t renderFlags = 5);
    // A texture a routine names (written in UTF-8 here) through the texture manager, in
    // the code page; null for no name.
    static CTexture* LoadRoutineTexture(const char* name);
    // The item-folder icon of a skill's script name, in the code page; empty when the name
    // is missing, would leave the folder or does not fit.
    static std::string SkillIconName(int skillId);
    // A wave of freezing shards: four segments 20 frames apart at random turns, with the
    // opacity and the value the wave's primitive takes its tint from.
    CEffectPrim* LaunchShardWave(const char* textureName, int16_t alpha, int8_t value);
    // The duration becomes frames when it is below.
    void RaiseDuration(int frames);
    // On the restart frame: frame 0 again with the endless duration; true when it did.
    bool TakeRestart();
    // The player's position; the effect's own when there is no player.
    Vec3f PlayerPosition() const;
    // The colour mode the ring walls are drawn in for a colour code.
    static int RingColourMode(int code);

    // ---- Per-effect routines: rings and pillars ----------------------------------------
    void ProcessEffect12(int32_t startAlpha, const char* textureName, int8_t colourCode);
    void ProcessEffect54(const char* textureName, int8_t colourCode);
    void ProcessEffect367();
    void ProcessEffect441();
    void ProcessEffect342(const char* textureName);
    void ProcessEffect454(int8_t silent);

    // ---- Per-effect routines: ring-segment launches ------------------------------------
    void ProcessEffect374(const char* textureName, int8_t kind);
    void ProcessEffect438(const char* textureName);
    void ProcessEffect437(const char* textureName);
    void ProcessEffect487(const char* textureName);
    void ProcessFireWall(const char* textureName, int8_t code);
    void ProcessEffect222(const char* textureName);
    void ProcessEffect939(const char* textureName, int8_t colourMode);
    void ProcessEffect239(const char* textureName, int8_t colourMode);

    // ---- Per-effect routines: slashes, lines and aimed bursts --------------------------
    void ProcessEffect439(int16_t lineCode);
    void ProcessEffect303(int16_t side);
    void ProcessEffect300(int16_t baseAngle);
    void ProcessEffect416(const char* textureName);
    void ProcessEffect703(const char* textureName, int8_t value);
    void ProcessEffect791(int8_t value);

    // ---- Per-effect routines: single launches chosen by a kind -------------------------
    void ProcessEffect318(const char* textureName, int8_t kind);
    void ProcessEffect366(const char* textureName, int8_t index, int8_t kind);
    void ProcessEffect557(int8_t textureIndex, int8_t kind, int8_t textureSet);
    void ProcessEffect517(const char* textureName);
    void ProcessEffect242(const char* textureName, int8_t kind);
    void ProcessEffect280(const char* textureName, int8_t colourMode);
    void ProcessEffect277(const char* textureName, int8_t kind);
    void ProcessEffect334(int8_t level);

    // ---- Per-effect routines: letters, icons and floating glyphs -----------------------
    void ProcessAsura(int8_t variant);
    void ProcessSoulLink(int32_t unused);
    void ProcessEffect467(const char* textureName, int16_t launchFrame, int16_t mode);
    void ProcessEffect726(const char* textureName);
    void ProcessMelodyA(const char* textureName, int8_t kind);
    void ProcessEffect283(const char* textureName, int8_t kind);
    void ProcessEffect418(int8_t count, int8_t value);

    // ---- Per-effect routines: billboards over the carrier and sprite launches ----------
    void ProcessEffect348(const char* textureName, int8_t kind);
    void ProcessTorchGreen(int8_t kind);
    void ProcessEffect267(int8_t kind);
    void ProcessEffect302();

    // ---- Per-effect routines: ambient fields, sprays, coins and petals -----------------
    void ProcessStar(int8_t kind);
    void ProcessEffect757(const char* textureName, int8_t value);
    void ProcessIncAgility456(int8_t kind);
    void ProcessRcoin(int8_t kind);
    void ProcessWedding(const char* textureName, int8_t silent);
    void ProcessEffect665();
    void ProcessEffect340(const char* textureName);

    // ---- Per-effect routines: the sprite table -----------------------------------------
    // The sprite of a selector at the master, launched on frame 0 (selector 30: frame 30).
    void ProcessHBloodLust(uint8_t selector);

    // ---- Per-effect routines: sprite particles, debris and after-images ----------------
    void ProcessEffect383(int8_t kind);
    void ProcessEffect378();
    void ProcessEffect358(int8_t kind);
    void ProcessEffect618();
    void ProcessEffect522();
    void ProcessEffect617();
    void ProcessEffect752();
    void ProcessSageMagicRod();
    // Tints the master and leaves a blur copy of it every `every` frames in that colour.
    void LeaveBlurCopies(int every, int red, int green, int blue);

    // ---- Per-effect routines: ring columns ---------------------------------------------
    // A column of rings of the primitive id in the colour mode; its rings are set after.
    CEffectPrim* LaunchColumn(int primId, const char* textureName, float colourMode);
    // Four rising sparkles around the launcher: scale and value3 from their bases plus a
    // random part; plain ones have one texture and do not turn.
    void LaunchSparkles(float scaleBase, float value3Base, bool plain);
    void ProcessEffect253(const char* textureName, int8_t kind);
    void ProcessEffect312(const char* textureName, int8_t kind);
    void ProcessPortal();
    void ProcessTeleportation314(const char* textureName);
    // The glass walls: false once the frame count equals the duration.
    bool ProcessGlassWall315(const char* textureName);
    bool ProcessGlassWall754(const char* textureName, int8_t variant);
    void ProcessEffect343(const char* textureName, float offsetX, float offsetZ);
    void ProcessEffect200(const char* textureName, int8_t kind);
    void ProcessEffect650(const char* textureName);

    // ---- Per-effect routines: rings and waves ------------------------------------------
    void ProcessPermeterAttack(const char* textureName);
    void ProcessEffect231(const char* textureName, int8_t kind);
    void ProcessEffect488(const char* textureName, int8_t colourMode, int8_t layout);
    void ProcessEffect514(const char* textureName);
    void ProcessEffect226(int8_t black);
    void ProcessCruGrandCross(int16_t alpha, int8_t black);
    // A magic circle of four rings turned by the offset.
    void LaunchMagicCircle(const char* textureName, float colourMode, float distance, int16_t angleOffset);
    bool ProcessEffect337(int16_t angleOffset);
    bool ProcessEffect590(int16_t angleOffset);

    // ---- Per-effect routines: clouds, flashes and ice circles --------------------------
    void ProcessFreezingCircle(int8_t kind);
    void ProcessEffect307(const char* textureName, int8_t kind);
    void ProcessEffect227(int8_t kind);
    void ProcessEffect201(const char* textureName, int8_t kind);
    void ProcessEffect348B(const char* textureName);

    // ---- Per-effect routines: single-element flat effects ------------------------------
    void ProcessEffect787(int8_t mode);
    void ProcessEffect365(const char* textureName, int32_t startFrame, int8_t kind);
    void ProcessEffect326(const char* textureName, int8_t large);
    // A two-texture aura of id 61 at the master.
    void LaunchAura(const char* textureName, const char* second, float distance, uint8_t mode);
    void ProcessBlackMaximizePowerSwordBic(const char* textureName);
    void ProcessKyrieGuard(const char* textureName, int8_t kind);
    void ProcessEffect513();
    void ProcessPikapika();
    void ProcessEffect436(const char* textureName);
    void ProcessEffect650B(const char* textureName, int8_t kind);
    void ProcessEffect203(int8_t count, int8_t mode);

    // ---- Per-effect routines: electric arcs, sparks and beams --------------------------
    // The position of the beam's target actor (the player for the own account id); false
    // without one.
    bool FindBeamTarget(Vec3f& out) const;
    void LaunchBeam(const char* textureName, int16_t alpha, float distance, float value5);
    void ProcessEffect384();
    void ProcessEffect395();
    void ProcessEffect232(int8_t kind);
    // Four arcs of the primitive id from the launcher, in the code's look.
    CEffectPrim* LaunchArcs(int primId, int8_t code);
    void ProcessEffect433(int8_t code, int32_t unused);
    // Arcs fanned from the base angle on four frames from firstFrame on.
    void LaunchTurningArcs(int firstFrame, int8_t code, int16_t baseAngle, float lift, int16_t angle2);
    void ProcessEffect781(int8_t code, int16_t baseAngle);
    void ProcessEffect888(int8_t code, int16_t baseAngle);
    void ProcessEffect432(int8_t code, int16_t baseAngle);
    // Four white sparks from the launcher.
    CEffectPrim* LaunchSparks(int primId, int8_t kind);
    void ProcessEffect428(int8_t kind);
    void ProcessEffect429(int8_t kind);
    void ProcessEffect430(int8_t kind);
    void ProcessEffect330(int8_t kind);

    // ---- Per-effect routines: random segment bursts -----------------------------------
    void ProcessEffect651(const char* textureName, int8_t step, int8_t kind);
    void ProcessEffect310();
    void ProcessThunderBall(const char* textureName, int8_t kind);
    // Sparkles every 4th frame: frames 0 to 80, or 40 to 120 for kind 2.
    void ProcessEffect543(const char* textureName, int8_t kind);
    void ProcessEffect518(const char* textureName, int32_t unused);
    void ProcessEffect411(const char* textureName, int16_t baseAngle, int16_t launchCode);
    void ProcessEffect411B(const char* textureName, int8_t kind);
    void ProcessEffect297();
    void ProcessEffect503(const char* textureName);
    void ProcessEffect506(const char* textureName, int8_t kind);
    void ProcessEffect573(int8_t kind);
    void ProcessEffect349B(int8_t swap, int8_t narrow);
    void ProcessEffect713(int8_t kind);

    // ---- Per-effect routines: rings, circles and layered discs ------------------------
    // A magic circle on frame 0, rising rings on frame 1, cloud discs on frame 2.
    void ProcessEffect317(int8_t kind);
    void ProcessEffect561(int8_t kind);
    void ProcessEffect389(int8_t kind);
    void ProcessEffect650C(const char* textureName);
    void ProcessEffect248(const char* textureName, int8_t stop);
    void ProcessEffect410(const char* textureName, int32_t unused);
    void ProcessReadyPortal();
    void ProcessEffect754();
    void ProcessEffect444(int16_t baseAngle);
    void ProcessTeleportation304(const char* textureName, int16_t step);
    void ProcessEffect261(const char* textureName, int8_t code);
    void ProcessEffect223(const char* textureName, int8_t kind);
    void ProcessEffect224();
    void ProcessWBubble880(int16_t baseAlpha, const char* unused, int8_t code);
    // Three open rings bound to the target and the source; angle below 0 leaves the
    // rings' angle as it was.
    void LaunchBoundRings(const char* textureName, int16_t angle, bool writeProfile);
    void ProcessEffect552(const char* textureName);
    void ProcessEffect1205();

    // ---- Per-effect routines: wind, slashes, ivy, storm, waterfall and counters -------
    // The standard launch at height 0 bound to the target, the primitive at the launcher.
    CEffectPrim* LaunchWind(int primId, int textureCount, std::initializer_list<const char*> textures);
    // Gusts on each of frames 0 to 4, shifted each a step aside.
    void ProcessEffect624(const char* textureName);
    void ProcessEffect547(const char* textureName);
    void ProcessEffect553(const char* textureName, int8_t kind);
    void ProcessEffect621(const char* textureName, int8_t kind);
    void ProcessEffect551(int8_t code);
    void ProcessSonicWave(int8_t kind);
    void ProcessEffect409(int16_t angle);
    // A fan of four tendrils from the base angle: the fire ivy grows in late, the blue at once.
    void LaunchIvy(int primId, const char* textureName, float height, int16_t baseAngle, bool blue);
    void ProcessEffect408(const char* textureName, int16_t baseAngle, int32_t unused);
    void ProcessEffect346(const char* textureName, int16_t baseAngle, int8_t kind);
    void ProcessEffect435(const char* textureName, int8_t kind);
    void ProcessEffect345(const char* textureName);
    void ProcessEffect349(const char* unused, int8_t mode, int8_t narrow, int8_t set);
    void ProcessEffect758(const char* textureName, int16_t style, int32_t unused);

    // ---- Per-effect routines: sprites of the later routines ---------------------------
    // An angel figure on frame 0 (its wings again every third frame to 18); the angels add
    // two crossed ring stars on frames 65 and 66.
    void ProcessEffect338(int8_t figure);
    // A falling leaf or blossom every second frame below lastFrame.
    void LaunchFallingSprite(int lastFrame, bool blossom);
    void ProcessEffect333();
    void ProcessEffect163();
    void ProcessEffect453(int8_t kind);
    void ProcessVallentine(int8_t figure);
    // A glow disc on frame 0, two ring primitives on frames 1 and 2 and sparkle particles
    // every tenth frame; the restart value only sets the frame count back.
    void ProcessEffect321(const char* textureName, int8_t colour);

    // ---- Per-effect routines: sprite primitive effects -----------------------------------
    // A primitive of the id at the launcher, kept as m_curPrim (null when none was made).
    CEffectPrim* LaunchSpritePrim(int primId);
    // The flight toward the target of a primitive just launched (m_curPrim): it faces the
    // target, turned by `turn` degrees, and covers the way in 20 frames; a fireball's
    // facing is mirrored.
    void LaunchFlight(int turn, bool fireball);
    // Twelve fireballs in three volleys, tinted by each volley's red and green.
    void ProcessFireBallVolleys(const int (&reds)[3]);
    void ProcessFireBall891();
    void ProcessFireBall913();
    // Four rocket punches two frames apart, plain or green.
    void ProcessRocketPunches(bool green);
    void ProcessEffect806();
    void ProcessEffect935();
    void ProcessEffect901(int8_t kind);
    void ProcessEffect1240(int32_t effectId);
    void ProcessEffect851(int8_t subKind);
    void ProcessEffect853(int8_t kind);

    // ---- Per-effect routines: thrown objects, icons and shots toward the target --------
    // The ground distance from the launcher to its target.
    float GroundDistanceToTarget() const;
    // Throws toward the target; a target straight above or below flies one frame at no speed.
    void ProcessEffect298(const char* textureName, int8_t kind);
    // A tossed object toward the target at 2 a frame: first segment on, the others clear.
    CEffectPrim* LaunchToss(int primId, const char* textureName, int32_t startDelay, float scale, int16_t alpha,
                            uint8_t style);
    void ProcessCruShieldBoomerang249(const char* textureName);
    void ProcessBlueIvy412();
    void ProcessBlueIvy265();
    void ProcessCruShieldBoomerang520(const char* textureName);
    void ProcessEffect365B(const char* textureName, int8_t kind);
    // Four icons at the target on frame 0, the launcher lowered by 12 first.
    void LaunchIconSpray(const char* textureName, float spin, float speed, uint8_t mode);
    void ProcessEffect495(const char* textureName, float speed, int8_t kind);
    void ProcessEffect274(const char* textureName);
    // Four flecks around the launcher on frame 0, which then drops by 9; the late ones
    // follow the master only then.
    void LaunchLensFlecks(const char* textureName, int8_t kind, bool late);
    void ProcessEffect262(const char* textureName, int8_t kind);
    void ProcessEffect276(const char* textureName, int8_t kind);
    void ProcessEffect264();
    // How a bundle of streaks toward the target looks: start delays, spread around the
    // launcher, speed, length and reach.
    struct StreakLook
    {
        int delayBase;
        int delayRange;
        float spread;
        float distanceBase;
        float distanceStep;
        float lengthBase;
        float lengthStep;
        bool reachFromDistance;
        float reachBase;
        float reachStep;
        float value5;
    };
    void LaunchStreaks(const char* textureName, const StreakLook& look);
    void ProcessEffect388();
    void ProcessEffect393();
    void ProcessEffect329();
    // Notes toward the target on frames 0, 10 and 20, kept out of the last-primitive slot.
    void ProcessEffect969(const char* textureName, int8_t kind);

    // ---- Per-effect routines: layered rings ------------------------------------------
    // A launch with the render flags and the launcher's duration.
    CEffectPrim* LaunchLayers(int primId, int32_t renderFlags = 5);
    void ProcessWBubble830(int32_t startAlpha, const char* unused, int8_t kind);
    void ProcessYBfire(int32_t startAlpha, const char* unused, int8_t kind);
    void ProcessMusic(int32_t startAlpha, const char* unused, int8_t kind, float scale);
    void ProcessEffect805(int32_t startAlpha, const char* textureName, int8_t kind);
    void ProcessEffect884(const char* textureName);
    void ProcessEffect2338(const char* textureName);
    void ProcessEffect911();
    // A fan of four layers opening toward the target.
    CEffectPrim* LaunchFan(float distance, float scale);
    void ProcessEffect832(const char* textureName, int8_t offset);
    void ProcessEffect1678(const char* textureName, int8_t large);

    // ---- Per-effect routines: small ones ----------------------------------------------
    // On frame 0 or the restart frame: one segment of the primitive over the whole view
    // with one texture, the launcher raised by 9; null on the other frames.
    CEffectPrim* LaunchOverlay(int primId, const char* textureName);
    void ProcessPoisonF(int8_t texture);
    void ProcessEffect669(int8_t mode, uint8_t blue, uint8_t green, uint8_t red);
    // The fireworks sound on frame 300; the frame count loops from above 2300 to 299.
    void ProcessEffect301();
    // False once the animation is done (the effect then ends).
    bool ProcessEffect246();
    // The local player shouts a line of a performance file (kind 0 or 1).
    void ProcessEffect295(int8_t kind);

    // ---- Per-effect routines: streaks and lines ----------------------------------------
    // How a bundle of four lines toward the target is drawn.
    struct LineBundle
    {
        int32_t renderFlags;
        const char* texture;
        bool spreads; // the four random spreads are written
        int distanceSteps; // distance 0.x from r%distanceSteps
        float distanceBase;
        int lengthBase;   // value3 = r%31 + lengthBase
        int modeBase;     // mode = modeBase + r%3
        int widthSteps;   // value4 = (r%widthSteps) x 0.1 + widthBase
        float widthBase;
    };
    // A primitive of four lines aimed along the direction to the target on frame 0.
    void LaunchLineBundle(int16_t kind, const LineBundle& look);
    void ProcessEffect836(int16_t kind, const char* textureName);
    void ProcessEffect893(int16_t kind);
    void ProcessEffect1409(int16_t kind);
    void ProcessEffect854(int8_t subKind, const char* textureName);
    void ProcessEffect854B(const char* textureName, int8_t subKind);
    void ProcessEffect856(const char* textureName, int8_t subKind);
    void ProcessEffect857(const char* textureName, int32_t unused);
    void ProcessEffect794(int32_t unused, int16_t segmentAngle);

    // ---- Per-effect routines: pulses, shockwaves and bursts ---------------------------
    // A ring burst on frame 0: four quarter-turn rings, each with its own ground direction
    // and speed; 804's rings also carry the vector to the target.
    void LaunchRingBurst(const char* textureName, int8_t kind, bool towardTarget);
    void ProcessEffect718(const char* textureName, int8_t kind);
    void ProcessEffect804(const char* textureName, int8_t kind);
    // A shockwave of four segments a frame over its first frames, `step` degrees apart.
    CEffectPrim* LaunchShockwave(int primId, const char* textureName, int frames, int step);
    void ProcessEffect895(const char* textureName, int32_t unused1, int32_t unused2);
    void ProcessEffect896(const char* textureName, int32_t unused1, int32_t unused2);
    void ProcessEffect897(const char* textureName, int32_t unused1, int32_t unused2);
    void ProcessEffect898(const char* textureName, int32_t unused1, int32_t unused2);
    void ProcessEffect900(const char* textureName, int32_t unused1, int32_t unused2);
    // A ring pulse every 100 frames at the height given, its last segment's angle as given.
    void LaunchRingPulse(float height, int16_t lastAngle);
    void ProcessEffect822(int8_t kind);
    void ProcessEffect1569(int8_t kind);
    void ProcessEffect861(const char* textureName, int8_t colour);
    // Up to five balls orbiting the master, counted by the target's x.
    void ProcessEffect833(int32_t unused);
    void ProcessEffect882(const char* textureName, int8_t colour, int32_t unused);

    // ---- Per-effect routines: ground, column and standing effects ---------------------
    // Fills textures first.. of the primitive with the pattern's names for n = from..to.
    static void LoadNumberedTextures(CEffectPrim& prim, int first, const char* pattern, int from, int to);
    // Four meteors aimed at the target, 25 frames apart, with their sounds.
    void ProcessWizardMeteo(int8_t kind);
    void ProcessEffect883(const char* textureName, int8_t kind);
    void ProcessEffect811(const char* textureName, int8_t value);
    void ProcessEffect796(const char* textureName, int32_t unused);
    void ProcessEffect849(const char* textureName, int8_t subKind);
    void ProcessEffect831(const char* textureName, int8_t kind);
    void ProcessEffect839(const char* firstName, const char* secondName, int32_t unused);
    void ProcessTorchRed(const char* unused, int8_t kind, int16_t angle);
    void ProcessWCWater(int32_t unused);

    // ---- Per-effect routines: sprays and scatters --------------------------------------
    // Ice or water shards on frame 0 in a box sized by the first parameter (at least 10),
    // turned by the second and coloured by the six digits of the third.
    void ProcessEffect846(int32_t unused1, int32_t unused2);
    // Dust clouds set out from the master toward the target on frames 0 and 1: near and
    // small (892) or spread wide and large (1030).
    void LaunchDust(bool wide);
    void ProcessEffect892();
    void ProcessEffect1030();
    // A cloud of drifting points (two textures) at the launcher's position.
    CEffectPrim* LaunchPoints(const char* first, const char* second);
    // Healing or draining particles around the master every fourth frame to 20.
    void ProcessEffect331(const char* textureName, int8_t kind);
    // Snow around the master every eighth frame to 96.
    void ProcessEffect726B(const char* unused, int8_t kind);

    // ---- Per-effect routines: screen sparkles and the master ---------------------------
    // The master's projected screen point into the launcher's screen position.
    void StoreMasterScreenPoint();
    // A sparkle flat on the screen around the master, every even frame: white or grey
    // channels (813) or tinted by the kind (847).
    void ProcessEffect813(int32_t unused);
    void ProcessEffect847(int8_t kind);
    // The status icon over the master on frame 0 and sparkles every even frame: raised
    // (kind 1) or lowered (kind 0); false when a texture comes back null.
    bool ProcessIncAgility2288(int8_t kind, const char* textureName);
    // The master drawn dark and nearly clear for as long as the effect lives.
    void ProcessAssasinCloaking();
    // Whether the launcher's own animation, raised by 80 over the master, still runs.
    bool ProcessEffect920();
    // The master as a render object, null once it is gone.
    CRenderObject* GetMaster() const { return m_master; }

    // ---- Recipe launches of the hit, aura, particle and copy routines -----------------
    // A primitive of the kind at the offset, kept as m_curPrim (null when none was made).
    CEffectPrim* LaunchKind(int kind, float x = 0.0f, float y = 0.0f, float z = 0.0f);
    // The master's facing subtracted from 180, whole, brought into 0..359.
    int MasterBackAngle() const;

    // ---- Per-effect routines: hits and bursts -----------------------------------------
    void ProcessEffect0();
    void ProcessEffect1(int8_t variant);
    void ProcessEffect2();
    void ProcessEffect3();
    void ProcessEffect4();
    void ProcessEffect5();
    void ProcessEffect51();
    void ProcessEffect16();
    void ProcessEffect99();
    void ProcessEffect98();
    void ProcessEffect11();
    void ProcessEffect38();
    void ProcessEffect50();

    // ---- Per-effect routines: auras, bands and sparkles -------------------------------
    void ProcessEffect42();
    void ProcessEffect73();
    // The animation runs to frame 299; from frame 300 on false.
    bool ProcessEffect170();
    void ProcessEffect21();
    void ProcessEffect493();
    void ProcessEffect20(int8_t variant);
    void ProcessEffect9();
    void ProcessEffect6();
    void ProcessEffect7();
    void ProcessEffect14();
    void ProcessEffect138(int8_t variant);
    void ProcessEffect63();

    // ---- Per-effect routines: sprite particles and projectiles ------------------------
    void ProcessEffect39();
    bool ProcessEffect86();
    void ProcessEffect71();
    void ProcessEffect165();
    // Falcon strikes: ten streaks on frame 0, then a strike every third frame from frame
    // 36 while the strikes of all such effects since the last frame 0 are below the level.
    void ProcessEffect115();
    // Coins on frame 20; false from frame 100 on.
    bool ProcessEffect10();
    void ProcessEffect212();
    void ProcessEffect373();
    void ProcessEffect45();
    // Fire bolts falling onto the master, as many as the level was before frame 12, with
    // sparks where the last one is and a ring at the master when one lands.
    void ProcessEffect31();
    void ProcessEffect24();
    void ProcessEffect751();
    void ProcessEffect216(int8_t count);
    void ProcessEffect217();
    // Sparks spiralling along the line to the target: red ones turned against the target's
    // bearing, or blue ones (mirrored) turned with it.
    void LaunchSpiralSparks(int count, bool mirrored);

    // ---- Per-effect routines: spikes and panels ---------------------------------------
    void ProcessEffect79(int8_t variant);
    void ProcessEffect732();
    void ProcessEffect28();
    void ProcessEffect27(int8_t variant);
    void ProcessEffect123();
    // A line of spikes walking from the master to the target point, ice (27) or stone
    // (123, every third frame); it stops for good once a spike stands within 2.5 of it.
    void WalkSpikeLine(bool stones, int8_t variant);
    void ProcessEffect132();
    void ProcessEffect142();
    void ProcessEffect137();
    void ProcessEffect114();
    // The glass walls: false once the frame count equals the duration.
    bool ProcessEffect13();
    void ProcessEffect196();
    void ProcessEffect118();
    void ProcessEffect119(int8_t variant);

    // ---- Per-effect routines: rings, bands and domes ----------------------------------
    void ProcessEffect17();
    void ProcessEffect942();
    void ProcessEffect36();
    void ProcessEffect35();
    void ProcessEffect140();
    void ProcessEffect34();
    void ProcessEffect122();
    void ProcessEffect8();
    // Loops every 145 frames: its frame count goes back to 0 and it never ends by itself.
    void ProcessEffect61();

    // ---- Per-effect routines: columns and streak auras --------------------------------
    // A band that grows upward from the master at the height speed for life frames.
    CEffectPrim* LaunchColumn(float heightSpeed, int life);
    bool ProcessEffect218();
    bool ProcessEffect219();
    // The fury auras: the master tinted from frame 0, streaks in their colour, the tint
    // taken off and false on the first frame above 150.
    bool ProcessEffect756();
    bool ProcessEffect220();
    bool RunFury(int tintRed, int tintGreen, int tintBlue, int red, int green, int blue, bool sound);
    // Takes off the tint this effect gave its master, when it gave one.
    void ClearMasterTint();
    void ProcessEffect43();
    void ProcessEffect37();
    void RunAgilityGlow(const char* sound, const char* glowTexture, uint8_t runMode);

    // ---- Per-effect routines: sparks and particles ------------------------------------
    void ProcessEffect180();
    void ProcessEffect81();
    void ProcessEffect18();
    void ProcessEffect100();
    void ProcessEffect72();
    void ProcessEffect171();
    void ProcessEffect44();
    // A puff of smoke drifting up from the offset for the effect's duration.
    CEffectPrim* LaunchSmokePuff(float x, float y, float z);
    // Snow around the player while more than 160 frames of the effect remain; nothing
    // without a player.
    void ProcessEffect162();

    // ---- Per-effect routines: sights and sprites --------------------------------------
    void ProcessEffect33();
    void ProcessEffect601();
    void ProcessEffect22();
    // Sights laid down every second frame on a circle around the master, with shadows.
    void LayCirclingSights(float alpha, bool shadows);
    void ProcessEffect62();
    void ProcessEffect53();
    void ProcessEffect622();
    void ProcessEffect47();

    // ---- Per-effect routines: projectiles and billboards ------------------------------
    // Turns the primitive toward the target point (its yaw the facing negated) and
    // answers the ground distance to it.
    float AimAtTarget(CEffectPrim& prim);
    // A bolt spiralling along the line to the target, arriving at the end of its life.
    void LaunchSpiralBolt(const char* sprite, float roll, float size, bool spriteFirst);
    // Bolts falling onto the master one every 10 frames from frame 12, as many as the
    // level was before; fire bolts leave sparks where the last one is. A landing bolt
    // leaves a ring.
    void RunBoltVolley(bool fire);
    void ProcessEffect26();
    void ProcessEffect15(int8_t variant);
    void ProcessEffect117();
    void ProcessEffect80();
    void ProcessEffect93(int8_t variant);
    void ProcessEffect94(int8_t variant);
    void ProcessEffect116();

    // ---- Per-effect routines: on the screen, and the status icon panel ----------------
    void ProcessEffect32();
    void ProcessEffect46();
    void ProcessEffect128();
    void ProcessEffect121();
    void ProcessEffect40();
    void ProcessEffect215();
    void ProcessEffect82();
    // The player's status icons, built on frame 0 and again on each rebuild request (a
    // level from message 44), which ends the icons of the build before.
    void ProcessEffect164();
    // One icon per status of the session's list that has a picture, laid out for a screen
    // of that size; the shown ids go to the session's list of shown icons.
    void BuildStatusPanel(int width, int height);

    // ---- Per-effect routines: on the ground, spikes and glows -------------------------
    // The effect's height 2 units above the ground under it.
    void SnapToGround();
    void ProcessEffect74();
    bool ProcessEffect89();
    void ProcessEffect60();
    void ProcessEffect160();
    void ProcessEffect159();
    int ProcessEffect48();
    bool ProcessEffect1051();

    // ---- Per-effect routines: copies of the master ------------------------------------
    void ProcessEffect166();
    void ProcessEffect824();
    void ProcessEffect925();
    void ProcessEffect792();

    // ---- Fields, in declaration order ---------------------------------------------------
    // (Other launcher code knows some of them by other names: m_frame is the frame
    // counter, m_targetPos2 the source position, m_prims the primitive list, m_curPrim the
    // last primitive, m_hitFlag the step counter a landing primitive sets.)
    CRenderObject* m_master = nullptr;
    float m_params[4] = {};
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
    Vec3f m_screenPos;
    int m_effectId = 0;
    int m_repeatCount = 1;
    int m_hitFlag = 0;
    int m_level = 0;
    int m_frame = 0;
    int m_duration = 0;
    Vec3f m_targetPos;
    Vec3f m_targetPos2;
    Vec3f m_targetPos3;
    std::list<CEffectPrim*> m_prims; // not owning: each primitive is a world object
    CEZeffectRes* m_strRes = nullptr;
    const CEZeffectRes* m_strAnim = nullptr; // the clip inside m_strRes
    std::array<CEZeffectRes::lcKeyFrame, kMaxLayers> m_layerStates{};
    int m_finishedLayers = 0;
    int m_layersToFinish = 0;
    std::array<uint8_t, kMaxLayers> m_layerVisible{};
    std::array<int, kMaxLayers> m_layerKey{};
    int m_loopCount = 0;
    int m_loopLimit = 0;
    CEffectPrim* m_curPrim = nullptr;
    int m_colorOverride[4] = {-1, -1, -1, -1};
    bool m_forceRender = false;
    int m_tag = 0;
    int64_t m_instanceKey = 0;
    uint32_t m_targetActorId = 0; // the second actor of a linked effect, from message 14
    bool m_masterTinted = false;  // a fury aura tinted the master and has not taken it off

private:
    template <class> friend struct ::TestAccess;

    // Ids reported as invalid, each once: an id from a packet may arrive many times, and
    // each report is a box the player has to close.
    static std::set<int>& ReportedInvalidIds();
    // The strikes launched since the last frame 0 of any falcon-strike effect.
    static int& SharedStrikes();

    // Runs the id's case; false ends the effect without counting the frame.
    bool RunCase();
    bool RunSteps(const SLauncherStep* steps, int count);
    // Reports an id without a case once and ends the effect.
    bool EndInvalid();
    void LoadStrFor(int effectId);
    int StrLayerCount() const;
    void StepLayer(int layer);
    void ApplyKey(int layer, const CEZeffectRes::lcKeyFrame& key, int64_t d);
    // The part of the id's case written as code; true lets the case go on.
    bool RunCodedCase();
    // Case 140: a band every 25th frame.
    void LaunchBand();
    // Case 1004: a copy of the master a little behind it.
    void LeaveIllusion();
    // Cases 1602 to 1606: a plant where the effect stands.
    void PlantIllusion(const char* actFile, int job);
    // Case 1448: effects around the master every 40th frame and a rune panel at frame 0.
    void RunRuneCircle();
};
