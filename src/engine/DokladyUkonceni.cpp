#include "engine/DokladyUkonceni.h"

namespace provozmat::doklady {

sql::Sql deklarace() { return {}; }

sql::Sql opravaMaterialu() { return {}; }

sql::Sql dokladyOperace(const QString& /*nazevPocitace*/) { return {}; }

sql::Sql uklid() { return {}; }

} // namespace provozmat::doklady
