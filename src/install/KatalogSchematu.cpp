#include "install/KatalogSchematu.h"

#include "base/Sql.h"

namespace provozmat {

namespace {

QString text(const HostQuery& q, int sloupec) {
    return q.value(sloupec).toString();
}

constexpr sql::Fragment kDotazSloupce =
    "SELECT sysobjects.name,\rsyscolumns.name,\rsystypes.name,\r"
    "COLUMNPROPERTY(sysobjects.id,syscolumns.name,'IsIdentity'),\rsyscolumns.isnullable,\r"
    "syscolumns.prec,\rsyscolumns.xprec,\rsyscolumns.scale{}\rFROM sysobjects\r"
    "JOIN syscolumns ON sysobjects.id=syscolumns.id\r"
    "JOIN systypes ON syscolumns.xusertype=systypes.xusertype{}\r"
    "WHERE syscolumns.iscomputed={} and sysobjects.xtype='U' AND sysobjects.name IN({})\r"
    "ORDER BY sysobjects.name";

struct RadekSloupce {
    QString tabulka;
    DbSloupec sloupec;
};

std::vector<RadekSloupce> nactiSloupce(const Host& host, const sql::Sql& tabulky, bool pocitane) {
    const sql::Sql dotaz = sql::statement(
        kDotazSloupce,
        {pocitane ? sql::Piece(",\rsubstring(text,    1,2000) + '|',\rsubstring(text, 2001,2000) + '|'")
                  : sql::Piece(""),
         pocitane ? sql::Piece("\rJOIN syscomments ON syscolumns.id=syscomments.id AND "
                               "syscolumns.colid=syscomments.number")
                  : sql::Piece(""),
         sql::integer(pocitane ? 1 : 0), tabulky});
    std::vector<RadekSloupce> radky;
    for (HostQuery q = host.openSql(dotaz); !q.eof(); q.next()) {
        RadekSloupce r;
        r.tabulka = text(q, 0);
        r.sloupec = DbSloupec{.jmeno = text(q, 1),
                              .typ = text(q, 2),
                              .identity = q.value(3).toInt() == 1,
                              .nullable = q.value(4).toInt() == 1,
                              .presnost = text(q, 5),
                              .numPresnost = text(q, 6),
                              .scale = text(q, 7),
                              .pocitany = {}};
        if (pocitane)
            r.sloupec.pocitany = text(q, 8).chopped(1) + text(q, 9).chopped(1);
        radky.push_back(std::move(r));
    }
    return radky;
}

} // namespace

sql::Sql KatalogSchematu::seznamTabulek() const {
    std::vector<sql::Sql> jmena;
    for (const auto* t : tx_.definiceTabulek())
        jmena.push_back(sql::text(t->JmenoSys));
    return sql::join(jmena, ",");
}

void KatalogSchematu::sloupce() {
    const sql::Sql tabulky = seznamTabulek();
    if (tabulky.isEmpty())
        return;
    const auto bezne = nactiSloupce(host_, tabulky, false);
    const auto pocitane = nactiSloupce(host_, tabulky, true);
    // Both sets are ordered by table: the computed columns of a table follow its ordinary ones.
    std::size_t p = 0;
    QString aktualni;
    const auto prepni = [&](const QString& tabulka) {
        for (; p < pocitane.size() && pocitane[p].tabulka.compare(tabulka, Qt::CaseInsensitive) < 0; ++p)
            ; // computed columns of tables without ordinary ones come with their own switch
        aktualni = tabulka;
        tx_.SetTabulka(tx_.indexTabulky(tabulka));
    };
    const auto pocitaneTabulky = [&](const QString& tabulka) {
        for (; p < pocitane.size() && pocitane[p].tabulka.compare(tabulka, Qt::CaseInsensitive) == 0; ++p)
            tx_.Kontrola(pocitane[p].sloupec);
    };
    for (const auto& r : bezne) {
        if (r.tabulka.compare(aktualni, Qt::CaseInsensitive) != 0) {
            if (!aktualni.isEmpty())
                pocitaneTabulky(aktualni);
            prepni(r.tabulka);
        }
        tx_.Kontrola(r.sloupec);
    }
    if (!aktualni.isEmpty())
        pocitaneTabulky(aktualni);
    tx_.SetTabulka(0);
}

} // namespace provozmat

