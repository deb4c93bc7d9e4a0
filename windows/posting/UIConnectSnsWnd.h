#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

// The base of the social-posting windows: the name of the captured picture (empty while
// there is none) and the three steps a posting window fills in: sending the post, fitting
// a picture's size into the picture area and keeping the window's least size. Here all
// of them do nothing.
class UIConnectSnsWnd : public UIFrameWnd
{
public:
    virtual void Send() {}
    virtual void FitImageSize(int& /*w*/, int& /*h*/) {}
    virtual void LimitMinSize(int& /*w*/, int& /*h*/) {}

    const std::string& ImageName() const { return m_imageName; }

protected:
    std::string m_imageName;
};
