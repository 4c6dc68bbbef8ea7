// The list of a collection's puzzles, and the thread that grades them.
#include "app/CollectionDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The givens of a puzzle as 81 characters, '0' for every other cell, as the records keep them.
std::string GivensText(const CPositionText& puzzle)
{
    std::string str(81, '0');
    for (std::size_t n = 0; n < 81; ++n)
    {
        if (puzzle.m_position.m_givens[n])
        {
            str[n] = static_cast<char>('0' + puzzle.m_position.m_digits[n]);
        }
    }
    return str;
}

QString TimeText(std::uint32_t nMs)
{
    const std::uint32_t s = nMs / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

void CPuzzleRecords::Fill(const std::vector<CGameRecord>& games)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const CGameRecord& game : games)
    {
        CRecord& record = m_records[game.m_strPuzzle];
        if (game.IsSolved() && (!record.bSolved || game.m_nTimeMs < record.nBestTime))
        {
            record.bSolved = true;
            record.nBestTime = game.m_nTimeMs;
        }
    }
    m_bLoaded = true;
}

bool CPuzzleRecords::IsLoaded() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bLoaded;
}

std::optional<CPuzzleRecords::CRecord> CPuzzleRecords::Find(std::string strGivens) const
{
    std::replace(strGivens.begin(), strGivens.end(), '.', '0');
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_records.find(strGivens);
    return it == m_records.end() ? std::nullopt : std::optional<CRecord>(it->second);
}

CCollectionGrader::CCollectionGrader(std::shared_ptr<const CPuzzleCollection> pCollection)
    : m_pCollection(std::move(pCollection)),
      m_grades(static_cast<std::size_t>(m_pCollection->GetCount())),
      m_thread(&CCollectionGrader::Run, this)
{
}

CCollectionGrader::~CCollectionGrader()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_bStopNow = true;
    m_wake.notify_all();
    m_thread.join();
}

void CCollectionGrader::Want(int n)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (n >= 0 && n < static_cast<int>(m_grades.size()))
        {
            m_nNext = n;
        }
    }
    m_wake.notify_all();
}

std::vector<int> CCollectionGrader::TakeGraded()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> graded;
    graded.swap(m_newlyGraded);
    return graded;
}

std::optional<CPuzzleGrade> CCollectionGrader::GradeOf(int n) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_grades[static_cast<std::size_t>(n)];
}

int CCollectionGrader::GetGradedCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_nGraded;
}

void CCollectionGrader::Run()
{
    const int nCount = static_cast<int>(m_grades.size());
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop && m_nGraded < nCount)
    {
        // The next puzzle not yet graded, from the one wanted on.
        int n = m_nNext;
        while (m_grades[static_cast<std::size_t>(n)].has_value())
        {
            n = (n + 1) % nCount;
        }
        m_nNext = (n + 1) % nCount;
        lock.unlock();
        CPuzzleGrade grade = GradePuzzle(*m_pCollection, n);
        lock.lock();
        m_grades[static_cast<std::size_t>(n)] = std::move(grade);
        m_newlyGraded.push_back(n);
        ++m_nGraded;
    }
}

CCollectionModel::CCollectionModel(std::shared_ptr<const CPuzzleCollection> pCollection,
                                   CCollectionGrader& grader,
                                   std::shared_ptr<const CPuzzleRecords> pRecords, QObject* pParent)
    : QAbstractTableModel(pParent), m_pCollection(std::move(pCollection)), m_grader(grader),
      m_pRecords(std::move(pRecords))
{
}

int CCollectionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pCollection->GetCount();
}

int CCollectionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (m_pRecords ? 4 : 2);
}

