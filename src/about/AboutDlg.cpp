// The About box and splash screen: its panes, its icon and the rules by which it closes.
#include "about/AboutDlg.h"

#include "platform/qt/AppIcon.h"
#include "platform/qt/StartupLog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimerEvent>

namespace
{
// How much later than its time a splash that is never painted closes: a window system that
// never shows it must not keep the program from starting.
constexpr int kUnpaintedGrace = 1000;

// Dialog units of an 8-point font whose base units are 6 x 13 pixels at 96 dpi.
struct CDialogUnits
{
    double dScale;
    int X(int du) const { return static_cast<int>(du * 6 * dScale / 4 + 0.5); }
    int Y(int du) const { return static_cast<int>(du * 13 * dScale / 8 + 0.5); }
    QRect Rect(int x, int y, int cx, int cy) const { return QRect(X(x), Y(y), X(cx), Y(cy)); }
};

QLabel* MakePane(QWidget* pParent, const QRect& rect)
{
    auto* pPane = new QLabel(pParent);
    pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pPane->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pPane->setTextFormat(Qt::PlainText);
    pPane->setGeometry(rect);
    return pPane;
}
} // namespace

CAboutDlg::CAboutDlg(BOOL bSplash, UINT nTimeout, QWidget* pOwner)
    : QDialog(pOwner), m_wndProductText(nullptr), m_wndContactText(nullptr), m_btnOK(nullptr),
      m_bSplash(bSplash), m_nTimeout(nTimeout)
{
    OnInitDialog();
}

CAboutDlg::~CAboutDlg() = default;

const char* CAboutDlg::ProductText()
{
    return QT_TR_NOOP("\nCellwick\nRevision 1.00\n");
}

const char* CAboutDlg::ContactText()
{
    //: Each line must fit the box's narrow pane.
    return QT_TR_NOOP("\nA bookkeeper for\nSudoku solvers\n\n"
                      "Made by the\nCellwick developers,\nfree software under\nthe MIT licence\n\n"
                      "Help is in\nthe Help menu\n");
}

void CAboutDlg::OnInitDialog()
{
    const QScreen* pScreen = screen();
    const CDialogUnits du{pScreen != nullptr ? pScreen->logicalDotsPerInchY() / 96.0 : 1.0};

    setWindowTitle(tr("About Cellwick"));
    setWindowIcon(CellwickIcon());
    setModal(true);
    setFixedSize(du.X(353), du.Y(167));

    auto* pIcon = new QLabel(this);
    const QRect iconRect = du.Rect(16, 26, 20, 20);
    pIcon->setGeometry(QRect(iconRect.topLeft(), QSize(32, 32) * du.dScale));
    pIcon->setPixmap(CellwickIcon().pixmap(QSize(32, 32) * du.dScale));

    m_wndProductText = MakePane(this, du.Rect(48, 17, 129, 112));
    m_wndContactText = MakePane(this, du.Rect(188, 17, 129, 112));
    if (m_bSplash)
    {
        // A reader reads the splash at every start: its name and revision are enough there;
        // the whole box is in the Help menu. Set before the text, whose change makes the
        // pane's accessible interface.
        m_wndContactText->setProperty(kReadersPassOver, true);
    }
    m_wndProductText->setText(tr(ProductText()));
    m_wndContactText->setText(tr(ContactText()));

    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setGeometry(du.Rect(156, 139, 50, 14));
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &CAboutDlg::OnOK);

    if (m_bSplash)
    {
        m_btnOK->hide(); // the timer starts when the splash is shown
    }
    else
    {
        m_btnOK->setFocus();
    }
}

void CAboutDlg::OnOK()
{
    if (m_bSplash)
    {
        return;
    }
    done(1);
}

void CAboutDlg::OnCancel()
{
    // Neither box is dismissed by Escape or the close button.
}

void CAboutDlg::OnTimer(int /*nIDEvent*/)
{
    m_timer.stop();
    done(0);
    LogStartupEvent("splash closed");
}

void CAboutDlg::accept()
{
    OnOK();
}

void CAboutDlg::reject()
{
    OnCancel();
}

void CAboutDlg::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_timer.timerId())
    {
        OnTimer(1);
        return;
    }
    QDialog::timerEvent(pEvent);
}

void CAboutDlg::closeEvent(QCloseEvent* pEvent)
{
    pEvent->ignore();
    OnCancel();
}

void CAboutDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    if (m_bSplash && !m_bShown)
    {
        m_bShown = true;
        LogStartupEvent("splash shown");
        // Only a stand-by: the time is counted from the first paint (below), when the splash
        // can first be seen.
        m_timer.start(static_cast<int>(m_nTimeout) + kUnpaintedGrace, Qt::PreciseTimer, this);
    }
}

void CAboutDlg::paintEvent(QPaintEvent* pEvent)
{
    QDialog::paintEvent(pEvent);
    if (!m_bPainted)
    {
        m_bPainted = true;
        // Queued, so that the panes have painted and the frame has gone to the screen first.
        QMetaObject::invokeMethod(
            this,
            [this]()
            {
                if (m_bSplash)
                {
                    LogStartupEvent("splash painted");
                    // The splash's time starts now that it is on the screen, before the work that
                    // FirstPainted starts, which the splash covers. A precise timer, as a coarse
                    // one may fire up to 5 % early.
                    m_timer.start(static_cast<int>(m_nTimeout), Qt::PreciseTimer, this);
                }
                emit FirstPainted();
            },
            Qt::QueuedConnection);
    }
}
