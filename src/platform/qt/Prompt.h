// IPrompt: the message boxes and file dialogs the main window asks through; CQtPrompt shows the
// real ones.
#pragma once

#include "platform/Types.h"

#include <string>

class QWidget;

// Message box styles and answers, combined and compared as flags of one value.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;
// The second button (No) is the default, which Return and Enter choose; without it the first.
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFMASK = 0x0F00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class IPrompt
{
public:
    virtual ~IPrompt() = default;

    // A modal message box; returns the button chosen. Escape answers IDCANCEL where there is a
    // Cancel button and IDOK in a box with OK and no Cancel. A box of Yes and No closed without an
    // answer (Escape, the close box, the program ending) answers IDCANCEL, which is neither:
    // where No throws something away, Escape must not. Texts are UTF-8.
    virtual int MessageBox(const std::string& strText, const std::string& strCaption,
                           UINT nType) = 0;
    // The same box, with strSaid what a screen reader says of its text instead (the shown text's
    // times in words, say, where a reader would speak each colon); empty: the text itself.
    virtual int MessageBoxSaid(const std::string& strText, const std::string& /* strSaid */,
                               const std::string& strCaption, UINT nType)
    {
        return MessageBox(strText, strCaption, nType);
    }

    // The open and save dialogs for puzzle files, showing strFolder first (the caller decides
    // which). They return false when the user cancels; otherwise *pPath is the chosen full
    // path. Both paths are the system's bytes (platform/qt/FilePath.h). The save dialog adds ".SUD"
    // (".sdk" with that type chosen) to a name typed without an extension and asks before an
    // existing file is replaced.
    virtual bool GetOpenFileName(const std::string& strFolder, std::string* pPath) = 0;
    virtual bool GetSaveFileName(const std::string& strFolder, std::string* pPath) = 0;
};

// The real dialogs, each over the owner window given (with none, they stand on their own).
class CQtPrompt : public IPrompt
{
public:
    explicit CQtPrompt(QWidget* pOwner = nullptr) : m_pOwner(pOwner) {}

    int MessageBox(const std::string& strText, const std::string& strCaption, UINT nType) override;
    int MessageBoxSaid(const std::string& strText, const std::string& strSaid,
                       const std::string& strCaption, UINT nType) override;
    bool GetOpenFileName(const std::string& strFolder, std::string* pPath) override;
    bool GetSaveFileName(const std::string& strFolder, std::string* pPath) override;

    // The filter lists of the file dialogs: puzzle files and all files, and between the two the
    // files of other programs that Open reads, and the .sdk file of the givens that Save As
    // writes (a name typed without an extension then gets ".sdk").
    static const char* OpenFileFilter();
    static const char* SaveFileFilter();

private:
    bool RunFileDialog(bool bSave, const std::string& strFolder, std::string* pPath);

    QWidget* m_pOwner; // not owned
};
