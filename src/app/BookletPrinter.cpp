// A booklet of puzzles printed through the board's own painting, and the dialog that chooses
// them.
#include "app/BookletPrinter.h"

#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"
#include "solve/Count.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int kTitlePoints = 10;

// A board of digits drawn in place: the givens (all of a solution's digits) as givens, in setup,
// where no candidate shows.
void DrawDigits(QPainter& painter, int nDpi, const solve::CDigits& digits, bool bHighContrast,
                int x, int y, int nSide)
{
    std::array<int, 81> values{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        values[n] = digits[n];
    }
    CBoardWnd board;
    board.NewFromGivens(values);
    board.SetHighContrast(bHighContrast);
    CQtDC dc(painter, nDpi);
    board.DrawBoard(&dc, x, y, nSide, nSide);
}

// Lays out count boards nColumns by nRows a page, each under its title, and draws them from
// nFirst on; calls newPage between pages. False when a page cannot be begun.
bool DrawPages(QPainter& painter, QPrinter& printer, const QString& strHeading,
               const std::vector<CBookletPuzzle>& puzzles, bool bSolutions, int nPerPage,
               bool bHighContrast, bool* pFirstPage)
{
    const QSize grid = BookletGrid(nPerPage);
    const int nDpi = printer.logicalDpiY();
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setStyleHint(QFont::SansSerif);
    titleFont.setPixelSize(std::max(1, kTitlePoints * nDpi / 72));
    const QFontMetrics metrics(titleFont, &printer);
    const int nTitle = metrics.height() + nDpi / 12;
    const int nWidth = printer.width();
    const int nHeight = printer.height() - (strHeading.isEmpty() ? 0 : nTitle);
    const int nTop0 = strHeading.isEmpty() ? 0 : nTitle;
    const int nGap = nDpi / 4;
    const int nCellWidth = (nWidth - (grid.width() - 1) * nGap) / grid.width();
    const int nCellHeight = (nHeight - (grid.height() - 1) * nGap) / grid.height();
    const int nSide = std::max(0, std::min(nCellWidth, nCellHeight - nTitle)) / 27 * 27;
    for (std::size_t k = 0; k < puzzles.size(); ++k)
    {
        const int nOnPage = static_cast<int>(k % static_cast<std::size_t>(nPerPage));
        if (nOnPage == 0)
        {
            if (!*pFirstPage && !printer.newPage())
            {
                return false;
            }
            *pFirstPage = false;
            painter.setFont(titleFont);
            painter.setPen(Qt::black);
            if (!strHeading.isEmpty())
            {
                painter.drawText(QRect(0, 0, nWidth, metrics.height()), Qt::AlignCenter,
                                 strHeading);
            }
        }
        const int nColumn = nOnPage % grid.width();
        const int nRow = nOnPage / grid.width();
        const int nLeft = nColumn * (nCellWidth + nGap) + (nCellWidth - nSide) / 2;
        const int nTop = nTop0 + nRow * (nCellHeight + nGap);
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        painter.drawText(QRect(nLeft, nTop, nSide, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, puzzles[k].strTitle);
        DrawDigits(painter, nDpi, bSolutions ? puzzles[k].solution : puzzles[k].givens,
                   bHighContrast, nLeft, nTop + nTitle, nSide);
    }
    return true;
}
} // namespace

QSize BookletGrid(int nPerPage)
{
    switch (nPerPage)
    {
    case 2:
        return QSize(1, 2);
    case 4:
        return QSize(2, 2);
    case 6:
        return QSize(2, 3);
    default:
        return QSize(1, 1);
    }
}

