// A drawing context for core tests: records every call and measures text with simple,
// deterministic metrics that a test can compute by hand.
#pragma once

#include "platform/DC.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One recorded call. Fields that a kind of call does not use stay at their defaults.
struct CRecordedOp
{
    enum EKind
    {
        CreateFont,
        Measure,
        Text,
        Rect,
        Line,
        RoundRect,
        Polyline,
    };
    EKind eKind = Text;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Rect, RoundRect: left, top, right, bottom; Text: x1, y1
    int nRadiusX = 0, nRadiusY = 0;     // RoundRect
    std::vector<POINT> points;          // Polyline
    bool bDashed = false;               // Polyline
    COLORREF crFill = 0;                // Rect fill
    COLORREF crColour = 0;              // pen colour (Rect, Line) or text colour (Text)
    int nPenWidth = 0;
    bool bTransparent = false; // Text: background mode at the time
    std::string str;           // Measure, Text
    int nFontSize = 0;         // CreateFont: size asked for; Measure, Text: selected font's size
    bool bBold = false;        // likewise
    int nFontId = 0;           // id of the font concerned; 0 for none selected
};

// The calls of one or more contexts, kept apart from them so that a test can read what a paint
// drew after the paint's context is gone.
struct CRecording
{
    std::vector<CRecordedOp> ops;

    std::vector<CRecordedOp> Of(CRecordedOp::EKind eKind) const
    {
        std::vector<CRecordedOp> result;
        for (const CRecordedOp& op : ops)
        {
            if (op.eKind == eKind)
            {
                result.push_back(op);
            }
        }
        return result;
    }
    int Count(CRecordedOp::EKind eKind) const { return static_cast<int>(Of(eKind).size()); }
};

// Metrics: a font's em is nSize * dpi / 720 pixels. A character's width is
// em * m_widthPct[ch] / 100 + m_widthAdd[ch] (default 50 % and 0); every text's height is
// em * m_nHeightPct / 100 (default 120 %). A text's width is the sum of its characters'.
class CRecordingDC : public CDC
{
public:
    class CRecFont : public CFont
    {
    public:
        CRecFont(int nSize, bool bBold, int nEm, int nId)
            : m_nSize(nSize), m_bBold(bBold), m_nEm(nEm), m_nId(nId)
        {
        }
        int m_nSize;
        bool m_bBold;
        int m_nEm;
        int m_nId;
    };

    explicit CRecordingDC(std::shared_ptr<CRecording> pRecording = std::make_shared<CRecording>(),
                          int nDpi = 96)
        : m_pRecording(std::move(pRecording)), m_nDpi(nDpi)
    {
    }

    CRecording& Recording() { return *m_pRecording; }

    int GetLogPixelsY() const override { return m_nDpi; }

    std::unique_ptr<CFont> CreatePointFont(int nPointSize, const std::string& strFace,
                                           bool bBold) override
    {
        m_strLastFace = strFace;
        auto pFont = std::make_unique<CRecFont>(nPointSize, bBold, nPointSize * m_nDpi / 720,
                                                ++m_nNextFontId);
        CRecordedOp op;
        op.eKind = CRecordedOp::CreateFont;
        op.nFontSize = nPointSize;
        op.bBold = bBold;
        op.nFontId = pFont->m_nId;
        op.str = strFace;
        m_pRecording->ops.push_back(op);
        return pFont;
    }

    const CFont* SelectFont(const CFont* pFont) override
    {
        const CFont* pPrevious = m_pSelected;
        m_pSelected = pFont;
        ++m_nSelections;
        return pPrevious;
    }

    void SetTextColor(COLORREF cr) override { m_crText = cr; }
    void SetBkModeTransparent() override { m_bTransparent = true; }

    CSize GetTextExtent(const std::string& str) override
    {
        CRecordedOp op = FontOp(CRecordedOp::Measure, str);
        m_pRecording->ops.push_back(op);
        return Extent(str);
    }

