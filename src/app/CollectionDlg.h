// CCollectionDlg: the list of a collection's puzzles to choose one from, graded off the window's
// thread, the rows on screen first.
#pragma once

#include "storage/GameRecord.h"
#include "storage/PuzzleCollection.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QLabel;
class QTableView;

// What the records of games say of the puzzles of a list: whether each was played, and its best
// time. Filled once, from any thread (the records' writer loads the games on its own), and read
// by the list, which shows "..." until then.
class CPuzzleRecords
{
public:
    struct CRecord
    {
        bool bSolved = false;
        std::uint32_t nBestTime = 0; // ms, of the quickest solve
    };

    void Fill(const std::vector<CGameRecord>& games);
    bool IsLoaded() const;
    // The record of the puzzle of these givens (81 characters, '.' or '0' for an empty cell);
    // none when it was never played.
    std::optional<CRecord> Find(std::string strGivens) const;

private:
    mutable std::mutex m_mutex;
    bool m_bLoaded = false;
    std::map<std::string, CRecord> m_records; // by the givens, '0' for an empty cell
};

// Grades a collection's puzzles on a thread of its own, from the row it is asked for onwards
// (wrapping round), until all are graded or it is destroyed, which stops it within one puzzle.
class CCollectionGrader
{
public:
    explicit CCollectionGrader(std::shared_ptr<const CPuzzleCollection> pCollection);
    ~CCollectionGrader();
    CCollectionGrader(const CCollectionGrader&) = delete;
    CCollectionGrader& operator=(const CCollectionGrader&) = delete;

    // Grades puzzle n next (the first row on screen), then those after it.
    void Want(int n);
    // The puzzles graded since the last call, and the grade of a graded one.
    std::vector<int> TakeGraded();
    std::optional<CPuzzleGrade> GradeOf(int n) const;
    int GetGradedCount() const;

private:
    void Run();

    std::shared_ptr<const CPuzzleCollection> m_pCollection;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::optional<CPuzzleGrade>> m_grades;
    std::vector<int> m_newlyGraded;
    int m_nNext = 0;
    int m_nGraded = 0;
    bool m_bStop = false;
    std::atomic<bool> m_bStopNow{false};
    std::thread m_thread;
};

class CCollectionModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // With pRecords, the columns Played and Time follow Number and Level.
    CCollectionModel(std::shared_ptr<const CPuzzleCollection> pCollection,
                     CCollectionGrader& grader, std::shared_ptr<const CPuzzleRecords> pRecords,
                     QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation eOrientation,
                        int nRole = Qt::DisplayRole) const override;

    // The Played column's words: 0 never played, 1 begun (given up), 2 solved.
    static QString PlayedText(int nHow);
    // Shows the grades that have come in, and the records once they are loaded. False once
    // there is nothing more to come.
    bool Refresh();

private:
    std::shared_ptr<const CPuzzleCollection> m_pCollection;
    CCollectionGrader& m_grader;
    std::shared_ptr<const CPuzzleRecords> m_pRecords;
    bool m_bRecordsShown = false;
};

// The list: number, level (and, with the records, played and time), Play and Cancel. Escape
// cancels; Enter or a double click plays the row.
class CCollectionDlg : public QDialog
{
    Q_OBJECT

public:
    // strTitle names the collection; nSelected is the row chosen at first.
    CCollectionDlg(std::shared_ptr<const CPuzzleCollection> pCollection, const QString& strTitle,
                   int nSelected, std::shared_ptr<const CPuzzleRecords> pRecords = nullptr,
                   QWidget* pParent = nullptr);
    ~CCollectionDlg() override;

    // The row chosen, once the dialog is accepted.
    int GetChosen() const;
    QTableView& GetView() { return *m_pView; }
    CCollectionModel& GetModel() { return *m_pModel; }
    CCollectionGrader& GetGrader() { return *m_pGrader; }
    // Takes the grades and the records that have come in (the dialog's timer does so every
    // 100 ms until all have).
    void Poll();

private:
    void WantVisibleRows();

    std::unique_ptr<CCollectionGrader> m_pGrader;
    CCollectionModel* m_pModel; // owned by the dialog, as a child
    QTableView* m_pView;        // owned by the dialog, as a child
    QLabel* m_pCount;           // owned by the dialog, as a child
    QTimer m_poll;
    int m_nCount;
};
