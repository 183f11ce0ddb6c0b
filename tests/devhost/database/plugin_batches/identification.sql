-- A worker's terminal password set from the host's employee browse on computer DILNA-01: the
-- dialog's worker, the configured column checked, the old password read, the new one written;
-- refused when the configured column does not exist.
-- Recorded from the plug-in by RecordedCorpusTest; do not edit.
-- Set-up: three workers and the login method of the base row.
ALTER TABLE TabCisZam_Ext ADD _HesloLCD NVARCHAR(20) NULL
GO
INSERT TabStrom(Cislo, Nazev) VALUES(N'S10', N'Lisovna')
INSERT TabCisZam(Cislo, Prijmeni, Jmeno, PrijmeniJmeno, Stredisko, KodCipu) VALUES(123, N'Novák', N'Jan', N'Novák Jan', N'S10', NULL),(42, N'O''Brien', N'Pat', N'O''Brien Pat', NULL, NULL),(7, N'Dvořák', N'Petr', NULL, NULL, N'555')
INSERT TabCisZam_Ext(ID, _VstupniKodLCD, _HesloLCD) SELECT ID, N'0042A', N'tajne' FROM TabCisZam WHERE Cislo=123
INSERT TabCisZam_Ext(ID, _VstupniKodLCD, _HesloLCD) SELECT ID, N'O''Neil', NULL FROM TabCisZam WHERE Cislo=42
GO
UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni=0, PozadovatHeslo=1, SysNazevSlSKodemCipu=N'_VstupniKodLCD', SysNazevSlSHeslemZam=N'_HesloLCD' WHERE ID=0
GO
-- Worker 7, without an extension row, gets a password with an apostrophe.
 SELECT passColName=isnull((SELECT TOP 1 SysNazevSlSHeslemZam FROM KTab_LCDKonfigurace7EK where id=(SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01')),'') 
GO
IF NOT EXISTS (SELECT *
                FROM INFORMATION_SCHEMA.COLUMNS
                WHERE TABLE_NAME=N'TabCisZam_Ext' AND COLUMN_NAME = N'_HesloLCD'
               )
raiserror(N'Sloupec s heslem, který uveden v konfiguraci LCD, nad číselníkem zaměstnanců neexistuje',16,1) 
GO
SELECT passOld=isnull( (SELECT [_HesloLCD] FROM TabCisZam_Ext WHERE ID=3 ) ,'')
GO
SELECT Cislo=z.Cislo, z.Jmeno, z.Prijmeni
FROM TabCisZam z WHERE z.ID=3
GO
Update TabCisZam_Ext
SET [_HesloLCD]=N'Šťáva''1'
WHERE ID=3
IF @@ROWCOUNT=0
INSERT INTO TabCisZam_Ext(ID, [_HesloLCD]) 
Values(3, N'Šťáva''1')
GO
-- Worker 123's password confirmed unchanged, then changed.
 SELECT passColName=isnull((SELECT TOP 1 SysNazevSlSHeslemZam FROM KTab_LCDKonfigurace7EK where id=(SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01')),'') 
GO
IF NOT EXISTS (SELECT *
                FROM INFORMATION_SCHEMA.COLUMNS
                WHERE TABLE_NAME=N'TabCisZam_Ext' AND COLUMN_NAME = N'_HesloLCD'
               )
raiserror(N'Sloupec s heslem, který uveden v konfiguraci LCD, nad číselníkem zaměstnanců neexistuje',16,1) 
GO
SELECT passOld=isnull( (SELECT [_HesloLCD] FROM TabCisZam_Ext WHERE ID=1 ) ,'')
GO
SELECT Cislo=z.Cislo, z.Jmeno, z.Prijmeni
FROM TabCisZam z WHERE z.ID=1
GO
 SELECT passColName=isnull((SELECT TOP 1 SysNazevSlSHeslemZam FROM KTab_LCDKonfigurace7EK where id=(SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01')),'') 
GO
IF NOT EXISTS (SELECT *
                FROM INFORMATION_SCHEMA.COLUMNS
                WHERE TABLE_NAME=N'TabCisZam_Ext' AND COLUMN_NAME = N'_HesloLCD'
               )
raiserror(N'Sloupec s heslem, který uveden v konfiguraci LCD, nad číselníkem zaměstnanců neexistuje',16,1) 
GO
SELECT passOld=isnull( (SELECT [_HesloLCD] FROM TabCisZam_Ext WHERE ID=1 ) ,'')
GO
SELECT Cislo=z.Cislo, z.Jmeno, z.Prijmeni
FROM TabCisZam z WHERE z.ID=1
GO
Update TabCisZam_Ext
SET [_HesloLCD]=N'Žluť'
WHERE ID=1
IF @@ROWCOUNT=0
INSERT INTO TabCisZam_Ext(ID, [_HesloLCD]) 
Values(1, N'Žluť')
GO
-- Set-up: the configuration names a password column that does not exist.
UPDATE KTab_LCDKonfigurace7EK SET SysNazevSlSHeslemZam=N'_Neni' WHERE ID=0
GO
-- Refused before the dialog.
 SELECT passColName=isnull((SELECT TOP 1 SysNazevSlSHeslemZam FROM KTab_LCDKonfigurace7EK where id=(SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01')),'') 
GO
IF NOT EXISTS (SELECT *
                FROM INFORMATION_SCHEMA.COLUMNS
                WHERE TABLE_NAME=N'TabCisZam_Ext' AND COLUMN_NAME = N'_Neni'
               )
raiserror(N'Sloupec s heslem, který uveden v konfiguraci LCD, nad číselníkem zaměstnanců neexistuje',16,1) 
GO
-- Check: the extension rows.
SELECT ID, _VstupniKodLCD, _HesloLCD FROM TabCisZam_Ext ORDER BY ID
GO
