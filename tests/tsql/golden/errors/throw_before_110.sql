-- below compatibility level 110 (SQL Server 2008) THROW is not a statement
THROW 50000, N'x', 1;
GO
