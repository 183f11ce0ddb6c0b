#include "hostui/NewConfiguration.h"

#include "base/Host.h"
#include "base/PluginError.h"
#include "definitions/BrowseNumbers.h"
#include "terminal/ComputerName.h"

#include <exception>

namespace provozmat {

namespace {

constexpr int kPrehledKonfiguraci = 1; // browse definition of the configuration table

// One batch: the name in use stops it; otherwise the copy and the new row's ID.
sql::Sql davkaKopie(std::int64_t idVzoru, const QString& nazev) {
    const sql::Piece jmeno = sql::text(nazev);
    return sql::statement(
        "IF EXISTS(SELECT * FROM hvw_LCDKonfigurace7EK WHERE NazevPocitace={})\r"
        "BEGIN\r"
        "RAISERROR(N'Tento název počítače je již použit.',16,1)\r"
        "RETURN\r"
        "END\r"
        "INSERT INTO KTab_LCDKonfigurace7EK(ID, NazevPocitace, Autor, DatPorizeni, HesloLCDQuit, "
        "ZpusobPrihlaseni, PozadovatHeslo, SysNazevSlSKodemCipu, SysNazevSlSHeslemZam, COM_Port, "
        "COM_PocetZnakuNaCipu, COM_PocetOriznutoZleva, COM_PocetOriznutoZprava, COMDebug, "
        "MaxCasNeaktivitaMin, "
        "RealizovatVydej, RealizovatPrijem, StrediskoLCD, JmenoTiskarnyTiskStitku, "
        "DatumBlokaceTiskuStitkuSVC, "
        "DatumBlokaceTiskuStitkuBezVC, IDTiskuStitkuSVC, IDTiskuStitkuBezVC)\r"
        "SELECT isnull((select max(k.id)+1 from KTab_LCDKonfigurace7EK k),1), {}, SUSER_SNAME(), GETDATE(), "
        "HesloLCDQuit, ZpusobPrihlaseni, PozadovatHeslo, SysNazevSlSKodemCipu, SysNazevSlSHeslemZam, "
        "COM_Port, "
        "COM_PocetZnakuNaCipu, COM_PocetOriznutoZleva, COM_PocetOriznutoZprava, COMDebug, "
        "MaxCasNeaktivitaMin, "
        "RealizovatVydej, RealizovatPrijem, StrediskoLCD, JmenoTiskarnyTiskStitku, "
        "DatumBlokaceTiskuStitkuSVC, "
        "DatumBlokaceTiskuStitkuBezVC, IDTiskuStitkuSVC, IDTiskuStitkuBezVC\r"
        "FROM KTab_LCDKonfigurace7EK WHERE ID={}\r"
        "SELECT ID FROM KTab_LCDKonfigurace7EK WHERE NazevPocitace={}",
        {jmeno, jmeno, sql::integer(idVzoru), jmeno});
}

} // namespace

void novaKonfiguraceZOznacene(const Host& host, const ZadaniNazvuPocitace& zadani) {
    const HostValue aktualni = host.currentId();
    if (aktualni.isNull())
        return;
    QString nazev = nazevPocitace();
    if (!zadani(host, nazev)) {
        host.refreshBrowse(-1);
        return;
    }
    if (nazev.trimmed().isEmpty()) {
        host.showMessage(QStringLiteral("Název počítače musí být vyplněn."));
        return;
    }
    try {
        HostQuery nova = host.openSql(davkaKopie(aktualni.toInt64(), nazev));
        if (!nova.eof() && !nova.value(0).isNull())
            host.openBrowseFiltered(
                browseNumberOfDefinition(host, kPrehledKonfiguraci),
                sql::statement("hvw_LCDKonfigurace7EK.ID={}", {sql::integer(nova.value(0).toInt64())}));
    } catch (const std::exception& e) {
        host.showMessage(exceptionText(e));
        return;
    }
    host.refreshBrowse(-1);
}

} // namespace provozmat
