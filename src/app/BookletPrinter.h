// Print puzzles...: a booklet of puzzles, new ones of a level or those of a collection, 1, 2, 4
// or 6 a page, with their solutions on the last pages; the dialog that chooses them and the
// printing through the board's own painting.
#pragma once

#include "solve/Generate.h"
#include "storage/PuzzleCollection.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPrinter;
class QRadioButton;
class QSpinBox;

struct CBookletPuzzle
{
    QString strTitle; // "3 - Hard", "Puzzle 12 - Fiendish"
    solve::CDigits givens{};
    solve::CDigits solution{}; // all zero when the givens have no single solution
};

// The columns and rows of a page of nPerPage boards: 1 one, 2 one above the other, 4 two by
// two, 6 two by three. The solutions pages hold six.
QSize BookletGrid(int nPerPage);
constexpr int kSolutionsPerPage = 6;

// The puzzles from..to (from 0) of a collection, each with its level and solution; those that
// cannot be read are left out. Empty once *pCancel turns true; nDone (if given) counts those
// taken so far, for a progress bar.
std::vector<CBookletPuzzle> BookletOfCollection(const CPuzzleCollection& collection, int nFrom,
                                                int nTo, const std::atomic<bool>* pCancel = nullptr,
                                                std::atomic<int>* pDone = nullptr);

// nCount new puzzles of level eLevel, from the seeds seeds() gives, one after the other; empty
// once *pCancel turns true; nMade (if given) counts those made so far, for a progress bar.
std::vector<CBookletPuzzle> MakeBooklet(solve::ELevel eLevel, int nCount,
                                        const std::function<std::uint64_t()>& seeds,
                                        const std::atomic<bool>* pCancel,
                                        std::atomic<int>* pMade = nullptr);

// Prints the puzzles nPerPage a page, in order, each under its title, then their solutions
// kSolutionsPerPage a page; false, with the reason, when printing cannot start. The boards are
// drawn by the board's own painting, in the light look (high contrast when bHighContrast), as
// large as their place allows, a multiple of 27 device pixels each way.
bool PrintBooklet(const std::vector<CBookletPuzzle>& puzzles, int nPerPage, bool bHighContrast,
                  QPrinter& printer, QString* pError = nullptr);

// What the dialog asks for.
struct CBookletChoice
{
    bool bFromCollection = false;
    solve::ELevel eLevel = solve::ELevel::Medium;
    int nCount = 6;
    int nFrom = 0; // from the collection, from 0
    int nTo = 0;
    int nPerPage = 4;
};

// The dialog of Print puzzles...: new puzzles of a level and how many, or a range of the
// collection opened last (when there is one), and how many a page.
class CPrintPuzzlesDlg : public QDialog
{
    Q_OBJECT

public:
    // nCollectionCount: the puzzles of the collection opened last, 0 for none.
    CPrintPuzzlesDlg(solve::ELevel eLevel, int nCollectionCount, QWidget* pParent = nullptr);
    CBookletChoice GetChoice() const;

    QRadioButton& GetNewPuzzles() { return *m_pNew; }
    QRadioButton& GetFromCollection() { return *m_pCollection; }
    QComboBox& GetLevel() { return *m_pLevel; }
    QSpinBox& GetCount() { return *m_pCount; }
    QSpinBox& GetFrom() { return *m_pFrom; }
    QSpinBox& GetTo() { return *m_pTo; }
    QComboBox& GetPerPage() { return *m_pPerPage; }

private:
    void FollowChoice();

    // All owned by the dialog, as its children.
    QRadioButton* m_pNew;
    QComboBox* m_pLevel;
    QSpinBox* m_pCount;
    QRadioButton* m_pCollection;
    QSpinBox* m_pFrom;
    QSpinBox* m_pTo;
    QComboBox* m_pPerPage;
};
