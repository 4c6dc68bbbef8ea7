// Run-time translation of the user's texts, and filling in their numbered arguments.
#include "platform/Text.h"

#include <atomic>
#include <vector>

namespace
{
// Read from any thread that makes texts (the engine may run beside the window).
std::atomic<CTextTranslator> g_pTranslator{nullptr};
std::atomic<CTextCountTranslator> g_pCountTranslator{nullptr};

// A single pass from left to right, so the digits put in are not looked at again. "%%" is no
// escape here, unlike in FormatText: "%%n" with 5 gives "%5".
std::string ReplaceCount(const std::string& strText, int n)
{
    const std::string strCount = std::to_string(n);
    std::string str;
    str.reserve(strText.size() + strCount.size());
    for (std::size_t k = 0; k < strText.size(); ++k)
    {
        if (strText[k] == '%' && k + 1 < strText.size() && strText[k + 1] == 'n')
        {
            str += strCount;
            ++k;
        }
        else
        {
            str += strText[k];
        }
    }
    return str;
}
} // namespace

void SetTextTranslator(CTextTranslator pTranslator)
{
    g_pTranslator.store(pTranslator);
}

std::string Tr(const char* pszContext, const char* pszSource)
{
    // One load serves both the test and the call, so a null stored by another thread in between
    // cannot be called.
    if (const CTextTranslator pTranslator = g_pTranslator.load())
    {
        std::string strText = pTranslator(pszContext, pszSource);
        if (!strText.empty())
        {
            return strText;
        }
    }
    return pszSource;
}

void SetTextCountTranslator(CTextCountTranslator pTranslator)
{
    g_pCountTranslator.store(pTranslator);
}

std::string TrN(const char* pszContext, const char* pszSource, const char* pszComment, int n)
{
    if (const CTextCountTranslator pTranslator = g_pCountTranslator.load())
    {
        std::string strText = pTranslator(pszContext, pszSource, pszComment, n);
        if (!strText.empty())
        {
            return strText;
        }
    }
    // Reached without a translator and also when it returned an empty text; either way the count
    // still has to be filled in here.
    return ReplaceCount(pszSource, n);
}

// Arguments are copied in without being scanned, so a "%1" inside a file's path stays as it is.
std::string FormatText(const std::string& strTemplate, std::initializer_list<std::string> args)
{
    const std::vector<std::string> values(args);
    std::string str;
    str.reserve(strTemplate.size() + 16);
    for (std::size_t k = 0; k < strTemplate.size(); ++k)
    {
        const char ch = strTemplate[k];
        // At the end of the template '\0' matches neither pattern, so a last lone '%' is copied.
        const char next = k + 1 < strTemplate.size() ? strTemplate[k + 1] : '\0';
        if (ch == '%' && next == '%')
        {
            str += '%';
            ++k;
        }
        else if (ch == '%' && next >= '1' && next <= '9' &&
                 static_cast<std::size_t>(next - '1') < values.size())
        {
            // Only one digit is read: "%10" is argument 1 followed by "0".
            str += values[next - '1'];
            ++k;
        }
        else
        {
            str += ch;
        }
    }
    return str;
}

std::string DurationSaid(std::uint32_t nMs)
{
    // Part seconds are dropped: 192,999 ms gives 192 s, said as 3 minutes 12 seconds. Even the
    // largest nMs gives 4,294,967, which fits an int.
    const int s = static_cast<int>(nMs / 1000);
    const int nMinutes = s / 60;
    const int nSeconds = s % 60;
    // The counts in the plural forms of the user's language (French says "0 seconde").
    const std::string strSeconds =
        nSeconds == 1 ? Tr("Board", "1 second") : TrN("Board", "%n seconds", nullptr, nSeconds);
    if (nMinutes == 0)
    {
        return strSeconds;
    }
    const std::string strMinutes =
        nMinutes == 1 ? Tr("Board", "1 minute") : TrN("Board", "%n minutes", nullptr, nMinutes);
    // Whole minutes keep their seconds: 60,000 ms gives "1 minute 0 seconds" in English.
    return FormatText(Tr("Board", "%1 %2"), {strMinutes, strSeconds});
}
