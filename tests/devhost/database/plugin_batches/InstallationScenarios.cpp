// The installation's scripts: the first installation (the set-up of every other script), the same
// version once more, the schema verification repairing tables changed behind its back, and the
// messages merged into the host's message table.

#include "CorpusWorkplace.h"

#include "definitions/PluginKonfig.h"
#include "install/RegistrationBatches.h"
#include "lang/MessagesWithGuid.h"

namespace provozmat::test {

namespace {

void schemaVerification(Workplace& place, devhost::BatchRecorder& recorder) {
    recorder.comment(QStringLiteral(
        "Set-up: a column dropped, a column's type and the computed column changed, a default dropped,\n"
        "a check added and disabled, the foreign key disabled, a surplus column, key and index, a\n"
        "trigger of the plug-in's table and of the host, and two of the plug-in's procedures: one\n"
        "dropped, one changed."));
    // Poznamka255 is dropped and added again as a computed column, and TextDotazu shrinks to 30
    // characters. One header row and one item row go in after the constraints are changed.
    place.setUp(QStringLiteral(
        "ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP COLUMN Poznamka255\n"
        "ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD Poznamka255 AS "
        "(SUBSTRING(REPLACE(SUBSTRING([Poznamka],1,100),(NCHAR(13) + NCHAR(10)),NCHAR(32)),1,100))\n"
        "ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP COLUMN CisloOrganizace\n"
        "ALTER TABLE KTab_KontrolniPostupPolozka7EK ALTER COLUMN TextDotazu NVARCHAR(30) NULL\n"
        "ALTER TABLE KTab_KontrolniPostupPolozka7EK DROP CONSTRAINT DF__KTab_KontrolniPostupPolozka7EK__Typ\n"
        "ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ "
        "CHECK (Typ IN (1,2))\n"
        "ALTER TABLE KTab_KontrolniPostupPolozka7EK NOCHECK CONSTRAINT "
        "CK__KTab_KontrolniPostupPolozka7EK__Typ\n"
        "ALTER TABLE KTab_KontrolniPostupPolozka7EK NOCHECK CONSTRAINT "
        "FK__KTab_KontrolniPostupPolozka7EK__IDKP\n"
        "ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD Poradi INT NULL\n"
        "ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT "
        "UQ__KTab_KontrolniPostupPolozka7EK__TextDotazu UNIQUE (TextDotazu)\n"
        "CREATE INDEX IX_Polozka_IDKP ON KTab_KontrolniPostupPolozka7EK (IDKP) INCLUDE (TextDotazu)\n"
        "INSERT INTO KTab_KontrolniPostupHlavicka7EK (IDPracoviste) VALUES (1)\n"
        "INSERT INTO KTab_KontrolniPostupPolozka7EK (IDKP, TextDotazu, Typ) VALUES (1, N'Průměr', 1)"));
    // Each CREATE TRIGGER is sent as its own batch, since T-SQL requires it to be the first
    // statement of its batch.
    place.setUp(QStringLiteral(
        "CREATE TRIGGER dbo.TR_KTab_KontrolniPostupPolozka7EK_Zmena ON KTab_KontrolniPostupPolozka7EK "
        "AFTER UPDATE AS\n"
        "UPDATE p SET DatZmeny = GETDATE() FROM KTab_KontrolniPostupPolozka7EK p INNER JOIN inserted i ON "
        "i.ID = p.ID"));
    place.setUp(QStringLiteral(
        "CREATE TRIGGER et_KTab_KontrolniPostupPolozka7EK ON KTab_KontrolniPostupPolozka7EK AFTER INSERT AS "
        "SET NOCOUNT ON"));
    // DROP and ALTER PROCEDURE go in separate batches, because ALTER PROCEDURE must stand alone in
    // its batch. The altered procedure keeps its parameters but now only returns 1.
    place.setUp(QStringLiteral("DROP PROCEDURE dbo.KEP_SkutecnyCasZamestnance"));
    place.setUp(QStringLiteral("ALTER PROCEDURE dbo.KEP_UkonciPomocnikaProIDLogZahajeni @IDLogLCD INT, "
                               "@IDZam INT = NULL\nAS\nSET NOCOUNT ON\nRETURN 1"));
    recorder.comment(QStringLiteral("The installation."));
    place.install();
    recorder.comment(QStringLiteral("Check: the columns, constraints and indexes of the changed tables."));
    // Sent through setUp so that these catalogue reads and their results are recorded after the
    // installation.
    place.setUp(QStringLiteral(
        "SELECT c.name, t.name, c.prec, c.isnullable FROM syscolumns c INNER JOIN systypes t ON "
        "t.xusertype = c.xusertype WHERE c.id IN (OBJECT_ID(N'KTab_KontrolniPostupHodnoty7EK'), "
        "OBJECT_ID(N'KTab_KontrolniPostupPolozka7EK')) ORDER BY c.id, c.colid\n"
        "SELECT name, xtype, OBJECTPROPERTY(id, 'CnstIsDisabled') FROM sysobjects WHERE parent_obj = "
        "OBJECT_ID(N'KTab_KontrolniPostupPolozka7EK') ORDER BY name\n"
        "SELECT name FROM sys.indexes WHERE object_id = OBJECT_ID(N'KTab_KontrolniPostupPolozka7EK') AND "
        "index_id > 0 ORDER BY name\n"
        "SELECT name FROM sys.objects WHERE type = 'P' AND name LIKE N'KEP[_]%' ORDER BY name"));
}

void merge(Workplace& place, devhost::BatchRecorder& recorder) {
    recorder.comment(QStringLiteral(
        "Set-up: one message's text changed and another one's row removed behind the installation's back."));
    // The lowest-ID message gets new text and the highest-ID message row is removed, one
    // difference of each kind for the merge.
    place.setUp(QStringLiteral(
        "UPDATE TabExtHlasky SET Hlaska = N'Změněno' WHERE ID = (SELECT MIN(ID) FROM TabExtHlasky)\n"
        "DELETE FROM TabExtHlasky WHERE ID = (SELECT MAX(ID) FROM TabExtHlasky)"));
    recorder.comment(QStringLiteral("The messages in Czech, as the installation merges them."));
    const Host host = place.employeeBrowse();
    // The Czech messages with GUIDs are turned into batches under the plug-in's public name, and
    // each batch is executed in turn through the employee browse.
    for (const sql::Sql& batch :
         davkyHlasek(hlaskySGuid(kJazykCesky, nullptr), pluginKonfig().GetPluginVerejneJmeno()))
        host.execSql(batch);
    recorder.comment(QStringLiteral("Check: the message table."));
    // The GUID is cast back from binary to text so that the check shows it readable.
    place.setUp(QStringLiteral("SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36)), Jazyk, Hlaska, "
                               "Skupina FROM TabExtHlasky ORDER BY ID"));
}

} // namespace

std::vector<Scenario> installationScenarios() {
    // Only plugin_objects has its flag false: it installs onto a database without the plug-in, and
    // the others run on the database it leaves behind.
    return {
        {"plugin_objects",
         "The plug-in installed silently from the host's plug-in list on a host database without it:\n"
         "every batch of the run, the installation's steps included. Every other script of this folder\n"
         "runs on a database made by this one.",
         false, [](Workplace& place, devhost::BatchRecorder&) { place.install(); }},
        {"reinstallation",
         "The same version installed silently once more: the installation on a database that already\n"
         "holds everything it creates.",
         true, [](Workplace& place, devhost::BatchRecorder&) { place.install(); }},
        {"schema_verification",
         "Schema verification of the plug-in's tables and procedures: the same version installed\n"
         "silently on a database whose tables and procedures were changed behind the installation's\n"
         "back; the catalogue queries it asks and the statements it runs for each kind of difference.",
         true, schemaVerification},
        {"merge",
         "The messages with a GUID merged into the host's message table, as the installation merges\n"
         "them: a text changed since is written back, a removed row is inserted again.",
         true, merge},
    };
}

} // namespace provozmat::test
