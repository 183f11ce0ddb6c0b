// The scripts of the terminal: identifying workers, and its lists over the host's defined
// overviews.

#include "CorpusWorkplace.h"

#include "RawSql.h"

#include "engine/DefinedOverview.h"
#include "engine/Operace.h"
#include "engine/PrehledOperaci.h"
#include "screens/THGlob.h"
#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

namespace provozmat::test {

namespace {

void terminalIdentification(Workplace& place, devhost::BatchRecorder& recorder) {
    const ComputerNamed computer("DILNA-01");
    RecordedDialogs dialogs;
    workersAndLoginMethod(place, recorder, 0);
    {
        recorder.comment(QStringLiteral("By number."));
        TGlobalData session(place.employeeBrowse(), dialogs);
        session.PrihlasitZamestnance(QStringLiteral("123"));
        session.ZadatHesloZamestnance(QStringLiteral("spatne"));
        session.ZadatHesloZamestnance(QStringLiteral("tajne"));
        session.PrihlasitZamestnance(QStringLiteral("999"));
    }
    recorder.comment(QStringLiteral("Set-up: login by chip code."));
    place.setUp(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni=1 WHERE ID=0"));
    {
        recorder.comment(QStringLiteral("By chip code."));
        TGlobalData session(place.employeeBrowse(), dialogs);
        session.PrihlasitZamestnance(QStringLiteral("0042A"));
        session.ZadatHesloZamestnance(QStringLiteral("tajne"));
        session.PrihlasitZamestnance(QStringLiteral("O'Neil"));
    }
}

// Orders in production with routing rows, workplaces, stock and storage locations, workers, a
// capacity plan and reported operations; the event log with a started and an interrupted run.
const char* const kProductionData =
    R"sql(INSERT INTO TabHGlob (Legislativa, DelkaPoziceKV, ZarovnaniPoziceKV, DelkaRegCislaZbozi, ZarovnaniRegCislaZbozi,
    ZarovnaniOperaceTechPos, RadaPrijemZmetku) VALUES (0, 4, 1, 6, 1, 2, N'PZN')
INSERT INTO TabStrom (Cislo, CisloStr, Nazev, Sklad) VALUES (N'001', N'0.01', N'Sklad materiálu', 1),
    (N'002', N'0.02', N'Sklad výrobků', 1), (N'003', N'0.03', N'Sklad neshod', 1), (N'200', N'2.00', N'Obrobna', 0), (N'210', N'2.10', N'Svařovna', 0),
    (N'300', N'3.00', N'Montáž', 0)
INSERT INTO TabMJ (Kod, Nazev, Nedelitelna) VALUES (N'ks', N'kus', 1), (N'kg', N'kilogram', 0)
INSERT INTO TabSkupinyZbozi (SkupZbo, Nazev) VALUES (N'100', N'Materiál'), (N'600', N'Výrobky')
INSERT INTO TabKmenZbozi (SkupZbo, RegCis, Nazev1, MJEvidence, KontrolaVyrC) VALUES
    (N'600', N'600001', N'Pohon', N'ks', N'A'), (N'100', N'100001', N'Tyč 20', N'ks', N'N'),
    (N'100', N'100002', N'Plech 2 mm', N'kg', N'N'), (N'100', N'200001', N'Šroub M8', N'ks', N'A')
INSERT INTO TabStavSkladu (IDSklad, IDKmenZbozi, Mnozstvi) VALUES (N'001', 2, 100), (N'001', 3, 25.5),
    (N'002', 1, 0), (N'001', 4, 2), (N'002', 3, 4)
INSERT INTO TabUmisteni (IDSklad, Kod, Nazev) VALUES (N'001', N'A-01-01', N'Regál A'), (N'002', N'H-01', N'Hala 1'),
    (N'002', N'H-03', N'Hala 3'), (N'003', N'N-01', N'Neshody'), (N'001', N'A-09-09', N'Blokovaný regál')
INSERT INTO TabUmisteni_EXT (ID, _UmisteniProPrijemZVyroby, _UmisteniProPrijemZmetku) VALUES (2, 1, 0), (3, 1, 0),
    (4, 0, 1)
INSERT INTO TabVyrCS (IDStavSkladu, Nazev1, Mnozstvi) VALUES (4, N'200001000000001', 1), (4, N'200001000000002', 1)
INSERT INTO Korvel_PohybUmisteni (IDStavSkladu, IDKmenZbozi, IDVyrCis, IDUmisteni, DruhPohybu, Mnozstvi) VALUES
    (1, 2, NULL, 1, 0, 100), (2, 3, NULL, 1, 0, 25.5), (4, 4, 1, 1, 0, 1), (4, 4, 2, 1, 0, 1), (5, 3, NULL, 2, 0, 4)
INSERT INTO TabBarCodeZbo (IDKmenZbo, BarCode) VALUES (2, N'8590000000017'), (3, N'8590000000024')
INSERT INTO TabZakazka (CisloZakazky, Nazev) VALUES (N'Z-2026-01', N'Pohony')
INSERT INTO TabRadyPrikazu (Rada, Nazev) VALUES (N'VP', N'Výrobní příkazy')
INSERT INTO TabCisZam (Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko) VALUES (101, N'Novák', N'Jan', N'Novák Jan', N'200'),
    (102, N'Dvořáková', N'Eva', N'Dvořáková Eva', N'300')
INSERT INTO TabCPraco (Pracoviste, Nazev, IDTabStrom, Blokovano) VALUES (N'CNC01', N'Soustruh', N'200', 0),
    (N'SVA02', N'Svařovací linka', N'210', 0), (N'OHR01', N'Ohraňovací lis', N'200', 1)
INSERT INTO TabCPraco_EXT (ID, _SdruzeniOperaci, _UmisteniZpracovaniVP) VALUES (1, 0, N'V-OBR'), (2, 1, NULL)
INSERT INTO TabPrikaz (Rada, Prikaz, RadaPrikaz, IDTabKmen, IDZakazka, IDPrikazRidici, kusy_zad, kusy_ciste, kusy_zive,
    StavPrikazu, KmenoveStredisko, CelkNakl) VALUES
    (N'VP', 1, N'VP/000001', 1, 1, 1, 10, 10, 10, 30, N'001', 15000),
    (N'VP', 2, N'VP/000002', 1, NULL, 2, 5, 5, 5, 20, N'002', 0)
INSERT INTO TabPrPostup (IDPrikaz, Doklad, Alt, Operace, Nazev, pracoviste, Dilec, Barcode, Kusy_zad, Kusy_zive,
    KusyPredOperaci, Odvadeci, TAC_S, DavkaTPV_VO, TBC_N, TEC_N) VALUES
    (1, 1, N'A', N'  10', N'Soustružení', 1, 1, N'A000000101B', 10, 10, 10, 0, 120, 1, 15, 5),
    (1, 2, N'A', N'  20', N'Svařování', 2, 1, N'A000000102B', 10, 6, 0, 0, 300, 2, 10, 0),
    (1, 3, N'A', N'  30', N'Kontrola', 1, 1, N'A000000103B', 10, 0, 0, 1, 60, 1, 0, 0),
    (2, 1, N'A', N'  10', N'Soustružení', 1, 1, N'A000000201B', 5, 5, 5, 0, 120, 1, 15, 5)
UPDATE TabPrPostup SET ID1 = ID
INSERT INTO TabVyrPerZdroje (Nazev, IDZam) VALUES (N'Novák', 1)
INSERT INTO TabAdvKapacPlan (Nazev, Aktivni) VALUES (N'Týden 32', 1), (N'Týden 31', 0)
INSERT INTO TabAdvKPDavky (IDAdvKapacPlan, LocalID, IDPrikaz, DokladPrPostup, AltPrPostup) VALUES (1, 1, 1, 2, N'A'),
    (2, 1, 1, 1, N'A')
INSERT INTO TabAdvKPProfese (IDAdvKapacPlan, LocalID, LocalIDDavky, IDVyrPerZdroje) VALUES (1, 1, 1, 1), (2, 1, 1, 1)
INSERT INTO TabPrikazMzdyAZmetky (IDPrikaz, DokladPrPostup, AltPrPostup, kusy_odv, Sk_cas_S, Sk_cas_N, Sk_cas_Obsluhy_S,
    Sk_cas_Obsluhy_N, Zamestnanec, IDPracoviste) VALUES
    (1, 1, N'A', 4, 1800, 30, 1800, 30, 1, 1), (1, 1, N'A', 2, 900, 15, 900, 15, 1, 1), (1, 2, N'A', 4, 3600, 60, 3600, 60, 2, 2)
INSERT INTO KTab_LCDTerminal7EK (Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt) VALUES
    (10, '20260803 05:00', 1, 1, 1, 1, N'A'), (20, '20260803 05:30', 1, 1, 1, 1, N'A')
UPDATE KTab_LCDTerminal7EK SET ID1 = 1
UPDATE KTab_LCDTerminal7EK SET IDKolegy = -2 WHERE ID = 1)sql";

// Control-procedure headers of a part, of a registration-number prefix with an order-value
// threshold and of a workplace alone, their items, and three started runs: of the part, of a part
// that the prefix covers, and on the other workplace.
const char* const kControlProcedureData =
    R"sql(INSERT INTO TabStrom (Cislo, Nazev, Sklad) VALUES (N'200', N'Obrobna', 0), (N'002', N'Sklad výrobků', 1)
INSERT INTO TabMJ (Kod, Nazev) VALUES (N'ks', N'kus')
INSERT INTO TabRadyPrikazu (Rada, Nazev) VALUES (N'VP', N'Výrobní příkazy')
INSERT INTO TabSkupinyZbozi (SkupZbo, Nazev) VALUES (N'600', N'Výrobky')
INSERT INTO TabKmenZbozi (SkupZbo, RegCis, Nazev1, MJEvidence) VALUES (N'600', N'600001', N'Pohon', N'ks'),
    (N'600', N'650001', N'Převodovka', N'ks'), (N'600', N'700001', N'Rám', N'ks')
INSERT INTO TabCisZam (Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko) VALUES (101, N'Novák', N'Jan', N'Novák Jan', N'200')
INSERT INTO TabCPraco (Pracoviste, Nazev, IDTabStrom) VALUES (N'CNC01', N'Soustruh', N'200'), (N'SVA02', N'Svařování', N'200')
INSERT INTO TabCisOrg (CisloOrg, Nazev) VALUES (1001, N'Strojírny Jih')
INSERT INTO TabPrikaz (Rada, Prikaz, RadaPrikaz, IDTabKmen, IDPrikazRidici, kusy_zad, kusy_ciste, kusy_zive, StavPrikazu,
    KmenoveStredisko, CelkNakl) VALUES (N'VP', 1, N'VP/000001', 1, 1, 10, 10, 10, 30, N'002', 15000),
    (N'VP', 2, N'VP/000002', 2, 2, 5, 5, 5, 30, N'002', 500), (N'VP', 3, N'VP/000003', 3, 3, 1, 1, 1, 30, N'002', 0)
INSERT INTO TabPrPostup (IDPrikaz, Doklad, Alt, Operace, Nazev, pracoviste, Dilec, Kusy_zad, Kusy_zive) VALUES
    (1, 1, N'A', N'  10', N'Soustružení', 1, 1, 10, 10), (2, 1, N'A', N'  10', N'Soustružení', 1, 2, 5, 5),
    (3, 1, N'A', N'  10', N'Svařování', 2, 3, 1, 1)
INSERT INTO TabDokladyZbozi (RadaDokladu, DruhPohybuZbo, PoradoveCislo, ParovaciZnak, CisloOrg) VALUES (N'OBP', 9, 1, N'OBP-000001', 1001)
INSERT INTO TabStavSkladu (IDSklad, IDKmenZbozi, Mnozstvi) VALUES (N'002', 1, 0)
INSERT INTO TabPohybyZbozi (IDDoklad, IDZboSklad, Mnozstvi) VALUES (1, 1, 10)
INSERT INTO TabPrikazZdrojOZ (IDPrikaz, IDRezervace) VALUES (1, 1)
INSERT INTO KTab_KontrolniPostupHlavicka7EK (IDDilce, PrefixKmenZbozi, IDPracoviste, HodnotaZakazky) VALUES
    (1, NULL, 1, 0), (NULL, N'65', 1, 1000), (NULL, N'  ', 2, 0)
INSERT INTO KTab_KontrolniPostupPolozka7EK (IDKP, TextDotazu, Typ) VALUES (1, N'Průměr čepu [mm]', 1),
    (1, N'Povrch bez vad', 2), (2, N'Vůle převodovky', 1), (3, N'Svar bez pórů', 2)
INSERT INTO KTab_LCDTerminal7EK (Akce, DatumPor, IDZam, IDPracoviste, IDPrikaz, Doklad, Alt) VALUES
    (10, '20260803 05:00', 1, 1, 1, 1, N'A'), (10, '20260803 05:10', 1, 1, 2, 1, N'A'),
    (10, '20260803 05:20', 1, 2, 3, 1, N'A')
UPDATE KTab_LCDTerminal7EK SET ID1 = ID)sql";

