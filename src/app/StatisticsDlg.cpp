// The Statistics dialog: its tabs of figures, the chart painted by view/RecordsChart through the
// Qt drawing context, the table of the same figures, the last games and the export.
#include "app/StatisticsDlg.h"

#include "platform/Text.h"
#include "platform/WholeFile.h"
#include "platform/qt/FilePath.h"
#include "platform/qt/QtDC.h"
#include "solve/TechniqueTable.h"
#include "view/RecordsChart.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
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
        // Strong focus lets Tab reach the chart, so that a screen reader can come to its name and
        // description.
        setFocusPolicy(Qt::StrongFocus);
    }

    // Takes over the lines and looks up their level names once, so that painting needs no lookups.
    // Painting waits for the event that update() schedules, by which time the lines, names and
    // days agree.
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
        // The painter is declared before the drawing context that uses it, and so outlives it.
        QPainter painter(this);
        CQtDC dc(painter, logicalDpiY());
        const QPalette& pal = palette();
        const QColor back = pal.color(QPalette::Base);
        const QColor ink = pal.color(QPalette::Text);
        const auto ref = [](const QColor& c) { return RGB(c.red(), c.green(), c.blue()); };
        // The colours are read from the palette at each paint, so the chart follows a change of
        // the desktop's colours. Lightness runs from 0 to 255: a base colour of 40 asks for the
        // dark style, one of 250 for the light one.
        const CChartStyle style =
            CChartStyle::ForBackground(ref(back), ref(ink), back.lightness() < 128);
        DrawRecordsChart(dc, CRect{0, 0, width(), height()}, m_nFirstDay, m_nLastDay, m_lines,
                         m_names, style);
    }

private:
    std::vector<CDayTimes> m_lines;
    // Parallel to m_lines: the name at an index is that of the line at the same index. SetLines
    // rebuilds both together.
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

// Gives screen readers a table's current cell when the table takes the keyboard. Qt focuses the
// cell first and the table after it, and Orca reads a focused table by its name and size alone:
// the row the player stood on was never heard, and Down left it for the next.
class CCellOnFocus : public QObject
{
public:
    explicit CCellOnFocus(QTableWidget* pTable) : QObject(pTable), m_pTable(pTable)
    {
        // The filter is a child of the table it watches, so the pointer it keeps stays good for as
        // long as the filter lives.
        pTable->installEventFilter(this);
    }

    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pObject == m_pTable && pEvent->type() == QEvent::FocusIn)
        {
            // After the table's own focus event, which the window kit sends once this returns.
            QTimer::singleShot(0, this, [this]() { FocusCurrentCell(); });
        }
        // False lets the table handle the event as usual; the filter just takes note of it.
        return false;
    }

private:
    void FocusCurrentCell() const
    {
        const QModelIndex current = m_pTable->currentIndex();
        // Checked when the timer fires, since the focus may have moved on after the event. An
        // empty table has no valid current cell, and without an assistive tool there is nobody to
        // tell.
        if (!QAccessible::isActive() || !m_pTable->hasFocus() || !current.isValid())
        {
            return;
        }
        QAccessibleInterface* pTable = QAccessible::queryAccessibleInterface(m_pTable);
        QAccessibleTableInterface* pCells = pTable != nullptr ? pTable->tableInterface() : nullptr;
        QAccessibleInterface* pCell =
            pCells != nullptr ? pCells->cellAt(current.row(), current.column()) : nullptr;
        // The event names its cell by child number, which is not simply the row or the column, so
        // the table is asked for it. Any link missing on the way gives -1, and then nothing is
        // sent.
        const int nChild = pCell != nullptr ? pTable->indexOfChild(pCell) : -1;
        if (nChild >= 0)
        {
            QAccessibleEvent event(m_pTable, QAccessible::Focus);
            event.setChild(nChild);
            QAccessible::updateAccessibility(&event);
        }
    }

    QTableWidget* const m_pTable;
};

