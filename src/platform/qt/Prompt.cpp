// The Qt message boxes and puzzle file dialogs.
#include "platform/qt/Prompt.h"

#include "platform/qt/FilePath.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

int CQtPrompt::MessageBox(const std::string& strText, const std::string& strCaption, UINT nType)
{
    return MessageBoxSaid(strText, std::string(), strCaption, nType);
}

int CQtPrompt::MessageBoxSaid(const std::string& strText, const std::string& strSaid,
                              const std::string& strCaption, UINT nType)
{
    QMessageBox box(m_pOwner);
    box.setWindowTitle(QString::fromStdString(strCaption));
    box.setText(QString::fromStdString(strText));
    // A screen reader reads the box's text by its label's name.
    if (QLabel* pLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        pLabel != nullptr && !strSaid.empty())
    {
        pLabel->setAccessibleName(QString::fromStdString(strSaid));
    }
    switch (nType & MB_ICONMASK)
    {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    const bool bNoByDefault = (nType & MB_DEFMASK) == MB_DEFBUTTON2;
    if ((nType & MB_TYPEMASK) == MB_YESNOCANCEL)
    {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(bNoByDefault ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    else if ((nType & MB_TYPEMASK) == MB_YESNO)
    {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(bNoByDefault ? QMessageBox::No : QMessageBox::Yes);
        // Escape and the close box would otherwise answer No, and a No may throw something
        // away: a hidden Cancel takes them, which is no answer.
        QAbstractButton* pNoAnswer = box.addButton(QMessageBox::Cancel);
        pNoAnswer->hide();
        box.setEscapeButton(pNoAnswer);
    }
    else
    {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    const auto answer = box.standardButton(box.clickedButton());
    switch (answer)
    {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Ok:
        return IDOK;
    default:
        return IDCANCEL;
    }
}

bool CQtPrompt::GetOpenFileName(const std::string& strFolder, std::string* pPath)
{
    return RunFileDialog(false, strFolder, pPath);
}

bool CQtPrompt::GetSaveFileName(const std::string& strFolder, std::string* pPath)
{
    return RunFileDialog(true, strFolder, pPath);
}

const char* CQtPrompt::OpenFileFilter()
{
    // Qt's own file dialog matches name filters without regard to case.
    //: Three filters, split at ";;"; the patterns in brackets stay as they are.
    return QT_TRANSLATE_NOOP("CQtPrompt",
                             "Sudoku Files (*.SUD *.sud);;Puzzles of other programs (*.sdk *.sdm "
                             "*.ss *.txt *.xml *.opensudoku);;All Files (*)");
}

const char* CQtPrompt::SaveFileFilter()
{
    //: Three filters, split at ";;"; the patterns in brackets stay as they are.
    return QT_TRANSLATE_NOOP("CQtPrompt",
                             "Sudoku Files (*.SUD *.sud);;The puzzle's givens for other programs "
                             "(*.sdk);;All Files (*)");
}

bool CQtPrompt::RunFileDialog(bool bSave, const std::string& strFolder, std::string* pPath)
{
    // An empty folder would show the working folder, which is seldom where the player works.
    QFileDialog dialog(m_pOwner, QString(), PathToQString(strFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(
        QCoreApplication::translate("CQtPrompt", bSave ? SaveFileFilter() : OpenFileFilter())
            .split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(QStringLiteral("SUD"));
    // A name typed without an extension gets the one of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& strFilter)
                     {
                         dialog.setDefaultSuffix(strFilter.contains(QStringLiteral("*.sdk"))
                                                     ? QStringLiteral("sdk")
                                                     : QStringLiteral("SUD"));
                     });
    if (bSave)
    {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    else
    {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
    {
        return false;
    }
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
    {
        return false;
    }
    *pPath = PathFromQString(files.front());
    return true;
}
