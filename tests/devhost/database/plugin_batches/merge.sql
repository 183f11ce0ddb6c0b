-- The messages with a GUID merged into the host's message table, as the installation merges
-- them: a text changed since is written back, a removed row is inserted again.
-- Recorded from the plug-in by RecordedCorpusTest; do not edit.
-- Set-up: one message's text changed and another one's row removed behind the installation's back.
UPDATE TabExtHlasky SET Hlaska = N'Změněno' WHERE ID = (SELECT MIN(ID) FROM TabExtHlasky)
DELETE FROM TabExtHlasky WHERE ID = (SELECT MAX(ID) FROM TabExtHlasky)
GO
-- The messages in Czech, as the installation merges them.
WITH IMP (GUID, Jazyk, Hlaska, Skupina) AS ( 
SELECT CAST(CAST(N'{B24F7317-2850-4E23-84C2-23759E2104BD}' AS uniqueidentifier) AS BINARY(16)), 1, N'Nový', N'Orvian Core'
UNION ALL SELECT CAST(CAST(N'{E72DC09D-A06D-4712-B44E-40F8D4023DD9}' AS uniqueidentifier) AS BINARY(16)), 1, N'Oprava', N'Orvian Core'
UNION ALL SELECT CAST(CAST(N'{69B3748A-4A0D-4FAF-95DA-C5A86EAAF64C}' AS uniqueidentifier) AS BINARY(16)), 1, N'Zrušit', N'Orvian Core') 
 MERGE INTO TabExtHlasky AS TRG
 USING IMP AS SRC ON TRG.GUID = SRC.GUID AND TRG.Jazyk = SRC.Jazyk
 WHEN MATCHED THEN UPDATE SET Hlaska = SRC.Hlaska, Skupina = SRC.Skupina
 WHEN NOT MATCHED THEN INSERT (GUID, Jazyk, Hlaska, Skupina) VALUES (SRC.GUID, SRC.Jazyk, SRC.Hlaska, SRC.Skupina);
GO
-- Check: the message table.
SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36)), Jazyk, Hlaska, Skupina FROM TabExtHlasky ORDER BY ID
GO
