#include "install/InstallationDatabases.h"

#include "definitions/DefinitionTypes.h"

namespace provozmat {

bool platiLegislativa(const TplgLegislativa& sada, int legislativa) {
    if (sada.none())
        return true;
    return legislativa >= 0 && legislativa < static_cast<int>(sada.size()) &&
           sada.test(static_cast<std::size_t>(legislativa));
}

bool jeDatabaze(const QString& databazeObjektu, const QString& databaze, const QString& aktualni) {
    const QString& a = databazeObjektu.isEmpty() ? aktualni : databazeObjektu;
    const QString& b = databaze.isEmpty() ? aktualni : databaze;
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::vector<int> pouziteTabulky(const TplgDefinice& d, int legislativa, const QString& databaze,
                                const QString& aktualni) {
    std::vector<int> tabulky;
    for (int i = 1; i < static_cast<int>(d.tabulky.size()); ++i) {
        const auto* t = d.tabulka(i);
        if (!t || t->JmenoSys.startsWith(u'#') || (t->DalsiVlastnosti & kTabNeinstalovat) ||
            !platiLegislativa(t->Legislativa, legislativa) || !jeDatabaze(t->Databaze, databaze, aktualni))
            continue;
        tabulky.push_back(i);
    }
    return tabulky;
}

std::vector<const TplgUlozenaProcedura*> pouziteModuly(const std::vector<TplgUlozenaProcedura>& moduly,
                                                       int legislativa, const QString& databaze,
                                                       const QString& aktualni) {
    std::vector<const TplgUlozenaProcedura*> vysledek;
    for (std::size_t i = 1; i < moduly.size(); ++i) {
        const auto& m = moduly[i];
        if (!m.Text.trimmed().isEmpty() && platiLegislativa(m.Legislativa, legislativa) &&
            jeDatabaze(m.Databaze, databaze, aktualni))
            vysledek.push_back(&m);
    }
    return vysledek;
}

QStringList databazeKeKontrole(const TplgDefinice& d, int legislativa, const QString& aktualni) {
    QStringList databaze;
    const auto pridej = [&](const QString& jmeno) {
        const QString db = jmeno.isEmpty() ? aktualni : jmeno;
        if (!databaze.contains(db, Qt::CaseInsensitive))
            databaze.append(db);
    };
    for (int i = 1; i < static_cast<int>(d.tabulky.size()); ++i) {
        const auto* t = d.tabulka(i);
        if (t && !t->JmenoSys.startsWith(u'#') && !(t->DalsiVlastnosti & kTabNeinstalovat) &&
            platiLegislativa(t->Legislativa, legislativa))
            pridej(t->Databaze);
    }
    for (const auto* moduly : {&d.procedury, &d.funkce})
        for (std::size_t i = 1; i < moduly->size(); ++i) {
            const auto& m = (*moduly)[i];
            if (!m.Text.trimmed().isEmpty() && platiLegislativa(m.Legislativa, legislativa))
                pridej(m.Databaze);
        }
    if (databaze.isEmpty())
        databaze.append(aktualni);
    return databaze;
}

bool prepinatDatabaze(const QStringList& databaze, const QString& aktualni) {
    return databaze.size() != 1 || databaze.front().compare(aktualni, Qt::CaseInsensitive) != 0;
}

} // namespace provozmat
