#pragma once
// The state of one running terminal: the host interface it was started with, this computer's
// configuration (with the chip reader) and the worker logged in. Every terminal screen and the
// operation engine work through it. Sessions share nothing, so two of them (the terminal and a
// helper's login) work side by side on one host interface.

#include "base/Host.h"
#include "terminal/Konfigurace.h"
#include "terminal/TerminalDialogs.h"
#include "terminal/Zamestnanec.h"

#include <QString>

#include <memory>

namespace provozmat {

class TGlobalData {
public:
    // Loads the configuration of this computer; a failing query raises. The dialogs must
    // outlive the session.
    TGlobalData(const Host& host, TerminalDialogs& dialogy);
    ~TGlobalData();
    TGlobalData(const TGlobalData&) = delete;
    TGlobalData& operator=(const TGlobalData&) = delete;

    const Host& orvian() const noexcept { return FOrvian; }
    // The dialogs and progress window the session shows through.
    TerminalDialogs& dialogy() const noexcept { return *dialogy_; }
    TKonfigurace& konfigurace() noexcept { return FoKonfigurace; }
    const TKonfigurace& konfigurace() const noexcept { return FoKonfigurace; }

    // The worker logged in. Raises "Zaměstnanec není přihlášen." when there is none and
    // "Zaměstnanec ještě nezadal heslo." while his password is pending.
    TZamestnanec& GetoZamestnanec();
    // Whether a worker is identified, with or without his password.
    bool identifikovan() const noexcept { return static_cast<bool>(FoZamestnanec); }
    // The identified worker, also while his password is pending; null when there is none.
    const TZamestnanec* identifikovany() const noexcept { return FoZamestnanec.get(); }

    // Identifies the worker by the code (the column follows the login method). On an error the
    // error is shown, nobody is identified and the answer is false.
    bool PrihlasitZamestnance(const QString& kod);
    void OdhlasitZamestnance();
    // Checks the identified worker's password. On an error the error is shown, the password stays
    // pending and the answer is false.
    bool ZadatHesloZamestnance(const QString& heslo);

    // The progress window, at most one: a new one replaces the one shown.
    void zahajAkci(const QString& text);
    void ukonciAkci();
    bool akceZobrazena() const noexcept { return FAkce; }

    void ZobrazChybu(const QString& text);
    void ZobrazInfo(const QString& text);
    bool ZobrazDotazAnoNe(const QString& text);

private:
    QString sloupecIdentifikace() const;

    Host FOrvian;
    std::unique_ptr<TZamestnanec> FoZamestnanec;
    TKonfigurace FoKonfigurace;
    bool FAkce = false;
    TerminalDialogs* dialogy_;
};

} // namespace provozmat
