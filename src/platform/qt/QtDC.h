// CQtDC: the drawing-context interface over a QPainter (screen, image or printer page).
#pragma once

#include "platform/DC.h"

#include <QColor>
#include <QFont>

class QPainter;

class CQtDC : public CDC
{
public:
    // Paints with painter, which must outlive this object. nLogPixelsY is the target's vertical
    // resolution in dots per inch (logical dpi for the screen, the printer's for a page).
    CQtDC(QPainter& painter, int nLogPixelsY);
    ~CQtDC() override;

    int GetLogPixelsY() const override;
    std::unique_ptr<CFont> CreatePointFont(int nPointSize, const std::string& strFace,
                                           bool bBold) override;
    const CFont* SelectFont(const CFont* pFont) override;
    void SetTextColor(COLORREF cr) override;
    void SetBkModeTransparent() override;
    CSize GetTextExtent(const std::string& str) override;
    void TextOut(int x, int y, const std::string& str) override;
    void Rectangle(int left, int top, int right, int bottom, COLORREF crFill, COLORREF crPen,
                   int nPenWidth) override;
    void Line(int x1, int y1, int x2, int y2, COLORREF crPen, int nPenWidth) override;

private:
    QPainter& m_painter;
    int m_nLogPixelsY;
    const CFont* m_pFont = nullptr;
    QColor m_textColor = Qt::black;
};
