#include "ui/UIWindowWatch.h"

#include "ui/UIWindowMgr.h"

UIWindowWatch::UIWindowWatch(UIWindowMgr& mgr, UIWindow* w) : m_mgr(mgr), m_window(w)
{
    m_mgr.AddWatch(this);
}

UIWindowWatch::~UIWindowWatch()
{
    m_mgr.RemoveWatch(this);
}
