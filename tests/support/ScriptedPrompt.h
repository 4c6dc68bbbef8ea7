// A prompt for tests: answers message boxes and file dialogs from queues and records what was
// asked. An unscripted question is answered with Cancel and counted.
#pragma once

#include "platform/qt/Prompt.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class CScriptedPrompt : public IPrompt
{
public:
    struct CAsked
    {
        std::string strText;
        std::string strCaption;
        UINT nType;
        std::string strSaid; // what a screen reader says of the text, when it is not the text
    };

    int MessageBox(const std::string& strText, const std::string& strCaption, UINT nType) override
    {
        if (const auto it = m_standing.find(strText); it != m_standing.end())
        {
            return it->second;
        }
        m_asked.push_back({strText, strCaption, nType, std::string()});
        if (m_answers.empty())
        {
            if ((nType & MB_TYPEMASK) == MB_OK)
            {
                return IDOK;
            }
            ++m_nUnscripted;
            return IDCANCEL;
        }
        const int nAnswer = m_answers.front();
        m_answers.pop_front();
        return nAnswer;
    }

    int MessageBoxSaid(const std::string& strText, const std::string& strSaid,
                       const std::string& strCaption, UINT nType) override
    {
        const std::size_t nAsked = m_asked.size();
        const int nAnswer = MessageBox(strText, strCaption, nType);
        if (m_asked.size() > nAsked)
        {
            m_asked.back().strSaid = strSaid;
        }
        return nAnswer;
    }

    bool GetOpenFileName(const std::string& strFolder, std::string* pPath) override
    {
        m_folders.push_back(strFolder);
        return NextPath(m_openPaths, pPath, "open");
    }
    bool GetSaveFileName(const std::string& strFolder, std::string* pPath) override
    {
        m_folders.push_back(strFolder);
        return NextPath(m_savePaths, pPath, "save");
    }

    // Queues the next answers. An empty path means the user cancels that dialog.
    void AnswerBox(int nAnswer) { m_answers.push_back(nAnswer); }
    void AnswerOpen(const std::string& strPath) { m_openPaths.push_back(strPath); }
    void AnswerSave(const std::string& strPath) { m_savePaths.push_back(strPath); }
    // Answers every box of the text strText with nAnswer, before the queued answers and without
    // recording it: what a fixture answers a question that the tests using it are not about.
    void AnswerAlways(const std::string& strText, int nAnswer) { m_standing[strText] = nAnswer; }
    void ForgetStandingAnswers() { m_standing.clear(); }

    void Clear()
    {
        m_asked.clear();
        m_dialogs.clear();
        m_folders.clear();
        m_nUnscripted = 0;
    }

    std::vector<CAsked> m_asked;        // message boxes, in order
    std::vector<std::string> m_dialogs; // "open" or "save", in order
    std::vector<std::string> m_folders; // the folder each file dialog was to show first
    int m_nUnscripted = 0;

private:
    bool NextPath(std::deque<std::string>& queue, std::string* pPath, const char* pszKind)
    {
        m_dialogs.push_back(pszKind);
        if (queue.empty())
        {
            ++m_nUnscripted;
            return false;
        }
        const std::string strPath = queue.front();
        queue.pop_front();
        if (strPath.empty())
        {
            return false;
        }
        *pPath = strPath;
        return true;
    }

    std::map<std::string, int> m_standing;
    std::deque<int> m_answers;
    std::deque<std::string> m_openPaths;
    std::deque<std::string> m_savePaths;
};
