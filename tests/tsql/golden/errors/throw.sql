CREATE TABLE t_th (ID INT NOT NULL CONSTRAINT PK_t_th PRIMARY KEY)
GO
-- THROW ends the batch with its number, severity 16 and its state
SELECT 'before' AS what;
THROW 51000, N'Záznam neexistuje.', 1;
SELECT 'not reached' AS what
GO
-- inside TRY the CATCH block takes it: number, severity, state, line; '%%' is one '%'
BEGIN TRY
    THROW 50001, N'Chyba 100%% jistá', 7;
END TRY
BEGIN CATCH
    SELECT ERROR_NUMBER() AS number, ERROR_SEVERITY() AS severity, ERROR_STATE() AS state,
        ERROR_LINE() AS line, ERROR_MESSAGE() AS message, @@ERROR AS error
END CATCH
GO
-- THROW alone raises the caught error again, which then ends the batch
BEGIN TRY
    INSERT t_th VALUES (1);
    INSERT t_th VALUES (1);
END TRY
BEGIN CATCH
    SELECT ERROR_NUMBER() AS caught;
    THROW;
END CATCH
SELECT 'not reached' AS what
GO
-- a re-thrown error keeps its number and text for an outer CATCH block
BEGIN TRY
    BEGIN TRY
        SELECT 1 / 0 AS never;
    END TRY
    BEGIN CATCH
        THROW;
    END CATCH
END TRY
BEGIN CATCH
    SELECT ERROR_NUMBER() AS number, ERROR_SEVERITY() AS severity, ERROR_MESSAGE() AS message
END CATCH
GO
-- variables as arguments; THROW in a procedure ends the caller's batch too
CREATE PROCEDURE p_th @n INT AS
DECLARE @m NVARCHAR(100) = N'z procedury ' + CAST(@n AS NVARCHAR(10));
THROW @n, @m, 2;
GO
SELECT 'before' AS what
EXEC p_th 50005
SELECT 'not reached' AS what
GO
-- ... unless the caller's CATCH block takes it; ERROR_PROCEDURE names the procedure
BEGIN TRY
    EXEC p_th 50006
END TRY
BEGIN CATCH
    SELECT ERROR_NUMBER() AS number, ERROR_STATE() AS state, ERROR_MESSAGE() AS message,
        ERROR_PROCEDURE() AS proc_name
END CATCH
GO
-- an error number below 50000 is 35100, which ends the batch as well
SELECT 'before' AS what;
THROW 49999, N'x', 1;
SELECT 'not reached' AS what
GO
-- THROW without arguments outside a CATCH block is refused before the batch runs
SELECT 'not run' AS what;
THROW;
GO
-- the statement before THROW must end with a semicolon
SELECT 'not run' AS what
THROW 50000, N'x', 1;
GO
-- arguments are constants or variables
THROW 50000, N'a' + N'b', 1;
GO