namespace provozmat {

namespace {

// Constraint rows: name and table, or name, text, disabled flag and table.
PojmenovaneRadky<TPomConstraintObject> nactiOmezeni(const Host& host, const sql::Sql& dotaz, bool sTextem) {
    PojmenovaneRadky<TPomConstraintObject> radky;
    for (HostQuery q = host.openSql(dotaz); !q.eof(); q.next())
        radky.push_back(
            {text(q, 0),
             sTextem ? TPomConstraintObject{.Vyraz = text(q, 1),
                                            .Blokovano = q.value(2).toInt(),
                                            .VlastniTabulka = text(q, 3)}
                     : TPomConstraintObject{.Vyraz = {}, .Blokovano = 0, .VlastniTabulka = text(q, 1)}});
    return radky;
}

} // namespace

void KatalogSchematu::klice() {
    if (!maTabulky())
        return;
    tx_.KontrolujOmezeni_PK_UQ(nactiOmezeni(
        host_,
        sql::statement("SELECT sysobjects.name, o2.name FROM sysobjects, sysobjects o2 WHERE "
                       "sysobjects.xtype IN('UQ','PK') AND o2.id = sysobjects.parent_obj AND o2.name IN({})",
                       {seznamTabulek()}),
        false));
}

void KatalogSchematu::defaultyAChecky() {
    if (!maTabulky())
        return;
    tx_.KontrolujDefaultyChecky(nactiOmezeni(
        host_,
        sql::statement(
            "SELECT sysobjects.name,\rsyscomments.text,\r"
            "OBJECTPROPERTY(sysobjects.id,'CnstIsDisabled'),\ro2.name\r"
            "FROM sysobjects,syscomments,sysobjects o2\rWHERE sysobjects.id=syscomments.id\r"
            "AND sysobjects.xtype IN('D','C')\rAND o2.id=sysobjects.parent_obj\rAND o2.name IN({})",
            {seznamTabulek()}),
        true));
}

void KatalogSchematu::ciziKlice() {
    if (!maTabulky())
        return;
    sql::Sql sloupce;
    for (int i = 1; i <= 16; ++i)
        sloupce += sql::statement("COL_NAME(rkeyid,rkey{}),\r", {sql::integer(i)});
    PojmenovaneRadky<TPomConstraintFKObject> radky;
    for (HostQuery q = host_.openSql(
             sql::statement("SELECT OBJECTPROPERTY(constid,'CnstIsDisabled'),\rOBJECT_NAME(constid),\r"
                            "OBJECT_NAME(rkeyid),\r{}OBJECT_NAME(fkeyid)\rFROM sysreferences\r"
                            "JOIN sysobjects ON fkeyid=id WHERE name IN({})",
                            {sloupce, seznamTabulek()}));
         !q.eof(); q.next()) {
        QStringList odkazovane;
        for (int i = 3; i < 19; ++i)
            odkazovane.append(text(q, i));
        radky.push_back({text(q, 1), TPomConstraintFKObject{
                                         .Tabulka = text(q, 2),
                                         .Atributy = odkazovane.join(u' ').simplified().replace(u' ', u','),
                                         .Blokovano = q.value(0).toInt(),
                                         .VlastniTabulka = text(q, 19)}});
    }
    tx_.KontrolujOmezeni_FK(radky);
}

void KatalogSchematu::triggery(const QStringList& definice) {
    if (!maTabulky())
        return;
    std::vector<DbTrigger> radky;
    for (HostQuery q = host_.openSql(sql::statement(
             "SELECT o2.name + sys.objects.name,\rsys.sql_modules.definition,\r"
             "OBJECTPROPERTY(sys.objects.object_id,'ExecIsTriggerDisabled'),\rsys.objects.name\r"
             "FROM sys.objects\rJOIN sys.sql_modules ON sys.objects.object_id = "
             "sys.sql_modules.object_id\r"
             "JOIN sys.objects o2 ON o2.object_id = sys.objects.parent_object_id\r"
             "AND sys.objects.type='TR'\rAND o2.name IN({})\rAND sys.objects.name NOT LIKE "
             "N'et_'+o2.name+N'%' \r"
             "AND sys.objects.name NOT LIKE N'et_ntf_'+o2.name+N'%' ",
             {seznamTabulek()}));
         !q.eof(); q.next())
        radky.push_back(DbTrigger{.klic = text(q, 0).toUpper(),
                                  .text = text(q, 1),
                                  .vypnuty = q.value(2).toInt() == 1,
                                  .jmeno = text(q, 3)});
    tx_.KontrolujTriggers(radky, definice);
}

void KatalogSchematu::indexy(const QString& prefixTabulek) {
    sql::Sql sloupce;
    for (int i = 1; i <= 8; ++i)
        sloupce += sql::statement(",INDEX_COL(OBJECT_NAME(object_id),index_id,{})\r", {sql::integer(i)});
    struct Radek {
        QString tabulka;
        TIndexKontrola index;
        std::int64_t objekt = 0;
        std::int64_t cislo = 0;
    };
    std::vector<Radek> nactene;
    for (HostQuery q = host_.openSql(sql::statement(
             "SELECT name\r,OBJECT_NAME(object_id)\r,INDEXPROPERTY(object_id,name,'IsClustered')\r"
             ",INDEXPROPERTY(object_id,name,'IsUnique')\r,ISNULL(filter_definition,'')\r{}"
             ",object_id\r,index_id\rFROM sys.indexes\rWHERE\rindex_id > 0\r"
             "AND INDEXPROPERTY(object_id,name,'IsStatistics') = 0\rAND name LIKE N'I%'\r"
             "AND OBJECT_NAME(object_id) LIKE {}",
             {sloupce, sql::likePrefix(prefixTabulek)}));
         !q.eof(); q.next()) {
        QStringList klic;
        for (int i = 5; i < 13; ++i)
            if (!q.value(i).isNull())
                klic.append(text(q, i));
        nactene.push_back(Radek{.tabulka = text(q, 1),
                                .index = TIndexKontrola{.Jmeno = text(q, 0),
                                                        .Atributy = klic.join(u','),
                                                        .Included = {},
                                                        .Where = text(q, 4),
                                                        .Clustered = q.value(2).toInt() == 1,
                                                        .Unique = q.value(3).toInt() == 1},
                                .objekt = q.value(13).toInt64(),
                                .cislo = q.value(14).toInt64()});
    }
    PojmenovaneRadky<TIndexKontrola> radky;
    for (auto& r : nactene) {
        QStringList vlozene;
        for (HostQuery q = host_.openSql(sql::statement("SELECT COL_NAME(object_id, column_id)\r"
                                                        "FROM sys.index_columns\rWHERE object_id = {}\r"
                                                        "AND index_id = {}\rAND is_included_column = 1\r"
                                                        "ORDER BY index_column_id",
                                                        {sql::integer(r.objekt), sql::integer(r.cislo)}));
             !q.eof(); q.next())
            vlozene.append(text(q, 0));
        r.index.Included = vlozene.join(u',');
        radky.push_back({r.tabulka, r.index});
    }
    tx_.KontrolujIndex(radky);
}

namespace {

std::vector<DbModul> nactiModuly(const Host& host, const std::vector<DefiniceModulu>& definice,
                                 const sql::Sql& typy) {
    std::vector<DbModul> moduly;
    if (definice.empty())
        return moduly;
    std::vector<sql::Sql> jmena;
    for (const auto& d : definice)
        jmena.push_back(sql::text(d.jmeno));
    for (HostQuery q = host.openSql(
             sql::statement("SELECT sys.objects.name,\rsys.sql_modules.definition\rFROM sys.objects\r"
                            "JOIN sys.sql_modules ON sys.objects.object_id = sys.sql_modules.object_id\r"
                            "WHERE sys.objects.type {}\rAND sys.objects.name IN({})",
                            {typy, sql::join(jmena, ",")}));
         !q.eof(); q.next())
        moduly.push_back(DbModul{.jmeno = text(q, 0), .text = text(q, 1)});
    return moduly;
}

} // namespace

void KatalogSchematu::procedury(const std::vector<DefiniceModulu>& definice) {
    tx_.KontrolujUlozeneProcedury(nactiModuly(host_, definice, "= 'P'"), definice);
}

void KatalogSchematu::funkce(const std::vector<DefiniceModulu>& definice) {
    tx_.KontrolujUzivatelskeFunkce(nactiModuly(host_, definice, "IN('FN','IF','TF')"), definice);
}

void KatalogSchematu::vsechnyKrokyTabulek(const QString& prefixTabulek) {
    sloupce();
    klice();
    defaultyAChecky();
    ciziKlice();
    triggery(definiceTriggeru(tx_));
    indexy(prefixTabulek);
}

QStringList definiceTriggeru(const PorovnaniSchematu& tx) {
    QStringList texty;
    for (const auto* t : tx.definiceTabulek())
        if (!t->DefiniceTriggeru.trimmed().isEmpty())
            texty.append(t->DefiniceTriggeru);
    return texty;
}

} // namespace provozmat
