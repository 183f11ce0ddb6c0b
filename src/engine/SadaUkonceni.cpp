#include "engine/SadaUkonceni.h"

#include "base/HostQuery.h"
#include "base/Sql.h"
#include "engine/AkceLogu.h"
#include "engine/SkupinaRadku.h"

namespace provozmat::sadaUkonceni {

bool zahajenoSdruzene(const Host& host, std::int32_t idLogLCD) {
    HostQuery q = host.openSql(sql::statement(
        "SELECT CONVERT(INT, ZahajSdruzene) FROM KTab_LCDTerminal7EK WHERE ID={}", {sql::integer(idLogLCD)}));
    return !q.eof() && q.value(0).toInt() == 1;
}

std::vector<std::int32_t> radky(const Host& host, std::int32_t idLogLCD, bool celyPrikaz) {
    const sql::Sql spojeni = celyPrikaz
                                 ? sql::Sql("z.IDZam=m.IDZam AND z.IDPrikaz=m.IDPrikaz AND z.ZahajSdruzene=1")
                                 : skupina::radkySkupiny();
    HostQuery q =
        host.openSql(sql::statement("SELECT z.ID FROM KTab_LCDTerminal7EK m\r\n"
                                    "INNER JOIN KTab_LCDTerminal7EK z ON {}\r\n"
                                    "WHERE m.ID={} AND z.IDKolegy IS NULL AND z.Akce={}\r\n"
                                    "ORDER BY z.ID",
                                    {spojeni, sql::integer(idLogLCD), sql::integer(akce::kZahajeni)}));
    std::vector<std::int32_t> ids;
    for (; !q.eof(); q.next())
        ids.push_back(q.value(0).toInt());
    return ids;
}

} // namespace provozmat::sadaUkonceni
