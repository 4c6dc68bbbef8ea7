// CStatisticsDlg: Board › Statistics: the figures of each level, the streaks, a chart of solve
// times with the same figures as a table for screen readers, the last games with Play again,
// the techniques the player asked about most with their practice, Export as CSV and Reset.
#pragma once

#include "model/Statistics.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class CRecordsChartWidget;

class CStatisticsDlg : public QDialog
{
    Q_OBJECT

public:
    // Days the chart and its table cover, ending today.
    static constexpr int kChartDays = 90;
    // Games the list of the last games shows.
    static constexpr int kLastGames = 100;
    // Techniques the list of what the player is learning shows.
    static constexpr int kLearnedTechniques = 10;

    explicit CStatisticsDlg(QWidget* pParent = nullptr);
    ~CStatisticsDlg() override;

    // While the records are read: the figures say so and the buttons wait.
    void ShowLoading();
    bool IsLoading() const { return m_bLoading; }
    // Shows the games (oldest first) as of the local day nToday.
    void SetGames(std::vector<CGameRecord> games, std::int64_t nToday);
    int GameCount() const { return static_cast<int>(m_games.size()); }

    // Writes every game as CSV to strPath through a new file that replaces the old one whole;
    // false, with the reason in *pError, when it cannot.
    bool ExportTo(const QString& strPath, QString* pError) const;
    // Where Export... asks for the file: the save dialog, unless a test gives its own (an empty
    // answer: cancelled).
    void SetExportPathChooser(std::function<QString()> choose);

    // The parts, for tests and for screen readers' checks.
    QLabel& Summary() const { return *m_pSummary; }
    QTableWidget& LevelsTable() const { return *m_pLevels; }
    QTableWidget& DaysTable() const { return *m_pDays; }
    QTableWidget& GamesTable() const { return *m_pGames; }
    QTableWidget& LearningTable() const { return *m_pLearning; }
    QPushButton& PracticeButton() const { return *m_pPractice; }
    QWidget& Chart() const;
    QTabWidget& Tabs() const { return *m_pTabs; }
    QPushButton& PlayAgainButton() const { return *m_pPlayAgain; }
    QPushButton& ExportButton() const { return *m_pExport; }
    QPushButton& ResetButton() const { return *m_pReset; }
    const std::vector<CDayTimes>& ChartLines() const { return m_lines; }

signals:
    void PlayAgainRequested(const QString& strPuzzle, const QString& strLevel, int nRating);
    // Practice of the technique of the key strTechnique (solve::TechniqueKey) was asked for.
    void PracticeRequested(const QString& strTechnique);
    void ResetRequested();
    void ExportFailed(const QString& strText);

private:
    void FillLevels(const CStatistics& stats);
    void FillDays(std::int64_t nToday);
    void FillGames();
    void FillLearning();
    void OnPractice();
    void OnExport();
    void OnPlayAgain();
    void UpdateButtons();

    std::vector<CGameRecord> m_games;
    std::vector<CDayTimes> m_lines;
    bool m_bLoading = false;
    std::function<QString()> m_chooseExportPath;

    // Children of the dialog, which owns them.
    QLabel* m_pSummary = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QTableWidget* m_pLevels = nullptr;
    CRecordsChartWidget* m_pChart = nullptr;
    QTableWidget* m_pDays = nullptr;
    QTableWidget* m_pGames = nullptr;
    QPushButton* m_pPlayAgain = nullptr;
    QTableWidget* m_pLearning = nullptr;
    QPushButton* m_pPractice = nullptr;
    QPushButton* m_pExport = nullptr;
    QPushButton* m_pReset = nullptr;
};
