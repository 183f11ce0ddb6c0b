// The steps of the installation: change scripts, host columns, the table block, the
// registrations, the block of procedures and functions, and the automatic import at the end.

#include "definitions/CreateTable.h"
#include "install/HostColumnsInstall.h"
#include "install/Installation.h"
#include "install/InstallationDatabases.h"
#include "install/KatalogSchematu.h"
#include "install/Registrations.h"

#include "base/Format.h"
#include "base/InstalledVersion.h"
#include "base/Sql.h"
#include "lang/Messages.h"

#include <algorithm>
#include <optional>

namespace provozmat {

namespace {

bool jeUnicode(const TplgZmenovySkript& s) {
    return s.Skript.trimmed().compare(QStringLiteral("UNICODE"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool Instalace::zmenoveSkripty(VysledekInstalace& v) {
    if (aktVerze_ <= kNoVersion)
        return true;
    host_.execSql(davkaZakazanychTriggeru());
    const QString verzePluginu = textVerze(identita_.verze);
    QString zaznamenana = aktVerze_; // what the database records now
    QString posledni = aktVerze_;    // the last version applied or collected
    ZmenySchematu skripty;
    int sebrano = 0;
    // Runs the collected scripts, confirmed under the versions they lead between.
    const auto provedSebrane = [&](const QString& doVerze) {
        if (sebrano == 0)
            return true;
        if (!proved(format(hlaska(32), {zaznamenana, doVerze}), skripty))
            return false;
        zurnal(0, 8, verzePluginu + u' ' + format(hlaska(33), {sebrano}));
        v.zmenoveSkripty += sebrano;
        zaznamenana = posledni;
        skripty = ZmenySchematu();
        sebrano = 0;
        return true;
    };
    for (const auto& s : d_.zmenoveSkripty) {
        const QString verze = textVerze(s.PlatiOd);
        if (s.PlatiOd == 0 || verze <= posledni)
            continue;
        if (jeUnicode(s)) {
            // A barrier: what comes before it runs first, then the host converts the tables.
            if (!provedSebrane(posledni))
                return false;
            prevodDoUnicode(verze);
            posledni = zaznamenana = verze;
            continue;
        }
        skripty.pridejKModulu(verze, hlaska(20),
                              chranenySkript(identita_, verze, sql::definitionText(s.Skript)),
                              DruhModulu::ZmenovySkript);
        skripty.pridejKModulu(verze, hlaska(20), davkaVerze(identita_, verze, false),
                              DruhModulu::ZmenovySkript);
        posledni = verze;
        ++sebrano;
    }
    if (!provedSebrane(verzePluginu))
        return false;
    // The walk is complete: triggers that were disabled before the scripts are disabled again.
    host_.execSql(davkaObnoveniZakazanychTriggeru());
    return true;
}

void Instalace::prevodDoUnicode(const QString& verze) {
    for (const QString& db : databaze_) {
        if (prepinat_)
            prepniDatabazi(db);
        QStringList jmena;
        for (int i : pouziteTabulky(d_, legislativa_, db, aktDB_)) {
            if (d_.tabulka(i)->DalsiVlastnosti & kTabBezPrevoduUnicode)
                continue;
            const QString jmeno = QStringLiteral("dbo.") + d_.jmenoTabulky(i);
            HostQuery q = host_.openSql(sql::statement("SELECT OBJECT_ID({},'U')", {sql::text(jmeno)}));
            if (!q.eof() && !q.value(0).isNull())
                jmena.append(jmeno);
        }
        if (!jmena.isEmpty())
            host_.registerTables(jmena.join(u','));
    }
    if (prepinat_)
        prepniDatabazi(aktDB_);
    host_.execSql(davkaVerze(identita_, verze, false));
    zurnal(0, 80, textVerze(identita_.verze) + u' ' + hlaska(134));
}

bool Instalace::hostitelskeSloupce() {
    sloupceSPohledem_.clear();
    ZmenySchematu davky;
    std::optional<VolitelneSloupceUzivAtr> volitelne;
    for (std::size_t i = 1; i < d_.extAtributy.size(); ++i) {
        const auto& a = d_.extAtributy[i];
        if (a.JmenoSys.isEmpty() || !platiLegislativa(a.Legislativa, legislativa_))
            continue;
        if (!volitelne) {
            // Which optional columns this host's TabUzivAtr has, asked once.
            QStringList jmena;
            for (HostQuery q = host_.openSql(dotazVolitelnychSloupcu()); !q.eof(); q.next())
                jmena.append(q.value(0).toString());
            volitelne = VolitelneSloupceUzivAtr::zeJmen(jmena);
        }
        if (a.TypExtAtr == eaBrowse && !a.ExtEd_BrowseDPSN.isEmpty())
            sloupceSPohledem_.push_back(&a);
        davky.pridejKModulu(
            hlaska(92), format(hlaska(93), {a.JmenoTabulky, a.JmenoSys}),
            davkaHostitelskehoSloupce(a, identita_.systemoveJmeno, identita_.verejneJmeno, *volitelne),
            DruhModulu::HostitelskySloupec);
    }
    return proved(hlaska(38), davky);
}

bool Instalace::chybejiciTabulky() {
    std::vector<sql::Sql> jmena;
    for (int i : tabulkyDB_)
        jmena.push_back(sql::text(d_.jmenoTabulky(i)));
    if (jmena.empty())
        return true;
    QStringList existujici;
    for (HostQuery q = host_.openSql(sql::statement(
             "SELECT name FROM sysobjects WHERE name IN({}) AND xtype='U'", {sql::join(jmena, ",")}));
         !q.eof(); q.next())
        existujici.append(q.value(0).toString().toUpper());
    ZmenySchematu nove;
    std::vector<const TplgTabulkaDef*> poVytvoreni;
    for (int i : tabulkyDB_) {
        const auto* t = d_.tabulka(i);
        if (existujici.contains(t->JmenoSys.toUpper()))
            continue;
        nove.pridejKTabulce(t->JmenoSys, t->JmenoSys, hlaska(37), createTable(t, i), PoradiPrikazu::Bezne);
        if (!t->AfterCreateTable.trimmed().isEmpty())
            poVytvoreni.push_back(t);
    }
    for (const auto* t : poVytvoreni)
        nove.pridejKTabulce(t->JmenoSys, t->JmenoSys, hlaska(37), sql::definitionText(t->AfterCreateTable),
                            PoradiPrikazu::Konec);
    return proved(hlaska(36) + u'\r' + hlaska(37), nove);
}

void Instalace::sloupceSDaty(ZmenySchematu& zmeny) {
    const QString prebyva = hlaska(146);
    struct Sloupec {
        QString tabulka;
        QString jmeno;
    };
    std::vector<Sloupec> odebirane;
    for (const auto& t : zmeny.tabulky()) {
        const int index = d_.indexTabulky(t.jmeno);
        if (std::find(tabulkyDB_.begin(), tabulkyDB_.end(), index) == tabulkyDB_.end())
            continue; // a table of another database, counted when that one is under test
        for (const auto& o : t.objekty)
            for (const auto& z : o.zmeny)
                if (z.popis == prebyva)
                    odebirane.push_back({t.jmeno, o.jmeno});
    }
    for (const auto& s : odebirane) {
        HostQuery q = host_.openSql(sql::statement("SELECT COUNT(*) FROM {} WHERE {} IS NOT NULL",
                                                   {sql::name(s.tabulka), sql::name(s.jmeno)}));
        const auto pocet = q.eof() ? 0 : q.value(0).toInt64();
        if (pocet == 0)
            continue;
        if (!tichy_) {
            // The dialog shows how many rows lose their value; the user decides.
            zmeny.pridejKTabulce(s.tabulka, s.jmeno, format(QStringLiteral("Řádků s hodnotou: %d"), {pocet}),
                                 {}, PoradiPrikazu::Bezne);
            continue;
        }
        zmeny.odeber(s.tabulka, s.jmeno, prebyva);
        vysledek_->ponechaneSloupce.append(format(QStringLiteral("%s.%s (%d)"), {s.tabulka, s.jmeno, pocet}));
        zurnal(0, 77, QStringLiteral("Sloupec s daty ponechán: ") + vysledek_->ponechaneSloupce.back());
    }
}

bool Instalace::sloupce() {
    KatalogSchematu(host_, *lokT_).sloupce();
    sloupceSDaty(lokT_->zmenyKUprave());
    return true;
}

bool Instalace::klice() {
    KatalogSchematu(host_, *lokT_).klice();
    return true;
}

bool Instalace::defaultyAChecky() {
    KatalogSchematu(host_, *lokT_).defaultyAChecky();
    return true;
}

bool Instalace::ciziKlice() {
    KatalogSchematu(host_, *lokT_).ciziKlice();
    return true;
}

bool Instalace::triggery() {
    KatalogSchematu(host_, *lokT_).triggery(definiceTriggeru(*lokT_));
    return true;
}

bool Instalace::indexy() {
    KatalogSchematu(host_, *lokT_).indexy(identita_.prefixTabulek);
    return true;
}

bool Instalace::registrace() {
    // Views, browses, actions, links, the browse group, messages and the own installation
    // script: always run, as one confirmed list.
    return proved(hlaska(38), provozmat::registrace(d_, identita_, legislativa_, zdrojeRegistraci_));
}

bool Instalace::procedury() {
    KatalogSchematu(host_, *lokT_).procedury(definiceModuluDB(d_.procedury, false));
    return true;
}

bool Instalace::funkce() {
    KatalogSchematu(host_, *lokT_).funkce(definiceModuluDB(d_.funkce, true));
    return true;
}

std::vector<DefiniceModulu> Instalace::definiceModuluDB(const std::vector<TplgUlozenaProcedura>& moduly,
                                                        bool jsouFunkce) const {
    std::vector<DefiniceModulu> definice;
    for (const auto* m : pouziteModuly(moduly, legislativa_, testDB_, aktDB_))
        definice.push_back(definiceModulu(m->Text, jsouFunkce));
    return definice;
}

void Instalace::automatickyImport(VysledekInstalace& v) {
    auto nabidky = souboryImportu(identita_.autoImport, legislativa_, slozkaImportu_);
    if (nabidky.empty())
        return;
    HostQuery zaznam = host_.openSql(
        sql::statement("SELECT DatumDistribTiskForm, DatumDistribFiltru, DatumDistribOpisu FROM "
                       "TabPluginInfo WHERE NazevSys={}",
                       {sql::text(identita_.systemoveJmeno)}));
    bool novejsi = false;
    for (auto& n : nabidky) {
        oznacNovejsi(n, zaznam.eof() ? std::nullopt : zaznam.value(sloupecDataImportu(n.druh)).toDateTime());
        novejsi = novejsi || n.novejsi;
    }
    if (!novejsi || (!tichy_ && vyberImportu_ && !vyberImportu_(nabidky)))
        return;
    for (const auto& n : nabidky) {
        if (!n.novejsi || !n.vybrano || !host_.importHostFile(druhImportuHostitele(n.druh), n.soubor))
            continue;
        host_.execSql(
            sql::statement("UPDATE TabPluginInfo SET {}={} WHERE NazevSys={}",
                           {sql::name(sloupecDataImportu(n.druh)),
                            sql::text(n.datumSouboru.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))),
                            sql::text(identita_.systemoveJmeno)}));
        zurnal(1, 55, hlaska(textDruhuImportu(n.druh)));
        v.importovano.append(n.soubor);
    }
}

} // namespace provozmat