// A table that screen readers read cell by cell, with its headers; the user reads, not edits.
QTableWidget* MakeTable(QWidget* pParent, const QStringList& headers, const QString& strName)
{
    // Starts without rows; the Fill methods set the row count before they put items in.
    auto* pTable = new QTableWidget(0, static_cast<int>(headers.size()), pParent);
    pTable->setHorizontalHeaderLabels(headers);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time: Play again and Practise act on the single row that is selected.
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->verticalHeader()->setVisible(false);
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->setAccessibleName(strName);
    // Tab leaves the table for the next control instead of walking through its cells; the arrow
    // keys move inside it.
    pTable->setTabKeyNavigation(false);
    new CCellOnFocus(pTable); // the table owns it
    return pTable;
}

// The item is made without an owner. The caller hands it to a table with setItem, which takes
// ownership.
QTableWidgetItem* Item(const QString& strText, bool bNumber = false)
{
    auto* pItem = new QTableWidgetItem(strText);
    if (bNumber)
    {
        pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return pItem;
}

// A playing time as the clock shows it, or a dash for none. A screen reader is given it in
// words: it would speak the colon, and the dash as "en dash".
QTableWidgetItem* TimeItem(const std::optional<std::uint32_t>& nMs)
{
    // The dash stands for a missing value, not for zero: a time of 0 ms is still formatted as a
    // time.
    QTableWidgetItem* pItem = Item(nMs ? Q(FormatPlayingTime(*nMs)) : QStringLiteral("–"), true);
    pItem->setData(Qt::AccessibleTextRole,
                   nMs ? Q(PlayingTimeSaid(*nMs)) : Q(Tr("Records", "none")));
    return pItem;
}

// The last case leaves the switch for the return at the end, so the function returns a text on
// every path. The texts are looked up in the dialog's translation context, because this is a free
// function.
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

// Shifts the end time by the game's own UTC offset, so it reads as the clock did where the game
// ended, then takes off the whole days. With 47100 seconds left, 47100 / 3600 gives 13 and 47100 /
// 60 % 60 gives 5, shown as 13:05. Seconds are cut off, not rounded. LocalDay() has to be the day
// of the same shifted time, or the rest would not fall within one day.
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
    // Set after the interaction flags, because QLabel changes its focus policy when those are set.
    // In the other order Tab would no longer reach the summary.
    m_pSummary->setFocusPolicy(Qt::StrongFocus);
    pLayout->addWidget(m_pSummary);

    m_pTabs = new QTabWidget(this);
    pLayout->addWidget(m_pTabs, 1);
    // The keyboard starts on the tabs: a reader says the summary with the dialog's title, and
    // would say it a second time for a summary that had the focus. Shift+Tab reaches it.
    m_pTabs->setFocus();

    m_pLevels = MakeTable(m_pTabs,
                          {tr("Level"), tr("Played"), tr("Solved"), tr("Without help"), tr("Best"),
                           tr("Median"), tr("Last")},
                          tr("Figures by level"));
    // Columns of figures share the width: a stretched last column would push its times far from
    // their headers.
    m_pLevels->horizontalHeader()->setStretchLastSection(false);
    // Replaces the fit-to-contents mode that MakeTable set, so that the columns share the width
    // equally.
    m_pLevels->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTabs->addTab(m_pLevels, tr("&Levels"));

    auto* pTimes = new QWidget(m_pTabs);
    auto* pTimesLayout = new QVBoxLayout(pTimes);
    m_pChart = new CRecordsChartWidget(pTimes);
    m_pChart->setAccessibleName(tr("Chart of solve times"));
    // The stretch factors, 3 here and 2 for the table below, divide spare height between the chart
    // and its figures.
    pTimesLayout->addWidget(m_pChart, 3);
    // Made with the day column alone; FillDays adds a column for each level that has a line and
    // sets the headers anew.
    m_pDays = MakeTable(pTimes, {tr("Day")}, tr("Best solve times by day"));
    m_pDays->horizontalHeader()->setStretchLastSection(false);
    m_pDays->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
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

    // What the player is learning: the techniques their hints reached a second rung for.
    auto* pLearning = new QWidget(m_pTabs);
    auto* pLearningLayout = new QVBoxLayout(pLearning);
    m_pLearning = MakeTable(pLearning, {tr("Technique"), tr("Games")},
                            tr("Techniques your hints named most"));
    pLearningLayout->addWidget(m_pLearning, 1);
    m_pPractice = new QPushButton(tr("Pra&ctise"), pLearning);
    m_pPractice->setToolTip(
        tr("A new puzzle that needs the technique chosen above, started just before it"));
    pLearningLayout->addWidget(m_pPractice, 0, Qt::AlignLeft);
    m_pTabs->addTab(pLearning, tr("Lear&ning"));
    // A change of selection decides whether the button is enabled. Activating a row does the same
    // as the button without passing through it, so OnPractice tests the row again for itself. The
    // games table below is wired the same way.
    connect(m_pLearning, &QTableWidget::itemSelectionChanged, this, &CStatisticsDlg::UpdateButtons);
    connect(m_pLearning, &QTableWidget::itemActivated, this, [this]() { OnPractice(); });
    connect(m_pPractice, &QPushButton::clicked, this, &CStatisticsDlg::OnPractice);
    connect(m_pGames, &QTableWidget::itemSelectionChanged, this, &CStatisticsDlg::UpdateButtons);
    connect(m_pGames, &QTableWidget::itemActivated, this, [this]() { OnPlayAgain(); });
    connect(m_pPlayAgain, &QPushButton::clicked, this, &CStatisticsDlg::OnPlayAgain);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action and reset roles do not close the dialog; of these buttons, Close alone leads to
    // reject().
    m_pExport = pButtons->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
    m_pExport->setToolTip(tr("Saves every game as a CSV file for a spreadsheet"));
    m_pReset = pButtons->addButton(tr("&Reset..."), QDialogButtonBox::ResetRole);
    m_pReset->setToolTip(tr("Removes the records of every game, after asking"));
    pButtons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pExport, &QPushButton::clicked, this, &CStatisticsDlg::OnExport);
    // One signal passed on as another: the dialog removes nothing itself. Its figures stay until
    // SetGames is called again.
    connect(m_pReset, &QPushButton::clicked, this, &CStatisticsDlg::ResetRequested);
    pLayout->addWidget(pButtons);

    // The default way to ask for the export file. The save dialog returns an empty path when it is
    // cancelled, which OnExport takes as the end of the matter.
    m_chooseExportPath = [this]()
    {
        const QString strStart =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
            QStringLiteral("/cellwick-games.csv");
        return QFileDialog::getSaveFileName(this, tr("Export"), strStart,
                                            tr("CSV files (*.csv);;All files (*)"));
    };
    resize(640, 520);
    // Comes last because it reads the tables and sets the buttons made above. With no games yet,
    // all four of them start disabled.
    UpdateButtons();
}

