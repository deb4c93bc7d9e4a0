#pragma once

// The countdown fan of a cool-time gauge: the share of the time still to run, drawn as up
// to 24 triangles from the centre of the icon's box, starting where the run share ends
// and going round to the top. Windows fill the triangles on their own surface; the status
// icons of the effects queue them with the renderer.
class CCoolTimeGaugeFan
{
public:
    static constexpr int kSegments = 24;

    struct Point
    {
        int x = 0;
        int y = 0;
    };

    // The fan over the box (left, top, width, height) for the share still to run (0..1):
    // triangle i is (centre, points[i], points[i + 1]), every point kept inside the box.
    // Returns the number of triangles, 0 when nothing is left to run.
    static int Layout(double share, int left, int top, int width, int height, Point& centre,
                      Point (&points)[kSegments + 1]);
};
