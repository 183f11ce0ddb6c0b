#include "install/Installation.h"

#include "definitions/Constraints.h"
#include "definitions/CreateTable.h"
#include "install/HostColumnsInstall.h"
#include "install/InstallationDatabases.h"
#include "install/KatalogSchematu.h"
#include "install/SchemaText.h"

#include "base/Format.h"
#include "base/InstalledVersion.h"
#include "base/ModuleFolder.h"
#include "base/PluginError.h"
#include "base/Sql.h"
#include "lang/Messages.h"

#include <QDir>

#include <algorithm>

namespace provozmat {

namespace {

// Texts of the catalogue that name the stages of the installation.
constexpr int kTextVlastniInstalace = 138;
constexpr int kTextHotovo = 34;
constexpr int kTextImport = 30;
constexpr int kTextKonec = 139;

// Switches the connection back to the current database when a block ends. vrat() does it and
// fails the installation when the switch fails, as later steps would run in the wrong database;
// when the block ends by an error, the destructor tries it and the block's error is reported.
class NavratDatabaze {
public:
    NavratDatabaze(const Host& host, const QString& databaze, bool prepinat)
        : host_(host), databaze_(databaze), prepinat_(prepinat) {}
    ~NavratDatabaze() {
        if (!prepinat_)
            return;
        try {
            host_.execSql(prepnutiDatabaze(databaze_));
        } catch (...) {
            // The error that ended the block is the one to report.
        }
    }
    NavratDatabaze(const NavratDatabaze&) = delete;
    NavratDatabaze& operator=(const NavratDatabaze&) = delete;