CStatisticsDlg::~CStatisticsDlg() = default;

// Defined here because the header just declares the chart's class, and turning its pointer into a
// QWidget needs the full type.
QWidget& CStatisticsDlg::Chart() const
{
    return *m_pChart;
}

// Leaves the earlier games and rows in place and disables the buttons that act on them. SetGames
// ends this state.
void CStatisticsDlg::ShowLoading()
{
    m_bLoading = true;
    m_pSummary->setText(tr("Reading the records..."));
    UpdateButtons();
}

// The games are stored and the loading flag cleared first, since the Fill methods and
// UpdateButtons read them. The order of the games matters: FillGames takes the end of the list as
// the newest.
void CStatisticsDlg::SetGames(std::vector<CGameRecord> games, std::int64_t nToday)
{
    m_games = std::move(games);
    m_bLoading = false;
    const CStatistics stats = ComputeStatistics(m_games, nToday);
    // Without a colon, which a screen reader would speak.
    QString strSummary = tr("%n games played.", nullptr, stats.nPlayed);
    strSummary += QLatin1Char(' ') + tr("Streak of days with a solved puzzle, now %1, longest %2.")
                                         .arg(stats.solved.nCurrent)
                                         .arg(stats.solved.nLongest);
    strSummary +=
        QLatin1Char(' ') + tr("Streak of days with Today's puzzle solved, now %1, longest %2.")
                               .arg(stats.daily.nCurrent)
                               .arg(stats.daily.nLongest);
    m_pSummary->setText(strSummary);
    FillLevels(stats);
    FillDays(nToday);
    FillGames();
    FillLearning();
    // After the tables are filled, because the buttons depend on their rows and selection.
    UpdateButtons();
}

