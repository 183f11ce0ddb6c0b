#include "engine/Prechod.h"

#include "base/PluginError.h"

#include <chrono>
#include <thread>

namespace provozmat::prechod {

namespace {

// The server rolled the victim back; after a short pause, which lets the other transaction finish,
// the batch is sent once more.
template <typename Volani> auto sOpakovanimPoUvaznuti(Volani&& volani) {
    try {
        return volani();
    } catch (const PluginError& e) {
        if (e.message() != textUvaznuti())
            throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return volani();
}

} // namespace

QString textUvaznuti() {
    return QStringLiteral("Akce se střetla s jiným terminálem a nebyla zapsána. Opakujte ji.");
}

sql::Sql davka(const sql::Sql& deklarace, const sql::Sql& zamestnanci, const sql::Sql& telo,
               const sql::Sql& vysledek) {
    return sql::statement(
        "SET NOCOUNT ON\r\n"
        "{}\r\n"
        "DECLARE @ZamekZamestnance INT, @ZamykanyZamestnanec INT\r\n"
        "DECLARE @Zamestnanci TABLE (ID INT NOT NULL PRIMARY KEY)\r\n"
        "BEGIN TRY\r\n"
        "  BEGIN TRANSACTION\r\n"
        "  INSERT INTO @Zamestnanci (ID) SELECT DISTINCT z.ID FROM ({}) z WHERE z.ID IS NOT NULL\r\n"
        "  SELECT @ZamykanyZamestnanec = MIN(ID) FROM @Zamestnanci\r\n"
        "  WHILE @ZamykanyZamestnanec IS NOT NULL\r\n"
        "  BEGIN\r\n"
        "    SELECT @ZamekZamestnance = cz.ID FROM TabCisZam cz WITH (UPDLOCK, HOLDLOCK)\r\n"
        "      WHERE cz.ID = @ZamykanyZamestnanec\r\n"
        "    SELECT @ZamykanyZamestnanec = MIN(ID) FROM @Zamestnanci WHERE ID > @ZamykanyZamestnanec\r\n"
        "  END\r\n"
        "{}\r\n"
        "  COMMIT TRANSACTION\r\n"
        "{}\r\n"
        "END TRY\r\n"
        "BEGIN CATCH\r\n"
        "  DECLARE @ChybaCislo INT, @ChybaText NVARCHAR(2048)\r\n"
        "  SELECT @ChybaCislo = ERROR_NUMBER(), @ChybaText = ERROR_MESSAGE()\r\n"
        "  IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION\r\n"
        "  IF @ChybaCislo = 1205 SET @ChybaText = {}\r\n"
        "  RAISERROR(N'%s', 16, 1, @ChybaText)\r\n"
        "END CATCH\r\n",
        {deklarace, zamestnanci, telo, vysledek, sql::text(textUvaznuti())});
}

void spust(const Host& host, const sql::Sql& davka) {
    sOpakovanimPoUvaznuti([&] { host.execSql(davka); });
}

HostQuery otevri(const Host& host, const sql::Sql& davka) {
    return sOpakovanimPoUvaznuti([&] { return host.openSql(davka); });
}

} // namespace provozmat::prechod
