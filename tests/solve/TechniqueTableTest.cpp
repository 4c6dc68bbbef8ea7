// The technique table: the level of every technique, stated once here; the levels' hardest
// techniques; the lists of techniques in the help file and the guide, which must be the
// table's; and the forum notation of a step's chain.
#include "solve/TechniqueTable.h"
#include "Fixture.h"
#include "solve/Grade.h"
#include "solve/StepText.h"
#include "support/TechniqueWords.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using namespace solve;
using fixture::Cell;

namespace
{
std::string ReadSourceFile(const std::string& strPath)
{
    std::ifstream file(std::string(CELLWICK_TEST_DATA_DIR) + "/../../" + strPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text between the lines holding strBegin and strEnd, without those lines; empty when
// either is missing.
std::string Block(const std::string& strText, const std::string& strBegin,
                  const std::string& strEnd)
{
    const std::size_t nBegin = strText.find(strBegin);
    const std::size_t nEnd = strText.find(strEnd);
    if (nBegin == std::string::npos || nEnd == std::string::npos || nEnd < nBegin)
    {
        return std::string();
    }
    const std::size_t nFrom = strText.find('\n', nBegin) + 1;
    const std::size_t nTo = strText.rfind('\n', nEnd) + 1;
    return nTo > nFrom ? strText.substr(nFrom, nTo - nFrom) : std::string();
}

// The help file's list: a row of an HTML table per technique.
std::string HelpList()
{
    std::string str = "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n"
                      "<tr><th>Technique</th><th>Level</th><th>Rating</th></tr>\n";
    for (const CTechnique& row : GetTechniques())
    {
        str += "<tr><td>" + TechniqueName(row.m_eTechnique) + "</td><td>" +
               LevelName(row.m_eLevel) + "</td><td>" + RatingText(row.m_nRating) + "</td></tr>\n";
    }
    return str + "</table>\n";
}

// The guide's list: a row of a Markdown table per technique.
std::string GuideList()
{
    std::string str = "| Technique | Level | Rating |\n|---|---|---|\n";
    for (const CTechnique& row : GetTechniques())
    {
        str += "| " + TechniqueName(row.m_eTechnique) + " | " + LevelName(row.m_eLevel) + " | " +
               RatingText(row.m_nRating) + " |\n";
    }
    return str;
}

// The developer's guide's list of the engine's steps, as a sentence goes on: "naked single;
// hidden single in a box; ...; XY-chain".
std::string SentenceList()
{
    std::string str;
    for (const CTechnique& row : GetTechniques())
    {
        std::string strName = TechniqueName(row.m_eTechnique);
        // "Naked single" goes on in lower case; "X-wing", "XY-chain", "3D Medusa" and a name
        // after a person as they are.
        const bool bPerson = strName == "Sue de Coq";
        if (!bPerson && strName.size() > 1 && std::islower(static_cast<unsigned char>(strName[1])))
        {
            strName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(strName[0])));
        }
        str += (str.empty() ? "" : "; ") + strName;
    }
    return str;
}
} // namespace

