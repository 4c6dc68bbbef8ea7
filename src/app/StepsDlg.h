// CStepsDlg: View › Steps: the way through from the board as it stands to the end, one step
// revealed at a time (its technique and where), each shown on the board when chosen.
#pragma once

#include "model/Teacher.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// A window beside the main one, open while the player plays on. The main window gives it the way
// through anew after each change of the board, and the steps still to be made stay revealed.
class CStepsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CStepsDlg(QWidget* pParent = nullptr);
    ~CStepsDlg() override;

    // While the way is being found for the board as it stands: the list waits.
    void ShowFinding();
    bool IsFinding() const { return m_bFinding; }
    // The way through for the board as it stands, nRevealed of its steps revealed (0 to all).
    void ShowWay(const CWayThrough& way, int nRevealed);
    // The steps revealed, in order, and all of the way's.
    const std::vector<CWayStep>& Steps() const { return m_way.m_steps; }
    std::vector<CWayStep> RevealedSteps() const;
    int Revealed() const { return m_nRevealed; }
    // Reveals the next step and chooses it.
    void RevealNext();

    // The parts, for tests and screen readers' checks.
    QListWidget& List() const { return *m_pList; }
    QLabel& Status() const { return *m_pStatus; }
    QPushButton& NextButton() const { return *m_pNext; }

signals:
    // Step nStep (from 0) of the list was chosen.
    void StepChosen(int nStep);

private:
    void FillList();
    void UpdateStatus();

    CWayThrough m_way;
    int m_nRevealed = 0;
    bool m_bFinding = false;

    // Children of the dialog, which owns them.
    QLabel* m_pStatus = nullptr;
    QListWidget* m_pList = nullptr;
    QPushButton* m_pNext = nullptr;
};
