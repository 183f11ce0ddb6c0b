#include "engine/DefinedOverview.h"

#include "base/Format.h"
#include "base/Host.h"
#include "base/HostQuery.h"
#include "base/PluginError.h"
#include "lang/Messages.h"

#include <QDateTime>

#include <algorithm>

namespace provozmat {

namespace {

constexpr int kNejvyssiCislo = 9'999'999;

sql::Piece jmenoView(const QString& view) {
    return sql::name(QStringLiteral("dbo"), DefinedOverview::nazevSys(view));
}

// The view's name as OBJECT_ID takes it: the bracketed name as a literal.
sql::Piece jmenoProObjectId(const QString& view) {
    return sql::text(sql::Sql(jmenoView(view)).text());
}

PluginError nenalezen(const QString& view) {
    return PluginError(format(QStringLiteral("Definovaný přehled %s nebyl nalezen."), {view}));
}

bool stejneSloupce(const QString& ulozeneDefAttrs, const std::vector<TAttrOfDefPreh>& popisy) {
    const QStringList ulozene = sloupceDefAttrs(ulozeneDefAttrs);
    if (ulozene.size() != static_cast<qsizetype>(popisy.size()))
        return false;
    for (std::size_t i = 0; i < popisy.size(); ++i)
        if (ulozene[static_cast<qsizetype>(i)].compare(popisy[i].SysName, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// The batch that creates or re-creates the view and its registration (also a registered view that
// was dropped meanwhile). It re-reads the registration under an update lock, so that of two terminals
// defining at once the second finds the first one's row and writes nothing, and a failure anywhere leaves
// view and registration as they were.
sql::Sql davkaDefinice(const QString& view, const QString& skupina, const QString& defAttrsKodu,
                       bool ponechatDefAttrs, const sql::Sql& telo, const QString& nazev) {
    const sql::Sql vytvoreni = sql::statement("CREATE VIEW {} AS\r\n{}", {jmenoView(view), telo});
    return sql::statement(
        "DECLARE @NazevSys NVARCHAR(128), @DefView NVARCHAR(MAX), @Ulozeny NVARCHAR(MAX), @Cislo INT, "
        "@Objekt NVARCHAR(300), @Chyba NVARCHAR(2048)\r\n"
        "SET @NazevSys = {}\r\nSET @DefView = {}\r\nSET @Objekt = {}\r\n"
        "BEGIN TRY\r\nBEGIN TRANSACTION\r\n"
        "SELECT @Cislo = Cislo, @Ulozeny = DefView FROM TabObecnyPrehled WITH (UPDLOCK, HOLDLOCK) "
        "WHERE NazevSys = @NazevSys\r\n"
        "IF @Cislo IS NULL OR @Ulozeny IS NULL OR OBJECT_ID(@Objekt) IS NULL "
        "OR CAST(@Ulozeny AS VARBINARY(MAX)) <> CAST(@DefView AS VARBINARY(MAX))\r\nBEGIN\r\n"
        "IF OBJECT_ID(@Objekt) IS NOT NULL DROP VIEW {}\r\n"
        "EXEC({})\r\n"
        "IF @Cislo IS NULL\r\nBEGIN\r\n"
        "EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled', N'Cislo', 1, {}, N'', 1, 0\r\n"
        "IF @Cislo IS NULL OR @Cislo < 1 RAISERROR({}, 16, 1)\r\n"
        "INSERT TabObecnyPrehled(Skupina, Cislo, Nazev, NazevSys, DefView, DefAttrs) "
        "VALUES({}, @Cislo, {}, @NazevSys, @DefView, {})\r\nEND\r\n"
        "ELSE\r\nUPDATE TabObecnyPrehled SET DefView = @DefView, DefAttrs = {} WHERE NazevSys = @NazevSys\r\n"
        "END\r\n"
        "COMMIT TRANSACTION\r\nEND TRY\r\n"
        "BEGIN CATCH\r\nIF @@TRANCOUNT > 0 ROLLBACK TRANSACTION\r\n"
        "SET @Chyba = ERROR_MESSAGE()\r\nRAISERROR(N'%s', 16, 1, @Chyba)\r\nEND CATCH",
        {sql::text(DefinedOverview::nazevSys(view)), sql::text(telo.text()), jmenoProObjectId(view),
         jmenoView(view), sql::text(vytvoreni.text()), sql::integer(kNejvyssiCislo),
         sql::raiserrorMessage(hlaska(123)), sql::text(skupina), sql::text(nazev), sql::text(defAttrsKodu),
         ponechatDefAttrs ? sql::Piece("DefAttrs") : sql::text(defAttrsKodu)});
}

DruhSloupcePrehledu druhPodleTypu(const QString& typ) {
    static const QStringList desetinna{QStringLiteral("real"),    QStringLiteral("money"),
                                       QStringLiteral("decimal"), QStringLiteral("float"),
                                       QStringLiteral("numeric"), QStringLiteral("smallmoney")};
    static const QStringList datumy{QStringLiteral("date"), QStringLiteral("time"),
                                    QStringLiteral("datetime2"), QStringLiteral("smalldatetime"),
                                    QStringLiteral("datetime")};
    static const QStringList cela{QStringLiteral("tinyint"), QStringLiteral("smallint"),
                                  QStringLiteral("int"), QStringLiteral("bigint")};
    const QString t = typ.trimmed().toLower();
    if (desetinna.contains(t) || cela.contains(t))
        return DruhSloupcePrehledu::Cislo;
    if (datumy.contains(t))
        return DruhSloupcePrehledu::Datum;
    if (t == u"bit")
        return DruhSloupcePrehledu::Zaskrtavatko;
    return DruhSloupcePrehledu::Text;
}

// The mask of a number column: its own, or six decimals for decimal types and none for integers.
QString maskaPodleTypu(const QString& typ, const QString& maska) {
    if (!maska.isEmpty())
        return maska;
    static const QStringList cela{QStringLiteral("tinyint"), QStringLiteral("smallint"),
                                  QStringLiteral("int"), QStringLiteral("bigint")};
    return cela.contains(typ.trimmed().toLower()) ? QStringLiteral(",0.;-,0.")
                                                  : QStringLiteral(",0.######;-,0.######");
}

struct SloupecView {
    QString jmeno;
    QString typ;
};

std::vector<SloupecView> sloupceView(const Host& host, const QString& view) {
    std::vector<SloupecView> sloupce;
    HostQuery q = host.openSql(sql::statement(
        "SELECT c.name, bt.name FROM dbo.syscolumns c INNER JOIN dbo.systypes bt ON bt.xusertype = "
        "c.xtype WHERE c.id = OBJECT_ID({}) ORDER BY c.colid",
        {jmenoProObjectId(view)}));
    for (; !q.eof(); q.next())
        sloupce.push_back({q.value(0).toString(), q.value(1).toString()});
    return sloupce;
}

// A cell's value: Null and empty text clear it, anything else keeps its kind.
QVariant hodnotaBunky(const HostValue& h) {
    const ov::Variant& v = h.variant();
    switch (v.type()) {
    case OV_VT_EMPTY:
    case OV_VT_NULL:
        return {};
    case OV_VT_I4:
        return v.asInt();
    case OV_VT_I8:
        return static_cast<qlonglong>(v.asInt64());
    case OV_VT_BOOL:
        return v.asBool();
    case OV_VT_DATE:
        return h.toDateTime().value_or(QDateTime());
    case OV_VT_R8:
    case OV_VT_CY:
    case OV_VT_DECIMAL:
        return h.toDouble();
    case OV_VT_BSTR: {
        const QString text = h.toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case OV_VT_BYTES: {
        const auto bytes = v.asBytes();
        if (bytes.empty())
            return {};
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    }
    return h.toString();
}

} // namespace

QString DefinedOverview::nazevSys(const QString& view) {
    const QString predpona = QStringLiteral("dbo.");
    return view.startsWith(predpona, Qt::CaseInsensitive) ? view.mid(predpona.size()) : view;
}

int DefinedOverview::najdi(const Host& host, const QString& view, bool mustExist) {
    HostQuery q = host.openSql(sql::statement("SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys = {}",
                                              {sql::text(nazevSys(view))}));
    if (!q.eof())
        return kZakladCisla + q.value(0).toInt();
    if (mustExist)
        throw nenalezen(view);
    return -1;
}

int DefinedOverview::definuj(const Host& host, const QString& view, const QString& skupina,
                             const std::vector<TAttrOfDefPreh>& popisy, const sql::Sql& telo,
                             const QString& nazev) {
    bool ponechatDefAttrs = false;
    {
        HostQuery q = host.openSql(sql::statement("SELECT DefView, DefAttrs, CASE WHEN OBJECT_ID({}) IS NULL "
                                                  "THEN 0 ELSE 1 END FROM TabObecnyPrehled "
                                                  "WHERE NazevSys = {}",
                                                  {jmenoProObjectId(view), sql::text(nazevSys(view))}));
        if (!q.eof()) {
            const bool viewExistuje = q.value(2).toBool();
            if (viewExistuje && !q.value(0).isNull() && q.value(0).toString() == telo.text())
                return najdi(host, view, true);
            ponechatDefAttrs = stejneSloupce(q.value(1).toString(), popisy);
        }
    }
    host.execSql(davkaDefinice(view, skupina, defAttrs(popisy), ponechatDefAttrs, telo, nazev));
    return najdi(host, view, true);
}

std::vector<SloupecDefPrehledu> DefinedOverview::sloupce(const Host& host, const QString& view,
                                                         bool vsechny) {
    HostQuery registrace = host.openSql(sql::statement(
        "SELECT DefAttrs FROM TabObecnyPrehled WHERE NazevSys = {}", {sql::text(nazevSys(view))}));
    if (registrace.eof())
        throw nenalezen(view);
    const std::vector<RadekDefAttrs> radky = ctiDefAttrs(registrace.value(0).toString());
    const std::vector<SloupecView> vView = sloupceView(host, view);

    std::vector<SloupecDefPrehledu> sloupce;
    for (const RadekDefAttrs& r : radky) {
        const TAttrOfDefPreh& p = r.popis;
        const bool viditelny = p.Verejny && !p.UserName.isEmpty();
        if (!viditelny && !vsechny)
            continue;
        SloupecDefPrehledu s;
        s.jmeno = nazevSys(view) + u'_' + p.SysName;
        s.sysName = p.SysName;
        s.titulek = p.UserName;
        s.sirkaZnaku = std::max(p.Sirka, 0);
        s.pozice = r.pozice;
        s.viditelny = viditelny;
        // The column's place and type by its name, so that a DefAttrs out of step with the view
        // never shows one column's values under another's caption.
        QString typ;
        for (std::size_t i = 0; i < vView.size(); ++i)
            if (vView[i].jmeno.compare(p.SysName, Qt::CaseInsensitive) == 0) {
                s.indexDotazu = static_cast<int>(i);
                typ = vView[i].typ;
                break;
            }
        s.druh = druhPodleTypu(typ);
        if (s.druh == DruhSloupcePrehledu::Cislo)
            s.maska = maskaPodleTypu(typ, p.Maska);
        sloupce.push_back(std::move(s));
    }
    std::stable_sort(
        sloupce.begin(), sloupce.end(),
        [](const SloupecDefPrehledu& a, const SloupecDefPrehledu& b) { return a.pozice < b.pozice; });
    return sloupce;
}

std::vector<QVariant> DefinedOverview::radek(const HostQuery& dotaz,
                                             const std::vector<SloupecDefPrehledu>& sloupce, bool vsechny,
                                             const QStringList& vyloucene) {
    std::vector<QVariant> hodnoty(sloupce.size());
    const int pocetPoli = dotaz.fieldCount();
    for (std::size_t i = 0; i < sloupce.size(); ++i) {
        const SloupecDefPrehledu& s = sloupce[i];
        if ((!s.viditelny && !vsechny) || s.indexDotazu < 0 || s.indexDotazu >= pocetPoli)
            continue;
        if (vyloucene.contains(s.sysName, Qt::CaseInsensitive))
            continue;
        hodnoty[i] = hodnotaBunky(dotaz.value(s.indexDotazu));
    }
    return hodnoty;
}

std::vector<std::vector<QVariant>> DefinedOverview::radky(const Host& host, const sql::Sql& dotaz,
                                                          const std::vector<SloupecDefPrehledu>& sloupce) {
    std::vector<std::vector<QVariant>> radky;
    for (HostQuery q = host.openSql(dotaz); !q.eof(); q.next())
        radky.push_back(radek(q, sloupce, true));
    return radky;
}

} // namespace provozmat
