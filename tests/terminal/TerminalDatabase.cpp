#include "TerminalDatabase.h"

#include "DefinitionFixture.h"
#include "RawSql.h"

#include "definitions/CompiledDefinitions.h"
#include "definitions/Preparation.h"
#include "hostui/InstallationRun.h"
#include "install/Installation.h"

#include "devhost/BrowseCatalog.h"
#include "devhost/HostSchema.h"
#include "tsql/exec/Database.h"

#include <QDateTime>
#include <QFile>

#include <cstdlib>

namespace provozmat::test {

namespace {

// The host database with the plug-in installed, made once per test program.
const QString& sablona() {
    static QTemporaryDir slozka;
    static const QString soubor = [] {
        const QString cesta = slozka.filePath(QStringLiteral("sablona.db"));
        devhost::ScriptedDialogs dialogs;
        devhost::RecordingWindows windows;
        {
            auto pracoviste = devhost::Workstation::create(tsql::Database::open(cesta.toStdString()),
                                                           devhost::HostSettings{}, dialogs, windows);
            devhost::runHostSchema(pracoviste->session());
            const Host host(pracoviste->orvian(pracoviste->openBrowse(devhost::kEmployeeBrowse), 0));
            PreparedHost priprava;
            TplgDefinice d = zkompilovaneDefinice();
            pripravDefinice(d, pluginOwner(), priprava.host);
            if (!Instalace(host, d, identitaInstalace(), true, {}).spust().dokonceno)
                throw std::runtime_error("the plug-in could not be installed");
        }
        return cesta;
    }();
    return soubor;
}

} // namespace

TerminalDatabase::TerminalDatabase() {
    const QString kopie = slozka.filePath(QStringLiteral("host.db"));
    if (!QFile::copy(sablona(), kopie))
        throw std::runtime_error("cannot copy the template database");
    database_ = tsql::Database::open(kopie.toStdString());
    workstation = devhost::Workstation::create(database_, nastaveni(std::nullopt), dialogs, windows);
    host = Host(workstation->orvian(workstation->openBrowse(devhost::kEmployeeBrowse), 0));
}

TerminalDatabase::~TerminalDatabase() = default;

void TerminalDatabase::TearDown() {
    EXPECT_TRUE(dialogs.unexpected().empty()) << dialogs.unexpected().front().toStdString();
    EXPECT_EQ(dialogs.pending(), 0u);
}

Host TerminalDatabase::druhyHostitel() {
    auto druhe = devhost::Workstation::create(database_, nastaveni(52), dialogs, windows);
    dalsi_.push_back(druhe);
    return Host(druhe->orvian(druhe->openBrowse(devhost::kEmployeeBrowse), 0));
}

devhost::HostSettings TerminalDatabase::nastaveni(std::optional<int> spid) {
    devhost::HostSettings s;
    s.spid = spid;
    s.clock = [cas = cas_] {
        if (*cas)
            return **cas;
        return tsql::DateTime::parse(
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString());
    };
    return s;
}

void TerminalDatabase::nastavCas(const char* cas) {
    *cas_ = tsql::DateTime::parse(cas);
}

Host TerminalDatabase::vPrehledu(int cislo, std::optional<std::int64_t> aktualni) {
    auto prehled = workstation->openBrowse(cislo);
    prehled->setCurrentId(aktualni);
    return Host(workstation->orvian(prehled, 0));
}

int TerminalDatabase::prehledKonfiguraci() {
    return devhost::kDefinedBrowseBase +
           hodnota(QStringLiteral(
                       "SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys LIKE N'%hvw[_]LCDKonfigurace7EK'"))
               .toInt();
}

void TerminalDatabase::sql(const QString& batch) {
    try {
        host.execSql(test::rawSql(batch));
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what() << "\n" << batch.toStdString();
    }
}

QString TerminalDatabase::hodnota(const QString& query) {
    HostQuery q = host.openSql(test::rawSql(query));
    return q.eof() ? QString() : q.value(0).toString();
}

void TerminalDatabase::zalozZamestnance() {
    sql(QStringLiteral("ALTER TABLE TabCisZam_Ext ADD _HesloLCD NVARCHAR(20) NULL"));
    sql(QStringLiteral(
        "INSERT TabStrom(Cislo, Nazev) VALUES(N'S10', N'Lisovna')\r"
        "INSERT TabCisZam(Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko, KodCipu) VALUES"
        "(123, N'Novák', N'Jan', N'Novák Jan', N'S10', NULL),"
        "(42, N'O''Brien', N'Pat', N'O''Brien Pat', NULL, NULL),"
        "(7, N'Dvořák', N'Petr', NULL, NULL, N'555')\r"
        "INSERT TabCisZam_Ext(ID, _VstupniKodLCD, _HesloLCD) SELECT ID, N'0042A', N'tajne' FROM TabCisZam "
        "WHERE Cislo=123\r"
        "INSERT TabCisZam_Ext(ID, _VstupniKodLCD, _HesloLCD) SELECT ID, N'O''Neil', NULL FROM TabCisZam "
        "WHERE Cislo=42"));
}

void TerminalDatabase::nastavZakladniRadek(int zpusob, bool heslo, const QString& sloupecKodu,
                                           const QString& sloupecHesla) {
    sql(sql::statement("UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni={}, PozadovatHeslo={}, "
                       "SysNazevSlSKodemCipu={}, SysNazevSlSHeslemZam={} WHERE ID=0",
                       {sql::integer(zpusob), sql::integer(heslo ? 1 : 0), sql::text(sloupecKodu),
                        sql::text(sloupecHesla)})
            .text());
}

Promenna::Promenna(const char* jmeno, const QString& hodnota)
    : jmeno_(jmeno), predtim_(qgetenv(jmeno)), bylaNastavena_(qEnvironmentVariableIsSet(jmeno)) {
    qputenv(jmeno, hodnota.toLocal8Bit());
}

Promenna::~Promenna() {
    if (bylaNastavena_)
        qputenv(jmeno_, predtim_);
    else
        qunsetenv(jmeno_);
}

} // namespace provozmat::test
