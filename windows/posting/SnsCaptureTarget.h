#pragma once

// What the region overlay hands its rectangle to: the social-posting window (282), which
// keeps the screen rectangle and then captures it as a screenshot.
class SnsCaptureTarget
{
public:
    struct Rect
    {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    virtual ~SnsCaptureTarget() = default;
    virtual void SetCaptureRect(const Rect& rect) = 0;
    virtual void CaptureForSns() = 0;
};
