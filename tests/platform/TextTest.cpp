// Run-time translation and numbered arguments of the user's texts.
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cstring>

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
            return std::strcmp(pszContext, "Test") == 0 && std::strcmp(pszSource, "Setup") == 0
                       ? "Vorbereitung"
                       : "";
        });
    EXPECT_EQ(Tr("Test", "Setup"), "Vorbereitung");
    EXPECT_EQ(Tr("Test", "Paused"), "Paused");
    EXPECT_EQ(Tr("Other", "Setup"), "Setup");
    SetTextTranslator(nullptr);
    EXPECT_EQ(Tr("Test", "Setup"), "Setup");
}
