#include "windows/navigation/CFlyingShipRouteInfo.h"

#include "platform/text/CodePage.h"
#include "data/worldview/CWorldViewData.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/UIVqMapWnd.h"

#include <algorithm>
#include <cmath>
#include <map>

const std::vector<std::string>& CFlyingShipRouteInfo::Cycle(int kind)
{
    static const std::vector<std::string> kCycles[2] = {
        {"harborwick.rsw", "skyreach.rsw", "dunefield12.rsw"},
        {"ironvale.rsw", "skyreach.rsw", "windmere.rsw", "brightmoor.rsw"},
    };
    static const std::vector<std::string> kNone;
    return kind == 0 || kind == 1 ? kCycles[kind] : kNone;
}

void CFlyingShipRouteInfo::Setup(int kind)
{
    const char* tail = kind == 1 ? "wv_Airf3.bmp" : "wv_Airf4.bmp";
    m_routeBitmap =
        platform::AcpLiteral(g_windowMgr.IsNewUIQuil() ? "유저인터페이스\\quilMap\\"
                                                       : "유저인터페이스\\worldview_interface\\") +
        tail;
    m_colour = 0xAAFFFFFF;
    m_kind = kind;
}

void CFlyingShipRouteInfo::Reset()
{
    if (!m_running)
        return;
    m_segment = 0;
    m_distance = 0;
    m_running = false;
    m_built = false;
}

bool CFlyingShipRouteInfo::Prepare(const WorldViewMapRef* hovered)
{
    const std::vector<std::string>& cycle = Cycle(m_kind);
    const auto at = hovered ? std::find(cycle.begin(), cycle.end(), hovered->mapFile) : cycle.end();
    if (at == cycle.end())
    {
        Reset();
        return false;
    }
    // Pointing at another stop of the same route keeps the cycle and the airship going.
    if (m_built)
        return true;
    std::vector<std::string> names(at, cycle.end());
    names.insert(names.end(), cycle.begin(), at + 1);
    BuildStops(names);
    m_built = true;
    return true;
}

void CFlyingShipRouteInfo::BuildStops(const std::vector<std::string>& names)
{
    m_stops = RouteStopsOnFirstWorld(names);
}

void CFlyingShipRouteInfo::Update(UIVqMapWnd* window, float dt)
{
    if (!Prepare(window ? window->HoveredMap() : nullptr))
        return;
    const int segments = static_cast<int>(m_stops.size()) - 1;
    if (segments > 0)
    {
        m_running = true;
        if (m_distance > m_segmentLength)
        {
            if (m_segment >= segments - 1)
            {
                window->Invalidate();
                m_segment = 0;
            }
            else
            {
                ++m_segment;
            }
            m_distance = 0;
        }
        if (m_distance == 0)
        {
            const RouteStop& from = m_stops[static_cast<size_t>(m_segment)];
            const RouteStop& to = m_stops[static_cast<size_t>(m_segment) + 1];
            m_segmentLength = std::hypot(to.centreX - from.centreX, to.centreY - from.centreY);
        }
        m_distance += dt * kSpeed;
        // Two stops on one spot make a segment of no length: the airship is at its end.
        m_progress = m_segmentLength > 0 ? m_distance / m_segmentLength : 1.0f;
    }
    Draw(window);
}

void CFlyingShipRouteInfo::Draw(UIVqMapWnd* window)
{
    if (m_routeBitmap.empty() || m_stops.size() < 2 || static_cast<size_t>(m_segment) + 1 >= m_stops.size())
        return;
    std::map<std::string, const RouteStop*> labels;
    for (size_t i = 0; i + 1 < m_stops.size(); ++i)
    {
        const RouteStop& from = m_stops[i];
        const RouteStop& to = m_stops[i + 1];
        labels.emplace(to.name, &to);
        window->DrawRouteLine({from.centreX, from.centreY}, {to.centreX, to.centreY}, 2, m_routeBitmap,
                              m_colour);
    }
    const RouteStop& from = m_stops[static_cast<size_t>(m_segment)];
    const RouteStop& to = m_stops[static_cast<size_t>(m_segment) + 1];
    window->DrawTrailArrow({from.centreX, from.centreY}, {to.centreX, to.centreY}, 16, 16,
                           platform::AcpLiteral("유저인터페이스\\worldview_interface\\wv_Airf.bmp"), 20,
                           platform::AcpLiteral("유저인터페이스\\worldview_interface\\wv_airplen32.bmp"),
                           m_progress, 0xFFFFFFFF, 6);
    for (const auto& [name, stop] : labels)
        window->DrawStopLabel(*stop, true);
}
