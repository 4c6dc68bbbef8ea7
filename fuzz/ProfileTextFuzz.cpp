// Fuzz target, all in memory: any text, then a run of writes and deletions through the INI
// editor, each checked against the plain reference reader and editor of ProfileReference.h: values
// read the same through the index and the reference, a written value reads back, a deleted one is
// gone, and every line an edit does not touch stays byte for byte.
#include "ProfileReference.h"

#include "platform/ProfileIndex.h"
#include "platform/ProfileText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
void Check(bool bOk, const char* pszWhat)
{
    if (!bOk)
    {
        std::fprintf(stderr, "profile_text_fuzz: %s\n", pszWhat);
        std::abort();
    }
}

// ---- What the target draws from -------------------------------------------------------------

bool HasAny(const std::string& str, const char* pszChars)
{
    return str.find_first_of(pszChars, 0, 3) != std::string::npos;
}

// Names and values that the editor can write so that they read back as written: no line
// breaks or NUL in anything, no "]" in a section name, no "=" in a key, and no key that would
// read as a comment or a section.
bool WritableSection(const std::string& str)
{
    return !HasAny(str, "\r\n\0") && str.find(']') == std::string::npos;
}

bool WritableKey(const std::string& str)
{
    const std::string strTrimmed = reference::Trim(str);
    return !HasAny(str, "\r\n\0") && str.find('=') == std::string::npos &&
           (strTrimmed.empty() || (strTrimmed[0] != ';' && strTrimmed[0] != '['));
}

std::vector<std::string> Pool(std::vector<std::string> names)
{
    std::vector<std::string> pool;
    for (std::string& str : names)
    {
        if (!HasAny(str, "\r\n\0"))
        {
            pool.push_back(std::move(str));
        }
    }
    return pool;
}

// Reads each section of the pool with one key of the pool, a different one for each section and
// each call, through the index and through the reference.
void CheckReads(const std::string& bytes, const reference::CText& ref,
                const std::vector<std::string>& sections, const std::vector<std::string>& keys,
                std::size_t nTurn)
{
    const CProfileIndex index(bytes);
    for (std::size_t i = 0; i < sections.size(); ++i)
    {
        const std::string& strSection = sections[i];
        const std::string& strKey = keys[(i + nTurn) % keys.size()];
        Check(index.HasSection(strSection) == ref.HasSection(strSection),
              "the index and the reference disagree on a section");
        std::string strIndex;
        std::string strRef;
        const bool bIndex = index.Find(strSection, strKey, &strIndex);
        const bool bRef = ref.Find(strSection, strKey, &strRef);
        Check(bIndex == bRef && strIndex == strRef, "the index and the reference disagree");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    FuzzedDataProvider provider(pData, nSize);
    // The operations come from the end of the input, the text is what is left at its front.
    struct COp
    {
        int nKind;
        std::uint8_t nSection, nKey, nValue;
    };
    std::vector<COp> ops(provider.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (COp& op : ops)
    {
        op.nKind = provider.ConsumeIntegralInRange<int>(0, 3);
        op.nSection = provider.ConsumeIntegral<std::uint8_t>();
        op.nKey = provider.ConsumeIntegral<std::uint8_t>();
        op.nValue = provider.ConsumeIntegral<std::uint8_t>();
    }
    std::string bytes = provider.ConsumeRemainingBytesAsString();

    CProfileText text(bytes);
    Check(text.ToBytes() == bytes, "the editor did not keep the bytes");

    // Names the text holds, and some it may not, in other cases and with blanks.
    std::vector<std::string> sectionNames = {"GENERAL", "general", " DIGIT(0,0) ", "", "a", "A"};
    std::vector<std::string> keyNames = {"MODE", " time ", "SELECTED", "VISIBLE", "", "k"};
    // Kept from input to input, so that reading a version of the text takes no new memory.
    static reference::CText ref;
    static std::string strExpected;
    ref.Read(bytes);
    for (const reference::CLine& line : ref.Lines())
    {
        std::vector<std::string>& names =
            line.kind == reference::CLine::kSection ? sectionNames : keyNames;
        if (line.kind != reference::CLine::kOther && names.size() < 24)
        {
            names.emplace_back(line.name);
        }
    }
    const std::vector<std::string> sections = Pool(sectionNames);
    const std::vector<std::string> keys = Pool(keyNames);
    static const std::vector<std::string> values = {
        "1",   "",    "v",  " padded ", "\"quoted\"", "'q'",
        "a=b", "[x]", ";c", "\"",       "111101111",  "-2147483648"};
    for (const COp& op : ops)
    {
        const std::string& strSection = sections[op.nSection % sections.size()];
        const std::string& strKey = keys[op.nKey % keys.size()];
        const std::string& strValue = values[op.nValue % values.size()];
        std::string strRead;
        switch (op.nKind)
        {
        case 0:
        case 1:
            if (!WritableSection(strSection) || !WritableKey(strKey))
            {
                continue;
            }
            text.SetValue(strSection, strKey, strValue);
            reference::SetValue(ref, strSection, strKey, strValue, &strExpected);
            break;
        case 2:
            text.DeleteKey(strSection, strKey);
            reference::DeleteKey(ref, strSection, strKey, &strExpected);
            break;
        default:
            text.DeleteSection(strSection);
            reference::DeleteSection(ref, strSection, &strExpected);
            break;
        }
        bytes = text.ToBytes();
        Check(bytes == strExpected, "an edit changed other bytes than the rules allow");
        ref.Read(bytes);
        if (op.nKind <= 1)
        {
            Check(ref.Find(strSection, strKey, &strRead) &&
                      strRead == reference::Unquote(reference::Trim(strValue)),
                  "a written value did not read back");
        }
        else if (op.nKind == 2)
        {
            Check(!ref.Find(strSection, strKey, &strRead), "a deleted key is still there");
        }
        else
        {
            Check(!ref.HasSection(strSection), "a deleted section is still there");
        }
    }
    // The index reads the text, edited or not, as the reference does.
    CheckReads(bytes, ref, sections, keys, ops.size());
    return 0;
}
