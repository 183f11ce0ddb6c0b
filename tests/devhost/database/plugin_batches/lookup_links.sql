-- Written by hand: the plug-in does not build these batches yet, so no scenario records them
-- (RecordedCorpusTest lists the script); a scenario replaces this copy when the code lands.
-- The lookup links of the record editors: resolving a typed code (exactly, else by prefix), filling
-- the controls from the key, the variant button of stock items, and the framework's special links
-- (cost centre in one combo, wage period, routing operations). The wage-period and planned-routing
-- tables belong to host modules the development host leaves out; they are made here as the links
-- read them.
CREATE TABLE TabMzdObd (IdObdobi INT NOT NULL PRIMARY KEY, Mesic TINYINT NOT NULL, Rok SMALLINT NOT NULL)
CREATE TABLE TabPlanPrPostup (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, Doklad INT NOT NULL, Operace NVARCHAR(4) NOT NULL,
    Nazev NVARCHAR(100) NULL)
INSERT INTO TabMzdObd (IdObdobi, Mesic, Rok) VALUES (1, 7, 2026), (2, 8, 2026)
INSERT INTO TabPlanPrPostup (Doklad, Operace, Nazev) VALUES (1, N'  10', N'Řezání')
INSERT INTO TabStrom (Cislo, Nazev) VALUES (N'200', N'Obrobna'), (N'210', N'Svařovna'), (N'2100', N'Lakovna')
INSERT INTO TabSkupinyZbozi (SkupZbo, Nazev) VALUES (N'100', N'Materiál'), (N'600', N'Výrobky')
INSERT INTO TabMJ (Kod, Nazev) VALUES (N'ks', N'kus')
INSERT INTO TabKmenZbozi (SkupZbo, RegCis, Nazev1, MJEvidence, IDKusovnik, montaz) VALUES
    (N'600', N'600001', N'Pohon', N'ks', 7, 1), (N'600', N'600001-B', N'Pohon, varianta B', N'ks', 7, 1),
    (N'100', N'600001', N'Polotovar pohonu', N'ks', NULL, 0), (N'600', N'  600002', N'Pohon malý', N'ks', 8, 1)
INSERT INTO TabCPraco (Pracoviste, Nazev, IDTabStrom) VALUES (N'CNC01', N'Soustruh', N'200'), (N'SVA02', N'Svařování', N'210')
INSERT INTO TabRadyPrikazu (Rada, Nazev) VALUES (N'VP', N'Výrobní příkazy')
INSERT INTO TabPrikaz (Rada, Prikaz, RadaPrikaz, IDTabKmen, IDPrikazRidici) VALUES (N'VP', 1, N'VP/000001', 1, 1)
INSERT INTO TabPrPostup (IDPrikaz, Doklad, Alt, Operace, Nazev, Dilec) VALUES (1, 1, N'A', N'  10', N'Soustružení', 1),
    (1, 1, N'B', N'  10', N'Soustružení na CNC', 1)
GO
IF EXISTS(SELECT ID FROM TabKmenZbozi WHERE RegCis=N'600001' ) 
  SELECT TOP 2 ID FROM TabKmenZbozi WHERE RegCis=N'600001'  
 ELSE 
  SELECT TOP 2 ID FROM TabKmenZbozi WHERE  (LTRIM(RegCis) LIKE N'600001%' )  
GO
IF EXISTS(SELECT ID FROM TabKmenZbozi WHERE RegCis=N'600001' AND TabKmenZbozi.SkupZbo=N'600') 
  SELECT TOP 2 ID FROM TabKmenZbozi WHERE RegCis=N'600001' AND TabKmenZbozi.SkupZbo=N'600' 
 ELSE 
  SELECT TOP 2 ID FROM TabKmenZbozi WHERE  (LTRIM(RegCis) LIKE N'600001%' ) AND TabKmenZbozi.SkupZbo=N'600' 
GO
IF EXISTS(SELECT ID FROM TabKmenZbozi WHERE RegCis=N'600002' ) 
  SELECT TOP 2 ID FROM TabKmenZbozi WHERE RegCis=N'600002'  
 ELSE 
  SELECT TOP 2 ID FROM TabKmenZbozi WHERE  (LTRIM(RegCis) LIKE N'600002%' )  
GO
IF EXISTS(SELECT Cislo FROM TabStrom WHERE Cislo=N'21' ) 
  SELECT TOP 2 Cislo FROM TabStrom WHERE Cislo=N'21'  
 ELSE 
  SELECT TOP 2 Cislo FROM TabStrom WHERE  (LTRIM(Cislo) LIKE N'21%' )  
GO
IF EXISTS(SELECT ID FROM TabCPraco WHERE Pracoviste=N'cnc01' AND TabCPraco.IDTabStrom=N'200') 
  SELECT TOP 2 ID FROM TabCPraco WHERE Pracoviste=N'cnc01' AND TabCPraco.IDTabStrom=N'200' 
 ELSE 
  SELECT TOP 2 ID FROM TabCPraco WHERE  (LTRIM(Pracoviste) LIKE N'cnc01%' ) AND TabCPraco.IDTabStrom=N'200' 
GO
SELECT SkupZbo,RegCis,Nazev1,MJEvidence FROM TabKmenZbozi WHERE ID=2 
GO
SELECT Cislo,Nazev FROM TabStrom WHERE Cislo=N'210' 
GO
SELECT IDTabStrom,Pracoviste,Nazev FROM TabCPraco WHERE ID=2 
GO
SELECT IDTabStrom,Pracoviste,Nazev FROM TabCPraco WHERE ID=99 
GO
SELECT COUNT(*) FROM TabKmenZbozi KZ WHERE KZ.ID<>1 AND KZ.IDKusovnik=(SELECT KZ2.IDKusovnik FROM TabKmenZbozi KZ2 WHERE KZ2.ID=1)
GO
SELECT COUNT(*) FROM TabKmenZbozi KZ WHERE KZ.ID<>3 AND KZ.IDKusovnik=(SELECT KZ2.IDKusovnik FROM TabKmenZbozi KZ2 WHERE KZ2.ID=3)
GO
SELECT ID, RegCis FROM [TabKmenZbozi] WHERE (TabKmenZbozi.IDKusovnik=(SELECT KZ.IDKusovnik FROM TabKmenZbozi KZ WHERE KZ.ID=1 AND KZ.montaz=TabKmenZbozi.montaz))
GO
SELECT Cislo,Nazev FROM TabStrom WHERE cislo=N'2100' 
GO
SELECT Mesic,Rok FROM TabMzdObd WHERE IdObdobi=2 
GO
SELECT TOP 2 IdObdobi FROM TabMzdObd WHERE Mesic=7 AND Rok=2026 
GO
SELECT Doklad, Operace, Alt, Nazev FROM TabPrPostup WHERE TabPrPostup.IDOdchylkyDo IS NULL AND Doklad=1 AND Alt=N'B' 
GO
SELECT Doklad, Operace, Nazev FROM TabPlanPrPostup WHERE Doklad=1 
GO