    // The extent that GetTextExtent reports, without recording anything.
    CSize Extent(const std::string& str) const
    {
        const int nEm = SelectedEm();
        CSize size{0, nEm * m_nHeightPct / 100};
        for (char ch : str)
        {
            const auto pct = m_widthPct.find(ch);
            const auto add = m_widthAdd.find(ch);
            size.cx += nEm * (pct != m_widthPct.end() ? pct->second : 50) / 100 +
                       (add != m_widthAdd.end() ? add->second : 0);
        }
        return size;
    }

    void TextOut(int x, int y, const std::string& str) override
    {
        CRecordedOp op = FontOp(CRecordedOp::Text, str);
        op.x1 = x;
        op.y1 = y;
        op.crColour = m_crText;
        op.bTransparent = m_bTransparent;
        m_pRecording->ops.push_back(op);
    }

    void Rectangle(int left, int top, int right, int bottom, COLORREF crFill, COLORREF crPen,
                   int nPenWidth) override
    {
        CRecordedOp op;
        op.eKind = CRecordedOp::Rect;
        op.x1 = left;
        op.y1 = top;
        op.x2 = right;
        op.y2 = bottom;
        op.crFill = crFill;
        op.crColour = crPen;
        op.nPenWidth = nPenWidth;
        m_pRecording->ops.push_back(op);
    }

    void Line(int x1, int y1, int x2, int y2, COLORREF crPen, int nPenWidth) override
    {
        CRecordedOp op;
        op.eKind = CRecordedOp::Line;
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
        op.crColour = crPen;
        op.nPenWidth = nPenWidth;
        m_pRecording->ops.push_back(op);
    }

    void RoundRect(int left, int top, int right, int bottom, int nRadiusX, int nRadiusY,
                   COLORREF crPen, int nPenWidth) override
    {
        CRecordedOp op;
        op.eKind = CRecordedOp::RoundRect;
        op.x1 = left;
        op.y1 = top;
        op.x2 = right;
        op.y2 = bottom;
        op.nRadiusX = nRadiusX;
        op.nRadiusY = nRadiusY;
        op.crColour = crPen;
        op.nPenWidth = nPenWidth;
        m_pRecording->ops.push_back(op);
    }

    void Polyline(const std::vector<POINT>& points, COLORREF crPen, int nPenWidth,
                  bool bDashed) override
    {
        CRecordedOp op;
        op.eKind = CRecordedOp::Polyline;
        op.points = points;
        op.crColour = crPen;
        op.nPenWidth = nPenWidth;
        op.bDashed = bDashed;
        m_pRecording->ops.push_back(op);
    }

    const CFont* Selected() const { return m_pSelected; }
    int SelectionCount() const { return m_nSelections; }
    const std::string& LastFace() const { return m_strLastFace; }

    std::map<char, int> m_widthPct;
    std::map<char, int> m_widthAdd;
    int m_nHeightPct = 120;

private:
    const CRecFont* SelectedFont() const { return dynamic_cast<const CRecFont*>(m_pSelected); }
    int SelectedEm() const
    {
        const CRecFont* pFont = SelectedFont();
        return pFont != nullptr ? pFont->m_nEm : 0;
    }
    CRecordedOp FontOp(CRecordedOp::EKind eKind, const std::string& str) const
    {
        CRecordedOp op;
        op.eKind = eKind;
        op.str = str;
        if (const CRecFont* pFont = SelectedFont())
        {
            op.nFontSize = pFont->m_nSize;
            op.bBold = pFont->m_bBold;
            op.nFontId = pFont->m_nId;
        }
        return op;
    }

    std::shared_ptr<CRecording> m_pRecording;
    int m_nDpi;
    const CFont* m_pSelected = nullptr;
    int m_nSelections = 0;
    int m_nNextFontId = 0;
    COLORREF m_crText = 0;
    bool m_bTransparent = false;
    std::string m_strLastFace;
};
