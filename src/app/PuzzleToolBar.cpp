// The toolbar: its buttons, their shared size, their pressed and enabled states and pictures.
#include "app/PuzzleToolBar.h"

#include "platform/qt/Resources.h"

#include <QFile>
#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kPictureSize = 16;
constexpr int kSeparatorWidth = 8;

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

QIcon CPuzzleToolBar::LoadPicture(UINT nBitmapID)
{
    // The resource list names each picture by its id, at both sizes.
    RegisterCellwickResources();
    QIcon icon;
    for (const int nSize : {kPictureSize, 2 * kPictureSize})
    {
        const QString strPath = QStringLiteral(":/toolbar/%1-%2.png").arg(nBitmapID).arg(nSize);
        if (QFile::exists(strPath))
        {
            icon.addFile(strPath, QSize(nSize, nSize));
        }
    }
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
    pButton->setIcon(LoadPicture(nBitmapID));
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
    // A screen reader acts on a pressable button by toggling it, with no click; that toggle is
    // the user's click too. Every click presses the button before it toggles and releases it
    // after, and PressButton toggles it to the state it records first: neither is a command.
    connect(pButton, &QToolButton::pressed, this, [this, nID]() { m_clicking[nID] = true; });
    connect(pButton, &QToolButton::released, this, [this, nID]() { m_clicking[nID] = false; });
    connect(pButton, &QToolButton::toggled, this,
            [this, nID, pButton](bool bChecked)
            {
                if (m_clicking[nID] || bChecked == m_pressed[nID])
                {
                    return;
                }
                pButton->setChecked(m_pressed[nID]);
                // Later, as for a reader's press: the reader waits for its action to return,
                // and a command may open a dialog.
                QMetaObject::invokeMethod(
                    this, [this, nID]() { emit CommandTriggered(nID); }, Qt::QueuedConnection);
            });
    m_buttons[nID] = pButton;
    m_pressed[nID] = false;
    m_clicking[nID] = false;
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
