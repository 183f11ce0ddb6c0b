#include "engine/Operace.h"

#include "base/Numbers.h"
#include "base/PluginError.h"
#include "engine/AkceLogu.h"
#include "terminal/GlobalData.h"

#include <exception>
#include <optional>

namespace provozmat {

namespace {

std::optional<std::int32_t> identifikator(const QString& text) {
    bool ok = false;
    const std::int32_t hodnota = text.trimmed().toInt(&ok);
    return ok ? std::optional(hodnota) : std::nullopt;
}

// The routing row with its order, series and part; logRow adds the log row joined to it (alias lcd).
sql::Sql dotazOperace(const sql::Sql& pracoviste, const sql::Sql& logLCD, const sql::Sql& pripojeniLogu,
                      const sql::Sql& podminka) {
    return sql::statement(
        "SELECT labelOperace=LTRIM(PrP.Operace)+' / '+ISNULL(PrP.Nazev,''), labelPrikaz=p.RadaPrikaz,\r\n"
        "  labelDilec=kz.SkupZbo+' '+kz.RegCis+' / '+ISNULL(kz.Nazev1,''), KusyZive=PrP.Kusy_zive,\r\n"
        "  Barcode=ISNULL(PrP.Barcode,''), ID=PrP.ID, ID1=ISNULL(PrP.ID1,0), IDPrikaz=PrP.IDPrikaz,\r\n"
        "  Doklad=PrP.Doklad, Alt=PrP.Alt, KZSkupZbo=kz.SkupZbo, KZRegCis=kz.RegCis,\r\n"
        "  KZNazev1=ISNULL(kz.Nazev1,''), Odvadeci=CONVERT(INT,PrP.Odvadeci), IDPracoviste={},\r\n"
        "  PovolitNovyMaterial=CASE WHEN rpe._PolozkaKusovnikuZLCD=1 THEN 1 ELSE 0 END,\r\n"
        "  ZjednuduseniEvidenceLCD=CASE WHEN rpe._ZjednuduseniEvidenceLCD=1 THEN 1 ELSE 0 END,\r\n"
        "  KZKontrolaVyrC=kz.KontrolaVyrC,\r\n"
        "  Prikaz_VolneMnozstviProVyrCis=CONVERT(INT,p.kusy_zad-ISNULL(vc.Mnozstvi,0)),\r\n"
        "  Prikaz_kusy_zive=CONVERT(INT,p.kusy_zive){}\r\n"
        "FROM TabPrPostup PrP\r\n"
        "INNER JOIN TabPrikaz p ON p.ID=PrP.IDPrikaz\r\n"
        "INNER JOIN TabRadyPrikazu rp ON rp.Rada=p.Rada\r\n"
        "LEFT OUTER JOIN TabRadyPrikazu_EXT rpe ON rpe.ID=rp.ID\r\n"
        "INNER JOIN TabKmenZbozi kz ON kz.ID=p.IDTabKmen{}\r\n"
        "OUTER APPLY (SELECT Mnozstvi=SUM(v.Mnozstvi) FROM TabVyrCisPrikaz v WHERE v.IDPrikaz=p.ID) vc\r\n"
        "WHERE PrP.IDOdchylkyDo IS NULL AND {}",
        {pracoviste, logLCD, pripojeniLogu, podminka});
}

} // namespace

TOperace::TOperace(TGlobalData& GD, const Host& Orvian, const QString& Ident, TypIdentOperace typ)
    : FOrvian(Orvian), FGD(GD) {
    nacti(Ident, typ);
}

void TOperace::nacti(const QString& Ident, TypIdentOperace typ) {
    ident2 = Ident;
    IDLogLCD = 0;
    IDUmisteniPrijmu = 0;
    if (Ident.isEmpty())
        throw PluginError(typ == ioBarcode ? QStringLiteral("Čárový kód nebyl zadán.")
                                           : QStringLiteral("Nebyl zadán identifikátor logu operace."));
    const QString nenalezena = QStringLiteral("Operace nebyla nalezena.");
    sql::Sql dotaz;
    if (typ == ioBarcode) {
        dotaz = dotazOperace("PrP.pracoviste", "", "", sql::statement("PrP.Barcode={}", {sql::text(Ident)}));
    } else {
        const auto idLogu = identifikator(Ident);
        if (!idLogu) {
            FGD.ZobrazChybu(nenalezena);
            return;
        }
        dotaz = dotazOperace("lcd.IDPracoviste", ", IDLogLCD=lcd.ID, AkceLCD=lcd.Akce",
                             "\r\nINNER JOIN KTab_LCDTerminal7EK lcd ON lcd.IDPrikaz=PrP.IDPrikaz AND "
                             "lcd.Doklad=PrP.Doklad AND lcd.Alt=PrP.Alt",
                             sql::statement("lcd.ID={}", {sql::integer(*idLogu)}));
    }
    std::optional<HostQuery> q;
    try {
        q.emplace(FOrvian.openSql(dotaz));
        if (q->eof()) {
            FGD.ZobrazChybu(nenalezena);
            return;
        }
    } catch (const std::exception& e) {
        FGD.ZobrazChybu(exceptionText(e));
        return;
    }
    if (q->value(QStringLiteral("IDPracoviste")).isNull())
        throw PluginError(QStringLiteral("Na operaci není vyplněno pracoviště."));
    labelOperace = q->value(QStringLiteral("labelOperace")).toString();
    labelPrikaz = q->value(QStringLiteral("labelPrikaz")).toString();
    labelDilec = q->value(QStringLiteral("labelDilec")).toString();
    labelKusyZive = formatDecimal(q->value(QStringLiteral("KusyZive")).toDouble());
    Barcode = q->value(QStringLiteral("Barcode")).toString();
    ID1 = q->value(QStringLiteral("ID1")).toInt();
    IDPrikaz = q->value(QStringLiteral("IDPrikaz")).toInt();
    Doklad = q->value(QStringLiteral("Doklad")).toInt();
    Alt = q->value(QStringLiteral("Alt")).toString();
    KZSkupZbo = q->value(QStringLiteral("KZSkupZbo")).toString();
    KZRegCis = q->value(QStringLiteral("KZRegCis")).toString();
    KZNazev1 = q->value(QStringLiteral("KZNazev1")).toString();
    Odvadeci = q->value(QStringLiteral("Odvadeci")).toBool();
    KonecneOdvedeni = Odvadeci;
    IDPracoviste = q->value(QStringLiteral("IDPracoviste")).toInt();
    PovolitNovyMaterial = q->value(QStringLiteral("PovolitNovyMaterial")).toBool();
    ZjednuduseniEvidenceLCD = q->value(QStringLiteral("ZjednuduseniEvidenceLCD")).toBool();
    KZKontrolaVyrC = q->value(QStringLiteral("KZKontrolaVyrC")).toString();
    Prikaz_VolneMnozstviProVyrCis = q->value(QStringLiteral("Prikaz_VolneMnozstviProVyrCis")).toInt();
    Prikaz_kusy_zive = q->value(QStringLiteral("Prikaz_kusy_zive")).toInt();
    if (typ == ioIDLogLCD) {
        IDLogLCD = q->value(QStringLiteral("IDLogLCD")).toInt();
        AkceLCD = q->value(QStringLiteral("AkceLCD")).toInt();
    }
    // Set last: an object with an ID is a loaded one.
    ID = q->value(QStringLiteral("ID")).toInt();
    ZmenaPracoviste(QString::number(IDPracoviste));
}

void TOperace::ZmenaPracoviste(const QString& Ident) {
    try {
        if (Ident.isEmpty())
            throw PluginError(QStringLiteral("Identifikátor pracoviště nebyl zadán."));
        const QString nenalezeno = QStringLiteral("Pracoviště nebylo nalezeno");
        const auto id = identifikator(Ident);
        if (!id)
            throw PluginError(nenalezeno);
        HostQuery q = FOrvian.openSql(sql::statement(
            "SELECT cp.ID, labelPracoviste=ISNULL(cp.Pracoviste,'')+' / '+ISNULL(cp.Nazev,''),\r\n"
            "  UmisteniZpracovaniVP=ISNULL(cpe._UmisteniZpracovaniVP,'')\r\n"
            "FROM TabCPraco cp LEFT OUTER JOIN TabCPraco_EXT cpe ON cpe.ID=cp.ID\r\n"
            "WHERE cp.ID={}",
            {sql::integer(*id)}));
        if (q.eof())
            throw PluginError(nenalezeno);
        IDPracoviste = q.value(0).toInt();
        labelPracoviste = q.value(1).toString();
        UmisteniZpracovaniVP = q.value(2).toString();
    } catch (const std::exception& e) {
        FGD.ZobrazChybu(exceptionText(e));
    }
}

void TOperace::vyzadujNactenou() const {
    if (IDLogLCD == 0)
        throw PluginError(QStringLiteral("Operace není načtena"));
}

void TOperace::vyzadujStav(int akceLCD, const QString& hlaseni) const {
    vyzadujNactenou();
    if (AkceLCD != akceLCD)
        throw PluginError(hlaseni);
}

} // namespace provozmat