QVariant CCollectionModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid() ||
        (nRole != Qt::DisplayRole && nRole != Qt::ToolTipRole && nRole != Qt::TextAlignmentRole))
    {
        return QVariant();
    }
    const int n = index.row();
    if (nRole == Qt::TextAlignmentRole)
    {
        // Numbers and times to the right, words to the left.
        return index.column() == 0 || index.column() == 3
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    switch (index.column())
    {
    case 0:
        return nRole == Qt::DisplayRole
                   ? QVariant(n + 1)
                   : QVariant(tr("Line %1 of the file").arg(m_pCollection->GetLine(n)));
    case 1:
    {
        const std::optional<CPuzzleGrade> grade = m_grader.GradeOf(n);
        if (!grade)
        {
            //: The level of a puzzle not graded yet.
            return nRole == Qt::DisplayRole ? QVariant(tr("grading...")) : QVariant();
        }
        if (nRole == Qt::ToolTipRole)
        {
            return grade->m_strReason.empty()
                       ? QVariant()
                       : QVariant(QString::fromStdString(grade->m_strReason));
        }
        return QString::fromStdString(GradeText(*grade));
    }
    default:
        break;
    }
    if (nRole != Qt::DisplayRole || !m_pRecords)
    {
        return QVariant();
    }
    if (!m_pRecords->IsLoaded())
    {
        //: The records of a puzzle not read yet.
        return tr("...");
    }
    const CPositionText puzzle = m_pCollection->GetPuzzle(n);
    const std::optional<CPuzzleRecords::CRecord> record =
        puzzle.m_nResult == PUZZLE_TEXT_OK ? m_pRecords->Find(GivensText(puzzle)) : std::nullopt;
    if (index.column() == 2)
    {
        return PlayedText(!record ? 0 : record->bSolved ? 2 : 1);
    }
    return record && record->bSolved ? QVariant(TimeText(record->nBestTime)) : QVariant();
}

QString CCollectionModel::PlayedText(int nHow)
{
    //: Whether a puzzle was played: never, only begun (given up), or solved.
    return nHow == 0 ? tr("no") : nHow == 1 ? tr("begun") : tr("solved");
}