void CStatisticsDlg::FillLevels(const CStatistics& stats)
{
    // The rows must exist before setItem can fill them. On a later call setItem deletes the item
    // it replaces, so refilling leaves none behind.
    m_pLevels->setRowCount(static_cast<int>(stats.levels.size()));
    int nRow = 0;
    for (const CLevelFigures& level : stats.levels)
    {
        m_pLevels->setItem(nRow, 0, Item(Q(LevelNameOfKey(level.strLevel))));
        m_pLevels->setItem(nRow, 1, Item(QString::number(level.nPlayed), true));
        m_pLevels->setItem(nRow, 2, Item(QString::number(level.nSolved), true));
        m_pLevels->setItem(nRow, 3, Item(QString::number(level.nSolvedWithoutHelp), true));
        m_pLevels->setItem(nRow, 4, TimeItem(level.best));
        m_pLevels->setItem(nRow, 5, TimeItem(level.median));
        m_pLevels->setItem(nRow, 6, TimeItem(level.last));
        ++nRow;
    }
}

void CStatisticsDlg::FillDays(std::int64_t nToday)
{
    // Both ends are included, hence the + 1: for day 20000 the range is 19911 to 20000, which is
    // 90 days.
    const std::int64_t nFirst = nToday - kChartDays + 1;
    // Kept in the dialog as well as given to the chart, so that the table below is built from the
    // same lines and cannot differ from it.
    m_lines = SolveTimesByDay(m_games, nFirst, nToday);
    m_pChart->SetLines(m_lines, nFirst, nToday);
    // What the chart shows, for a screen reader, which reads its figures in the table.
    m_pChart->setAccessibleDescription(
        m_lines.empty()
            ? Q(Tr("Records", "No puzzle was solved in these days."))
            : tr("The best time of each day per level. The table below holds the same figures."));
    // A row for each day with a solved game, newest first; a column for each level with a line.
    QStringList headers{tr("Day")};
    std::vector<std::int64_t> days;
    for (const CDayTimes& line : m_lines)
    {
        headers << Q(LevelNameOfKey(line.strLevel));
        for (const auto& point : line.points)
        {
            // Levels may share a day, so this list can hold repeats, which are removed below.
            days.push_back(point.first);
        }
    }
    // Sorting through reverse iterators puts the newest day first, and also brings equal days
    // together, as std::unique needs. Days 10, 12 and 12 become 12, 12, 10 and then 12, 10.
    std::sort(days.rbegin(), days.rend());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    // Drops the old headers along with the items: the levels that have lines can change between
    // calls, and a column may then stand for another level.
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
            // Column 0 holds the day, so line n goes into column n + 1. A level with no point on
            // this day gets the dash.
            m_pDays->setItem(nRow, static_cast<int>(n) + 1,
                             TimeItem(it == points.end()
                                          ? std::nullopt
                                          : std::optional<std::uint32_t>(it->second)));
        }
    }
}

void CStatisticsDlg::FillGames()
{
    // Also covers a short list: with 30 games there are 30 rows, and with none the loop does not
    // run.
    const int nShown = std::min(kLastGames, static_cast<int>(m_games.size()));
    m_pGames->setRowCount(nShown);
    for (int nRow = 0; nRow < nShown; ++nRow)
    {
        // Counts back from the end, as the games come oldest first. With 250 games row 0 is
        // m_games[249], and row 99, the last one shown, is m_games[150].
        const CGameRecord& game = m_games[m_games.size() - 1 - static_cast<std::size_t>(nRow)];
        QTableWidgetItem* pFirst = Item(LocalEndText(game));
        // The first cell carries what Play again needs, so that OnPlayAgain need not turn a row
        // back into an index of m_games. The level is stored as its key, not as the name shown.
        // The three roles must match those read there.
        pFirst->setData(Qt::UserRole, Q(game.m_strPuzzle));
        pFirst->setData(Qt::UserRole + 1, Q(game.m_strLevel));
        pFirst->setData(Qt::UserRole + 2, game.m_nRating);
        m_pGames->setItem(nRow, 0, pFirst);
        m_pGames->setItem(nRow, 1, Item(Q(LevelNameOfKey(game.m_strLevel))));
        m_pGames->setItem(nRow, 2, TimeItem(game.m_nTimeMs));
        m_pGames->setItem(nRow, 3, Item(EndText(game.m_eEnd)));
        m_pGames->setItem(nRow, 4, Item(Q(HelpText(game))));
    }
}

