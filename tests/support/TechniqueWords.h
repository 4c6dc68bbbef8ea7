// The words that the help and the menu's tool tips use for families of techniques ("pairs",
// "X-wings", "chains"), and the techniques each stands for: what a level's short description
// is held to, so that it names only techniques of that level.
#pragma once

#include "solve/Step.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace technique_words
{
// The techniques named, family by family, by the words of strText (other words are passed
// over), in the order of the words.
inline std::vector<solve::ETechnique> TechniquesNamedIn(const std::string& strText)
{
    using E = solve::ETechnique;
    static const std::map<std::string, std::vector<E>> kWords = {
        {"singles",
         {E::NakedSingle, E::HiddenSingleBox, E::HiddenSingleRow, E::HiddenSingleColumn}},
        {"pointing", {E::Pointing}},
        {"claiming", {E::Claiming}},
        {"pairs", {E::NakedPair, E::HiddenPair}},
        {"triples", {E::NakedTriple, E::HiddenTriple}},
        {"quads", {E::NakedQuad, E::HiddenQuad}},
        {"x-wings", {E::XWing}},
        {"skyscrapers", {E::Skyscraper}},
        {"kites", {E::TwoStringKite}},
        {"swordfish", {E::Swordfish}},
        {"jellyfish", {E::Jellyfish}},
        {"wings", {E::XYWing, E::XYZWing, E::WWing}},
        {"colouring", {E::SimpleColouring}},
        {"chains", {E::XChain, E::XYChain}},
        {"multi-colouring", {E::MultiColouring}},
        {"medusa", {E::Medusa}},
        {"coq", {E::SueDeCoq}},
    };
    std::vector<E> techniques;
    std::string strWord;
    for (std::size_t k = 0; k <= strText.size(); ++k)
    {
        const char ch = k < strText.size() ? strText[k] : ' ';
        if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '-')
        {
            strWord += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            continue;
        }
        const auto it = kWords.find(strWord);
        if (it != kWords.end())
        {
            techniques.insert(techniques.end(), it->second.begin(), it->second.end());
        }
        strWord.clear();
    }
    return techniques;
}
} // namespace technique_words
