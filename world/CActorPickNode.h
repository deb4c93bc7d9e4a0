#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The objects drawn in the current frame, by the screen box each was drawn in, so that
// the game mode can ask which one lies under the mouse. It is emptied before every frame
// and when the game mode ends; only boxes inside the picking area are kept. A pick names
// the object by its id: no address outlives the frame.
class CActorPickNode
{
public:
    // What a picked object is to the game mode.
    enum Kind : int32_t
    {
        kActor = 0,
        kGroundItem = 1,
        kSkillUnit = 2,
        kOther = 3,
        kOwnedObject = 4, // an object with an owner (a companion and the like)
    };

    struct lcPick
    {
        // The screen box, edges inclusive.
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        // Reciprocal depth of the object's point: larger is nearer.
        float rhw = 0.0f;
        int32_t objectId = 0;
        int32_t kind = kOther;
        int32_t jobOrUnit = 0; // the job of an actor, the unit id of a skill unit
        int32_t pvp = 0;       // the player-versus-player flag

        bool Contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    };

    // Sets the screen area in which objects are picked and empties the node. The flag
    // is kept as given.
    void SetArea(int32_t flag, int32_t x, int32_t y, int32_t width, int32_t height);
    void Clear() { m_picks.clear(); }

    // Files the box of an object drawn in this frame; a box that is empty, not finite
    // or wholly outside the area is left out.
    void Add(const lcPick& pick);

    // The object under the screen point: of the boxes holding it the nearest (largest
    // rhw), and of equally near ones the last drawn. The object whose id is behindId (the
    // player's own figure) is taken only when no other box holds the point, so that it
    // does not hide what stands behind it. False when none holds it or the point is
    // outside the area.
    bool Pick(float x, float y, lcPick& out, int32_t behindId = 0) const;

    size_t GetCount() const { return m_picks.size(); }
    const std::vector<lcPick>& GetPicks() const { return m_picks; }
    int32_t GetFlag() const { return m_flag; }

private:
    bool InArea(float x, float y) const;

    int32_t m_flag = 0;
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    bool m_hasArea = false;
    std::vector<lcPick> m_picks; // in drawing order
};

// The game mode's actor pick tree: filled while the world's objects draw.
extern CActorPickNode g_actorPickNode;
