// Texts the user sees or hears, written in English where they are used and translated at run
// time by the translator the program installs. The core's own tests install none, so the
// English stands there.
#pragma once

#include <initializer_list>
#include <string>

// Translates pszSource, an English text of the group pszContext (a class or a subject, as the
// translation files group them), into the user's language; without a translator, or where it
// has none for the text, the English comes back. Both arguments are string literals, so that
// the translation tools find them.
std::string Tr(const char* pszContext, const char* pszSource);

// Puts the arguments in place of %1 to %9 in strTemplate, in any order ("%2 in box %1"); "%%"
// stands for "%". A number with no argument stays as it is.
std::string FormatText(const std::string& strTemplate, std::initializer_list<std::string> args);

// The translator Tr calls: it returns the translation of pszSource as UTF-8, or an empty string
// when it has none. Installed once at start-up, before any text is made; null removes it.
using CTextTranslator = std::string (*)(const char* pszContext, const char* pszSource);
void SetTextTranslator(CTextTranslator pTranslator);
