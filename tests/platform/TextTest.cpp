// Run-time translation and numbered arguments of the user's texts.
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cstring>

// All rows get the arguments "7" and "5", so %1 gives 7 and %2 gives 5 in any order and as often
// as they occur. A number with no argument behind it stays as written, %% shrinks to one %, and a
// lone % is kept.
TEST(FormatText, PutsArgumentsInPlaceOfTheirNumbers)
{
    struct Row
    {
        const char* pszTemplate;
        const char* pszExpected;
    } rows[] = {
        {"%1 goes in row %2", "7 goes in row 5"},
        {"row %2: %1", "row 5: 7"},
        {"%1%1", "77"},
        {"100%% sure", "100% sure"},
        {"%3 stays", "%3 stays"},
        {"a lone % and %", "a lone % and %"},
        {"%0 is no argument", "%0 is no argument"},
        {"", ""},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(FormatText(row.pszTemplate, {"7", "5"}), row.pszExpected) << row.pszTemplate;
    }
}

TEST(Tr, TheEnglishStandsWithoutATranslationAndTheTranslatorsOtherwise)
{
    EXPECT_EQ(Tr("Test", "Setup"), "Setup");
    SetTextTranslator(
        [](const char* pszContext, const char* pszSource) -> std::string
        {
            // An empty string means "no translation", and Tr then gives back its source text. That
            // is why "Paused", and "Setup" in the context "Other", stay English below.
            return std::strcmp(pszContext, "Test") == 0 && std::strcmp(pszSource, "Setup") == 0
                       ? "Vorbereitung"
                       : "";
        });
    EXPECT_EQ(Tr("Test", "Setup"), "Vorbereitung");
    EXPECT_EQ(Tr("Test", "Paused"), "Paused");
    EXPECT_EQ(Tr("Other", "Setup"), "Setup");
    // The translator is kept between calls, so it must be taken out again or later tests in this
    // process would get German.
    SetTextTranslator(nullptr);
    EXPECT_EQ(Tr("Test", "Setup"), "Setup");
}

TEST(TrN, TheCountFillsTheEnglishAndTheTranslatorGetsIt)
{
    EXPECT_EQ(TrN("Test", "%n cells are empty.", nullptr, 5), "5 cells are empty.");
    EXPECT_EQ(TrN("Test", "no count", nullptr, 5), "no count");
    // Every %n is filled in, while the % at the end of the text stays.
    EXPECT_EQ(TrN("Test", "%n of %n, 100%", nullptr, 12), "12 of 12, 100%");
    SetTextCountTranslator(
        [](const char* pszContext, const char* pszSource, const char* pszComment,
           int n) -> std::string
        {
            // The null comment given to TrN must arrive here as null; otherwise the answer is
            // empty and the German checks fail.
            if (std::strcmp(pszContext, "Test") != 0 || pszComment != nullptr ||
                std::strcmp(pszSource, "%n cells are empty.") != 0)
            {
                return "";
            }
            // The translator chooses the plural form and writes the number itself.
            return n == 1 ? "1 Feld ist leer." : std::to_string(n) + " Felder sind leer.";
        });
    EXPECT_EQ(TrN("Test", "%n cells are empty.", nullptr, 1), "1 Feld ist leer.");
    EXPECT_EQ(TrN("Test", "%n cells are empty.", nullptr, 3), "3 Felder sind leer.");
    // After an empty answer the English still gets its count.
    EXPECT_EQ(TrN("Test", "%n rows", nullptr, 3), "3 rows");
    SetTextCountTranslator(nullptr);
    EXPECT_EQ(TrN("Test", "%n cells are empty.", nullptr, 3), "3 cells are empty.");
}
