#pragma once

#include "windows/navigation/RouteStop.h"

#include <cstdint>
#include <string>
#include <vector>

class UIVqMapWnd;
struct WorldViewMapRef;

// One of the two fixed airship cycles on the world map. Pointing at one of its stops
// draws the cycle from that stop round and back, labels the stops and sends an airship
// from stop to stop at 200 pixels a second; pointing elsewhere resets it.
class CFlyingShipRouteInfo
{
public:
    static constexpr float kSpeed = 200.0f;

    virtual ~CFlyingShipRouteInfo() = default;

    // The stops of a cycle (kind 1 or 0) in the direction of travel; empty for others.
    static const std::vector<std::string>& Cycle(int kind);

    // The route bitmap of the current skin, the route colour and the kind.
    void Setup(int kind);
    // False (and the route reset) without a hovered map, for an unknown kind or when the
    // hovered map is no stop of the cycle; otherwise builds the stops once per hover.
    bool Prepare(const WorldViewMapRef* hovered);
    void BuildStops(const std::vector<std::string>& names);
    void Update(UIVqMapWnd* window, float dt);
    void Draw(UIVqMapWnd* window);

    const std::vector<RouteStop>& Stops() const { return m_stops; }
    int Segment() const { return m_segment; }
    float Progress() const { return m_progress; }
    float SegmentLength() const { return m_segmentLength; }
    float Distance() const { return m_distance; }
    int Kind() const { return m_kind; }
    bool Running() const { return m_running; }
    const std::string& RouteBitmap() const { return m_routeBitmap; }

private:
    void Reset();

    std::vector<RouteStop> m_stops;
    int m_segment = 0;
    float m_progress = 0;
    float m_segmentLength = 0;
    float m_distance = 0;
    int m_kind = 0;
    uint32_t m_colour = 0;
    bool m_running = false;
    bool m_built = false;
    std::string m_routeBitmap;
};
