#include "install/HostColumnsInstall.h"

#include "definitions/SqlTypes.h"

#include "base/Sql.h"

#include <algorithm>

namespace provozmat {

namespace {

using sql::textOrNull;

sql::Piece bit(bool hodnota) {
    return sql::integer(hodnota ? 1 : 0);
}

// ExtEd_BrowseID by the editor kind; a browse named by a plug-in view is set once the views exist.
sql::Piece browseEditoru(const TplgExterniAtribut& a) {
    switch (a.TypExtAtr) {
    case eaMemo:
        return sql::integer(-1);
    case eaComboBox:
        return sql::integer(0);
    case eaBrowse:
        return a.ExtEd_BrowseDPSN.isEmpty() ? sql::integer(a.ExtEd_BrowseID) : sql::null();
    case eaDateTime:
        return sql::integer(-2);
    case eaTime:
        return sql::integer(-3);
    case eaFile:
        return sql::integer(-4);
    case eaDirectory:
        return sql::integer(-5);
    case eaCalcEdit:
        return sql::integer(-6);
    default:
        return sql::null();
    }
}

const QStringList kVazba = {QStringLiteral("GenerujVazbu"),     QStringLiteral("VazbaTypMoje"),
                            QStringLiteral("VazbaNazevMoje"),   QStringLiteral("VazbaNazevMojeSys"),
                            QStringLiteral("VazbaTypCizi"),     QStringLiteral("VazbaNazevCizi"),
                            QStringLiteral("VazbaNazevCiziSys")};

// The assignments of the optional columns the host has, each after a comma and a line break.
sql::Sql volitelnaPrirazeni(const TplgExterniAtribut& a, const VolitelneSloupceUzivAtr& volitelne) {
    sql::Sql text;
    if (volitelne.hromadneZmeny)
        text += sql::statement(",\rHromadneZmenyAtr={}", {bit(a.HromadneZmenyAtr)});
    if (volitelne.generujVazbu)
        text +=
            sql::statement(",\rGenerujVazbu={},\rVazbaTypMoje={},\rVazbaNazevMoje={},\r"
                           "VazbaNazevMojeSys={},\rVazbaTypCizi={},\rVazbaNazevCizi={},\r"
                           "VazbaNazevCiziSys={}",
                           {bit(a.GenerujVazbu), sql::integer(a.VazbaTypMoje), textOrNull(a.VazbaNazevMoje),
                            textOrNull(a.VazbaNazevMojeSys), sql::integer(a.VazbaTypCizi),
                            textOrNull(a.VazbaNazevCizi), textOrNull(a.VazbaNazevCiziSys)});
    if (volitelne.jeKonverzeSQLSkript)
        text += sql::statement(",\rJeKonverzeSQLSkript={}", {bit(a.JeKonverzeSQLSkript)});
    return text;
}

} // namespace

VolitelneSloupceUzivAtr VolitelneSloupceUzivAtr::zeJmen(const QStringList& jmena) {
    const auto ma = [&](const QString& jmeno) { return jmena.contains(jmeno, Qt::CaseInsensitive); };
    return VolitelneSloupceUzivAtr{.hromadneZmeny = ma(QStringLiteral("HromadneZmenyAtr")),
                                   .generujVazbu = std::all_of(kVazba.begin(), kVazba.end(), ma),
                                   .jeKonverzeSQLSkript = ma(QStringLiteral("JeKonverzeSQLSkript"))};
}

sql::Sql dotazVolitelnychSloupcu() {
    std::vector<sql::Sql> jmena{sql::text(QStringLiteral("HromadneZmenyAtr")),
                                sql::text(QStringLiteral("JeKonverzeSQLSkript"))};
    for (const QString& jmeno : kVazba)
        jmena.push_back(sql::text(jmeno));
    return sql::statement(
        "SELECT name FROM syscolumns WHERE id = OBJECT_ID(N'dbo.TabUzivAtr') AND name IN({})",
        {sql::join(jmena, ",")});
}

QString typHostitelskehoSloupce(const TplgExterniAtribut& a) {
    const TplgDefTypu& def = defTypu(a.Typ);
    const QString slovo = QString::fromLatin1(def.SQL).toUpper();
    if (slovo == QStringLiteral("NUMERIC"))
        return QStringLiteral("NUMERIC(19,6)");
    if (def.SDelkou)
        return slovo + u'(' + (a.Delka == -1 ? QStringLiteral("MAX") : QString::number(a.Delka)) + u')';
    return slovo;
}

sql::Sql davkaHostitelskehoSloupce(const TplgExterniAtribut& a, const QString& systemoveJmeno,
                                   const QString& verejneJmeno, const VolitelneSloupceUzivAtr& volitelne) {
    const bool externi = a.TypExtAtr != eaUserDef;
    const sql::Sql hodnoty =
        sql::statement(
            "NazevAtrVer={},\rNazevAtrVerZkr={},\rTypAtr={},\rMaskaAtr={},\rVerejnyAtr={},\r"
            "SirkaSloupceAtr={},\rSumovatAtr={},\rPoznamkaAtr={},\rDefiniceAtr={},\rExtEd_BrowseID={},\r"
            "ExtEd_Atr={},\rExtEd_PrimaEditace={},\rExtEd_Zalozka={},\rExtEd_Poradi={},\rSkupina={},\r"
            "ExtEd_Podminka={},\rProcPruhAtr={},\rBarvaAtr={},\rKonverzeAtr={},\rTiskAtr={},\r"
            "BublinaAtr={},\rStavAtr={},\rKopirovat={},\rObrazek={}",
            {sql::text(a.JmenoVerejne),
             textOrNull(a.JmenoVerejneZkr),
             sql::text(typHostitelskehoSloupce(a)),
             textOrNull(a.MaskaDisplay),
             bit(a.Verejny),
             sql::integer(a.SirkaSloupce),
             bit(a.Sumovat),
             textOrNull(a.Poznamka),
             externi ? sql::null() : textOrNull(a.ExtEd_Atr),
             browseEditoru(a),
             externi ? textOrNull(a.ExtEd_Atr) : sql::text(QString()),
             bit(externi && a.ExtEd_PrimaEditace),
             textOrNull(a.ExtEd_Zalozka),
             sql::integer(std::max(1, a.ExtEd_Poradi)),
             sql::text(verejneJmeno.left(30)),
             textOrNull(a.ExtEd_Podminka),
             bit(a.ProcentniPruh),
             bit(a.Barva),
             textOrNull(a.Konverze),
             bit(a.Tisknout),
             textOrNull(a.Bublina),
             bit(a.StavAtr),
             bit(a.Kopirovat),
             bit(a.Obrazek)}) +
        volitelnaPrirazeni(a, volitelne);
    return sql::statement(
        "BEGIN TRANSACTION\rDECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor "
        "NVARCHAR(128)\rSET @Externi = "
        "{}\rSET @DatPorizeni = GETDATE()\rSET @Autor = {} + N' (' + SUSER_SNAME() + N')'\rIF "
        "@Externi = 1\r"
        "BEGIN\rEXEC dbo.hp_ExterniTabulka {},{},{}\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\rEND\r"
        "IF NOT EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys={} AND NazevAtrSys={})\r"
        "INSERT TabUzivAtr(NazevTabulkySys,NazevAtrSys,Externi) VALUES({},{},@Externi)\r"
        "IF @@ERROR<>0 GOTO CHYBAROLLBACK\r"
        "UPDATE TabUzivAtr SET\r{}\rWHERE NazevTabulkySys={} AND NazevAtrSys={}\r"
        "COMMIT\rRETURN\rCHYBAROLLBACK:\rROLLBACK",
        {sql::integer(externi ? 1 : 0), sql::text(systemoveJmeno), sql::text(a.JmenoTabulky),
         sql::text(a.JmenoSys), sql::text(typHostitelskehoSloupce(a)), sql::text(a.JmenoTabulky),
         sql::text(a.JmenoSys), sql::text(a.JmenoTabulky), sql::text(a.JmenoSys), hodnoty,
         sql::text(a.JmenoTabulky), sql::text(a.JmenoSys)});
}

} // namespace provozmat