// The main overview as the main screen defines it on its first use: its view created and
// registered, then its columns read back.
void defineMainOverview(const Host& host) {
    DefinedOverview::definuj(host, prehledOperaci::nazevView(), kSkupinaPrehleduOperaci.toString(),
                             prehledOperaci::sloupce(), prehledOperaci::telo(), prehledOperaci::titulek());
}

// Every row of the main overview with every column, as the grid fills itself.
void listMainOverview(const Host& host) {
    const auto columns = DefinedOverview::sloupce(host, prehledOperaci::nazevView(), true);
    DefinedOverview::radky(
        host, rawSql(QStringLiteral("SELECT * FROM %1 ORDER BY X_ID").arg(prehledOperaci::nazevView())),
        columns);
}

void terminalLists(Workplace& place, devhost::BatchRecorder& recorder) {
    const ComputerNamed computer("DILNA-01");
    recorder.comment(QStringLiteral("Set-up: production data and the event log."));
    place.setUp(QString::fromUtf8(kProductionData));
    const Host host = place.employeeBrowse();
    recorder.comment(QStringLiteral("The host's global settings as the screens read them."));
    THGlob::instance().nacti(host);
    THGlob::instance().zapomen();
    recorder.comment(QStringLiteral(
        "The main overview defined on first use, and by a second terminal (nothing written)."));
    defineMainOverview(host);
    defineMainOverview(host);
    recorder.comment(QStringLiteral("Its rows."));
    listMainOverview(host);
    RecordedDialogs dialogs;
    TGlobalData session(host, dialogs);
    recorder.comment(
        QStringLiteral("An operation loaded by its bar code, by an unknown one, and by its event-log row."));
    const TOperace byBarcode(session, host, QStringLiteral("A000000102B"), ioBarcode);
    const TOperace unknown(session, host, QStringLiteral("A999999999B"), ioBarcode);
    const TOperace byLogRow(session, host, QStringLiteral("1"), ioIDLogLCD);
    recorder.comment(
        QStringLiteral("Worker 101 logs in and starts the operation of bar code A000000102B; the main\n"
                       "overview lists it."));
    session.PrihlasitZamestnance(QStringLiteral("101"));
    TOperace start(session, host, QStringLiteral("A000000102B"), ioBarcode);
    start.ZahajitOperaci();
    listMainOverview(host);
}

