-- The terminal on computer DILNA-01 identifies workers: by number, then by chip code (also one
-- with an apostrophe), with the password step; a wrong password and an unknown worker refused.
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
-- By number.
SELECT TOP 1 PozadovatHeslo=CASE WHEN PozadovatHeslo=1 THEN 1 ELSE 0 END ,HesloLCDQuit=isnull(HesloLCDQuit,''),ZpusobPrihlaseni,COM_PortTXT=COM_Port,COM_PocetZnakuNaCipu,COM_PocetOriznutoZleva,COM_PocetOriznutoZprava,MaxCasNeaktivitaMin,SysNazevSlSKodemCipu,SysNazevSlSHeslemZam,COMDebug=CASE WHEN COMDebug=1 THEN 1 ELSE 0 END,IDTiskuStitkuSVC=ISNULL(IDTiskuStitkuSVC,0),IDTiskuStitkuBezVC=ISNULL(IDTiskuStitkuBezVC,0),JmenoTiskarnyTiskStitku=ISNULL(JmenoTiskarnyTiskStitku,'') FROM KTab_LCDKonfigurace7EK where id=(SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01')
GO
SELECT CZ.ID, CZ.Cislo, ISNULL(CZ.PrijmeniJmeno,''), StrediskoZamestnance=isnull(CZ.Stredisko,'')  
  FROM TabCisZam CZ 
  LEFT JOIN TabCisZam_Ext E ON (E.ID=CZ.ID)  
  WHERE CZ.[Cislo]=123
GO
SELECT getdate()
GO
  SELECT *
  FROM TabCisZam CZ 
  INNER JOIN TabCisZam_Ext E ON (E.ID=CZ.ID)  
  WHERE CZ.ID=1 and E.[_HesloLCD]=N'spatne'
GO
  SELECT *
  FROM TabCisZam CZ 
  INNER JOIN TabCisZam_Ext E ON (E.ID=CZ.ID)  
  WHERE CZ.ID=1 and E.[_HesloLCD]=N'tajne'
GO
SELECT CZ.ID, CZ.Cislo, ISNULL(CZ.PrijmeniJmeno,''), StrediskoZamestnance=isnull(CZ.Stredisko,'')  
  FROM TabCisZam CZ 
  LEFT JOIN TabCisZam_Ext E ON (E.ID=CZ.ID)  
  WHERE CZ.[Cislo]=999
GO
-- Set-up: login by chip code.
UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni=1 WHERE ID=0
GO
-- By chip code.
SELECT TOP 1 PozadovatHeslo=CASE WHEN PozadovatHeslo=1 THEN 1 ELSE 0 END ,HesloLCDQuit=isnull(HesloLCDQuit,''),ZpusobPrihlaseni,COM_PortTXT=COM_Port,COM_PocetZnakuNaCipu,COM_PocetOriznutoZleva,COM_PocetOriznutoZprava,MaxCasNeaktivitaMin,SysNazevSlSKodemCipu,SysNazevSlSHeslemZam,COMDebug=CASE WHEN COMDebug=1 THEN 1 ELSE 0 END,IDTiskuStitkuSVC=ISNULL(IDTiskuStitkuSVC,0),IDTiskuStitkuBezVC=ISNULL(IDTiskuStitkuBezVC,0),JmenoTiskarnyTiskStitku=ISNULL(JmenoTiskarnyTiskStitku,'') FROM KTab_LCDKonfigurace7EK where id=(SELECT MAX(k1.ID) FROM KTab_LCDKonfigurace7EK k1  WHERE k1.NazevPocitace='' OR k1.NazevPocitace=N'DILNA-01')
GO
SELECT CZ.ID, CZ.Cislo, ISNULL(CZ.PrijmeniJmeno,''), StrediskoZamestnance=isnull(CZ.Stredisko,'')  
  FROM TabCisZam CZ 
  LEFT JOIN TabCisZam_Ext E ON (E.ID=CZ.ID)  
  WHERE E.[_VstupniKodLCD]=N'0042A'
GO
SELECT getdate()
GO
  SELECT *
  FROM TabCisZam CZ 
  INNER JOIN TabCisZam_Ext E ON (E.ID=CZ.ID)  
  WHERE CZ.ID=1 and E.[_HesloLCD]=N'tajne'
GO
SELECT CZ.ID, CZ.Cislo, ISNULL(CZ.PrijmeniJmeno,''), StrediskoZamestnance=isnull(CZ.Stredisko,'')  
  FROM TabCisZam CZ 
  LEFT JOIN TabCisZam_Ext E ON (E.ID=CZ.ID)  
  WHERE E.[_VstupniKodLCD]=N'O''Neil'
GO
SELECT getdate()
GO