// Each technique's level, stated once: a technique moved to another level by mistake fails
// here, and with it the grades of every puzzle that needs it.
TEST(TechniqueTable, EachTechniqueHasItsLevel)
{
    const std::map<ETechnique, ELevel> expected = {
        {ETechnique::NakedSingle, ELevel::Easy},
        {ETechnique::HiddenSingleBox, ELevel::Easy},
        {ETechnique::HiddenSingleRow, ELevel::Easy},
        {ETechnique::HiddenSingleColumn, ELevel::Easy},
        {ETechnique::Pointing, ELevel::Medium},
        {ETechnique::Claiming, ELevel::Medium},
        {ETechnique::NakedPair, ELevel::Medium},
        {ETechnique::HiddenPair, ELevel::Medium},
        {ETechnique::NakedTriple, ELevel::Hard},
        {ETechnique::HiddenTriple, ELevel::Hard},
        {ETechnique::XWing, ELevel::Hard},
        {ETechnique::NakedQuad, ELevel::Hard},
        {ETechnique::HiddenQuad, ELevel::Hard},
        {ETechnique::Skyscraper, ELevel::Fiendish},
        {ETechnique::TwoStringKite, ELevel::Fiendish},
        {ETechnique::EmptyRectangle, ELevel::Fiendish},
        {ETechnique::Swordfish, ELevel::Fiendish},
        {ETechnique::FinnedXWing, ELevel::Fiendish},
        {ETechnique::XYWing, ELevel::Fiendish},
        {ETechnique::XYZWing, ELevel::Fiendish},
        {ETechnique::WWing, ELevel::Fiendish},
        {ETechnique::RemotePairs, ELevel::Fiendish},
        {ETechnique::SimpleColouring, ELevel::Fiendish},
        {ETechnique::Jellyfish, ELevel::Fiendish},
        {ETechnique::FinnedSwordfish, ELevel::Fiendish},
        {ETechnique::FinnedJellyfish, ELevel::Fiendish},
        {ETechnique::UniqueRectangle1, ELevel::Fiendish},
        {ETechnique::UniqueRectangle2, ELevel::Fiendish},
        {ETechnique::UniqueRectangle3, ELevel::Fiendish},
        {ETechnique::UniqueRectangle4, ELevel::Fiendish},
        {ETechnique::UniqueRectangle5, ELevel::Fiendish},
        {ETechnique::UniqueRectangle6, ELevel::Fiendish},
        {ETechnique::HiddenRectangle, ELevel::Fiendish},
        {ETechnique::AvoidableRectangle, ELevel::Fiendish},
        {ETechnique::BugPlusOne, ELevel::Fiendish},
        {ETechnique::XChain, ELevel::Fiendish},
        {ETechnique::XYChain, ELevel::Fiendish},
        {ETechnique::MultiColouring, ELevel::Diabolical},
        {ETechnique::Medusa, ELevel::Diabolical},
        {ETechnique::SueDeCoq, ELevel::Diabolical},
        {ETechnique::ContinuousNiceLoop, ELevel::Diabolical},
        {ETechnique::DiscontinuousNiceLoop, ELevel::Diabolical},
        {ETechnique::Aic, ELevel::Diabolical},
        {ETechnique::GroupedContinuousNiceLoop, ELevel::Diabolical},
        {ETechnique::GroupedDiscontinuousNiceLoop, ELevel::Diabolical},
        {ETechnique::GroupedAic, ELevel::Diabolical},
        {ETechnique::AlsXz, ELevel::Diabolical},
        {ETechnique::AlsXyWing, ELevel::Diabolical},
        {ETechnique::AlsChain, ELevel::Diabolical},
        {ETechnique::AlsAic, ELevel::Diabolical},
        {ETechnique::DeathBlossom, ELevel::Diabolical},
        {ETechnique::ForcingChain, ELevel::Diabolical},
        {ETechnique::ForcingNet, ELevel::Diabolical},
        {ETechnique::NestedForcingNet, ELevel::Diabolical},
    };
    EXPECT_EQ(expected.size(), static_cast<std::size_t>(kTechniqueCount));
    for (int k = 0; k < kTechniqueCount; ++k)
    {
        const auto eTechnique = static_cast<ETechnique>(k);
        const auto it = expected.find(eTechnique);
        ASSERT_NE(it, expected.end()) << TechniqueName(eTechnique) << " has no level here";
        EXPECT_EQ(LevelOf(eTechnique), it->second) << TechniqueName(eTechnique);
        EXPECT_EQ(GetTechniques()[k].m_eTechnique, eTechnique);
    }
}

// A level's hardest technique is its last in the order, so that grading up to a level tries
// exactly that level's techniques and those of the easier ones.
TEST(TechniqueTable, ALevelTakesInTheTechniquesUpToItsHardest)
{
    for (int nLevel = 0; nLevel < kLevelCount; ++nLevel)
    {
        const auto eLevel = static_cast<ELevel>(nLevel);
        SCOPED_TRACE(LevelName(eLevel));
        for (int k = 0; k < kTechniqueCount; ++k)
        {
            const auto eTechnique = static_cast<ETechnique>(k);
            EXPECT_EQ(eTechnique <= HardestOf(eLevel), LevelOf(eTechnique) <= eLevel)
                << TechniqueName(eTechnique);
        }
    }
    EXPECT_EQ(HardestOf(ELevel::Beyond), kLastTechnique);
    EXPECT_EQ(RatingText(RatingOf(ETechnique::Pointing)), "2.6");
    EXPECT_EQ(RatingText(119), "11.9");
}

// The help file lists the table's techniques between its markers, each with its level and its
// rating; a failure prints the list as it must stand there.
TEST(TechniqueTable, TheHelpFileListsTheTable)
{
    const std::string strHelp = ReadSourceFile("res/CELLWICK.HLP");
    ASSERT_FALSE(strHelp.empty());
    EXPECT_EQ(Block(strHelp, "<!-- techniques: begin", "<!-- techniques: end"), HelpList())
        << "The list as it must stand between the markers:\n"
        << HelpList();
}

