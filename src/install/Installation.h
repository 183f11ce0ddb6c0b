#pragma once
// The installation of the plug-in into the host database, step by step: change scripts above the
// recorded version, the columns on host tables, the table block of schema verification (missing
// tables, columns, keys, constraints, foreign keys, triggers, indexes), the registrations, the
// block of procedures and functions, the plug-in's own installation, the version record with
// ZmenyOK, the journal and the automatic import. Every change is confirmed before it runs; a
// silent installation confirms by itself but never drops a column that holds data: it leaves
// such columns and reports them.

#include "definitions/Definitions.h"
#include "install/InstallationImport.h"
#include "install/RegistrationInputs.h"
#include "install/ZmenySchematu.h"

#include "base/Host.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace provozmat {

class PorovnaniSchematu;
struct DefiniceModulu;

struct IdentitaInstalace {
    QString systemoveJmeno{};
    QString nazevObjektu{}; // COM class name
    QString verejneJmeno{};
    QString prefixTabulek{};
    std::uint64_t verze = 0;
    QString zobrazenaVerze{}; // the version as users read it ("2.0.2026.0826")
    bool restartHostitele = false;
    // The plug-in's own installation step; false stops the installation. Empty: nothing to do.
    std::function<bool(const Host&)> vlastniInstalacniProcedura{};
    QString vlastniInstalacniSkript{};
    SouboryAutoImportu autoImport{};
};

// The version as the database records it: 12 upper-case hexadecimal digits.
QString textVerze(std::uint64_t verze);

// The batch that records version and ZmenyOK in TabPluginInfo (inserting the row when missing).
sql::Sql davkaVerze(const IdentitaInstalace& identita, const QString& verze, bool zmenyOK);

// A change script wrapped so that it runs once: it refuses when the recorded version has
// already reached its own, even when two workstations install at once.
sql::Sql chranenySkript(const IdentitaInstalace& identita, const QString& verze, const sql::Sql& skript);

// The batch that creates TabTriggeryZakazane when missing and, when it is empty, remembers in it
// every table trigger that is disabled before the change scripts run.
sql::Sql davkaZakazanychTriggeru();
// The batch that disables again the remembered triggers that are enabled now, then empties the
// memory; a failing command raises an error naming the command, its error number and message.
sql::Sql davkaObnoveniZakazanychTriggeru();

// Runs the statements a confirmation keeps, one by one, in one transaction; predPrikazem learns
// each statement (its index and text) before it runs. A failing statement rolls the whole list
// back and raises the host's error.
using SpusteniPrikazu = std::function<void(const Prikazy& prikazy,
                                           const std::function<void(int, const sql::Sql&)>& predPrikazem)>;

// Shows the changes under the title; when they are confirmed, runs the statements it keeps
// with spust and answers true; answers false when they are refused.
using PotvrzeniZmen =
    std::function<bool(const QString& nadpis, const ZmenySchematu& zmeny, const SpusteniPrikazu& spust)>;

// A confirmation without a choice of changes: otazka answers, and every statement runs when it
// agrees.
PotvrzeniZmen potvrzeniBezVyberu(std::function<bool(const QString&, const ZmenySchematu&)> otazka);

// Lets the user choose among the import offers (vybrano); false imports nothing.
using VyberImportu = std::function<bool(std::vector<NabidkaImportu>& nabidky)>;

// What the installation form shows while the steps run.
class PrubehInstalace {
public:
    virtual ~PrubehInstalace() = default;
    // The gauge's maximum.
    virtual void maximum(int hodnota) = 0;
    // The text of the current step or stage.
    virtual void popis(const QString& text) = 0;
    // The gauge advances by one.
    virtual void posun() = 0;
};

// The registered steps: each with its caption (a catalogue text) and its procedure, which
// answers true to go on. At most kNejvice steps.
class SeznamKroku {
public:
    static constexpr int kNejvice = 12;

    struct Krok {
        int text = 0;
        std::function<bool()> proved{};
    };

    // Registers a step and gives its index; one step more than kNejvice raises
    // "Chybny pocet kroku !!".
    int pridej(int text, std::function<bool()> proved);

