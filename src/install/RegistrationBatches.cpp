#include "install/RegistrationBatches.h"

#include "base/Format.h"
#include "base/Sql.h"
#include "lang/Messages.h"

namespace provozmat {

namespace {

// The longest view name and plug-in group the host's catalogue takes.
constexpr int kDelkaJmenaView = 36;
constexpr int kDelkaSkupiny = 30;
constexpr int kDelkaNazvuPrehledu = 50;
constexpr int kDelkaNazvuVazby = 100;
// Message numbers above this one belong to the plug-in, the others to the host's core.
constexpr std::uint32_t kPosledniHlaskaJadra = 5'049'999;

using sql::textOrNull;

sql::Piece skupina(const JmenaPluginu& plugin) {
    return sql::text(plugin.verejneJmeno.left(kDelkaSkupiny));
}

// The group row of a browse, or without a group the removal of the browse's group rows
// (their children unlinked and their rights deleted first).
sql::Sql castSoudku(const std::optional<SoudekPrehledu>& s) {
    if (!s)
        return "UPDATE TabSoudky SET IDPredek = NULL\rWHERE IDPredek IN(SELECT ID FROM "
               "TabSoudky WHERE BrowseID = "
               "@NazevSys AND Systemovy = 1)\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\r"
               "DELETE TabPravaSoudky\rWHERE IDSoudek IN(SELECT ID FROM TabSoudky WHERE "
               "BrowseID = @NazevSys AND "
               "Systemovy = 1)\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\r"
               "DELETE TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1\rIF @@ERROR<>0 "
               "GOTO CHYBAROLLBACK";
    return sql::statement(
        "SET @NazevSysPredek = {}\rSET @Soudek = {}\rSET @Poradi = {}\rSET @IDPredek = NULL\r"
        "IF @NazevSysPredek IS NOT NULL\rBEGIN\rSELECT @IDPredek = ID FROM TabSoudky\r"
        "WHERE Soudek=@Soudek AND BrowseID=@NazevSysPredek AND Systemovy = 1\rEND\r"
        "IF EXISTS(SELECT*FROM TabSoudky\rWHERE BrowseID = @NazevSys AND Systemovy = 1)\r"
        "UPDATE TabSoudky SET\rSoudek=@Soudek,\rSkupina=@Skupina,\rIDPredek=@IDPredek,\rPoradi=@Poradi\r"
        "WHERE BrowseID = @NazevSys AND Systemovy = 1\rELSE\r"
        "INSERT TabSoudky(Skupina,Soudek,BrowseID,Poradi,DatPorizeni,Autor,Systemovy,IDPredek)\r"
        "VALUES(@Skupina,@Soudek,@NazevSys,@Poradi,@DatPorizeni,@Autor,1,@IDPredek)\r"
        "IF @@ERROR<>0 GOTO CHYBAROLLBACK",
        {textOrNull(s->predek), sql::text(s->jmeno), sql::integer(s->poradi)});
}

// The view created from its definition (dynamic, as CREATE VIEW must begin its own batch)
// and granted to everybody.
sql::Sql vytvoreniView(const PrehledKRegistraci& p) {
    if (!p.vDatabazi)
        return {};
    const sql::Piece view = sql::name(QStringLiteral("dbo"), p.jmenoView);
    const sql::Sql vytvoreni =
        sql::statement("CREATE VIEW {} AS {}", {view, sql::definitionText(p.definiceView)});
    return sql::statement("EXEC({})\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\r"
                          "GRANT ALL ON {} TO PUBLIC\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\r",
                          {sql::text(vytvoreni.text()), view});
}

} // namespace

sql::Sql autorRegistrace(const QString& systemoveJmeno) {
    return sql::statement("{} + N' (' + SUSER_SNAME() + N')'", {sql::text(systemoveJmeno)});
}

sql::Sql davkaPrehledu(const PrehledKRegistraci& p, const JmenaPluginu& plugin) {
    const sql::Piece view = sql::name(QStringLiteral("dbo"), p.jmenoView);
    return sql::statement(
        "DECLARE @NazevSys NVARCHAR({}), @Skupina NVARCHAR({}), @BlobTab NVARCHAR(128), @JeToDBView "
        "BIT,\r"
        "@Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor NVARCHAR(128),\r"
        "@NazevSysPredek NVARCHAR(128), @Soudek NVARCHAR(100), @Poradi INT, @IDPredek INT\r"
        "SET @NazevSys = {}\rSET @Skupina = {}\rSET @BlobTab = {}\rSET @JeToDBView = {}\r"
        "SET @DatPorizeni = GETDATE()\rSET @Autor = {}\rSET @Cislo = NULL\r"
        "BEGIN TRANSACTION\r"
        "IF OBJECT_ID({}, N'V') IS NOT NULL\rDROP VIEW {}\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\r"
        "SELECT @Cislo = Cislo FROM TabObecnyPrehled WHERE NazevSys = @NazevSys\r"
        "IF @Cislo IS NULL\rBEGIN\r"
        "EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled',N'Cislo',1,9999999,'',1,1\r"
        "IF @@ERROR<>0 GOTO CHYBAROLLBACK\r"
        "IF @Cislo IS NULL OR @Cislo < 1 OR @Cislo > 9999999\rBEGIN\rRAISERROR({}, 16, 1)\r"
        "GOTO CHYBAROLLBACK\rEND\r"
        "INSERT TabObecnyPrehled(Cislo,NazevSys,Systemovy,DatPorizeni,Autor)\r"
        "VALUES(@Cislo,@NazevSys,1,@DatPorizeni,@Autor)\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\rEND\r"
        "UPDATE TabObecnyPrehled "
        "SET\rPomocnicek={},\rNazev={},\rBlobTableName=@BlobTab,\rSkupina=@Skupina,\r"
        "DefView={},\rDefAttrs={},\rDatZmeny=@DatPorizeni,\rZmenil=@Autor,\rSystemovy=1,\r"
        "JeToDBView=@JeToDBView\rWHERE NazevSys = @NazevSys\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\r"
        "{}SET @Cislo = @Cislo + 100000\r{}{}\r"
        "COMMIT\rRETURN\rCHYBAROLLBACK:\rROLLBACK",
        {sql::integer(kDelkaJmenaView), sql::integer(kDelkaSkupiny), sql::text(p.jmenoView), skupina(plugin),
         textOrNull(p.blobTab), sql::integer(p.vDatabazi ? 1 : 0), autorRegistrace(plugin.systemoveJmeno),
         sql::text(sql::Sql(view).text()), view, sql::raiserrorMessage(hlaska(123)), textOrNull(p.pomocnicek),
         sql::text(p.nazev.left(kDelkaNazvuPrehledu)), sql::text(p.definiceView),
         textOrNull(p.definiceSloupcu), vytvoreniView(p), castSoudku(p.soudek), p.skriptAkci});
}

sql::Sql davkaBrowseExtAtributu(const TplgExterniAtribut& a) {
    return sql::statement("DECLARE @ExtEd_BrowseID INT\rSELECT @ExtEd_BrowseID = Cislo + {}\r"
                          "FROM TabObecnyPrehled WHERE NazevSys = {}\rIF @@ROWCOUNT = 0\rBEGIN\r"
                          "RAISERROR({}, 16, 1)\rRETURN\rEND\rUPDATE TabUzivAtr SET\r"
                          "ExtEd_BrowseID = @ExtEd_BrowseID\rWHERE NazevTabulkySys = {} AND NazevAtrSys = {}",
                          {sql::integer(100000), sql::text(a.ExtEd_BrowseDPSN),
                           sql::raiserrorMessage(format(hlaska(122), {a.ExtEd_BrowseDPSN})),
                           sql::text(a.JmenoTabulky), sql::text(a.JmenoSys)});
}

sql::Sql davkaAkciHostitele(int browseId, const sql::Sql& skriptAkci, const JmenaPluginu& plugin) {
    return sql::statement("DECLARE @Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor "
                          "NVARCHAR(128)\rSET @Cislo = {}\rSET @DatPorizeni = GETDATE()\rSET @Autor = {}\r"
                          "BEGIN TRANSACTION\r{}\rCOMMIT\rRETURN\rCHYBAROLLBACK:\rROLLBACK",
                          {sql::integer(browseId), autorRegistrace(plugin.systemoveJmeno), skriptAkci});
}

sql::Sql davkaVazby(const TplgVztahDef& v, const JmenaPluginu& plugin) {
    const sql::Piece popis = sql::text(format(QStringLiteral("%s x %s"), {v.TabLStr, v.TabPStr}));
    return sql::statement(
        "DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)\r"
        "SET @GUIDVazby = CAST(CAST({} AS uniqueidentifier) AS BINARY(16))\r"
        "SET @DatPorizeni = GETDATE()\rSET @Autor = {}\r"
        "IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)\r"
        "UPDATE TabObecnaVazba "
        "SET\rSystemovy=1,\rPopis={},\rSkupina={},\rTabL={},\rNazevLP={},\rNazevLPSys={},\r"
        "TypLP={},\rTabP={},\rNazevPL={},\rNazevPLSys={},\rTypPL={},\rPodminka={},\rDatZmeny=@"
        "DatPorizeni,\r"
        "Zmenil=@Autor\rWHERE GUIDVazby = @GUIDVazby\rELSE\r"
        "INSERT "
        "TabObecnaVazba(GUIDVazby,Systemovy,Popis,Skupina,TabL,NazevLP,NazevLPSys,TypLP,TabP,NazevPL,"
        "NazevPLSys,TypPL,Podminka,DatPorizeni,Autor)\r"
        "VALUES(@GUIDVazby,1,{},{},{},{},{},{},{},{},{},{},{},@DatPorizeni,@Autor)",
        {sql::text(v.GUIDVazby), autorRegistrace(plugin.systemoveJmeno),
         // UPDATE
         popis, skupina(plugin), sql::text(v.TabLStr), textOrNull(v.NazevLP.left(kDelkaNazvuVazby)),
         textOrNull(v.NazevLPSys), sql::integer(v.TypLP), sql::text(v.TabPStr),
         textOrNull(v.NazevPL.left(kDelkaNazvuVazby)), textOrNull(v.NazevPLSys), sql::integer(v.TypPL),
         sql::text(v.Join),
         // INSERT
         popis, skupina(plugin), sql::text(v.TabLStr), textOrNull(v.NazevLP.left(kDelkaNazvuVazby)),
         textOrNull(v.NazevLPSys), sql::integer(v.TypLP), sql::text(v.TabPStr),
         textOrNull(v.NazevPL.left(kDelkaNazvuVazby)), textOrNull(v.NazevPLSys), sql::integer(v.TypPL),
         sql::text(v.Join)});
}

sql::Sql davkaPoradiSoudku(const QStringList& soudky) {
    std::vector<sql::Sql> jmena;
    sql::Sql poradi;
    for (qsizetype i = 0; i < soudky.size(); ++i) {
        const sql::Piece jmeno = sql::text(soudky[i]);
        jmena.push_back(jmeno);
        poradi += sql::statement("\rSET @Poradi = {} + @Offset\r"
                                 "IF EXISTS(SELECT*FROM TabSoudkyPoradi WHERE Soudek = {})\r"
                                 "UPDATE TabSoudkyPoradi SET\rPoradi = @Poradi\rWHERE Soudek = {}\rELSE\r"
                                 "INSERT TabSoudkyPoradi(Soudek,Poradi)VALUES({},@Poradi)",
                                 {sql::integer(i + 1), jmeno, jmeno, jmeno});
    }
    return sql::statement("DECLARE @Offset INT, @Poradi INT\rIF NOT EXISTS(SELECT*FROM TabSoudkyPoradi)\r"
                          "SET @Offset = 0\rELSE\rBEGIN\r"
                          "SELECT @Offset = ISNULL(MIN(Poradi),0) FROM TabSoudkyPoradi WHERE Soudek IN({})\r"
                          "IF @Offset > 0\rSET @Offset = @Offset - 1\rELSE\r"
                          "SELECT @Offset = MAX(Poradi) FROM TabSoudkyPoradi\rEND\r{}\r"
                          "DELETE TabSoudkyPoradi WHERE Soudek NOT IN(SELECT Soudek FROM TabSoudky)",
                          {sql::join(jmena, ","), poradi});
}

std::vector<sql::Sql> davkyHlasek(const std::vector<HlaskaSGuid>& hlasky, const QString& verejneJmeno) {
    std::vector<sql::Sql> davky;
    std::vector<sql::Sql> radky;
    const auto uzavri = [&] {
        if (radky.empty())
            return;
        davky.push_back(
            sql::statement("WITH IMP (GUID, Jazyk, Hlaska, Skupina) AS ( \r{}) \r MERGE INTO TabExtHlasky AS "
                           "TRG\r USING IMP AS "
                           "SRC ON TRG.GUID = SRC.GUID "
                           "AND TRG.Jazyk = SRC.Jazyk\r WHEN MATCHED THEN UPDATE SET Hlaska = SRC.Hlaska, "
                           "Skupina = SRC.Skupina\r WHEN NOT MATCHED THEN INSERT (GUID, Jazyk, Hlaska, "
                           "Skupina) VALUES (SRC.GUID, SRC.Jazyk, SRC.Hlaska, SRC.Skupina);",
                           {sql::join(radky, "\r")}));
        radky.clear();
    };
    for (const HlaskaSGuid& h : hlasky) {
        const QString skupinaHlasky =
            h.cislo > kPosledniHlaskaJadra ? verejneJmeno.left(kDelkaSkupiny) : QStringLiteral("Orvian Core");
        radky.push_back(
            sql::statement("{}SELECT CAST(CAST({} AS uniqueidentifier) AS BINARY(16)), {}, {}, {}",
                           {radky.empty() ? sql::Piece("") : sql::Piece("UNION ALL "), sql::text(h.guid),
                            sql::integer(h.jazyk), sql::text(h.text), sql::text(skupinaHlasky)}));
        if (radky.size() == kHlasekVDavce)
            uzavri();
    }
    uzavri();
    return davky;
}

sql::Sql davkaSkupinyExt(const QString& verejneJmeno) {
    const sql::Piece skupina = sql::text(verejneJmeno.left(kDelkaSkupiny));
    return sql::statement("IF NOT EXISTS(SELECT*FROM TabSkupinaExt WHERE Skupina = {})\r"
                          "INSERT TabSkupinaExt(Skupina)VALUES({})",
                          {skupina, skupina});
}

} // namespace provozmat
