#include "engine/SkupinaRadku.h"

namespace provozmat::skupina {

sql::Sql sdruzujiciPracoviste(const sql::Sql& idPracoviste) {
    return sql::statement("EXISTS (SELECT * FROM TabCPraco_EXT e WHERE e.ID={} AND e._SdruzeniOperaci=1)",
                          {idPracoviste});
}

sql::Sql radkySkupiny() {
    return sql::statement("z.IDZam=m.IDZam AND z.IDPracoviste=m.IDPracoviste AND (z.ID=m.ID OR {})",
                          {sdruzujiciPracoviste("m.IDPracoviste")});
}

} // namespace provozmat::skupina
