// CStepsDlg: the list of the way's steps revealed so far, the button that reveals the next, and
// a line that says how many are left.
#include "app/StepsDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CStepsDlg::CStepsDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(tr("Steps"));
    setModal(false);
    auto* pLayout = new QVBoxLayout(this);
    m_pStatus = new QLabel(this);
    m_pStatus->setWordWrap(true);
    m_pStatus->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pStatus);
    m_pList = new QListWidget(this);
    m_pList->setAccessibleName(tr("Steps to the end"));
    m_pList->setWordWrap(true);
    m_pStatus->setBuddy(m_pList);
    pLayout->addWidget(m_pList, 1);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_pNext = pButtons->addButton(tr("&Next step"), QDialogButtonBox::ActionRole);
    m_pNext->setToolTip(tr("Reveals the next step of the way through: its technique and where"));
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_pNext, &QPushButton::clicked, this, &CStepsDlg::RevealNext);
    // The list reports row -1 when it has no current row, which the range test keeps from going
    // out as a step.
    connect(m_pList, &QListWidget::currentRowChanged, this,
            [this](int nRow)
            {
                if (nRow >= 0 && nRow < m_nRevealed)
                {
                    emit StepChosen(nRow);
                }
            });
    // Activating the row that is already current changes no row, so the connection above stays
    // silent; this one sends the step again.
    connect(m_pList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* pItem) { emit StepChosen(m_pList->row(pItem)); });
    resize(420, 360);
    // Last, because it needs the status line and the button.
    ShowFinding();
}

CStepsDlg::~CStepsDlg() = default;

// The old way and its rows stay in the list; the flag stops RevealNext until ShowWay brings the
// new way.
void CStepsDlg::ShowFinding()
{
    m_bFinding = true;
    m_pStatus->setText(tr("Finding the steps from the board as it stands..."));
    m_pNext->setEnabled(false);
}

void CStepsDlg::ShowWay(const CWayThrough& way, int nRevealed)
{
    m_bFinding = false;
    m_way = way;
    // Keeps the count between 0 and the number of steps, which RevealedSteps and FillList rely on
    // when they index: 5 asked for with 3 steps gives 3.
    m_nRevealed = std::clamp(nRevealed, 0, static_cast<int>(m_way.m_steps.size()));
    FillList();
    UpdateStatus();
}

std::vector<CWayStep> CStepsDlg::RevealedSteps() const
{
    return std::vector<CWayStep>(m_way.m_steps.begin(), m_way.m_steps.begin() + m_nRevealed);
}

void CStepsDlg::RevealNext()
{
    // Guards a direct call too, not just the button, which is disabled in both cases.
    if (m_bFinding || m_nRevealed >= static_cast<int>(m_way.m_steps.size()))
    {
        return;
    }
    ++m_nRevealed;
    FillList();
    UpdateStatus();
    // Chosen at once: the board shows it and the reader hears it.
    m_pList->setCurrentRow(m_nRevealed - 1);
}

void CStepsDlg::FillList()
{
    // Rebuilding must not send StepChosen. The blocker ends with this function, so the row set
    // afterwards in RevealNext is heard.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    for (int k = 0; k < m_nRevealed; ++k)
    {
        // The step's text goes in last, so a percent sign in it is not taken for a place marker.
        m_pList->addItem(tr("%1. %2").arg(k + 1).arg(
            QString::fromStdString(m_way.m_steps[static_cast<std::size_t>(k)].m_strLine)));
    }
}

void CStepsDlg::UpdateStatus()
{
    const int nSteps = static_cast<int>(m_way.m_steps.size());
    const int nHidden = nSteps - m_nRevealed;
    QString strText;
    // A text that comes with the way takes the place of the counts, and the sentence on hidden
    // steps is left out with it.
    if (!m_way.m_strText.empty())
    {
        strText = QString::fromStdString(m_way.m_strText);
    }
    else if (m_way.m_bFinished)
    {
        // English says the one apart; the others take the plural forms of the user's language.
        strText = nSteps == 1
                      ? tr("1 step from the board as it stands to the end.")
                      : tr("%n steps from the board as it stands to the end.", nullptr, nSteps);
    }
    else
    {
        strText = nSteps == 1 ? tr("1 step from the board as it stands, and then no technique "
                                   "Cellwick knows goes on.")
                              : tr("%n steps from the board as it stands, and then no technique "
                                   "Cellwick knows goes on.",
                                   nullptr, nSteps);
    }
    if (nHidden > 0 && m_way.m_strText.empty())
    {
        strText +=
            QLatin1Char(' ') + (nHidden == 1 ? tr("1 is not revealed yet.")
                                             : tr("%n are not revealed yet.", nullptr, nHidden));
    }
    m_pStatus->setText(strText);
    // Also ends the disabled state that ShowFinding set. With 12 steps and 4 revealed, 8 are
    // hidden and the button is enabled; at 0 it is disabled.
    m_pNext->setEnabled(nHidden > 0);
}
