#include "MaterialProvoz.h"

#include "base/Numbers.h"

namespace provozmat::test {

namespace {

constexpr const char* kMaterial = R"(
UPDATE TabCPraco_EXT SET _UmisteniZpracovaniVP=NULL
INSERT TabStrom(Cislo, Nazev, Sklad) VALUES (N'M01', N'Sklad materiálu', 1), (N'M02', N'Vzdálený sklad', 1)
UPDATE TabPrikaz SET kusy_zad=40, kusy_zive=40, KmenoveStredisko=N'M01'
UPDATE TabPrPostup SET Kusy_zad=40
INSERT TabPrikazP(IDPrikaz, IDKmenZbozi, mnoz_zad, DavkaTPV) SELECT ID, IDTabKmen, 40, 2 FROM TabPrikaz
INSERT TabMJ(Kod, Nedelitelna) VALUES (N'kg', 0), (N'bal', 1)
INSERT TabSkupinyZbozi(SkupZbo, Nazev) VALUES (N'100', N'Materiál')
INSERT TabKmenZbozi(SkupZbo, RegCis, Nazev1, MJEvidence, KontrolaVyrC) VALUES
  (N'100', N'PLECH', N'Plech', N'kg', N'N'), (N'100', N'SROUB', N'Sroub', N'bal', N'N'),
  (N'100', N'KABEL', N'Kabel', N'ks', N'A'), (N'100', N'MIKRO', N'Mikro', N'kg', N'N'),
  (N'100', N'BARVA', N'Barva', N'kg', N'N'), (N'100', N'DRAT', N'Drat', N'kg', N'N'),
  (N'100', N'ODPAD', N'Odpad', N'kg', N'N'), (N'100', N'NAHRADA', N'Nahrada', N'kg', N'N'),
  (N'100', N'CIZI', N'Cizi', N'kg', N'N'), (N'100', N'NOVY', N'Novy', N'kg', N'N')
INSERT TabPrKVazby(IDPrikaz, Doklad, vyssi, nizsi, operace, Sklad, mnoz_zad, prednastaveno, uzavreno, RezijniMat,
  IDOdchylkyDo)
SELECT p.ID, r.Doklad, CASE WHEN r.Cizi=1 THEN kabel.ID ELSE p.IDTabKmen END, kz.ID, r.Operace, r.Sklad, r.Mnozstvi,
  r.Prednastaveno, r.Uzavreno, r.Rezie, CASE WHEN r.Odchylka=1 THEN (SELECT ID FROM TabCOdchylek) END
FROM TabPrikaz p
CROSS JOIN (VALUES (1, N'PLECH', N'  20', N'M01', 8, 1, 0, 0, 0, 0), (2, N'SROUB', N'  20', N'M01', 10, 1, 0, 0, 0, 0),
  (3, N'KABEL', N'  20', N'M01', 4, 1, 0, 0, 0, 0), (4, N'MIKRO', N'  20', N'M01', 0.007, 1, 0, 0, 0, 0),
  (5, N'BARVA', NULL, N'M01', 2, 1, 0, 0, 0, 0), (6, N'DRAT', N'  10', N'M01', 1, 1, 0, 0, 0, 0),
  (7, N'BARVA', N'', N'M01', 3, 1, 0, 0, 0, 0), (8, N'ODPAD', N'  20', N'M01', 1, 1, 1, 0, 0, 0),
  (9, N'ODPAD', N'  20', N'M01', 1, 1, 0, 1, 0, 0), (10, N'ODPAD', N'  20', N'M01', 1, 0, 0, 0, 0, 0),
  (11, N'ODPAD', N'  20', N'M01', 1, 1, 0, 0, 1, 0), (12, N'ODPAD', N'  20', NULL, 1, 1, 0, 0, 0, 0),
  (13, N'ODPAD', N'  20', N'M01', 1, 1, 0, 0, 0, 1))
  AS r(Doklad, RegCis, Operace, Sklad, Mnozstvi, Prednastaveno, Uzavreno, Rezie, Odchylka, Cizi)
INNER JOIN TabKmenZbozi kz ON kz.RegCis=r.RegCis
CROSS JOIN (SELECT ID FROM TabKmenZbozi WHERE RegCis=N'KABEL') kabel
INSERT TabUmisteni(IDSklad, Kod) VALUES (N'M01', N'A-01'), (N'M01', N'A-02'), (N'M01', N'A-03'), (N'M01', N'V-OBR'),
  (N'M02', N'B-01')
INSERT TabStavSkladu(IDSklad, IDKmenZbozi, Mnozstvi)
SELECT s.Sklad, kz.ID, s.Mnozstvi FROM (VALUES (N'M01', N'PLECH', 47), (N'M01', N'SROUB', 100), (N'M01', N'KABEL', 15),
  (N'M01', N'MIKRO', 1), (N'M01', N'BARVA', 10), (N'M01', N'DRAT', 10), (N'M01', N'NAHRADA', 20), (N'M02', N'CIZI', 5))
  AS s(Sklad, RegCis, Mnozstvi)
INNER JOIN TabKmenZbozi kz ON kz.RegCis=s.RegCis
INSERT TabVyrCS(IDStavSkladu, Nazev1, Mnozstvi)
SELECT ss.ID, v.Nazev1, v.Mnozstvi FROM (VALUES (N'K1', 2), (N'K2', 0), (N'K3', 10)) AS v(Nazev1, Mnozstvi)
CROSS JOIN TabStavSkladu ss INNER JOIN TabKmenZbozi kz ON kz.ID=ss.IDKmenZbozi AND kz.RegCis=N'KABEL'
INSERT Korvel_PohybUmisteni(IDStavSkladu, IDKmenZbozi, IDVyrCis, IDUmisteni, DruhPohybu, Mnozstvi)
SELECT ss.ID, kz.ID, vc.ID, u.ID, CASE WHEN m.Mnozstvi<0 THEN 2 ELSE 1 END, m.Mnozstvi
FROM (VALUES (N'PLECH', NULL, N'A-01', 30), (N'PLECH', NULL, N'A-02', 12), (N'PLECH', NULL, N'V-OBR', 5),
  (N'PLECH', NULL, N'A-03', 10), (N'PLECH', NULL, N'A-03', -10), (N'KABEL', N'K1', N'A-01', 5),
  (N'KABEL', N'K2', N'A-01', 1), (N'KABEL', N'K3', N'A-02', 3), (N'KABEL', NULL, N'A-02', 4),
  (N'NAHRADA', NULL, N'A-01', 20), (N'CIZI', NULL, N'B-01', 5)) AS m(RegCis, VyrCislo, Kod, Mnozstvi)
INNER JOIN TabKmenZbozi kz ON kz.RegCis=m.RegCis
INNER JOIN TabStavSkladu ss ON ss.IDKmenZbozi=kz.ID
INNER JOIN TabUmisteni u ON u.Kod=m.Kod AND u.IDSklad=ss.IDSklad
LEFT OUTER JOIN TabVyrCS vc ON vc.IDStavSkladu=ss.ID AND vc.Nazev1=m.VyrCislo
)";

} // namespace