QVariant CCollectionModel::headerData(int nSection, Qt::Orientation eOrientation, int nRole) const
{
    if (eOrientation != Qt::Horizontal || nRole != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (nSection)
    {
    case 0:
        //: The column of the puzzles' numbers.
        return tr("No.");
    case 1:
        return tr("Level");
    case 2:
        return tr("Played");
    default:
        return tr("Time");
    }
}

bool CCollectionModel::Refresh()
{
    std::vector<int> graded = m_grader.TakeGraded();
    std::sort(graded.begin(), graded.end());
    // Runs of rows in one signal each.
    std::size_t k = 0;
    while (k < graded.size())
    {
        std::size_t j = k;
        while (j + 1 < graded.size() && graded[j + 1] == graded[j] + 1)
        {
            ++j;
        }
        emit dataChanged(index(graded[k], 1), index(graded[j], 1));
        k = j + 1;
    }
    if (m_pRecords && !m_bRecordsShown && m_pRecords->IsLoaded())
    {
        m_bRecordsShown = true;
        emit dataChanged(index(0, 2), index(rowCount() - 1, 3));
    }
    return m_grader.GetGradedCount() < rowCount() || (m_pRecords && !m_bRecordsShown);
}

CCollectionDlg::CCollectionDlg(std::shared_ptr<const CPuzzleCollection> pCollection,
                               const QString& strTitle, int nSelected,
                               std::shared_ptr<const CPuzzleRecords> pRecords, QWidget* pParent)
    : QDialog(pParent), m_pGrader(std::make_unique<CCollectionGrader>(pCollection)),
      m_nCount(pCollection->GetCount())
{
    //: The title of the list of a collection's puzzles; %1 names the collection.
    setWindowTitle(tr("Choose a puzzle - %1").arg(strTitle));
    m_pModel = new CCollectionModel(pCollection, *m_pGrader, std::move(pRecords), this);
    m_pView = new QTableView(this);
    m_pView->setModel(m_pModel);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pView->setTabKeyNavigation(false);
    m_pView->verticalHeader()->hide();
    // A fixed row height, so that the view never measures 50,000 rows.
    m_pView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pView->verticalHeader()->setDefaultSectionSize(m_pView->fontMetrics().height() + 6);
    m_pView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_pView->horizontalHeader()->setStretchLastSection(true);
    // Columns as wide as their widest words, so that the list needs no scrolling sideways.
    const QFontMetrics metrics = m_pView->fontMetrics();
    auto widthOf = [&metrics](const QStringList& texts)
    {
        int nWidth = 0;
        for (const QString& strText : texts)
        {
            nWidth = std::max(nWidth, metrics.horizontalAdvance(strText));
        }
        return nWidth + 16;
    };
    QStringList levels{m_pModel->headerData(1, Qt::Horizontal).toString()};
    for (int nLevel = 0; nLevel < solve::kLevelCount; ++nLevel)
    {
        levels << QString::fromStdString(solve::LevelName(static_cast<solve::ELevel>(nLevel)));
    }
    for (const auto eKind : {CPuzzleGrade::EKind::NoSolution, CPuzzleGrade::EKind::Several,
                             CPuzzleGrade::EKind::Refused})
    {
        CPuzzleGrade grade;
        grade.m_eKind = eKind;
        grade.m_nResult = PUZZLE_TEXT_BREAKS_RULES;
        levels << QString::fromStdString(GradeText(grade));
    }
    m_pView->setColumnWidth(0, widthOf({QStringLiteral("0000000"),
                                        m_pModel->headerData(0, Qt::Horizontal).toString()}));
    m_pView->setColumnWidth(1, widthOf(levels));
    m_pView->setColumnWidth(
        2, widthOf({CCollectionModel::PlayedText(0), CCollectionModel::PlayedText(1),
                    CCollectionModel::PlayedText(2),
                    m_pModel->headerData(2, Qt::Horizontal).toString()}));
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    //: The accessible name of the list of a collection's puzzles.
    m_pView->setAccessibleName(tr("Puzzles of the collection"));

    m_pCount = new QLabel(this);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* pPlay = pButtons->addButton(tr("&Play"), QDialogButtonBox::AcceptRole);
    pPlay->setDefault(true);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pView, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(m_pView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CCollectionDlg::WantVisibleRows);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pCount);
    pLayout->addWidget(m_pView, 1);
    pLayout->addWidget(pButtons);
    int nWidth = 0;
    for (int nColumn = 0; nColumn < m_pModel->columnCount(); ++nColumn)
    {
        nWidth += m_pView->columnWidth(nColumn);
    }
    resize(std::max(320, nWidth + 80), 480);

    const int nRow = std::clamp(nSelected, 0, m_nCount - 1);
    m_pView->selectRow(nRow);
    m_pView->scrollTo(m_pModel->index(nRow, 0), QAbstractItemView::PositionAtCenter);
    m_pView->setFocus();
    m_pGrader->Want(std::max(0, nRow - 10));
    Poll();
    connect(&m_poll, &QTimer::timeout, this, &CCollectionDlg::Poll);
    m_poll.start(100);
}

CCollectionDlg::~CCollectionDlg()
{
    // The grader's thread ends before the model it feeds goes.
    m_poll.stop();
    m_pGrader.reset();
}

int CCollectionDlg::GetChosen() const
{
    const QModelIndexList rows = m_pView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CCollectionDlg::Poll()
{
    const bool bMore = m_pModel->Refresh();
    const int nGraded = m_pGrader->GetGradedCount();
    const QLocale locale;
    //: %1 puzzles in all, of which %2 have been graded so far.
    m_pCount->setText(
        nGraded < m_nCount
            ? tr("%1 puzzles, %2 graded").arg(locale.toString(m_nCount), locale.toString(nGraded))
            : tr("%1 puzzles").arg(locale.toString(m_nCount)));
    if (!bMore)
    {
        m_poll.stop();
    }
}

void CCollectionDlg::WantVisibleRows()
{
    const int nRow = m_pView->rowAt(0);
    m_pGrader->Want(nRow < 0 ? 0 : nRow);
}