// The player's guide does the same between its markers, as a Markdown table.
TEST(TechniqueTable, TheGuideListsTheTable)
{
    const std::string strGuide = ReadSourceFile("docs/guide.md");
    ASSERT_FALSE(strGuide.empty());
    EXPECT_EQ(Block(strGuide, "<!-- techniques: begin", "<!-- techniques: end"), GuideList())
        << "The list as it must stand between the markers:\n"
        << GuideList();
}

// The developer's guide names the engine's techniques in the table's order, in a sentence.
TEST(TechniqueTable, TheDevelopersGuideNamesTheTable)
{
    const std::string strGuide = ReadSourceFile("docs/develop.md");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(strGuide, match,
                                  std::regex("the techniques a person uses, tried simplest "
                                             "first: ([^.]*)\\.")));
    std::string strList = match[1].str();
    strList = std::regex_replace(strList, std::regex("\\s+"), " ");
    EXPECT_EQ(strList, SentenceList());
}

// The engine's guide gives the table's order with each level and rating, beside the figures
// of the walks, between the same markers.
TEST(TechniqueTable, TheEngineGuideListsTheTable)
{
    const std::string strGuide = ReadSourceFile("docs/engine.md");
    ASSERT_FALSE(strGuide.empty());
    EXPECT_EQ(Block(strGuide, "<!-- techniques: begin", "<!-- techniques: end"), GuideList())
        << "The list as it must stand between the markers:\n"
        << GuideList();
}

// The help's levels of New puzzle each name techniques of that level only: "Medium (it needs
// pairs, pointing or claiming)". The words and the techniques they stand for are in
// support/TechniqueWords.h, shared with the test of the menu's tool tips.
TEST(TechniqueTable, TheHelpNamesEachLevelByItsOwnTechniques)
{
    const std::string strHelp = ReadSourceFile("res/CELLWICK.HLP");
    for (ELevel eLevel :
         {ELevel::Easy, ELevel::Medium, ELevel::Hard, ELevel::Fiendish, ELevel::Diabolical})
    {
        SCOPED_TRACE(LevelName(eLevel));
        std::smatch match;
        ASSERT_TRUE(std::regex_search(
            strHelp, match, std::regex("<b>" + LevelName(eLevel) + "</b> \\(([^)]*)\\)")));
        const std::vector<ETechnique> named = technique_words::TechniquesNamedIn(match[1].str());
        EXPECT_FALSE(named.empty()) << match[1].str();
        for (ETechnique eTechnique : named)
        {
            EXPECT_EQ(LevelOf(eTechnique), eLevel) << TechniqueName(eTechnique);
        }
    }
}

// A chain in the forum's notation: digits where they change, strong "=" and weak "-" links,
// a cell's two digits joined, a group's cells, a set's cells, and a second piece.
TEST(TechniqueTable, ChainsAreWrittenInTheForumsNotation)
{
    const auto candidate = [](int n, int d)
    {
        CNode node;
        node.m_nDigit = d;
        node.m_cells = {n};
        return node;
    };
    CStep step;
    step.m_nodes = {candidate(Cell(1, 2), 5), candidate(Cell(1, 7), 5), candidate(Cell(3, 8), 5),
                    candidate(Cell(3, 8), 3)};
    step.m_links = {{0, 1, ELink::Strong}, {1, 2, ELink::Weak}, {2, 3, ELink::Strong}};
    EXPECT_EQ(ChainNotation(step), "(5)r1c2=r1c7-(5=3)r3c8");

    CNode group;
    group.m_eKind = ENode::Group;
    group.m_nDigit = 3;
    group.m_cells = {Cell(2, 8), Cell(1, 8)};
    CNode set;
    set.m_eKind = ENode::Set;
    set.m_nDigit = 3;
    set.m_cells = {Cell(5, 4)};
    set.m_setCells = {Cell(5, 4), Cell(5, 5)};
    set.m_setDigits = fixture::Mask("347");
    CNode setOut = set;
    setOut.m_nDigit = 7;
    setOut.m_cells = {Cell(5, 4), Cell(5, 5)};
    step.m_nodes.push_back(group);  // 4
    step.m_nodes.push_back(set);    // 5
    step.m_nodes.push_back(setOut); // 6
    step.m_nodes.push_back(candidate(Cell(5, 9), 7));
    step.m_links.push_back({3, 4, ELink::Weak});
    step.m_links.push_back({4, 5, ELink::Weak});
    step.m_links.push_back({5, 6, ELink::Strong});
    step.m_links.push_back({6, 7, ELink::Weak});
    step.m_links.push_back({0, 7, ELink::Weak});
    EXPECT_EQ(ChainNotation(step), "(5)r1c2=r1c7-(5=3)r3c8-r12c8-(3=7)r5c45-r5c9; (5)r1c2-(7)r5c9");
    EXPECT_EQ(ChainNotation(CStep{}), "");
}
