-- USE of the engine's own database keeps the context; another name is error 911 when the batch
-- is compiled, so nothing of that batch runs.
USE provozmat
SELECT db = DB_NAME()
GO
USE [Provozmat]
SELECT same = 1
GO
SELECT 'not reached either'
USE Jina
SELECT 'not reached'
GO
SELECT after = DB_NAME()
GO
-- As the installation wraps a statement for the database it checks.
USE [provozmat]
EXEC(N'SELECT wrapped = N''it''''s here''')
GO
