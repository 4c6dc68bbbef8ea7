// The toolbar: its buttons, their shared size, their pressed and enabled states and pictures.
#include "app/PuzzleToolBar.h"

#include "app/Ids.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kPictureSize = 16;
constexpr int kSeparatorWidth = 8;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kOlive(128, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);

void DrawSetup(QPainter& p)
{
    // A 3 x 3 grid of 4-pixel squares, cyan and white by turns.
    for (int row = 0; row < 3; ++row)
    {
        for (int col = 0; col < 3; ++col)
        {
            p.fillRect(QRect(2 + 4 * col, 2 + 4 * row, 4, 4), (row + col) % 2 ? kWhite : kCyan);
        }
    }
    p.setPen(QPen(kBlack, 1));
    for (int i = 0; i <= 3; ++i)
    {
        p.drawLine(2 + 4 * i, 2, 2 + 4 * i, 14);
        p.drawLine(2, 2 + 4 * i, 14, 2 + 4 * i);
    }
}

void DrawPlay(QPainter& p)
{
    const QPolygon triangle({QPoint(4, 2), QPoint(13, 8), QPoint(4, 14)});
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kCyan);
    p.drawPolygon(triangle);
}

void DrawPause(QPainter& p)
{
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kCyan);
    p.drawRect(QRect(3, 2, 3, 11));
    p.drawRect(QRect(9, 2, 3, 11));
}

void DrawSave(QPainter& p)
{
    // Body with a clipped corner, metal shutter at the top, label at the bottom.
    const QPolygon body(
        {QPoint(1, 1), QPoint(13, 1), QPoint(14, 2), QPoint(14, 14), QPoint(1, 14)});
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kOlive);
    p.drawPolygon(body);
    p.setBrush(kSilver);
    p.drawRect(QRect(4, 1, 7, 4));
    p.fillRect(QRect(8, 2, 2, 2), kBlack);
    p.setBrush(kWhite);
    p.drawRect(QRect(3, 8, 9, 6));
    p.setPen(QPen(kGrey, 1));
    p.drawLine(5, 10, 10, 10);
    p.drawLine(5, 12, 10, 12);
}

void DrawUndo(QPainter& p)
{
    // An arc from the lower right over the top, ending in a head that points left.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath arc;
    arc.moveTo(12.5, 13.0);
    arc.cubicTo(14.5, 8.0, 12.0, 4.5, 7.5, 4.5);
    arc.lineTo(5.5, 4.5);
    p.setPen(QPen(kNavy, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const QPolygonF head({QPointF(1.0, 4.5), QPointF(6.0, 0.5), QPointF(6.0, 8.5)});
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawPolygon(head);
}

void DrawPrint(QPainter& p)
{
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kWhite);
    p.drawRect(QRect(4, 1, 7, 6)); // sheet waiting at the top
    p.setBrush(kSilver);
    p.drawRect(QRect(1, 6, 13, 6));                    // body
    p.fillRect(QRect(11, 8, 2, 1), QColor(0, 255, 0)); // power light
    p.setBrush(kWhite);
    p.drawRect(QRect(3, 10, 9, 4)); // printed sheet coming out
    p.setPen(QPen(kGrey, 1));
    p.drawLine(5, 12, 10, 12);
}

QPixmap DrawPicture(UINT nBitmapID, int nScale)
{
    QPixmap pixmap(kPictureSize * nScale, kPictureSize * nScale);
    // The button face shows through where the picture has no colour of its own.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(nScale, nScale);
    switch (nBitmapID)
    {
    case IDB_SETUP:
        DrawSetup(painter);
        break;
    case IDB_PLAY:
        DrawPlay(painter);
        break;
    case IDB_PAUSE:
        DrawPause(painter);
        break;
    case IDB_SAVE:
        DrawSave(painter);
        break;
    case IDB_UNDO:
        DrawUndo(painter);
        break;
    case IDB_PRINT:
        DrawPrint(painter);
        break;
    default:
        break;
    }
    return pixmap;
}

std::string HexKey(UINT nID)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", nID);
    return buffer;
}
} // namespace

CPuzzleToolBar::CPuzzleToolBar(QWidget* pParent)
    : QWidget(pParent), m_pLayout(new QHBoxLayout(this))
{
    m_pLayout->setContentsMargins(0, 2, 0, 2);
    m_pLayout->setSpacing(0);
    m_pLayout->addStretch(1);
    setFocusPolicy(Qt::NoFocus);
}