    int pocet() const noexcept { return static_cast<int>(kroky_.size()); }
    const Krok& operator[](int index) const { return kroky_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<Krok> kroky_;
};

struct VysledekInstalace {
    bool dokonceno = false;
    QString puvodniVerze;
    // "Table.Column (n)" for every surplus column with data that a silent run left in place.
    QStringList ponechaneSloupce;
    int zmenoveSkripty = 0;
    // The files the host imported after the installation.
    QStringList importovano;
};

class Instalace {
public:
    // d is prepared; its table constraints are derived when the installation runs.
    Instalace(const Host& host, TplgDefinice& d, IdentitaInstalace identita, bool tichy,
              PotvrzeniZmen potvrd);
    ~Instalace();
    Instalace(const Instalace&) = delete;
    Instalace& operator=(const Instalace&) = delete;

    void setPrubeh(PrubehInstalace* prubeh) noexcept { prubeh_ = prubeh; }
    void setVyberImportu(VyberImportu vyber) { vyberImportu_ = std::move(vyber); }
    // The folder of the automatic-import files ("SYSTEM" beside the plug-in unless set).
    void setSlozkaImportu(QString slozka) { slozkaImportu_ = std::move(slozka); }
    // What the registrations take from the plug-in's user interface and languages: the action
    // classes' registration scripts and the messages with a GUID. Without them the browses are
    // registered without actions and no message is merged.
    void setZdrojeRegistraci(ZdrojeRegistraci zdroje) { zdrojeRegistraci_ = std::move(zdroje); }

    const SeznamKroku& kroky() const noexcept { return kroky_; }
    // The gauge's maximum: one unit a step, the per-database steps once more for every further
    // database, and one for the end.
    int maximumMeridla(int pocetDatabazi) const;

    // Runs every step; a refusal stops with dokonceno false, a failing statement raises the
    // host's error. Either way ZmenyOK stays 0 and the journal gets the error entry.
    VysledekInstalace spust();

    // Host columns with a browse editor given by a plug-in view: the registrations set their
    // browse once the views exist.
    const std::vector<const TplgExterniAtribut*>& sloupceSPohledem() const noexcept {
        return sloupceSPohledem_;
    }

private:
    void registrujKroky();
    bool probehni(VysledekInstalace& v);
    bool spustKrok(int index);
    bool spustBlok(int prvni, int posledni);
    void dokonci(VysledekInstalace& v);

    // The steps.
    bool zmenoveSkripty(VysledekInstalace& v);
    bool hostitelskeSloupce();
    bool chybejiciTabulky();
    bool sloupce();
    bool klice();
    bool defaultyAChecky();
    bool ciziKlice();
    bool triggery();
    bool indexy();
    bool registrace();
    bool procedury();
    bool funkce();

    // The procedures or functions of the database under test, read for the comparison.
    std::vector<DefiniceModulu> definiceModuluDB(const std::vector<TplgUlozenaProcedura>& moduly,
                                                 bool jsouFunkce) const;
    void prevodDoUnicode(const QString& verze);
    bool proved(const QString& nadpis, const ZmenySchematu& zmeny);
    void spustPrikazy(const Prikazy& prikazy, const std::function<void(int, const sql::Sql&)>& predPrikazem);
    // Surplus columns with data in the tables of the database under test: a silent run leaves
    // them and reports them, a confirmed run shows their row counts with the drop.
    void sloupceSDaty(ZmenySchematu& zmeny);
    void automatickyImport(VysledekInstalace& v);
    void prepniDatabazi(const QString& databaze) const;
    void zurnal(int druh, int akce, const QString& text) const;
    void zurnalChyby() const noexcept;
    QString aktualniVerze() const;

    const Host& host_;
    TplgDefinice& d_;
    IdentitaInstalace identita_;
    bool tichy_;
    PotvrzeniZmen potvrd_;
    PrubehInstalace* prubeh_ = nullptr;
    VyberImportu vyberImportu_;
    QString slozkaImportu_;
    ZdrojeRegistraci zdrojeRegistraci_;

    SeznamKroku kroky_;
    int krokStartTx1_ = 0, krokKonecTx1_ = 0, krokStartTx2_ = 0, krokKonecTx2_ = 0;

    int legislativa_ = -1;
    QString aktVerze_;                  // recorded before the run
    QString aktDB_;                     // the connection's database
    QString testDB_;                    // the database under test
    QStringList databaze_;              // the databases the checks run in
    bool prepinat_ = false;             // the checks switch the connection between databases
    std::vector<int> tabulkyDB_;        // the applicable tables of the database under test
    PorovnaniSchematu* lokT_ = nullptr; // the verification of the block that runs
    VysledekInstalace* vysledek_ = nullptr;
    std::vector<const TplgExterniAtribut*> sloupceSPohledem_;
};

} // namespace provozmat
