// A game's record and the calendar arithmetic of its local day.
#include "storage/GameRecord.h"

#include <cstdio>

std::int64_t CGameRecord::LocalDay() const
{
    const std::int64_t nLocal = m_nEndedAt + m_nUtcOffset;
    // Floor division: a game before 1970 (a clock set wrong) still lands on its own day.
    return nLocal >= 0 ? nLocal / 86400 : -((-nLocal + 86399) / 86400);
}

bool CGameRecord::operator==(const CGameRecord& other) const
{
    return m_nId == other.m_nId && m_strPuzzle == other.m_strPuzzle &&
           m_strLevel == other.m_strLevel && m_nRating == other.m_nRating &&
           m_nEndedAt == other.m_nEndedAt && m_nUtcOffset == other.m_nUtcOffset &&
           m_nTimeMs == other.m_nTimeMs && m_hints == other.m_hints &&
           m_nChecks == other.m_nChecks && m_nUndos == other.m_nUndos && m_eEnd == other.m_eEnd &&
           m_strDaily == other.m_strDaily && m_techniques == other.m_techniques;
}

// Howard Hinnant's days_from_civil and civil_from_days: exact for every date, no table.
std::int64_t DaysFromCivil(int nYear, int nMonth, int nDay)
{
    const std::int64_t y = nYear - (nMonth <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (nMonth + (nMonth > 2 ? -3 : 9)) + 2) / 5 + nDay - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t nDays, int* pYear, int* pMonth, int* pDay)
{
    const std::int64_t z = nDays + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    *pYear = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    *pMonth = static_cast<int>(m);
    *pDay = static_cast<int>(d);
}

std::string DayText(std::int64_t nDays)
{
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    CivilFromDays(nDays, &nYear, &nMonth, &nDay);
    char sz[32];
    std::snprintf(sz, sizeof sz, "%04d-%02d-%02d", nYear, nMonth, nDay);
    return sz;
}

bool ParseDayText(const std::string& strText, std::int64_t* pDays)
{
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    char chEnd = 0;
    if (strText.size() != 10 ||
        std::sscanf(strText.c_str(), "%4d-%2d-%2d%c", &nYear, &nMonth, &nDay, &chEnd) != 3 ||
        nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31)
    {
        return false;
    }
    const std::int64_t nDays = DaysFromCivil(nYear, nMonth, nDay);
    // 2023-02-30 is no date: it would come back as March.
    if (DayText(nDays) != strText)
    {
        return false;
    }
    *pDays = nDays;
    return true;
}