void CStatisticsDlg::FillLearning()
{
    const std::vector<CTechniqueAsked> most = TechniquesAskedMost(m_games, kLearnedTechniques);
    m_pLearning->setRowCount(static_cast<int>(most.size()));
    for (int nRow = 0; nRow < static_cast<int>(most.size()); ++nRow)
    {
        const CTechniqueAsked& asked = most[static_cast<std::size_t>(nRow)];
        // A technique a later Cellwick added shows its key, and has no practice here.
        const std::optional<solve::ETechnique> technique =
            solve::TechniqueOfKey(asked.strTechnique);
        QTableWidgetItem* pName =
            Item(technique ? Q(solve::TechniqueName(*technique)) : Q(asked.strTechnique));
        // An empty string marks a row without practice. UpdateButtons and OnPractice both test for
        // it, so the mark has to stay the same in all three places.
        pName->setData(Qt::UserRole, technique ? Q(asked.strTechnique) : QString());
        m_pLearning->setItem(nRow, 0, pName);
        m_pLearning->setItem(nRow, 1, Item(QString::number(asked.nGames), true));
    }
}

// Can be reached by activating a row while the button is disabled, so it repeats the tests: still
// loading, no current row, or a technique without practice. In those cases no signal is sent.
void CStatisticsDlg::OnPractice()
{
    const int nRow = m_pLearning->currentRow();
    const QTableWidgetItem* pItem = nRow >= 0 ? m_pLearning->item(nRow, 0) : nullptr;
    if (m_bLoading || pItem == nullptr || pItem->data(Qt::UserRole).toString().isEmpty())
    {
        return;
    }
    emit PracticeRequested(pItem->data(Qt::UserRole).toString());
}

void CStatisticsDlg::UpdateButtons()
{
    // The current row and the selection are separate in Qt: a table can have a current row with
    // nothing selected, so both are asked for.
    m_pPlayAgain->setEnabled(!m_bLoading && m_pGames->currentRow() >= 0 &&
                             !m_pGames->selectedItems().isEmpty());
    const int nLearning = m_pLearning->currentRow();
    // The tests run from left to right, so the item is looked up for a real row alone.
    // FillLearning gives each row an item in column 0, which this relies on.
    m_pPractice->setEnabled(
        !m_bLoading && nLearning >= 0 && !m_pLearning->selectedItems().isEmpty() &&
        !m_pLearning->item(nLearning, 0)->data(Qt::UserRole).toString().isEmpty());
    // Export and Reset concern all the games, so they depend on the records and not on a selected
    // row.
    m_pExport->setEnabled(!m_bLoading && !m_games.empty());
    m_pReset->setEnabled(!m_bLoading && !m_games.empty());
}

void CStatisticsDlg::OnPlayAgain()
{
    const int nRow = m_pGames->currentRow();
    // Activating a row while the records are being read comes here too, although the button is
    // disabled then.
    if (m_bLoading || nRow < 0 || m_pGames->item(nRow, 0) == nullptr)
    {
        return;
    }
    const QTableWidgetItem* pItem = m_pGames->item(nRow, 0);
    // The roles are those that FillGames set: puzzle, level key and rating.
    emit PlayAgainRequested(pItem->data(Qt::UserRole).toString(),
                            pItem->data(Qt::UserRole + 1).toString(),
                            pItem->data(Qt::UserRole + 2).toInt());
}

// Replaces the save dialog for later exports. With an empty function OnExport treats each request
// as cancelled.
void CStatisticsDlg::SetExportPathChooser(std::function<QString()> choose)
{
    m_chooseExportPath = std::move(choose);
}

// Writes the whole of m_games, not just the last ones in the table. On failure the reason is
// written through pError without a test, so callers must pass a valid pointer; on success it is
// left untouched.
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
        // A failure goes out as a signal, and showing it is left to the receiver; success is
        // silent. Path and reason go into one arg call, so a "%2" within the path is not replaced
        // by the reason.
        emit ExportFailed(
            tr("Cellwick could not export the games to the file\n%1\n\n%2").arg(strPath, strError));
    }
}