MaterialProvoz::MaterialProvoz() {
    sql(QString::fromUtf8(kMaterial));
}

std::int32_t MaterialProvoz::idPolozky(const char* regCis) {
    return hodnota(QStringLiteral("SELECT ID FROM TabKmenZbozi WHERE RegCis=N'%1'")
                       .arg(QString::fromUtf8(regCis)))
        .toInt();
}

QString MaterialProvoz::popis(const TMaterial& m) {
    QStringList pozice;
    for (const TVydej& v : m.arrVydeje)
        pozice.append(QStringList{v.labelUmisteni, v.labelVyrobniCislo, formatDecimal(v.SkladMnozstvi),
                                  formatDecimal(v.Mnozstvi)}
                          .join(u'/'));
    return QStringList{QString::number(m.DokladPrKVazby),
                       m.CisloZbozi,
                       m.Nazev1,
                       m.Sklad,
                       formatDecimal(m.MnozstviSkladem),
                       formatDecimal(m.MnozstviPozadovano),
                       formatDecimal(m.MnozstviKVydeji),
                       m.HlidatVC ? QStringLiteral("VC") : QStringLiteral("-"),
                       m.provedenaZamena ? QStringLiteral("zamena") : QStringLiteral("-"),
                       pozice.join(u' ')}
        .join(u'|');
}

QStringList MaterialProvoz::seznam(const TMaterialy& materialy) {
    QStringList radky;
    for (const TMaterial& m : materialy)
        radky.append(QStringLiteral("%1 %2").arg(m.DokladPrKVazby).arg(m.CisloZbozi));
    return radky;
}

QStringList MaterialProvoz::pozice(const TMaterial& m) {
    QStringList radky;
    for (const TVydej& v : m.arrVydeje)
        radky.append(
            QStringList{v.labelUmisteni, v.labelVyrobniCislo, formatDecimal(v.SkladMnozstvi), v.Sklad}.join(
                u'/'));
    return radky;
}

} // namespace provozmat::test