std::vector<CBookletPuzzle> BookletOfCollection(const CPuzzleCollection& collection, int nFrom,
                                                int nTo, const std::atomic<bool>* pCancel,
                                                std::atomic<int>* pDone)
{
    std::vector<CBookletPuzzle> puzzles;
    for (int n = std::max(0, nFrom); n <= std::min(nTo, collection.GetCount() - 1); ++n)
    {
        if (pCancel != nullptr && *pCancel)
        {
            return {};
        }
        if (pDone != nullptr)
        {
            *pDone = n - std::max(0, nFrom);
        }
        const CPositionText puzzle = collection.GetPuzzle(n);
        if (puzzle.m_nResult != PUZZLE_TEXT_OK)
        {
            continue;
        }
        CBookletPuzzle entry;
        for (std::size_t k = 0; k < 81; ++k)
        {
            entry.givens[k] = static_cast<std::uint8_t>(
                puzzle.m_position.m_givens[k] ? puzzle.m_position.m_digits[k] : 0);
        }
        const solve::CGrid grid(entry.givens);
        const solve::CCount count = solve::CountSolutions(grid);
        QString strLevel;
        if (count.m_eCount == solve::ECount::Unique)
        {
            entry.solution = count.m_solution;
            // Graded knowing that the solution is unique, as GradePuzzle does.
            strLevel = QString::fromStdString(solve::LevelName(
                solve::Grade(grid, solve::ELevel::Diabolical, solve::ECount::Unique).m_eLevel));
        }
        else
        {
            CPuzzleGrade grade;
            grade.m_eKind = count.m_eCount == solve::ECount::None ? CPuzzleGrade::EKind::NoSolution
                                                                  : CPuzzleGrade::EKind::Several;
            strLevel = QString::fromStdString(GradeText(grade));
        }
        //: The title of a printed puzzle of a collection: its number there and its level.
        entry.strTitle = QCoreApplication::translate("CPrintPuzzlesDlg", "Puzzle %1 - %2")
                             .arg(n + 1)
                             .arg(strLevel);
        puzzles.push_back(entry);
    }
    return puzzles;
}

std::vector<CBookletPuzzle> MakeBooklet(solve::ELevel eLevel, int nCount,
                                        const std::function<std::uint64_t()>& seeds,
                                        const std::atomic<bool>* pCancel, std::atomic<int>* pMade)
{
    std::vector<CBookletPuzzle> puzzles;
    for (int n = 0; n < nCount; ++n)
    {
        const std::optional<solve::CPuzzle> puzzle = solve::Generate(eLevel, seeds(), pCancel);
        if (!puzzle)
        {
            return {};
        }
        CBookletPuzzle entry;
        entry.givens = puzzle->m_givens.GetDigits();
        entry.solution = puzzle->m_solution;
        //: The title of a printed new puzzle: its number in the booklet and its level.
        entry.strTitle = QCoreApplication::translate("CPrintPuzzlesDlg", "%1 - %2")
                             .arg(n + 1)
                             .arg(QString::fromStdString(solve::LevelName(eLevel)));
        puzzles.push_back(entry);
        if (pMade != nullptr)
        {
            ++*pMade;
        }
    }
    return puzzles;
}

bool PrintBooklet(const std::vector<CBookletPuzzle>& puzzles, int nPerPage, bool bHighContrast,
                  QPrinter& printer, QString* pError)
{
    if (printer.docName().isEmpty())
    {
        printer.setDocName(QCoreApplication::translate("CPrintPuzzlesDlg", "Cellwick puzzles"));
    }
    QPainter painter;
    if (!painter.begin(&printer))
    {
        if (pError != nullptr)
        {
            *pError = QCoreApplication::translate("CPrintPuzzlesDlg",
                                                  "the printer could not start a print job.");
        }
        return false;
    }
    bool bFirstPage = true;
    const bool bDrawn =
        DrawPages(painter, printer, QString(), puzzles, false, nPerPage, bHighContrast,
                  &bFirstPage) &&
        DrawPages(painter, printer, QCoreApplication::translate("CPrintPuzzlesDlg", "Solutions"),
                  puzzles, true, kSolutionsPerPage, bHighContrast, &bFirstPage);
    if (!painter.end() || !bDrawn)
    {
        if (pError != nullptr)
        {
            *pError =
                QCoreApplication::translate("CPrintPuzzlesDlg", "the pages could not be finished.");
        }
        return false;
    }
    return true;
}

