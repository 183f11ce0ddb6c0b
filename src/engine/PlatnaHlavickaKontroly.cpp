#include "engine/PlatnaHlavickaKontroly.h"

namespace provozmat {

sql::Sql platnaHlavickaKontroly(const sql::Sql& pracoviste, const sql::Sql& dilec, const sql::Sql& prikaz,
                                const sql::Sql& alias) {
    return sql::statement(
        "OUTER APPLY (SELECT h.ID FROM (SELECT TOP 1 ph.ID, ph.HodnotaZakazky\r\n"
        "    FROM KTab_KontrolniPostupHlavicka7EK ph\r\n"
        "    WHERE ph.IDPracoviste={} AND (\r\n"
        "      (ph.IDDilce={}.ID AND LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'')))='')\r\n"
        "      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'')))>'' AND {}.RegCis LIKE "
        "ph.PrefixKmenZbozi+'%'\r\n"
        "        AND ph.IDDilce IS NULL)\r\n"
        "      OR (LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'')))='' AND ph.IDDilce IS NULL))\r\n"
        "    ORDER BY CASE WHEN ph.IDDilce={}.ID THEN 3\r\n"
        "      WHEN LTRIM(RTRIM(ISNULL(ph.PrefixKmenZbozi,'')))>'' THEN 2 ELSE 1 END DESC, ph.ID) h\r\n"
        "  WHERE h.HodnotaZakazky=0 OR h.HodnotaZakazky<={}.CelkNakl) AS {}",
        {pracoviste, dilec, dilec, dilec, prikaz, alias});
}

} // namespace provozmat
