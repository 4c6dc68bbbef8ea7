// Texts the user sees or hears, written in English where they are used and translated at run
// time by the translator the program installs. The core's own tests install none, so the
// English stands there.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Translates pszSource, an English text of the group pszContext (a class or a subject, as the
// translation files group them), into the user's language; without a translator, or where it
// has none for the text, the English comes back. Both arguments are string literals, so that
// the translation tools find them.
std::string Tr(const char* pszContext, const char* pszSource);

// Marks pszSource, an English text of the group pszContext, for the translation tools without
// translating it, for a table that keeps its texts in English: Tr translates it where it is
// shown, with the same group.
constexpr const char* TrNoop(const char* /* pszContext */, const char* pszSource)
{
    return pszSource;
}

// The same for a text that holds a count n, written "%n" ("%n cells are empty."): the
// translation's plural form for n, with n in place of %n. Without a translation, the English
// with n in place of %n, so that a caller gives English's other forms ("1 cell is empty.")
// texts of their own. pszComment tells translators apart two equal texts, or is null; it is
// there so that the translation tools read the call as they read Qt's own.
std::string TrN(const char* pszContext, const char* pszSource, const char* pszComment, int n);

// Puts the arguments in place of %1 to %9 in strTemplate, in any order ("%2 in box %1"); "%%"
// stands for "%". A number with no argument stays as it is.
std::string FormatText(const std::string& strTemplate, std::initializer_list<std::string> args);

// A length of time of nMs milliseconds as a screen reader says it, in whole seconds: "3
// minutes 12 seconds", "1 minute 1 second", "0 seconds". No colon, which readers would speak.
std::string DurationSaid(std::uint32_t nMs);

// The translator Tr calls: it returns the translation of pszSource as UTF-8, or an empty string
// when it has none. Installed once at start-up, before any text is made; null removes it.
using CTextTranslator = std::string (*)(const char* pszContext, const char* pszSource);
void SetTextTranslator(CTextTranslator pTranslator);

// The translator TrN calls, installed beside the other: it returns the translation of pszSource
// for the count n, with n in place of %n, as UTF-8, or an empty string when it has none.
using CTextCountTranslator = std::string (*)(const char* pszContext, const char* pszSource,
                                             const char* pszComment, int n);
void SetTextCountTranslator(CTextCountTranslator pTranslator);
