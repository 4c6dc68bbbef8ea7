// The main window's Print puzzles...: the booklet's dialog, its new puzzles made off the window's
// thread, and its printing.
#include "app/MainDlg.h"

#include "app/BookletPrinter.h"

#include <QEventLoop>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QTimer>

#include <random>
#include <thread>

void CMainDlg::OnBoardPrintPuzzles()
{
    CPrintPuzzlesDlg dialog(m_eNewPuzzleLevel, m_pCollection ? m_pCollection->GetCount() : 0, this);
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    const CBookletChoice choice = dialog.GetChoice();
    // Off the window's thread, new puzzles or a collection's: the hardest levels take a while for
    // each puzzle, to make or to grade.
    std::function<std::vector<CBookletPuzzle>(const std::atomic<bool>*, std::atomic<int>*)> make;
    int nCount = choice.nCount;
    if (choice.bFromCollection && m_pCollection)
    {
        std::shared_ptr<const CPuzzleCollection> pCollection = m_pCollection;
        nCount = choice.nTo - choice.nFrom + 1;
        make = [pCollection, choice](const std::atomic<bool>* pCancel, std::atomic<int>* pDone)
        { return BookletOfCollection(*pCollection, choice.nFrom, choice.nTo, pCancel, pDone); };
    }
    else
    {
        std::function<std::uint64_t()> seeds = m_puzzleSeeds;
        if (!seeds)
        {
            auto pDevice = std::make_shared<std::random_device>();
            seeds = [pDevice]()
            { return (static_cast<std::uint64_t>((*pDevice)()) << 32) ^ (*pDevice)(); };
        }
        make = [seeds, choice](const std::atomic<bool>* pCancel, std::atomic<int>* pDone)
        { return MakeBooklet(choice.eLevel, choice.nCount, seeds, pCancel, pDone); };
    }
    std::vector<CBookletPuzzle> puzzles;
    std::atomic<bool> bCancel{false};
    std::atomic<int> nDone{0};
    std::atomic<bool> bFinished{false};
    std::thread maker(
        [&]()
        {
            puzzles = make(&bCancel, &nDone);
            bFinished = true;
        });
    QProgressDialog progress(choice.bFromCollection ? tr("Grading the puzzles...")
                                                    : tr("Making the puzzles..."),
                             tr("Cancel"), 0, nCount, this);
    progress.setWindowTitle(tr("Print puzzles"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop,
            [&]()
            {
                progress.setValue(nDone);
                if (progress.wasCanceled())
                {
                    bCancel = true;
                }
                if (bFinished)
                {
                    loop.quit();
                }
            });
    poll.start(50);
    loop.exec();
    maker.join();
    if (bCancel)
    {
        return;
    }
    if (puzzles.empty())
    {
        return;
    }
    if (m_pPrinter == nullptr)
    {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    QPrintDialog printDialog(m_pPrinter.get(), this);
    printDialog.setWindowTitle(tr("Print puzzles"));
    printDialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (printDialog.exec() != QDialog::Accepted)
    {
        return;
    }
    QString strReason;
    if (!PrintBooklet(puzzles, choice.nPerPage, m_board.IsHighContrast(), *m_pPrinter, &strReason))
    {
        //: %1 says why printing failed.
        Prompt().MessageBox(
            tr("Cellwick could not print the puzzles: %1").arg(strReason).toStdString(),
            tr("Print puzzles").toStdString(), MB_OK | MB_ICONEXCLAMATION);
    }
}
