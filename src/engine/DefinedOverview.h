#pragma once
// The terminal's lists over host defined overviews: a view registered in TabObecnyPrehled with the
// description of its columns (DefAttrs). A screen describes its view once in code; the first use
// creates and registers it, and the list's columns and rows come from the registration and the
// view's column types, so that the host's own browses show the same overview. No widgets here:
// the grid's adapter (screens/DefinedOverviewGrid.h) applies what these services yield.

#include "engine/DefinedOverviewAttrs.h"

#include "base/Sql.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <vector>

namespace provozmat {

class Host;
class HostQuery;

// The overview groups the screens register their views in.
inline constexpr QStringView kSkupinaPrehleduOperaci = u"Plg_TerminatekOperaci";
inline constexpr QStringView kSkupinaPrehleduTerminatek = u"Terminatek";

enum class DruhSloupcePrehledu { Cislo, Datum, Zaskrtavatko, Text };

// One list column built from a DefAttrs line and the view column's type.
struct SloupecDefPrehledu {
    QString jmeno{};   // the list column's name: view + "_" + SysName
    QString sysName{}; // the view column
    QString titulek{};
    DruhSloupcePrehledu druh = DruhSloupcePrehledu::Text;
    QString maska{};      // numbers: Maska or the kind's default; empty for other kinds
    int sirkaZnaku = 0;   // Sirka in characters; 0 = the default width
    int indexDotazu = -1; // the view column's place in SELECT * of the view; -1 = the view lacks it
    int pozice = 0;       // the DefAttrs position; the columns come ordered by it
    bool viditelny = false;
};

class DefinedOverview {
public:
    // A defined overview is addressed by the host as this number + its Cislo.
    static constexpr int kZakladCisla = 100000;

    // The view's name as registered: without the "dbo." prefix.
    static QString nazevSys(const QString& view);

    // 100000 + Cislo of the view's registration, or -1 when there is none; with mustExist a
    // missing one raises "Definovaný přehled %s nebyl nalezen.".
    static int najdi(const Host& host, const QString& view, bool mustExist);

    // Makes sure that the view exists with the code's body and is registered; returns its number.
    // A registration holding this body, with its view present, changes nothing (a second terminal
    // writes nothing). Else, in
    // one transaction that re-reads the registration under an update lock: the view is dropped and
    // created, and either registered with the next free Cislo, the group, the caption and the
    // DefAttrs of the descriptions, or, when registered with another body, its DefView is replaced
    // keeping Cislo, and its DefAttrs too when they describe the same columns in the same order.
    static int definuj(const Host& host, const QString& view, const QString& skupina,
                       const std::vector<TAttrOfDefPreh>& popisy, const sql::Sql& telo, const QString& nazev);

    // The list columns of the registered view, ordered by position: all of them with vsechny,
    // else those that have a caption and are public.
    static std::vector<SloupecDefPrehledu> sloupce(const Host& host, const QString& view, bool vsechny);

    // The query's current row as the values of the columns (an invalid QVariant clears a cell):
    // visible columns only unless vsechny; columns named in vyloucene, and Null or empty values,
    // stay clear.
    static std::vector<QVariant> radek(const HostQuery& dotaz, const std::vector<SloupecDefPrehledu>& sloupce,
                                       bool vsechny, const QStringList& vyloucene = {});

    // Every row of the query, all columns filled.
    static std::vector<std::vector<QVariant>> radky(const Host& host, const sql::Sql& dotaz,
                                                    const std::vector<SloupecDefPrehledu>& sloupce);
};

} // namespace provozmat
