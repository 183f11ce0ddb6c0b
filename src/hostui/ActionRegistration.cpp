#include "hostui/ActionRegistration.h"

#include "base/Format.h"
#include "base/Sql.h"
#include "definitions/PluginKonfig.h"
#include "definitions/SelfCheckRules.h"

namespace provozmat {

namespace {

constexpr int kDelkaSkupiny = 30;
constexpr int kDelkaNapovedy = 255;

QSet<QString>* aktualniBeh = nullptr;

QString popis(const TplgAkctionContainer& a) {
    return a.PridatOddelovacMenu && !a.Nazev.startsWith(u'-') ? u'-' + a.Nazev : a.Nazev;
}

} // namespace

IdentitaAkci identitaAkci() {
    const auto& k = pluginKonfig();
    return IdentitaAkci{.systemoveJmeno = k.FPluginSystemoveJmeno,
                        .nazevTridy = k.FPluginClassName,
                        .verejneJmeno = k.GetPluginVerejneJmeno()};
}

sql::Sql registracniKus(const TplgAkctionContainer& a, int poradi, const IdentitaAkci& identita) {
    const bool zapsatParametry = a.KdyZapsatParametry == kzpInsert || a.KdyZapsatParametry == kzpInsertUpdate;
    const sql::Piece nazev = sql::text(popis(a));
    const sql::Piece up = sql::text(identita.systemoveJmeno + u'.' + identita.nazevTridy);
    const sql::Piece hotKey = a.HotKey != 0 ? sql::integer(a.HotKey) : sql::null();
    const sql::Piece skupina = sql::text(identita.verejneJmeno.left(kDelkaSkupiny));
    const sql::Piece podmenu = sql::text(a.NazevPodmenu);
    const sql::Piece napoveda = sql::text(a.Napoveda.left(kDelkaNapovedy));
    const sql::Piece verejna = sql::integer(a.Verejna ? 1 : 0);
    const sql::Sql parametryPriZmene = a.KdyZapsatParametry == kzpInsertUpdate
                                           ? sql::statement(",Parametry={}\r", {sql::text(a.Parametry)})
                                           : sql::Sql();
    return sql::statement(
        "\rSET @GUID = CAST(CAST({} AS uniqueidentifier) AS BINARY(16))\r"
        "IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)\rUPDATE TabExtKom "
        "SET\rTyp=3,\rIdBrowse=@Cislo,\r"
        "Popis={},\rUP={},\rParamHe=0,\rHotKey=ISNULL({},HotKey),\rSkupina={},\rNazevPodmenu={},\r"
        "PoradiVPodmenu={},\rDatZmeny=@DatPorizeni,\rZmenil=@Autor,\rNapoveda={},\rVerejnaAkce={}\r"
        "{}WHERE GUID = @GUID\rELSE\r"
        "INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamHe,HotKey,\r"
        "Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)\r"
        "VALUES(3,@Cislo,@GUID,{},{},0,ISNULL({},0),{},{},{},@DatPorizeni,@Autor,{},{},{})\r"
        "IF @@ERROR<>0 GOTO CHYBAROLLBACK",
        {sql::text(a.GUID), nazev, up, hotKey, skupina, podmenu, sql::integer(poradi), napoveda, verejna,
         parametryPriZmene, nazev, up, hotKey, skupina, podmenu, sql::integer(poradi), napoveda, verejna,
         sql::text(zapsatParametry ? a.Parametry : QString())});
}

sql::Sql registracniSkript(const SeznamAkci& akce, const QString& trida, const IdentitaAkci& identita,
                           QSet<QString>& pouzita) {
    sql::Sql skript;
    int poradi = 0;
    for (const auto& a : akce) {
        if (!selfcheck::jeGuid(a->GUID))
            selfcheck::fail("Chybne GUID externi akce %s - trida %s !", {a->GUID, trida});
        const QString klic = a->GUID.toUpper();
        if (pouzita.contains(klic))
            selfcheck::fail("Duplicitni GUID externi akce %s - trida %s !", {a->GUID, trida});
        pouzita.insert(klic);
        skript += registracniKus(*a, ++poradi, identita);
    }
    return skript;
}

BehRegistraceAkci::BehRegistraceAkci(QSet<QString>& pouzita) : predchozi_(aktualniBeh) {
    aktualniBeh = &pouzita;
}

BehRegistraceAkci::~BehRegistraceAkci() {
    aktualniBeh = predchozi_;
}

QSet<QString>* BehRegistraceAkci::aktualni() noexcept {
    return aktualniBeh;
}

} // namespace provozmat