    void vrat() {
        if (!prepinat_)
            return;
        prepinat_ = false;
        try {
            host_.execSql(prepnutiDatabaze(databaze_));
        } catch (const std::exception& e) {
            throw PluginError(
                QStringLiteral("Instalaci nelze dokončit: nepodařilo se přepnout zpět do databáze ") +
                databaze_ + QStringLiteral(".\r") + QString::fromUtf8(e.what()));
        }
    }

private:
    const Host& host_;
    QString databaze_;
    bool prepinat_;
};

// Makes the block's verification known to the steps for as long as the block runs.
class AktivniTx {
public:
    AktivniTx(PorovnaniSchematu*& misto, PorovnaniSchematu& tx) : misto_(misto) { misto_ = &tx; }
    ~AktivniTx() { misto_ = nullptr; }
    AktivniTx(const AktivniTx&) = delete;
    AktivniTx& operator=(const AktivniTx&) = delete;

private:
    PorovnaniSchematu*& misto_;
};

} // namespace

QString textVerze(std::uint64_t verze) {
    return QStringLiteral("%1").arg(verze, 12, 16, QChar(u'0')).toUpper();
}

sql::Sql davkaVerze(const IdentitaInstalace& i, const QString& verze, bool zmenyOK) {
    // DatumInstalace may be missing in an older host database, so its update is compiled only
    // when the column exists; the name goes in as a parameter.
    return sql::statement(
        "DECLARE @VerzePluginu NVARCHAR(12), @NazevSys NVARCHAR(100)\rSET @VerzePluginu = {}\rSET "
        "@NazevSys = "
        "{}\rIF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=@NazevSys)\rUPDATE TabPluginInfo SET\r"
        "VerzePluginu=@VerzePluginu,\rNazevObjektu={},\rNazevVerejny={},\rZmenyOK={}\rWHERE "
        "NazevSys=@NazevSys\r"
        "ELSE\rINSERT TabPluginInfo(VerzePluginu,NazevSys,NazevObjektu,NazevVerejny,ZmenyOK)\r"
        "VALUES(@VerzePluginu,@NazevSys,{},{},{})\r"
        "IF COLUMNPROPERTY(OBJECT_ID(N'dbo.TabPluginInfo',N'U'),N'DatumInstalace',N'AllowsNull')IS NOT "
        "NULL\r"
        "EXEC sp_executesql N'UPDATE TabPluginInfo SET DatumInstalace = GETDATE() WHERE NazevSys=@NazevSys', "
        "N'@NazevSys NVARCHAR(100)', @NazevSys",
        {sql::text(verze), sql::text(i.systemoveJmeno), sql::text(i.nazevObjektu), sql::text(i.verejneJmeno),
         sql::integer(zmenyOK ? 1 : 0), sql::text(i.nazevObjektu), sql::text(i.verejneJmeno),
         sql::integer(zmenyOK ? 1 : 0)});
}

sql::Sql chranenySkript(const IdentitaInstalace& i, const QString& verze, const sql::Sql& skript) {
    return sql::statement("{}\rBEGIN TRANSACTION\rIF(SELECT VerzePluginu FROM TabPluginInfo "
                          "WITH(TABLOCKX) WHERE NazevSys={})>={}\rBEGIN\rROLLBACK\rRAISERROR({}, 16, 1)\r"
                          "RETURN\rEND\r{}\rCOMMIT",
                          {sql::comment(QStringLiteral("skript: ") + verze), sql::text(i.systemoveJmeno),
                           sql::text(verze), sql::raiserrorMessage(hlaska(31)), skript});
}

sql::Sql davkaZakazanychTriggeru() {
    return sql::Sql(
        "IF OBJECT_ID(N'dbo.TabTriggeryZakazane', N'U') IS NULL\r"
        "CREATE TABLE dbo.TabTriggeryZakazane(\r"
        "ID INT IDENTITY(1,1) NOT NULL,\r"
        "Tabulka SYSNAME NOT NULL,\r"
        "Triger SYSNAME NOT NULL,\r"
        "Datum DATETIME NULL CONSTRAINT DF__TabTriggeryZakazane__Datum DEFAULT GETDATE())\r"
        "IF NOT EXISTS(SELECT*FROM dbo.TabTriggeryZakazane)\r"
        "INSERT dbo.TabTriggeryZakazane(Tabulka, Triger)\r"
        "SELECT OBJECT_NAME(parent_id), name FROM sys.triggers WHERE parent_class = 1 AND is_disabled = 1");
}

sql::Sql davkaObnoveniZakazanychTriggeru() {
    // The names come from the catalogue and are quoted, so any name makes a valid command. The
    // message goes to RAISERROR as an argument: a % in it is not read as a format.
    return sql::Sql(
        "DECLARE @cmd NVARCHAR(MAX)\r"
        "DECLARE @ErrMsg NVARCHAR(4000)\r"
        "BEGIN TRY\r"
        "DECLARE Trig CURSOR LOCAL FAST_FORWARD\r"
        "FOR SELECT N'DISABLE TRIGGER ' + QUOTENAME(Triger) + N' ON ' + QUOTENAME(Tabulka) FROM "
        "TabTriggeryZakazane WHERE Triger IN (SELECT name FROM sys.triggers WHERE is_disabled = 0)\r"
        "OPEN Trig\r"
        "FETCH NEXT FROM Trig INTO @cmd\r"
        "WHILE @@FETCH_STATUS = 0\r"
        "BEGIN\r"
        "EXEC(@cmd)\r"
        "FETCH NEXT FROM Trig INTO @cmd\r"
        "END\r"
        "CLOSE Trig\r"
        "DEALLOCATE Trig\r"
        "TRUNCATE TABLE TabTriggeryZakazane\r"
        "END TRY\r"
        "BEGIN CATCH\r"
        "SET @ErrMsg = N'Chyba prikazu: \"' + ISNULL(@cmd, N'') + N'\", Cislo: ' + "
        "CAST(ERROR_NUMBER() AS NVARCHAR(10)) + N', Hlaska: ' + ERROR_MESSAGE()\r"
        "RAISERROR(N'%s', 16, 1, @ErrMsg)\r"
        "END CATCH");
}

PotvrzeniZmen potvrzeniBezVyberu(std::function<bool(const QString&, const ZmenySchematu&)> otazka) {
    return [otazka = std::move(otazka)](const QString& nadpis, const ZmenySchematu& zmeny,
                                        const SpusteniPrikazu& spust) {
        if (!otazka(nadpis, zmeny))
            return false;
        spust(zmeny.prikazy(), {});
        return true;
    };
}

int SeznamKroku::pridej(int text, std::function<bool()> proved) {
    if (pocet() >= kNejvice)
        throw PluginError(QStringLiteral("Chybny pocet kroku !!"));
    kroky_.push_back(Krok{.text = text, .proved = std::move(proved)});
    return pocet() - 1;
}

Instalace::Instalace(const Host& host, TplgDefinice& d, IdentitaInstalace identita, bool tichy,
                     PotvrzeniZmen potvrd)
    : host_(host), d_(d), identita_(std::move(identita)), tichy_(tichy), potvrd_(std::move(potvrd)),
      slozkaImportu_(QDir(pluginModuleFolder()).filePath(QStringLiteral("SYSTEM"))) {
    registrujKroky();
}

Instalace::~Instalace() = default;

void Instalace::registrujKroky() {
    kroky_.pridej(20, [this] { return zmenoveSkripty(*vysledek_); });
    kroky_.pridej(111, [this] { return hostitelskeSloupce(); });
    krokStartTx1_ = kroky_.pridej(21, [this] { return chybejiciTabulky(); });
    kroky_.pridej(22, [this] { return sloupce(); });
    kroky_.pridej(23, [this] { return klice(); });
    kroky_.pridej(24, [this] { return defaultyAChecky(); });
    kroky_.pridej(25, [this] { return ciziKlice(); });
    kroky_.pridej(27, [this] { return triggery(); });
    krokKonecTx1_ = kroky_.pridej(28, [this] { return indexy(); });
    kroky_.pridej(29, [this] { return registrace(); });
    krokStartTx2_ = kroky_.pridej(26, [this] { return procedury(); });
    krokKonecTx2_ = kroky_.pridej(133, [this] { return funkce(); });
}

int Instalace::maximumMeridla(int pocetDatabazi) const {
    const int naDatabazi = (krokKonecTx1_ - krokStartTx1_ + 1) + (krokKonecTx2_ - krokStartTx2_ + 1);
    return kroky_.pocet() + 1 + (std::max(pocetDatabazi, 1) - 1) * naDatabazi;
}

void Instalace::zurnal(int druh, int akce, const QString& text) const {
    host_.execSql(
        sql::statement("EXEC dbo.hp_ZapisDoZurnalu {},{},{}",
                       {sql::integer(druh), sql::integer(akce),
                        sql::text((identita_.systemoveJmeno + QStringLiteral(" - ") + text).left(255))}));
}

void Instalace::zurnalChyby() const noexcept {
    try {
        zurnal(0, 77, hlaska(96) + QStringLiteral(" ERROR - ") + identita_.zobrazenaVerze);
    } catch (...) {
        // The failure that stopped the installation is the one the host shows.
    }
}

QString Instalace::aktualniVerze() const {
    return readInstalledVersion(host_, identita_.systemoveJmeno).text;
}

void Instalace::prepniDatabazi(const QString& databaze) const {
    host_.execSql(prepnutiDatabaze(databaze));
}

void Instalace::spustPrikazy(const Prikazy& prikazy,
                             const std::function<void(int, const sql::Sql&)>& predPrikazem) {
    // One transaction for the step: a failing statement leaves the database as it was.
    host_.execSql("BEGIN TRANSACTION");
    try {
        for (std::size_t i = 0; i < prikazy.size(); ++i) {
            if (predPrikazem)
                predPrikazem(static_cast<int>(i), prikazy[i]);
            if (!prikazy[i].text().trimmed().isEmpty())
                host_.execSql(prikazy[i]);
        }
    } catch (...) {
        try {
            host_.execSql("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
        } catch (...) {
            // The failing statement's error is the one to report.
        }
        throw;
    }
    host_.execSql("IF @@TRANCOUNT > 0 COMMIT TRANSACTION");
}

bool Instalace::proved(const QString& nadpis, const ZmenySchematu& zmeny) {
    if (zmeny.prazdne())
        return true;
    const SpusteniPrikazu spust = [this](const Prikazy& prikazy,
                                         const std::function<void(int, const sql::Sql&)>& predPrikazem) {
        spustPrikazy(prikazy, predPrikazem);
    };
    if (!potvrd_) {
        // Nobody to ask: only a silent installation goes on.
        if (!tichy_)
            return false;
        spust(zmeny.prikazy(), {});
        return true;
    }
    return potvrd_(nadpis, zmeny, spust);
}

bool Instalace::spustKrok(int index) {
    const auto& krok = kroky_[index];
    const QString popis = hlaska(krok.text);
    if (prubeh_) {
        prubeh_->popis(popis);
        prubeh_->posun();
    }
    // Marks the step in the host's SQL log; a caption can neither end nor open a comment.
    host_.execSql(sql::Sql(sql::comment(popis)));
    return krok.proved();
}

bool Instalace::spustBlok(int prvni, int posledni) {
    PorovnaniSchematu tx{d_, host_.sqlServerVersion()};
    tx.setPrepinat(prepinat_);
    tx.setAktDB(aktDB_);
    const AktivniTx aktivni(lokT_, tx);
    NavratDatabaze navrat(host_, aktDB_, prepinat_);
    for (int krok = prvni; krok <= posledni; ++krok)
        for (const QString& db : databaze_) {
            if (prepinat_)
                prepniDatabazi(db);
            testDB_ = db;
            tabulkyDB_ = pouziteTabulky(d_, legislativa_, db, aktDB_);
            tx.setTestDB(db, tabulkyDB_);
            if (!spustKrok(krok)) {
                navrat.vrat();
                return false;
            }
        }
    // Konec: every change of the block in one confirmation; its statements switch databases too.
    const bool provedeno = tx.Konec([this](const ZmenySchematu& zmeny) { return proved(QString(), zmeny); });
    navrat.vrat();
    return provedeno;
}

bool Instalace::probehni(VysledekInstalace& v) {
    vysledek_ = &v;
    for (int krok = 0; krok < kroky_.pocet();) {
        if (krok == krokStartTx1_ || krok == krokStartTx2_) {
            const int konec = krok == krokStartTx1_ ? krokKonecTx1_ : krokKonecTx2_;
            if (!spustBlok(krok, konec))
                return false;
            krok = konec + 1;
            continue;
        }
        if (!spustKrok(krok))
            return false;
        ++krok;
    }
    if (prubeh_)
        prubeh_->popis(hlaska(kTextVlastniInstalace));
    return !identita_.vlastniInstalacniProcedura || identita_.vlastniInstalacniProcedura(host_);
}

VysledekInstalace Instalace::spust() {
    VysledekInstalace v;
    for (int i = 1; i < static_cast<int>(d_.tabulky.size()); ++i)
        if (auto* t = d_.tabulka(i))
            odvodConstrainty(*t);
    HostQuery legislativa = host_.openSql("SELECT Legislativa FROM TabHGlob");
    legislativa_ = legislativa.eof() ? -1 : legislativa.value(0).toInt();
    aktVerze_ = aktualniVerze();
    v.puvodniVerze = aktVerze_;
    // Recorded at once as unfinished: an interrupted installation is asked for again.
    host_.execSql(davkaVerze(identita_, aktVerze_, false));
    HostQuery db = host_.openSql("SELECT DB_NAME()");
    aktDB_ = db.eof() ? QString() : db.value(0).toString();
    databaze_ = databazeKeKontrole(d_, legislativa_, aktDB_);
    prepinat_ = prepinatDatabaze(databaze_, aktDB_);
    testDB_ = aktDB_;
    tabulkyDB_ = pouziteTabulky(d_, legislativa_, aktDB_, aktDB_);
    if (prubeh_)
        prubeh_->maximum(maximumMeridla(static_cast<int>(databaze_.size())));
    try {
        v.dokonceno = probehni(v);
    } catch (...) {
        vysledek_ = nullptr;
        zurnalChyby();
        throw;
    }
    vysledek_ = nullptr;
    if (!v.dokonceno) {
        zurnalChyby();
        return v;
    }
    dokonci(v);
    return v;
}

void Instalace::dokonci(VysledekInstalace& v) {
    if (prubeh_) {
        prubeh_->popis(hlaska(kTextHotovo));
        prubeh_->posun();
    }
    host_.execSql(davkaVerze(identita_, textVerze(identita_.verze), true));
    zurnal(0, 77, hlaska(96) + QStringLiteral(" OK - ") + identita_.zobrazenaVerze);
    if (prubeh_)
        prubeh_->popis(hlaska(kTextImport));
    automatickyImport(v);
    if (prubeh_)
        prubeh_->popis(format(QStringLiteral("===  %s  ==="), {hlaska(kTextKonec)}));
    if (tichy_ && identita_.restartHostitele)
        host_.execSql("IF OBJECT_ID(N'tempdb..#RestartPlease', N'U')IS NULL CREATE TABLE "
                      "#RestartPlease(ID INT NOT NULL)");
}

} // namespace provozmat
