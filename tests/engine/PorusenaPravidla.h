#pragma once
// Shared by the tests of the checking scripts: the rules a database breaks, as one comparable text,
// and a table of hand-broken copies (one change each, undone afterwards), each reported by the
// rules it breaks with the rows that break them and nothing else.

#include "RawSql.h"

#include "base/Host.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace provozmat::test {

using Poruseni = std::map<QString, std::vector<std::int64_t>>;

inline std::string popis(const Poruseni& p) {
    std::string text;
    for (const auto& [pravidlo, radky] : p) {
        text += pravidlo.toStdString() + ":";
        for (std::int64_t id : radky)
            text += " " + std::to_string(id);
        text += "; ";
    }
    return text.empty() ? "(nothing)" : text;
}

// The rules the checker finds broken after the change, the change undone afterwards.
template <class Kontrola> Poruseni poZmene(const Host& host, const QString& zmena) {
    host.execSql(rawSql(QStringLiteral("BEGIN TRANSACTION\r\n") + zmena));
    Poruseni p = Kontrola::violations(host);
    host.execSql(rawSql(QStringLiteral("ROLLBACK TRANSACTION")));
    return p;
}

struct RozbitaKopie {
    const char* coSeRozbilo;
    const char* zmena;
    Poruseni ocekavane;
};

// Each copy breaks what it expects; every rule of the checker is broken by some copy; and the
// database is sound again afterwards.
template <class Kontrola> void kazdaKopieJeNahlasena(const Host& host, std::span<const RozbitaKopie> kopie) {
    QStringList zkontrolovana;
    for (const RozbitaKopie& k : kopie) {
        EXPECT_EQ(popis(poZmene<Kontrola>(host, QString::fromUtf8(k.zmena))), popis(k.ocekavane))
            << k.coSeRozbilo;
        for (const auto& [pravidlo, radky] : k.ocekavane)
            zkontrolovana.append(pravidlo);
    }
    for (const QString& pravidlo : Kontrola::rules())
        EXPECT_TRUE(zkontrolovana.contains(pravidlo)) << "no broken copy for " << pravidlo.toStdString();
    EXPECT_EQ(popis(Kontrola::violations(host)), "(nothing)") << "every change was undone";
}

} // namespace provozmat::test
