#pragma once

#include "foundation/math/Vec3f.h"
#include "world/CActorPickNode.h"

#include <cstdint>

class CGameActor;
class CMsgPayload;
class CWorld;
class Matrix;

// Base of everything a world processes and draws: actors, the player, items, skill
// units, the mouse pointer, effects and their primitives. The world owns the objects
// filed in it and deletes them through the virtual destructor.
class CGameObject
{
public:
    // What the world and the levels below the actors read of an object that is an
    // actor. Other objects have none of it.
    struct ActorFacts
    {
        int objectKind = -1; // object-type byte (0 player character, 7 pet, ...)
        int job = 0;
        int spriteJob = 0; // the job whose body sprite is drawn
        int level = 0;
        int guildId = 0;
        int stateKind = 0; // 3: dead
    };

    CGameObject() = default;
    virtual ~CGameObject();
    CGameObject(const CGameObject&) = delete;
    CGameObject& operator=(const CGameObject&) = delete;

    // One tick of the object; false asks the world to take it out and delete it.
    virtual bool OnProcess() { return true; }
    // One object message with four 64-bit arguments. A record travels as the payload,
    // never as an address in an argument.
    virtual void SendMsg(CGameObject* /*sender*/, int /*msg*/, int64_t /*a*/ = 0, int64_t /*b*/ = 0,
                         int64_t /*c*/ = 0, int64_t /*d*/ = 0, const CMsgPayload* /*payload*/ = nullptr)
    {
    }
    // Draws the object with the frame's view matrix.
    virtual void Render(const Matrix& /*view*/) {}
    // The sprite direction 0..7 of a facing angle as seen from the camera.
    virtual int GetDirection(float /*angle*/) { return 0; }
    // The object as an actor, or null when it is none.
    virtual CGameActor* AsActor() { return nullptr; }
    virtual const CGameActor* AsActor() const { return nullptr; }
    // False for an object that is no actor.
    virtual bool GetActorFacts(ActorFacts& /*out*/) const { return false; }
    // Where the object stands in the world (y the height, negative up); false for an
    // object without a place.
    virtual bool GetPosition(Vec3f& /*out*/) const { return false; }
    // The screen box, kind and depth the object was drawn with in this frame, for the
    // actor pick tree; false for an object that cannot be picked or was not drawn.
    virtual bool GetPickEntry(CActorPickNode::lcPick& /*out*/) const { return false; }
    // A skill unit whose own effects still run stays in the world after its removal
    // until its step answers false.
    virtual bool MustLinger() const { return false; }

    // The world the object is filed in, or null.
    CWorld* GetWorld() const { return m_world; }

    int32_t aid = 0;        // object id: the account id for players
    int32_t gid = 0;        // character id
    uint8_t isRemoving = 0; // set while the object is being removed
    int32_t isPc = 0;       // 1 for player characters

protected:
    // Marks the object as drawn in the world's current drawing pass. Only an object
    // drawn in the pass files a pick box: one hidden or off the screen in this frame
    // must not be clicked where it stood before.
    void MarkDrawn() { m_drawnPass = s_drawPass; }
    bool IsDrawnThisPass() const { return m_drawnPass == s_drawPass; }

private:
    friend class CWorld;
    // Counted up by every drawing pass of a world; 0 is never a pass.
    static uint32_t s_drawPass;
    uint32_t m_drawnPass = 0;
    CWorld* m_world = nullptr;
    bool m_retired = false; // removed from its world, waiting to be destroyed
};
