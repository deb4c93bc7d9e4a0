#pragma once

#include <cstdint>
#include <vector>

// A found walk: the cells from the start cell to the goal, each with the direction it
// was entered by and the time of arrival.
//
// Positions are floats in cell units: a cell's centre is its integer coordinate, and a
// sub-cell position s (sixteenths, 8 the centre) lies (s - 8) / 16 away from it.
// Directions turn an eighth at a time from +y toward -x:
// 0 (0,+1), 1 (-1,+1), 2 (-1,0), 3 (-1,-1), 4 (0,-1), 5 (+1,-1), 6 (+1,0), 7 (+1,+1).
class CPathInfo
{
public:
    struct lcCell
    {
        int x = 0;
        int y = 0;
        int dir = 0;
        uint32_t time = 0;
    };

    void Clear();
    bool IsFound() const { return m_found; }
    int GetCount() const { return static_cast<int>(m_cells.size()); }
    const std::vector<lcCell>& GetCells() const { return m_cells; }

    // Takes a found path; the start point is where the walk begins inside the first cell.
    void Assign(std::vector<lcCell> cells, float startX, float startY);

    // The position along the path at a time: the start point before the walk, moving in a
    // straight line between cells, the last cell once arrived. dir is the direction of the
    // leg being walked (of the last leg once arrived). False, outputs untouched, when the
    // path is empty.
    bool GetPositionAt(uint32_t ms, float& x, float& y, int& dir) const;

    // The direction of a one-cell step (each delta -1, 0 or +1); 0 for no step.
    static int DirectionOf(int dx, int dy);
    // The step of a direction (taken modulo 8).
    static void StepOf(int dir, int& dx, int& dy);

private:
    std::vector<lcCell> m_cells;
    float m_startX = 0.0f;
    float m_startY = 0.0f;
    bool m_found = false;
};
