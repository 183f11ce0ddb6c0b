-- The configuration opened from the host's plug-in list by a user with his language, icon set and
-- legislation: the run's checks and the configuration browse's number.
-- Recorded from the plug-in by RecordedCorpusTest; do not edit.
-- Set-up: the user's settings.
INSERT INTO TabHGlob (Legislativa, RadaPrijemZmetku) VALUES (0, N'PZN')
INSERT INTO TabUziv (LoginName, Jmeno, Jazyk, Jazyk2) VALUES (SUSER_SNAME(), N'Správce', 1, -1)
INSERT INTO TabUserCfg (LoginName, SadaIkonek) VALUES (SUSER_SNAME(), 2)
GO
-- The run.
SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()
GO
SELECT SadaIkonek FROM [OrvianSystem]..TabUserCfg WHERE LoginName = SUSER_SNAME()
GO
SELECT Legislativa FROM TabHGlob
GO
IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'Provozmat')
SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'Provozmat'
ELSE
SELECT N'000000000000', CAST(0 AS INT)
GO
SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'hvw_LCDKonfigurace7EK'
GO