CPrintPuzzlesDlg::CPrintPuzzlesDlg(solve::ELevel eLevel, int nCollectionCount, QWidget* pParent)
    : QDialog(pParent)
{
    setWindowTitle(tr("Print puzzles"));
    m_pNew = new QRadioButton(tr("&New puzzles"), this);
    m_pLevel = new QComboBox(this);
    // The levels New puzzle makes.
    for (int nLevel = 0; nLevel <= static_cast<int>(solve::ELevel::Diabolical); ++nLevel)
    {
        m_pLevel->addItem(
            QString::fromStdString(solve::LevelName(static_cast<solve::ELevel>(nLevel))));
    }
    m_pLevel->setCurrentIndex(std::min(static_cast<int>(eLevel), m_pLevel->count() - 1));
    //: The accessible name of the list of levels of the new puzzles.
    m_pLevel->setAccessibleName(tr("Level"));
    m_pCount = new QSpinBox(this);
    m_pCount->setRange(1, 200);
    m_pCount->setValue(6);
    //: The accessible name of the number of new puzzles.
    m_pCount->setAccessibleName(tr("How many"));
    m_pCollection = new QRadioButton(tr("From the &collection"), this);
    m_pFrom = new QSpinBox(this);
    m_pTo = new QSpinBox(this);
    const int nLast = std::max(1, nCollectionCount);
    m_pFrom->setRange(1, nLast);
    m_pTo->setRange(1, nLast);
    m_pFrom->setValue(1);
    m_pTo->setValue(std::min(nLast, 6));
    //: The accessible names of the first and last puzzle of the collection to print.
    m_pFrom->setAccessibleName(tr("From puzzle"));
    m_pTo->setAccessibleName(tr("To puzzle"));
    m_pCollection->setEnabled(nCollectionCount > 0);
    m_pNew->setChecked(true);
    m_pPerPage = new QComboBox(this);
    for (const int n : {1, 2, 4, 6})
    {
        m_pPerPage->addItem(QString::number(n), n);
    }
    m_pPerPage->setCurrentIndex(2);

    auto* pNewRow = new QHBoxLayout;
    pNewRow->addWidget(m_pLevel);
    pNewRow->addWidget(m_pCount);
    auto* pRangeRow = new QHBoxLayout;
    pRangeRow->addWidget(m_pFrom);
    //: Between the first and the last puzzle of the collection to print.
    pRangeRow->addWidget(new QLabel(tr("to"), this));
    pRangeRow->addWidget(m_pTo);
    auto* pForm = new QFormLayout;
    pForm->addRow(m_pNew, pNewRow);
    pForm->addRow(m_pCollection, pRangeRow);
    pForm->addRow(tr("Puzzles a &page:"), m_pPerPage);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    pButtons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* pLayout = new QVBoxLayout(this);
    //: What the booklet holds besides the puzzles.
    pLayout->addWidget(new QLabel(tr("The solutions are printed on the last pages."), this));
    pLayout->addLayout(pForm);
    pLayout->addWidget(pButtons);
    connect(m_pNew, &QRadioButton::toggled, this, &CPrintPuzzlesDlg::FollowChoice);
    // At most 200 puzzles, as for new ones.
    connect(m_pFrom, qOverload<int>(&QSpinBox::valueChanged), this,
            [this, nLast](int n)
            {
                m_pTo->setMinimum(n);
                m_pTo->setMaximum(std::min(nLast, n + 199));
            });
    m_pTo->setMaximum(std::min(nLast, 200));
    FollowChoice();
}

CBookletChoice CPrintPuzzlesDlg::GetChoice() const
{
    CBookletChoice choice;
    choice.bFromCollection = m_pCollection->isChecked();
    choice.eLevel = static_cast<solve::ELevel>(m_pLevel->currentIndex());
    choice.nCount = m_pCount->value();
    choice.nFrom = m_pFrom->value() - 1;
    choice.nTo = m_pTo->value() - 1;
    choice.nPerPage = m_pPerPage->currentData().toInt();
    return choice;
}

void CPrintPuzzlesDlg::FollowChoice()
{
    const bool bNew = m_pNew->isChecked();
    m_pLevel->setEnabled(bNew);
    m_pCount->setEnabled(bNew);
    m_pFrom->setEnabled(!bNew);
    m_pTo->setEnabled(!bNew);
}
