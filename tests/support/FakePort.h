// A window port for core tests: counts repaint requests, records posted messages, and hands out
// a drawing context that a test provides.
#pragma once

#include "platform/Wnd.h"

#include <functional>
#include <memory>
#include <vector>

class CFakePort : public IWindowPort
{
public:
    void Invalidate(bool bErase) override
    {
        ++m_nInvalidations;
        m_bLastErase = bErase;
    }
    CSize GetClientSize() const override { return m_size; }
    void PostMessage(UINT nMsg, WPARAM, LPARAM) override { m_posted.push_back(nMsg); }
    std::unique_ptr<CDC> BeginPaint() override { return m_makeDC ? m_makeDC() : nullptr; }
    IWindowPort* CreateChild(CWnd&, UINT nID, const CRect& rect) override
    {
        m_children.push_back({nID, rect});
        return m_pChildPort;
    }
    void Detach() override { m_bDetached = true; }

    struct CChild
    {
        UINT nID;
        CRect rect;
    };

    int m_nInvalidations = 0;
    bool m_bLastErase = false;
    bool m_bDetached = false;
    CSize m_size;
    std::vector<UINT> m_posted;
    std::vector<CChild> m_children;
    IWindowPort* m_pChildPort = nullptr;
    std::function<std::unique_ptr<CDC>()> m_makeDC;
};