void controlProcedures(Workplace& place, devhost::BatchRecorder& recorder) {
    recorder.comment(QStringLiteral("Set-up: control-procedure headers and items, and three started runs."));
    place.setUp(QString::fromUtf8(kControlProcedureData));
    const Host host = place.employeeBrowse();
    recorder.comment(
        QStringLiteral("The main overview defined; its rows mark the runs a control procedure applies to."));
    defineMainOverview(host);
    listMainOverview(host);
    recorder.comment(QStringLiteral(
        "Set-up: the prefix's header raised above the order's costs, the part's header removed."));
    place.setUp(
        QStringLiteral("UPDATE KTab_KontrolniPostupHlavicka7EK SET HodnotaZakazky = 1000000 WHERE ID = 2\n"
                       "DELETE FROM KTab_KontrolniPostupPolozka7EK WHERE IDKP = 1\n"
                       "DELETE FROM KTab_KontrolniPostupHlavicka7EK WHERE ID = 1"));
    recorder.comment(QStringLiteral("The rows again."));
    listMainOverview(host);
}

} // namespace

std::vector<Scenario> terminalScenarios() {
    return {
        {"terminal_identification",
         "The terminal on computer DILNA-01 identifies workers: by number, then by chip code (also one\n"
         "with an apostrophe), with the password step; a wrong password and an unknown worker refused.",
         true, terminalIdentification},
        {"terminal_lists",
         "The terminal's lists: the host's global settings, the main overview of operations defined on\n"
         "first use (its view, its registration, the column types read back) and listed, and an operation\n"
         "loaded by bar code or by event-log row, then started.",
         true, terminalLists},
        {"control_procedures",
         "Control procedures in the main overview: which header applies to a run (the part's own, a\n"
         "registration-number prefix within its order-value threshold, the workplace's), listed before\n"
         "and after the headers change.",
         true, controlProcedures},
    };
}

} // namespace provozmat::test
