-- The terminal's configuration on computer DILNA-01: the base row loaded, the shutdown's password
-- check, a new configuration copied from the current row of the configuration browse (the same
-- name again refused), and the computer's own row loaded.
-- Recorded from the plug-in by RecordedCorpusTest; do not edit.
-- Set-up: the base row's inactivity limit and port.
UPDATE KTab_LCDKonfigurace7EK SET MaxCasNeaktivitaMin=20, COM_Port=N'COM3' WHERE ID=0
GO
-- The terminal on DILNA-01 loads its configuration: the base row applies.
SELECT TOP 1 PozadovatHeslo=CASE WHEN PozadovatHeslo=1 THEN 1 ELSE 0 END ,HesloLCDQuit=isnull(HesloLCDQuit,''),ZpusobPrihlaseni,COM_PortTXT=COM_Port,COM_PocetZnakuNaCipu,COM_PocetOriznutoZleva,COM_PocetOriznutoZprava,MaxCasNeaktivitaMin,SysNazevSlSKodemCipu,SysNazevSlSHeslemZam,COMDebug=CASE WHEN COMDebug=1 THEN 1 ELSE 0 END,IDTiskuStitkuSVC=ISNULL(IDTiskuStitkuSVC,0),IDTiskuStitkuBezVC=ISNULL(IDTiskuStitkuBezVC,0),JmenoTiskarnyTiskStitku=ISNULL(JmenoTiskarnyTiskStitku,'') FROM KTab_LCDKonfigurace7EK where id=(SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01')
GO
-- The shutdown asks no password while the row has none.
 IF ISNULL(convert(nvarchar,(SELECT HesloLCDQuit FROM KTab_LCDKonfigurace7EK WHERE ID= (SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01') )),'')='' SELECT ukoncit=1 ELSE select ukoncit=0 
GO
-- A new configuration for DILNA-01 copied from the base row.
IF EXISTS(SELECT * FROM hvw_LCDKonfigurace7EK WHERE NazevPocitace=N'DILNA-01')
BEGIN
RAISERROR(N'Tento název počítače je již použit.',16,1)
RETURN
END
INSERT INTO KTab_LCDKonfigurace7EK(ID, NazevPocitace, Autor, DatPorizeni, HesloLCDQuit, ZpusobPrihlaseni, PozadovatHeslo, SysNazevSlSKodemCipu, SysNazevSlSHeslemZam, COM_Port, COM_PocetZnakuNaCipu, COM_PocetOriznutoZleva, COM_PocetOriznutoZprava, COMDebug, MaxCasNeaktivitaMin, RealizovatVydej, RealizovatPrijem, StrediskoLCD, JmenoTiskarnyTiskStitku, DatumBlokaceTiskuStitkuSVC, DatumBlokaceTiskuStitkuBezVC, IDTiskuStitkuSVC, IDTiskuStitkuBezVC)
SELECT isnull((select max(k.id)+1 from KTab_LCDKonfigurace7EK k),1), N'DILNA-01', SUSER_SNAME(), GETDATE(), HesloLCDQuit, ZpusobPrihlaseni, PozadovatHeslo, SysNazevSlSKodemCipu, SysNazevSlSHeslemZam, COM_Port, COM_PocetZnakuNaCipu, COM_PocetOriznutoZleva, COM_PocetOriznutoZprava, COMDebug, MaxCasNeaktivitaMin, RealizovatVydej, RealizovatPrijem, StrediskoLCD, JmenoTiskarnyTiskStitku, DatumBlokaceTiskuStitkuSVC, DatumBlokaceTiskuStitkuBezVC, IDTiskuStitkuSVC, IDTiskuStitkuBezVC
FROM KTab_LCDKonfigurace7EK WHERE ID=0
SELECT ID FROM KTab_LCDKonfigurace7EK WHERE NazevPocitace=N'DILNA-01'
GO
SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'hvw_LCDKonfigurace7EK'
GO
-- The same name once more: refused, nothing written.
IF EXISTS(SELECT * FROM hvw_LCDKonfigurace7EK WHERE NazevPocitace=N'dilna-01')
BEGIN
RAISERROR(N'Tento název počítače je již použit.',16,1)
RETURN
END
INSERT INTO KTab_LCDKonfigurace7EK(ID, NazevPocitace, Autor, DatPorizeni, HesloLCDQuit, ZpusobPrihlaseni, PozadovatHeslo, SysNazevSlSKodemCipu, SysNazevSlSHeslemZam, COM_Port, COM_PocetZnakuNaCipu, COM_PocetOriznutoZleva, COM_PocetOriznutoZprava, COMDebug, MaxCasNeaktivitaMin, RealizovatVydej, RealizovatPrijem, StrediskoLCD, JmenoTiskarnyTiskStitku, DatumBlokaceTiskuStitkuSVC, DatumBlokaceTiskuStitkuBezVC, IDTiskuStitkuSVC, IDTiskuStitkuBezVC)
SELECT isnull((select max(k.id)+1 from KTab_LCDKonfigurace7EK k),1), N'dilna-01', SUSER_SNAME(), GETDATE(), HesloLCDQuit, ZpusobPrihlaseni, PozadovatHeslo, SysNazevSlSKodemCipu, SysNazevSlSHeslemZam, COM_Port, COM_PocetZnakuNaCipu, COM_PocetOriznutoZleva, COM_PocetOriznutoZprava, COMDebug, MaxCasNeaktivitaMin, RealizovatVydej, RealizovatPrijem, StrediskoLCD, JmenoTiskarnyTiskStitku, DatumBlokaceTiskuStitkuSVC, DatumBlokaceTiskuStitkuBezVC, IDTiskuStitkuSVC, IDTiskuStitkuBezVC
FROM KTab_LCDKonfigurace7EK WHERE ID=0
SELECT ID FROM KTab_LCDKonfigurace7EK WHERE NazevPocitace=N'dilna-01'
GO
-- The terminal loads its own row now.
SELECT TOP 1 PozadovatHeslo=CASE WHEN PozadovatHeslo=1 THEN 1 ELSE 0 END ,HesloLCDQuit=isnull(HesloLCDQuit,''),ZpusobPrihlaseni,COM_PortTXT=COM_Port,COM_PocetZnakuNaCipu,COM_PocetOriznutoZleva,COM_PocetOriznutoZprava,MaxCasNeaktivitaMin,SysNazevSlSKodemCipu,SysNazevSlSHeslemZam,COMDebug=CASE WHEN COMDebug=1 THEN 1 ELSE 0 END,IDTiskuStitkuSVC=ISNULL(IDTiskuStitkuSVC,0),IDTiskuStitkuBezVC=ISNULL(IDTiskuStitkuBezVC,0),JmenoTiskarnyTiskStitku=ISNULL(JmenoTiskarnyTiskStitku,'') FROM KTab_LCDKonfigurace7EK where id=(SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01')
GO
-- Check: the configuration rows.
SELECT ID, NazevPocitace, MaxCasNeaktivitaMin, COM_Port, Autor FROM KTab_LCDKonfigurace7EK ORDER BY ID
GO
