#pragma once

#include "data/navigation/CNavi_Object.h"

// A way from one map to another: a warp or a transport service standing on its own map
// (kind 200..206), or a teleport scroll usable anywhere (kind 400, no owning map). It
// adds the map it leads to, the arrival cell there and the links reachable from the
// arrival cell ("exits"), and the level at which the route search reached it.
class CNavi_Link : public CNavi_Object
{
public:
    static constexpr int kWarp = 200;
    static constexpr int kHighestKind = 206;
    static constexpr int kScroll = 400;

    CNavi_Link(int kind, int id, const char* name, const char* displayName, int x, int y, CNavi_Map* map,
               CNavi_Map* targetMap, int targetX, int targetY);
    CNavi_Link(const CNavi_Link&) = default;
    CNavi_Link& operator=(const CNavi_Link&) = default;
    ~CNavi_Link() override;

    // The whole id, whatever the kind.
    int GetId() const override { return m_id; }
    // A scroll link is on the map the player is on.
    CNavi_Map* GetMap() const override;
    // Keeps kinds 200..206; anything else becomes a plain warp.
    void SetKind(int kind) override;

    CNavi_Map* GetTargetMap() const { return m_targetMap; }
    Position& GetTargetPosition(Position& out) const;
    int GetRouteLevel() const { return m_routeLevel; }
    void SetRouteLevel(int level) { m_routeLevel = level; }

    void AddExit(const lcPass& exit) { m_exits.push_back(exit); }
    void ExitBegin(PassIterator& out) { out = m_exits.begin(); }
    void ExitEnd(PassIterator& out) { out = m_exits.end(); }
    void ClearExits() { m_exits.clear(); }
    const PassList& Exits() const { return m_exits; }

private:
    CNavi_Map* m_targetMap = nullptr;
    int m_targetX = 0;
    int m_targetY = 0;
    int m_routeLevel = -1;
    PassList m_exits;
};