CPuzzleToolBar::~CPuzzleToolBar() = default;

QIcon CPuzzleToolBar::MakePicture(UINT nBitmapID)
{
    QIcon icon;
    icon.addPixmap(DrawPicture(nBitmapID, 1));
    icon.addPixmap(DrawPicture(nBitmapID, 2));
    return icon;
}

void CPuzzleToolBar::AddButton(UINT nID, std::string strCaption, UINT nBitmapID)
{
    // A caption is limited to what fits the control's 100-byte string buffer.
    if (strCaption.size() > 98)
    {
        strCaption.resize(98);
    }
    auto* pButton = new QToolButton(this);
    pButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    pButton->setIconSize(QSize(kPictureSize, kPictureSize));
    pButton->setIcon(MakePicture(nBitmapID));
    pButton->setText(QString::fromStdString(strCaption));
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setAutoRaise(false);
    m_pLayout->insertWidget(m_pLayout->count() - 1, pButton);
    connect(pButton, &QToolButton::clicked, this,
            [this, nID, pButton]()
            {
                // A click toggles a checkable button; its pressed state belongs to the main window.
                pButton->setChecked(m_pressed[nID]);
                emit CommandTriggered(nID);
            });
    m_buttons[nID] = pButton;
    m_pressed[nID] = false;
    m_itemIds.push_back(nID);
    m_captions[HexKey(nID)] = strCaption;
}

void CPuzzleToolBar::AddSeparator()
{
    auto* pGap = new QWidget(this);
    pGap->setFixedWidth(kSeparatorWidth);
    m_pLayout->insertWidget(m_pLayout->count() - 1, pGap);
    m_itemIds.push_back(0);
}

QSize CPuzzleToolBar::GetContentSize() const
{
    QSize size;
    for (const auto& entry : m_buttons)
    {
        size = size.expandedTo(entry.second->sizeHint());
    }
    return size;
}

void CPuzzleToolBar::FitButtonSize()
{
    const QSize content = GetContentSize();
    m_buttonSize = QSize(content.width() + 10, content.height() + 2);
    for (const auto& entry : m_buttons)
    {
        entry.second->setFixedSize(m_buttonSize);
    }
    const QMargins margins = m_pLayout->contentsMargins();
    setFixedHeight(m_buttonSize.height() + margins.top() + margins.bottom());
}

void CPuzzleToolBar::PressButton(UINT nID, bool bPress)
{
    QToolButton* pButton = GetButton(nID);
    if (pButton == nullptr)
    {
        return;
    }
    m_pressed[nID] = bPress;
    pButton->setCheckable(true);
    pButton->setChecked(bPress);
}

void CPuzzleToolBar::EnableButton(UINT nID, bool bEnable)
{
    if (QToolButton* pButton = GetButton(nID))
    {
        pButton->setEnabled(bEnable);
    }
}

bool CPuzzleToolBar::IsButtonPressed(UINT nID) const
{
    const QToolButton* pButton = GetButton(nID);
    return pButton != nullptr && pButton->isChecked();
}

bool CPuzzleToolBar::IsButtonEnabled(UINT nID) const
{
    const QToolButton* pButton = GetButton(nID);
    return pButton != nullptr && pButton->isEnabled();
}

QToolButton* CPuzzleToolBar::GetButton(UINT nID) const
{
    const auto it = m_buttons.find(nID);
    return it == m_buttons.end() ? nullptr : it->second;
}

void FillPuzzleToolBar(CPuzzleToolBar& bar)
{
    bar.AddSeparator();
    bar.AddButton(ID_MODE_SETUP, "Setup", IDB_SETUP);
    bar.AddButton(ID_MODE_PLAY, "Play", IDB_PLAY);
    bar.AddButton(ID_MODE_PAUSE, "Pause", IDB_PAUSE);
    bar.AddSeparator();
    bar.AddButton(ID_BOARD_SAVE, "Save", IDB_SAVE);
    bar.AddSeparator();
    bar.AddButton(ID_BOARD_UNDO, "Undo", IDB_UNDO);
    bar.AddSeparator();
    bar.AddButton(ID_BOARD_PRINT, "Print", IDB_PRINT);
}
