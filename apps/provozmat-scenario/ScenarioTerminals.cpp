#include "ScenarioTerminals.h"

#include "InvariantCheck.h"
#include "ScenarioFinish.h"

#include "base/PluginError.h"
#include "base/Sql.h"
#include "engine/Operace.h"
#include "engine/PrehledOperaci.h"
#include "terminal/ComputerName.h"

#include "devhost/BrowseCatalog.h"

#include <iostream>

namespace scenario {

using provozmat::Host;
using provozmat::HostQuery;
using provozmat::TOperace;
namespace sql = provozmat::sql;

struct ScenarioTerminals::Terminal {
    std::shared_ptr<devhost::Workstation> workstation;
    Host host;
};

struct ScenarioTerminals::Session {
    const Host& host;
    provozmat::RecordedDialogs dialogs;
    std::unique_ptr<provozmat::TGlobalData> data;
    // Workplace changes made on the start screen, by bar code: they apply to the next start.
    std::map<QString, std::int32_t> workplaces;
};

namespace {

Outcome error(const QString& text) {
    return Outcome{Outcome::Error, text};
}

// The first value of a query, or nothing when it has no row.
std::optional<std::int32_t> firstId(const Host& host, const sql::Sql& query) {
    HostQuery q = host.openSql(query);
    if (q.eof() || q.value(0).isNull())
        return std::nullopt;
    return q.value(0).toInt();
}

// The worker's open run of the routing row with that bar code as the main screen lists and selects
// it: started runs first, then unattended, then interrupted, the newest first.
std::optional<std::int32_t> openRun(const Host& host, int worker, const QString& barcode) {
    return firstId(
        host,
        sql::statement("SELECT TOP 1 X.X_IDLogLCD FROM ({}) X\r\n"
                       "INNER JOIN TabCisZam cz ON cz.ID=X.X_IDZamestnanec\r\n"
                       "INNER JOIN TabPrPostup pp ON pp.IDPrikaz=X.X_IDPrikaz AND pp.Doklad=X.X_Doklad "
                       "AND pp.Alt=X.X_Alt AND pp.IDOdchylkyDo IS NULL\r\n"
                       "WHERE cz.Cislo={} AND pp.Barcode={}\r\n"
                       "ORDER BY CASE X.X_AkceLCD WHEN 10 THEN 1 WHEN 30 THEN 2 WHEN 20 THEN 3 END ASC, "
                       "X.X_IDLogLCD DESC",
                       {provozmat::prehledOperaci::telo(), sql::integer(worker), sql::text(barcode)}));
}

Outcome noOpenRun(const QString& barcode) {
    return error(QStringLiteral("Pracovník nemá rozpracovanou operaci %1.").arg(barcode));
}

const QString& operand(const ScenarioLine& line, int index) {
    return line.operands[index];
}

void requireOperands(const ScenarioLine& line, qsizetype count, const char* form) {
    if (line.operands.size() != count)
        throw std::invalid_argument(
            QStringLiteral("%1 takes %2").arg(line.verb, QLatin1String(form)).toStdString());
}

} // namespace

ScenarioTerminals::ScenarioTerminals(std::shared_ptr<tsql::Database> database)
    : database_(std::move(database)), clock_(std::make_shared<std::optional<tsql::DateTime>>()),
      hostDialogs_(std::cerr) {}

ScenarioTerminals::~ScenarioTerminals() = default;

ScenarioTerminals::Terminal& ScenarioTerminals::terminal(const QString& computer) {
    auto& terminal = terminals_[computer];
    if (!terminal) {
        devhost::HostSettings settings;
        settings.computerName = computer;
        settings.clock = [clock = clock_] { return clock->value(); };
        auto workstation = devhost::Workstation::create(database_, settings, hostDialogs_, windows_);
        Host host(workstation->orvian(workstation->openBrowse(devhost::kEmployeeBrowse), 0));
        terminal = std::make_unique<Terminal>(Terminal{std::move(workstation), std::move(host)});
    }
    return *terminal;
}

ScenarioTerminals::Session& ScenarioTerminals::session(const ScenarioLine& line) {
    auto& session = sessions_[{line.computer, line.worker}];
    if (!session) {
        auto fresh = std::make_unique<Session>(Session{terminal(line.computer).host, {}, {}, {}});
        // The configuration row is this computer's: the session reads the name the workstation publishes.
        fresh->data = std::make_unique<provozmat::TGlobalData>(fresh->host, fresh->dialogs);
        if (!fresh->data->PrihlasitZamestnance(QString::number(line.worker))) {
            const QString why = fresh->dialogs.chyby.value(0);
            sessions_.erase({line.computer, line.worker});
            throw provozmat::PluginError(why);
        }
        session = std::move(fresh);
    }
    return *session;
}

Outcome ScenarioTerminals::run(const ScenarioLine& line) {
    *clock_ = tsql::DateTime::parse(line.time.toStdString());
    qputenv(provozmat::kPromennaNazvuPocitace, line.computer.toLocal8Bit());
    try {
        if (line.verb == u"check") {
            requireOperands(line, 0, "no operands");
            return check(line.computer);
        }
        Session& s = session(line);
        s.dialogs.chyby.clear();
        return act(s, line);
    } catch (const std::exception& e) {
        return error(provozmat::exceptionText(e));
    }
}

Outcome ScenarioTerminals::act(Session& s, const ScenarioLine& line) {
    const Host& host = s.host;
    const auto shown = [&s]() -> std::optional<Outcome> {
        if (s.dialogs.chyby.isEmpty())
            return std::nullopt;
        return error(s.dialogs.chyby.last());
    };
    const QString& verb = line.verb;

    if (verb == u"start" || verb == u"start-order" || verb == u"workplace") {
        requireOperands(line, verb == u"workplace" ? 2 : 1,
                        verb == u"workplace" ? "a bar code and a workplace" : "a bar code");
        const QString& barcode = operand(line, 0);
        TOperace op(*s.data, host, barcode, provozmat::ioBarcode);
        if (auto e = shown())
            return *e;
        if (verb == u"workplace") {
            const auto id = firstId(host, sql::statement("SELECT ID FROM TabCPraco WHERE Pracoviste={}",
                                                         {sql::text(operand(line, 1))}));
            op.ZmenaPracoviste(id ? QString::number(*id) : operand(line, 1));
            if (auto e = shown())
                return *e;
            s.workplaces[barcode] = op.IDPracoviste;
            return {};
        }
        if (const auto changed = s.workplaces.find(barcode); changed != s.workplaces.end()) {
            op.ZmenaPracoviste(QString::number(changed->second));
            if (auto e = shown())
                return *e;
        }
        if (verb == u"start") {
            op.ZahajitOperaci();
        } else {
            // The start screen offers the whole-order start only when the engine says so.
            if (!op.NabidnoutZahajeniCelehoVP())
                return shown().value_or(
                    error(QStringLiteral("Zahájení celého výrobního příkazu se nenabízí.")));
            op.ZahajitViceOperaci();
        }
        s.workplaces.erase(barcode);
        return shown().value_or(Outcome{});
    }

    if (verb == u"labels") {
        requireOperands(line, 2, "a bar code and a count");
        TOperace op(*s.data, host, operand(line, 0), provozmat::ioBarcode);
        if (auto e = shown())
            return *e;
        bool number = false;
        const int count = operand(line, 1).toInt(&number);
        if (!number)
            throw std::invalid_argument("labels takes a whole count");
        // As the main screen: serial numbers for a part tracked by them, else copies of one label.
        if (op.KZKontrolaVyrC == u"A" || op.KZKontrolaVyrC == u"B")
            op.GenerujVyrCislaATiskni(count);
        else
            op.TiskBezVC(count);
        return shown().value_or(Outcome{});
    }

    if (verb == u"finish") {
        const FinishRequest request = parseFinish(line);
        const auto handle = openRun(host, line.worker, operand(line, 0));
        if (!handle)
            return noOpenRun(operand(line, 0));
        finishRun(*s.data, host, *handle, request);
        return shown().value_or(Outcome{});
    }

    const bool helper = verb == u"helper-in" || verb == u"helper-out";
    if (!helper && verb != u"interrupt" && verb != u"resume" && verb != u"unattended" &&
        verb != u"unattended-end")
        throw std::invalid_argument(QStringLiteral("unknown verb %1").arg(verb).toStdString());
    requireOperands(line, helper ? 2 : 1, helper ? "a bar code and a helper's number" : "a bar code");
    const QString& barcode = operand(line, 0);
    std::int32_t helperId = 0;
    if (helper) {
        bool number = false;
        const int helperNumber = operand(line, 1).toInt(&number);
        const auto id = number ? firstId(host, sql::statement("SELECT ID FROM TabCisZam WHERE Cislo={}",
                                                              {sql::integer(helperNumber)}))
                               : std::nullopt;
        if (!id)
            return error(QStringLiteral("Pomocník %1 nebyl nalezen.").arg(operand(line, 1)));
        helperId = *id;
    }
    const auto handle = openRun(host, line.worker, barcode);
    if (!handle)
        return noOpenRun(barcode);
    TOperace op(*s.data, host, QString::number(*handle), provozmat::ioIDLogLCD);
    if (auto e = shown())
        return *e;
    if (verb == u"interrupt")
        op.PrerusitOperaci();
    else if (verb == u"resume")
        op.UkoncitPreruseni();
    else if (verb == u"unattended")
        op.ZahajitBezosluznyProvoz();
    else if (verb == u"unattended-end")
        op.UkoncitBezobsluznyProvoz();
    else if (verb == u"helper-in")
        op.PrihlasitPomocnika(helperId);
    else
        op.OdhlasitPomocnika(helperId);
    return shown().value_or(Outcome{});
}

Outcome ScenarioTerminals::check(const QString& computer) {
    const InvariantCheck& checker = invariantCheck();
    if (!checker)
        return Outcome{Outcome::Skipped, QStringLiteral("no invariant checker in this build")};
    const QStringList violations = checker(terminal(computer).host);
    if (violations.isEmpty())
        return {};
    return error(QStringLiteral("%1 violation(s): %2")
                     .arg(violations.size())
                     .arg(violations.join(QStringLiteral("; "))));
}

} // namespace scenario
