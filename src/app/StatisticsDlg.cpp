// The Statistics dialog: its tabs of figures, the chart painted by view/RecordsChart through the
// Qt drawing context, the table of the same figures, the last games and the export.
#include "app/StatisticsDlg.h"

#include "platform/WholeFile.h"
#include "platform/qt/FilePath.h"
#include "platform/qt/QtDC.h"
#include "view/RecordsChart.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// The chart: the lines of the dialog, painted through the drawing-context interface.
class CRecordsChartWidget : public QWidget
{
public:
    explicit CRecordsChartWidget(QWidget* pParent) : QWidget(pParent)
    {
        setMinimumSize(360, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setFocusPolicy(Qt::StrongFocus);
    }

    void SetLines(std::vector<CDayTimes> lines, std::int64_t nFirstDay, std::int64_t nLastDay)
    {
        m_lines = std::move(lines);
        m_nFirstDay = nFirstDay;
        m_nLastDay = nLastDay;
        m_names.clear();
        for (const CDayTimes& line : m_lines)
        {
            m_names.push_back(LevelNameOfKey(line.strLevel));
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CQtDC dc(painter, logicalDpiY());
        const QPalette& pal = palette();
        const QColor back = pal.color(QPalette::Base);
        const QColor ink = pal.color(QPalette::Text);
        const auto ref = [](const QColor& c) { return RGB(c.red(), c.green(), c.blue()); };
        const CChartStyle style =
            CChartStyle::ForBackground(ref(back), ref(ink), back.lightness() < 128);
        DrawRecordsChart(dc, CRect{0, 0, width(), height()}, m_nFirstDay, m_nLastDay, m_lines,
                         m_names, style);
    }

private:
    std::vector<CDayTimes> m_lines;
    std::vector<std::string> m_names;
    std::int64_t m_nFirstDay = 0;
    std::int64_t m_nLastDay = 0;
};

namespace
{
QString Q(const std::string& str)
{
    return QString::fromStdString(str);
}

QString TimeOrDash(const std::optional<std::uint32_t>& nMs)
{
    return nMs ? Q(FormatPlayingTime(*nMs)) : QStringLiteral("–");
}

// A table that screen readers read cell by cell, with its headers; the user reads, not edits.
QTableWidget* MakeTable(QWidget* pParent, const QStringList& headers, const QString& strName)
{
    auto* pTable = new QTableWidget(0, static_cast<int>(headers.size()), pParent);
    pTable->setHorizontalHeaderLabels(headers);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->verticalHeader()->setVisible(false);
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->setAccessibleName(strName);
    pTable->setTabKeyNavigation(false);
    return pTable;
}

QTableWidgetItem* Item(const QString& strText, bool bNumber = false)
{
    auto* pItem = new QTableWidgetItem(strText);
    if (bNumber)
    {
        pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return pItem;
}

QString EndText(EGameEnd eEnd)
{
    switch (eEnd)
    {
    case EGameEnd::GaveUp:
        return CStatisticsDlg::tr("Gave up");
    case EGameEnd::Solved:
        return CStatisticsDlg::tr("Solved");
    case EGameEnd::SolvedWithoutHelp:
        break;
    }
    return CStatisticsDlg::tr("Solved without help");
}

QString LocalEndText(const CGameRecord& game)
{
    const std::int64_t nSecond = game.m_nEndedAt + game.m_nUtcOffset - game.LocalDay() * 86400;
    return Q(DayText(game.LocalDay())) + QStringLiteral(" %1:%2")
                                             .arg(nSecond / 3600, 2, 10, QLatin1Char('0'))
                                             .arg(nSecond / 60 % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

CStatisticsDlg::CStatisticsDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(tr("Statistics"));
    setModal(false);
    auto* pLayout = new QVBoxLayout(this);

    m_pSummary = new QLabel(this);
    m_pSummary->setWordWrap(true);
    m_pSummary->setTextFormat(Qt::PlainText);
    m_pSummary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_pSummary->setFocusPolicy(Qt::StrongFocus);
    pLayout->addWidget(m_pSummary);

    m_pTabs = new QTabWidget(this);
    pLayout->addWidget(m_pTabs, 1);

    m_pLevels = MakeTable(m_pTabs,
                          {tr("Level"), tr("Played"), tr("Solved"), tr("Without help"), tr("Best"),
                           tr("Median"), tr("Last")},
                          tr("Figures by level"));
    m_pTabs->addTab(m_pLevels, tr("&Levels"));

    auto* pTimes = new QWidget(m_pTabs);
    auto* pTimesLayout = new QVBoxLayout(pTimes);
    m_pChart = new CRecordsChartWidget(pTimes);
    m_pChart->setAccessibleName(tr("Chart of solve times"));
    m_pChart->setAccessibleDescription(
        tr("The best time of each day per level; the table below holds the same figures."));
    pTimesLayout->addWidget(m_pChart, 3);
    m_pDays = MakeTable(pTimes, {tr("Day")}, tr("Best solve times by day"));
    pTimesLayout->addWidget(m_pDays, 2);
    m_pTabs->addTab(pTimes, tr("Solve &times"));

    auto* pGames = new QWidget(m_pTabs);
    auto* pGamesLayout = new QVBoxLayout(pGames);
    m_pGames =
        MakeTable(pGames, {tr("Ended"), tr("Level"), tr("Time"), tr("Result"), tr("Help used")},
                  tr("Last games"));
    pGamesLayout->addWidget(m_pGames, 1);
    m_pPlayAgain = new QPushButton(tr("&Play again"), pGames);
    m_pPlayAgain->setToolTip(
        tr("Plays the puzzle of the game chosen above again, from its givens"));
    pGamesLayout->addWidget(m_pPlayAgain, 0, Qt::AlignLeft);
    m_pTabs->addTab(pGames, tr("Last &games"));
    connect(m_pGames, &QTableWidget::itemSelectionChanged, this, &CStatisticsDlg::UpdateButtons);
    connect(m_pGames, &QTableWidget::itemActivated, this, [this]() { OnPlayAgain(); });
    connect(m_pPlayAgain, &QPushButton::clicked, this, &CStatisticsDlg::OnPlayAgain);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_pExport = pButtons->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
    m_pExport->setToolTip(tr("Saves every game as a CSV file for a spreadsheet"));
    m_pReset = pButtons->addButton(tr("&Reset..."), QDialogButtonBox::ResetRole);
    m_pReset->setToolTip(tr("Removes the records of every game, after asking"));
    pButtons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pExport, &QPushButton::clicked, this, &CStatisticsDlg::OnExport);
    connect(m_pReset, &QPushButton::clicked, this, &CStatisticsDlg::ResetRequested);
    pLayout->addWidget(pButtons);

    m_chooseExportPath = [this]()
    {
        const QString strStart =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
            QStringLiteral("/cellwick-games.csv");
        return QFileDialog::getSaveFileName(this, tr("Export"), strStart,
                                            tr("CSV files (*.csv);;All files (*)"));
    };
    resize(640, 520);
    UpdateButtons();
}

CStatisticsDlg::~CStatisticsDlg() = default;

QWidget& CStatisticsDlg::Chart() const
{
    return *m_pChart;
}

void CStatisticsDlg::ShowLoading()
{
    m_bLoading = true;
    m_pSummary->setText(tr("Reading the records..."));
    UpdateButtons();
}

void CStatisticsDlg::SetGames(std::vector<CGameRecord> games, std::int64_t nToday)
{
    m_games = std::move(games);
    m_bLoading = false;
    const CStatistics stats = ComputeStatistics(m_games, nToday);
    QString strSummary = tr("Games played: %1.").arg(stats.nPlayed);
    strSummary += QLatin1Char(' ') + tr("Streak of days with a solved puzzle: %1 now, longest %2.")
                                         .arg(stats.solved.nCurrent)
                                         .arg(stats.solved.nLongest);
    strSummary +=
        QLatin1Char(' ') + tr("Streak of days with Today's puzzle solved: %1 now, longest %2.")
                               .arg(stats.daily.nCurrent)
                               .arg(stats.daily.nLongest);
    m_pSummary->setText(strSummary);
    FillLevels(stats);
    FillDays(nToday);
    FillGames();
    UpdateButtons();
}

void CStatisticsDlg::FillLevels(const CStatistics& stats)
{
    m_pLevels->setRowCount(static_cast<int>(stats.levels.size()));
    int nRow = 0;
    for (const CLevelFigures& level : stats.levels)
    {
        m_pLevels->setItem(nRow, 0, Item(Q(LevelNameOfKey(level.strLevel))));
        m_pLevels->setItem(nRow, 1, Item(QString::number(level.nPlayed), true));
        m_pLevels->setItem(nRow, 2, Item(QString::number(level.nSolved), true));
        m_pLevels->setItem(nRow, 3, Item(QString::number(level.nSolvedWithoutHelp), true));
        m_pLevels->setItem(nRow, 4, Item(TimeOrDash(level.best), true));
        m_pLevels->setItem(nRow, 5, Item(TimeOrDash(level.median), true));
        m_pLevels->setItem(nRow, 6, Item(TimeOrDash(level.last), true));
        ++nRow;
    }
}

void CStatisticsDlg::FillDays(std::int64_t nToday)
{
    const std::int64_t nFirst = nToday - kChartDays + 1;
    m_lines = SolveTimesByDay(m_games, nFirst, nToday);
    m_pChart->SetLines(m_lines, nFirst, nToday);
    // A row for each day with a solved game, newest first; a column for each level with a line.
    QStringList headers{tr("Day")};
    std::vector<std::int64_t> days;
    for (const CDayTimes& line : m_lines)
    {
        headers << Q(LevelNameOfKey(line.strLevel));
        for (const auto& point : line.points)
        {
            days.push_back(point.first);
        }
    }
    std::sort(days.rbegin(), days.rend());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    m_pDays->clear();
    m_pDays->setColumnCount(static_cast<int>(headers.size()));
    m_pDays->setHorizontalHeaderLabels(headers);
    m_pDays->setRowCount(static_cast<int>(days.size()));
    for (int nRow = 0; nRow < static_cast<int>(days.size()); ++nRow)
    {
        const std::int64_t nDay = days[static_cast<std::size_t>(nRow)];
        m_pDays->setItem(nRow, 0, Item(Q(DayText(nDay))));
        for (std::size_t n = 0; n < m_lines.size(); ++n)
        {
            const auto& points = m_lines[n].points;
            const auto it = std::find_if(points.begin(), points.end(),
                                         [nDay](const auto& point) { return point.first == nDay; });
            m_pDays->setItem(
                nRow, static_cast<int>(n) + 1,
                Item(it == points.end() ? QStringLiteral("–") : Q(FormatPlayingTime(it->second)),
                     true));
        }
    }
}

void CStatisticsDlg::FillGames()
{
    const int nShown = std::min(kLastGames, static_cast<int>(m_games.size()));
    m_pGames->setRowCount(nShown);
    for (int nRow = 0; nRow < nShown; ++nRow)
    {
        const CGameRecord& game = m_games[m_games.size() - 1 - static_cast<std::size_t>(nRow)];
        QTableWidgetItem* pFirst = Item(LocalEndText(game));
        pFirst->setData(Qt::UserRole, Q(game.m_strPuzzle));
        pFirst->setData(Qt::UserRole + 1, Q(game.m_strLevel));
        m_pGames->setItem(nRow, 0, pFirst);
        m_pGames->setItem(nRow, 1, Item(Q(LevelNameOfKey(game.m_strLevel))));
        m_pGames->setItem(nRow, 2, Item(Q(FormatPlayingTime(game.m_nTimeMs)), true));
        m_pGames->setItem(nRow, 3, Item(EndText(game.m_eEnd)));
        m_pGames->setItem(nRow, 4, Item(Q(HelpText(game))));
    }
}

void CStatisticsDlg::UpdateButtons()
{
    m_pPlayAgain->setEnabled(!m_bLoading && m_pGames->currentRow() >= 0 &&
                             !m_pGames->selectedItems().isEmpty());
    m_pExport->setEnabled(!m_bLoading && !m_games.empty());
    m_pReset->setEnabled(!m_bLoading && !m_games.empty());
}

void CStatisticsDlg::OnPlayAgain()
{
    const int nRow = m_pGames->currentRow();
    if (m_bLoading || nRow < 0 || m_pGames->item(nRow, 0) == nullptr)
    {
        return;
    }
    const QTableWidgetItem* pItem = m_pGames->item(nRow, 0);
    emit PlayAgainRequested(pItem->data(Qt::UserRole).toString(),
                            pItem->data(Qt::UserRole + 1).toString());
}

void CStatisticsDlg::SetExportPathChooser(std::function<QString()> choose)
{
    m_chooseExportPath = std::move(choose);
}

bool CStatisticsDlg::ExportTo(const QString& strPath, QString* pError) const
{
    std::string strError;
    if (!ReplaceFileContents(PathFromQString(strPath), RecordsCsv(m_games), &strError))
    {
        *pError = PathToQString(strError);
        return false;
    }
    return true;
}

void CStatisticsDlg::OnExport()
{
    const QString strPath = m_chooseExportPath ? m_chooseExportPath() : QString();
    if (strPath.isEmpty())
    {
        return;
    }
    QString strError;
    if (!ExportTo(strPath, &strError))
    {
        emit ExportFailed(
            tr("Cellwick could not export the games to the file\n%1\n\n%2").arg(strPath, strError));
    }
}
