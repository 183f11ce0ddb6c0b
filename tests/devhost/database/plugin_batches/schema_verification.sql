-- Schema verification of the plug-in's tables: the catalog queries it asks (columns, computed
-- columns, keys, defaults and checks, foreign keys, triggers, indexes, included columns, procedures)
-- and the statements it files for each kind of difference, run on a database whose tables were
-- changed behind the installation's back.
SELECT sysobjects.name,
syscolumns.name,
systypes.name,
COLUMNPROPERTY(sysobjects.id,syscolumns.name,'IsIdentity'),
syscolumns.isnullable,
syscolumns.prec,
syscolumns.xprec,
syscolumns.scale
FROM sysobjects
JOIN syscolumns ON sysobjects.id=syscolumns.id
JOIN systypes ON syscolumns.xusertype=systypes.xusertype
WHERE syscolumns.iscomputed=0 and sysobjects.xtype='U' AND sysobjects.name IN(N'KTab_KontrolniPostupHodnoty7EK',N'KTab_KontrolniPostupPolozka7EK')
ORDER BY sysobjects.name
GO
SELECT sysobjects.name,
syscolumns.name,
systypes.name,
COLUMNPROPERTY(sysobjects.id,syscolumns.name,'IsIdentity'),
syscolumns.isnullable,
syscolumns.prec,
syscolumns.xprec,
syscolumns.scale,
substring(text,    1,2000) + '|',
substring(text, 2001,2000) + '|'
FROM sysobjects
JOIN syscolumns ON sysobjects.id=syscolumns.id
JOIN systypes ON syscolumns.xusertype=systypes.xusertype
JOIN syscomments ON syscolumns.id=syscomments.id AND syscolumns.colid=syscomments.number
WHERE syscolumns.iscomputed=1 and sysobjects.xtype='U' AND sysobjects.name IN(N'KTab_KontrolniPostupHodnoty7EK',N'KTab_KontrolniPostupPolozka7EK')
ORDER BY sysobjects.name
GO
SELECT sysobjects.name, o2.name FROM sysobjects, sysobjects o2 WHERE sysobjects.xtype IN('UQ','PK') AND o2.id = sysobjects.parent_obj AND o2.name IN(N'KTab_LCDKonfigurace7EK',N'KTab_KontrolniPostupPolozka7EK') ORDER BY sysobjects.name
GO
SELECT sysobjects.name,
syscomments.text,
OBJECTPROPERTY(sysobjects.id,'CnstIsDisabled'),
o2.name
FROM sysobjects,syscomments,sysobjects o2
WHERE sysobjects.id=syscomments.id
AND sysobjects.xtype IN('D','C')
AND o2.id=sysobjects.parent_obj
AND o2.name IN(N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHlavicka7EK') ORDER BY sysobjects.name
GO
SELECT OBJECTPROPERTY(constid,'CnstIsDisabled'),
OBJECT_NAME(constid),
OBJECT_NAME(rkeyid),
COL_NAME(rkeyid,rkey1),
COL_NAME(rkeyid,rkey2),
COL_NAME(rkeyid,rkey3),
COL_NAME(rkeyid,rkey4),
COL_NAME(rkeyid,rkey5),
COL_NAME(rkeyid,rkey6),
COL_NAME(rkeyid,rkey7),
COL_NAME(rkeyid,rkey8),
COL_NAME(rkeyid,rkey9),
COL_NAME(rkeyid,rkey10),
COL_NAME(rkeyid,rkey11),
COL_NAME(rkeyid,rkey12),
COL_NAME(rkeyid,rkey13),
COL_NAME(rkeyid,rkey14),
COL_NAME(rkeyid,rkey15),
COL_NAME(rkeyid,rkey16),
OBJECT_NAME(fkeyid)
FROM sysreferences
JOIN sysobjects ON fkeyid=id WHERE name IN(N'KTab_LCDKonfigurace7EK',N'KTab_LCDTerminal7EK',N'KTab_KontrolniPostupHlavicka7EK',N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHodnoty7EK')
GO
-- The changes a verification finds: a column dropped, a column's type changed, the computed column
-- changed, a default and the check dropped and disabled, the foreign key disabled, a surplus key and
-- a surplus column added, an index under another name, and a trigger of the plug-in and of the host.
-- (The index listing leaves out the object id the verification also reads: ids differ between
-- databases.)
ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP COLUMN Poznamka255
ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD Poznamka255 AS (SUBSTRING(REPLACE(SUBSTRING([Poznamka],1,100),(NCHAR(13) + NCHAR(10)),NCHAR(32)),1,100))
ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP COLUMN CisloOrganizace
ALTER TABLE KTab_KontrolniPostupPolozka7EK ALTER COLUMN TextDotazu NVARCHAR(30) NULL
ALTER TABLE KTab_KontrolniPostupPolozka7EK DROP CONSTRAINT DF__KTab_KontrolniPostupPolozka7EK__Typ
ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ CHECK (Typ IN (1,2))
ALTER TABLE KTab_KontrolniPostupPolozka7EK NOCHECK CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ
ALTER TABLE KTab_KontrolniPostupPolozka7EK NOCHECK CONSTRAINT FK__KTab_KontrolniPostupPolozka7EK__IDKP
ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD Poradi INT NULL
ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT UQ__KTab_KontrolniPostupPolozka7EK__TextDotazu UNIQUE (TextDotazu)
CREATE INDEX IX_Polozka_IDKP ON KTab_KontrolniPostupPolozka7EK (IDKP) INCLUDE (TextDotazu)
INSERT INTO KTab_KontrolniPostupHlavicka7EK (IDPracoviste) VALUES (1)
INSERT INTO KTab_KontrolniPostupPolozka7EK (IDKP, TextDotazu, Typ) VALUES (1, N'Průměr', 1), (7, N'Bez hlavičky', 5)
GO
CREATE TRIGGER dbo.TR_KTab_KontrolniPostupPolozka7EK_Zmena ON KTab_KontrolniPostupPolozka7EK AFTER UPDATE AS
UPDATE p SET DatZmeny = GETDATE() FROM KTab_KontrolniPostupPolozka7EK p INNER JOIN inserted i ON i.ID = p.ID
GO
CREATE TRIGGER et_KTab_KontrolniPostupPolozka7EK ON KTab_KontrolniPostupPolozka7EK AFTER INSERT AS SET NOCOUNT ON
GO
DISABLE TRIGGER TR_KTab_KontrolniPostupPolozka7EK_Zmena ON KTab_KontrolniPostupPolozka7EK
GO
SELECT sysobjects.name, syscolumns.name, systypes.name, COLUMNPROPERTY(sysobjects.id,syscolumns.name,'IsIdentity'), syscolumns.isnullable, syscolumns.prec, syscolumns.xprec, syscolumns.scale
FROM sysobjects
JOIN syscolumns ON sysobjects.id=syscolumns.id
JOIN systypes ON syscolumns.xusertype=systypes.xusertype
WHERE syscolumns.iscomputed=0 and sysobjects.xtype='U' AND sysobjects.name IN(N'KTab_KontrolniPostupPolozka7EK')
ORDER BY sysobjects.name
GO
SELECT sysobjects.name,
syscolumns.name,
systypes.name,
COLUMNPROPERTY(sysobjects.id,syscolumns.name,'IsIdentity'),
syscolumns.isnullable,
syscolumns.prec,
syscolumns.xprec,
syscolumns.scale,
substring(text,    1,2000) + '|',
substring(text, 2001,2000) + '|'
FROM sysobjects
JOIN syscolumns ON sysobjects.id=syscolumns.id
JOIN systypes ON syscolumns.xusertype=systypes.xusertype
JOIN syscomments ON syscolumns.id=syscomments.id AND syscolumns.colid=syscomments.number
WHERE syscolumns.iscomputed=1 and sysobjects.xtype='U' AND sysobjects.name IN(N'KTab_KontrolniPostupHodnoty7EK')
ORDER BY sysobjects.name
GO
SELECT sysobjects.name, o2.name FROM sysobjects, sysobjects o2 WHERE sysobjects.xtype IN('UQ','PK') AND o2.id = sysobjects.parent_obj AND o2.name IN(N'KTab_KontrolniPostupPolozka7EK') ORDER BY sysobjects.name
GO
SELECT sysobjects.name,
syscomments.text,
OBJECTPROPERTY(sysobjects.id,'CnstIsDisabled'),
o2.name
FROM sysobjects,syscomments,sysobjects o2
WHERE sysobjects.id=syscomments.id
AND sysobjects.xtype IN('D','C')
AND o2.id=sysobjects.parent_obj
AND o2.name IN(N'KTab_KontrolniPostupPolozka7EK') ORDER BY sysobjects.name
GO
SELECT OBJECTPROPERTY(constid,'CnstIsDisabled'),
OBJECT_NAME(constid),
OBJECT_NAME(rkeyid),
COL_NAME(rkeyid,rkey1),
COL_NAME(rkeyid,rkey2),
OBJECT_NAME(fkeyid)
FROM sysreferences
JOIN sysobjects ON fkeyid=id WHERE name IN(N'KTab_KontrolniPostupPolozka7EK')
GO
SELECT o2.name + sys.objects.name,
sys.sql_modules.definition,
OBJECTPROPERTY(sys.objects.object_id,'ExecIsTriggerDisabled'),
sys.objects.name
FROM sys.objects
JOIN sys.sql_modules ON sys.objects.object_id = sys.sql_modules.object_id
JOIN sys.objects o2 ON o2.object_id = sys.objects.parent_object_id
AND sys.objects.type='TR'
AND o2.name IN(N'KTab_KontrolniPostupPolozka7EK')
AND sys.objects.name NOT LIKE N'et_'+o2.name+N'%' 
AND sys.objects.name NOT LIKE N'et_ntf_'+o2.name+N'%' 
GO
SELECT o2.name + sys.objects.name,
sys.sql_modules.definition,
OBJECTPROPERTY(sys.objects.object_id,'ExecIsTriggerDisabled'),
sys.objects.name
FROM sys.objects
JOIN sys.sql_modules ON sys.objects.object_id = sys.sql_modules.object_id
JOIN sys.objects o2 ON o2.object_id = sys.objects.parent_object_id
AND sys.objects.type='TR'
AND o2.name IN(N'KTab_KontrolniPostupPolozka7EK')
AND sys.objects.name LIKE N'et_'+o2.name+N'%' 
GO
SELECT name
,OBJECT_NAME(object_id)
,INDEXPROPERTY(object_id,name,'IsClustered')
,INDEXPROPERTY(object_id,name,'IsUnique')
,ISNULL(filter_definition,'')
,INDEX_COL(OBJECT_NAME(object_id),index_id,1)
,INDEX_COL(OBJECT_NAME(object_id),index_id,2)
,INDEX_COL(OBJECT_NAME(object_id),index_id,3)
,INDEX_COL(OBJECT_NAME(object_id),index_id,4)
,INDEX_COL(OBJECT_NAME(object_id),index_id,5)
,INDEX_COL(OBJECT_NAME(object_id),index_id,6)
,INDEX_COL(OBJECT_NAME(object_id),index_id,7)
,INDEX_COL(OBJECT_NAME(object_id),index_id,8)
,index_id
FROM sys.indexes
WHERE
index_id > 0
AND INDEXPROPERTY(object_id,name,'IsStatistics') = 0
AND name LIKE N'I%'
AND OBJECT_NAME(object_id) LIKE N'KTab%'
GO
SELECT COL_NAME(object_id, column_id)
FROM sys.index_columns
WHERE object_id = OBJECT_ID(N'KTab_KontrolniPostupPolozka7EK')
AND index_id = 3
AND is_included_column = 1
ORDER BY index_column_id
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK DROP CONSTRAINT UQ__KTab_KontrolniPostupPolozka7EK__TextDotazu
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK DROP COLUMN Poradi
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK ALTER COLUMN TextDotazu NVARCHAR(50) NULL
GO
ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP COLUMN Poznamka255
GO
ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD Poznamka255 AS (SUBSTRING(REPLACE(SUBSTRING([Poznamka],1,255),(NCHAR(13) + NCHAR(10)),NCHAR(32)),1,255))
GO
/* ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD Poznamka255 AS (substring(replace(substring([Poznamka],(1),(100)),nchar((13))+nchar((10)),nchar((32))),(1),(100))) */
GO
ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD CisloOrganizace INT NULL
GO
ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD Poradi INT NOT NULL CONSTRAINT DF__KTab_KontrolniPostupHodnoty7EK____OrvianPom DEFAULT 0
ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP CONSTRAINT DF__KTab_KontrolniPostupHodnoty7EK____OrvianPom
GO
ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD Jednotka NVARCHAR(10) NOT NULL CONSTRAINT DF__KTab_KontrolniPostupHodnoty7EK____OrvianPom DEFAULT ''
ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP CONSTRAINT DF__KTab_KontrolniPostupHodnoty7EK____OrvianPom
GO
ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD Mereno NVARCHAR(20) NOT NULL CONSTRAINT DF__KTab_KontrolniPostupHodnoty7EK__Mereno DEFAULT N'ručně'
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT DF__KTab_KontrolniPostupPolozka7EK__Typ DEFAULT 1 FOR Typ
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK WITH CHECK CHECK CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK WITH CHECK CHECK CONSTRAINT FK__KTab_KontrolniPostupPolozka7EK__IDKP
GO
DELETE KTab_KontrolniPostupPolozka7EK WHERE IDKP = 7
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK DROP CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ 
ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ CHECK (Typ IN (1,2,3))
GO
/* ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ CHECK (([Typ]=(2) OR [Typ]=(1))) */
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK WITH CHECK CHECK CONSTRAINT CK__KTab_KontrolniPostupPolozka7EK__Typ
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK WITH CHECK CHECK CONSTRAINT FK__KTab_KontrolniPostupPolozka7EK__IDKP
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK DROP CONSTRAINT FK__KTab_KontrolniPostupPolozka7EK__IDKP
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK ADD CONSTRAINT FK__KTab_KontrolniPostupPolozka7EK__IDKP FOREIGN KEY (IDKP) REFERENCES KTab_KontrolniPostupHlavicka7EK (ID)
GO
ALTER TABLE KTab_LCDKonfigurace7EK DROP CONSTRAINT UQ__KTab_LCDKonfigurace7EK__NazevPocitace
GO
ALTER TABLE KTab_LCDKonfigurace7EK ADD CONSTRAINT UQ__KTab_LCDKonfigurace7EK__NazevPocitace UNIQUE (NazevPocitace)
GO
ALTER TABLE KTab_KontrolniPostupHodnoty7EK DROP CONSTRAINT PK__KTab_KontrolniPostupHodnoty7EK__ID
GO
ALTER TABLE KTab_KontrolniPostupHodnoty7EK ADD CONSTRAINT PK__KTab_KontrolniPostupHodnoty7EK__ID PRIMARY KEY (ID)
GO
ALTER TABLE KTab_KontrolniPostupPolozka7EK ENABLE TRIGGER TR_KTab_KontrolniPostupPolozka7EK_Zmena
GO
ALTER TRIGGER dbo.TR_KTab_KontrolniPostupPolozka7EK_Zmena ON KTab_KontrolniPostupPolozka7EK AFTER UPDATE AS
UPDATE p SET DatZmeny = GETDATE(), Zmenil = SUSER_SNAME() FROM KTab_KontrolniPostupPolozka7EK p INNER JOIN inserted i ON i.ID = p.ID
GO
DROP TRIGGER dbo.TR_KTab_KontrolniPostupPolozka7EK_Zmena
GO
EXEC sp_rename N'KTab_KontrolniPostupPolozka7EK.IX_Polozka_IDKP', N'I__KTab_KontrolniPostupPolozka7EK__IDKP', 'INDEX' 
GO
DROP INDEX KTab_KontrolniPostupPolozka7EK.I__KTab_KontrolniPostupPolozka7EK__IDKP
CREATE CLUSTERED INDEX I__KTab_KontrolniPostupPolozka7EK__IDKP ON KTab_KontrolniPostupPolozka7EK(IDKP) 
GO
CREATE NONCLUSTERED INDEX I__KTab_LCDTerminal7EK__IDZam ON KTab_LCDTerminal7EK(IDZam,Akce) INCLUDE (IDKolegy) WHERE IDKolegy IS NULL
GO
SELECT name
,OBJECT_NAME(object_id)
,INDEXPROPERTY(object_id,name,'IsClustered')
,INDEXPROPERTY(object_id,name,'IsUnique')
,ISNULL(filter_definition,'')
,INDEX_COL(OBJECT_NAME(object_id),index_id,1)
,INDEX_COL(OBJECT_NAME(object_id),index_id,2)
,index_id
FROM sys.indexes
WHERE
index_id > 0
AND INDEXPROPERTY(object_id,name,'IsStatistics') = 0
AND name LIKE N'I%'
AND OBJECT_NAME(object_id) LIKE N'KTab%'
ORDER BY name
GO
-- The plug-in's procedures dropped (the installation made them): the verification below finds
-- them missing, then one of them changed.
DROP PROCEDURE dbo.KEP_UkonciPomocnikaProIDLogZahajeni
DROP PROCEDURE dbo.KEP_SkutecnyCasZamestnance
GO
SELECT sys.objects.name,
sys.sql_modules.definition
FROM sys.objects
JOIN sys.sql_modules ON sys.objects.object_id = sys.sql_modules.object_id
WHERE sys.objects.type = 'P'
AND sys.objects.name IN(N'KEP_UkonciPomocnikaProIDLogZahajeni',N'KEP_SkutecnyCasZamestnance')
GO
CREATE PROCEDURE dbo.KEP_UkonciPomocnikaProIDLogZahajeni @IDLogLCD INT, @IDZam INT = NULL
AS
SET NOCOUNT ON
RETURN 0
GO
GRANT ALL ON DBO.KEP_UKONCIPOMOCNIKAPROIDLOGZAHAJENI TO PUBLIC
GO
SELECT sys.objects.name,
sys.sql_modules.definition
FROM sys.objects
JOIN sys.sql_modules ON sys.objects.object_id = sys.sql_modules.object_id
WHERE sys.objects.type = 'P'
AND sys.objects.name IN(N'KEP_UkonciPomocnikaProIDLogZahajeni',N'KEP_SkutecnyCasZamestnance')
GO
ALTER PROCEDURE dbo.KEP_UkonciPomocnikaProIDLogZahajeni @IDLogLCD INT, @IDZam INT = NULL
AS
SET NOCOUNT ON
RETURN 1
GO
DECLARE @r INT
EXEC @r = dbo.KEP_UkonciPomocnikaProIDLogZahajeni 1
SELECT @r
GO
SELECT sysobjects.name,
syscolumns.name,
systypes.name,
COLUMNPROPERTY(sysobjects.id,syscolumns.name,'IsIdentity'),
syscolumns.isnullable,
syscolumns.prec,
syscolumns.xprec,
syscolumns.scale
FROM sysobjects
JOIN syscolumns ON sysobjects.id=syscolumns.id
JOIN systypes ON syscolumns.xusertype=systypes.xusertype
WHERE syscolumns.iscomputed=0 and sysobjects.xtype='U' AND sysobjects.name IN(N'KTab_KontrolniPostupHodnoty7EK',N'KTab_KontrolniPostupPolozka7EK')
ORDER BY sysobjects.name
GO
SELECT sysobjects.name,
syscomments.text,
OBJECTPROPERTY(sysobjects.id,'CnstIsDisabled'),
o2.name
FROM sysobjects,syscomments,sysobjects o2
WHERE sysobjects.id=syscomments.id
AND sysobjects.xtype IN('D','C')
AND o2.id=sysobjects.parent_obj
AND o2.name IN(N'KTab_KontrolniPostupPolozka7EK',N'KTab_KontrolniPostupHodnoty7EK') ORDER BY sysobjects.name
GO
