// Temporary stand-ins for code that lands from other branches; removed before merging.
#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"

#include <QPainter>

// Gives the board's painting and file methods and the device context's drawing calls bodies that
// do nothing, so saving and loading both report failure and leave the caller's string untouched.
void CBoardWnd::OnPaint() {}
void CBoardWnd::DrawBoard(CDC*, int, int, int, int) {}
int CBoardWnd::FitFontSize(CDC*, const std::string&, int, int) { return 0; }
bool CBoardWnd::SaveToFile(const std::string&, std::string*) { return false; }
bool CBoardWnd::LoadFromFile(const std::string&, std::string*, bool) { return false; }

// QPainter can't be copied, so the context refers to the caller's painter, which must outlive it.
CQtDC::CQtDC(QPainter& painter, int nLogPixelsY) : m_painter(painter), m_nLogPixelsY(nLogPixelsY) {}
CQtDC::~CQtDC() = default;
int CQtDC::GetLogPixelsY() const { return m_nLogPixelsY; }
// Null for every request, so a caller must test the pointer before using the font.
std::unique_ptr<CFont> CQtDC::CreatePointFont(int, const std::string&, bool) { return nullptr; }
const CFont* CQtDC::SelectFont(const CFont*) { return nullptr; }
void CQtDC::SetTextColor(COLORREF) {}
void CQtDC::SetBkModeTransparent() {}
CSize CQtDC::GetTextExtent(const std::string&) { return {}; }
void CQtDC::TextOut(int, int, const std::string&) {}
void CQtDC::Rectangle(int, int, int, int, COLORREF, COLORREF, int) {}
void CQtDC::Line(int, int, int, int, COLORREF, int) {}
