-- The chaining rules of the terminal's event log KTab_LCDTerminal7EK. Each batch is one rule: a
-- query that returns the log rows breaking it (nothing on a sound log), the rule's name in the
-- column Pravidlo. The script only reads; run it on any copy of the database:
--     provozmat-host sql --db FILE src/engine/LogInvariants.sql
-- or in any SQL Server client. The plug-in's tests run the same batches (LogInvariants.h).
--
-- A row is open while ISNULL(IDKolegy, 0) <= 0. Closing rows (11, 21, 31, 41) point at the row
-- they close (10, 20, 30, 40), which then points back at them. A start row (10) holds -(ID of its
-- open 20 or 30 row) while interrupted or unattended. Helper rows (40, 41) hang on their start
-- row through PomocnikProIDKolegy. Each rule scans the log and joins rows by their ID.
-- Comparisons of columns that may be NULL spell out "differs, NULL included" with plain operators
-- rather than ISNULL, and a rule with checks per action code is one query per code joined by
-- UNION, so that each row is joined only where its code needs it: this keeps large logs cheap.

-- Every row carries one of the terminal's action codes.
SELECT N'known-action' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
WHERE t.Akce IS NULL OR t.Akce NOT IN (10, 11, 20, 21, 30, 31, 40, 41, 70)
GO
-- A closing row points at an opener of its own code (11 at 10, 21 at 20, 31 at 30, 41 at 40) of
-- the same worker, and that opener points back at it. (A pointer at a missing row or a negative
-- one is a rule of its own.)
SELECT N'closer-points-at-its-opener' AS Pravidlo, c.ID, c.Akce, c.IDKolegy, c.PomocnikProIDKolegy, c.ID1,
    c.CelkCasS
FROM KTab_LCDTerminal7EK c
LEFT JOIN KTab_LCDTerminal7EK o ON o.ID = c.IDKolegy
WHERE c.Akce IN (11, 21, 31, 41)
    AND (c.IDKolegy IS NULL
        OR (o.ID IS NOT NULL
            AND (o.Akce <> c.Akce - 1 OR o.IDKolegy IS NULL OR o.IDKolegy <> c.ID OR o.IDZam <> c.IDZam)))
GO
-- An opener that is closed (a positive pointer) points at a closing row of its own code that
-- points back at it. Nearly every opener is closed: the sign is tested with SIGN, so that the
-- openers are read by one scan, not each through the pointer's index and then the row.
SELECT N'opener-points-at-its-closer' AS Pravidlo, o.ID, o.Akce, o.IDKolegy, o.PomocnikProIDKolegy, o.ID1,
    o.CelkCasS
FROM KTab_LCDTerminal7EK o
INNER JOIN KTab_LCDTerminal7EK c ON c.ID = o.IDKolegy
WHERE o.Akce IN (10, 20, 30, 40) AND SIGN(o.IDKolegy) = 1
    AND (c.Akce <> o.Akce + 1 OR c.IDKolegy IS NULL OR c.IDKolegy <> o.ID)
GO
-- No opener is closed twice: one closing row per opener. The pointers are counted in the
-- pointer's index first, which reads no row; only the rows whose pointer occurs more than once
-- (none on a sound log) are read for their action code.
SELECT N'one-closer-per-opener' AS Pravidlo, o.ID, o.Akce, o.IDKolegy, o.PomocnikProIDKolegy, o.ID1,
    o.CelkCasS
FROM KTab_LCDTerminal7EK o
WHERE o.ID IN (
    SELECT c.IDKolegy FROM KTab_LCDTerminal7EK c
    WHERE c.Akce IN (11, 21, 31, 41)
        AND c.IDKolegy IN (
            SELECT d.IDKolegy FROM KTab_LCDTerminal7EK d
            GROUP BY d.IDKolegy
            HAVING COUNT(*) > 1)
    GROUP BY c.IDKolegy
    HAVING COUNT(*) > 1)
GO
-- A negative pointer stands only on a start row, and names that start row's own open 20 or 30
-- row (its ID1 is the start row) of the same worker and workplace. Helper rows never carry one.
SELECT N'negative-pointer' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
LEFT JOIN KTab_LCDTerminal7EK p ON p.ID = -t.IDKolegy
WHERE t.IDKolegy < 0
    AND (t.Akce <> 10
        OR (p.ID IS NOT NULL
            AND (p.Akce NOT IN (20, 30) OR p.IDKolegy > 0 OR p.IDZam <> t.IDZam
                OR (p.IDPracoviste <> t.IDPracoviste OR (p.IDPracoviste IS NULL AND t.IDPracoviste IS NOT NULL) OR (p.IDPracoviste IS NOT NULL AND t.IDPracoviste IS NULL))
                OR p.ID1 IS NULL OR p.ID1 <> t.ID)))
GO
-- Every open 20 or 30 row is pointed at by its own start row (the row its ID1 names).
SELECT N'open-pause-held-by-its-start' AS Pravidlo, p.ID, p.Akce, p.IDKolegy, p.PomocnikProIDKolegy, p.ID1,
    p.CelkCasS
FROM KTab_LCDTerminal7EK p
LEFT JOIN KTab_LCDTerminal7EK s ON s.ID = p.ID1
WHERE p.Akce IN (20, 30) AND (p.IDKolegy IS NULL OR p.IDKolegy <= 0)
    AND (s.ID IS NULL OR s.IDKolegy IS NULL OR s.IDKolegy <> -p.ID)
GO
-- ID1 is the run's start row: on 10 its own ID; on 11, 21 and 31 the ID1 of the row it closes;
-- on 20 and 30 a start row of the same worker, workplace and routing row (while that row exists:
-- cancelling a start deletes its start row and leaves its closed interruptions); none on helper
-- rows; on 70 the routing row's own ID1 (while the routing row exists). The codes that need no
-- other row (10, 40, 41) are checked by one scan.
SELECT N'id1' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
WHERE (t.Akce = 10 AND (t.ID1 IS NULL OR t.ID1 <> t.ID))
    OR (t.Akce IN (40, 41) AND t.ID1 IS NOT NULL)
UNION ALL
SELECT N'id1' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
INNER JOIN KTab_LCDTerminal7EK k ON k.ID = t.IDKolegy
WHERE t.Akce IN (11, 21, 31) AND (t.ID1 <> k.ID1 OR (t.ID1 IS NULL AND k.ID1 IS NOT NULL) OR (t.ID1 IS NOT NULL AND k.ID1 IS NULL))
UNION ALL
SELECT N'id1' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
INNER JOIN KTab_LCDTerminal7EK s ON s.ID = t.ID1
WHERE t.Akce IN (20, 30)
    AND (s.Akce <> 10 OR s.IDZam <> t.IDZam
        OR (s.IDPracoviste <> t.IDPracoviste OR (s.IDPracoviste IS NULL AND t.IDPracoviste IS NOT NULL) OR (s.IDPracoviste IS NOT NULL AND t.IDPracoviste IS NULL))
        OR (s.IDPrikaz <> t.IDPrikaz OR (s.IDPrikaz IS NULL AND t.IDPrikaz IS NOT NULL) OR (s.IDPrikaz IS NOT NULL AND t.IDPrikaz IS NULL))
        OR (s.Doklad <> t.Doklad OR (s.Doklad IS NULL AND t.Doklad IS NOT NULL) OR (s.Doklad IS NOT NULL AND t.Doklad IS NULL))
        OR (s.Alt <> t.Alt OR (s.Alt IS NULL AND t.Alt IS NOT NULL) OR (s.Alt IS NOT NULL AND t.Alt IS NULL)))
UNION ALL
SELECT N'id1' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
INNER JOIN TabPrPostup r ON r.IDPrikaz = t.IDPrikaz AND r.Doklad = t.Doklad AND r.Alt = t.Alt
    AND r.IDOdchylkyDo IS NULL
WHERE t.Akce = 70 AND (t.ID1 <> r.ID1 OR (t.ID1 IS NULL AND r.ID1 IS NOT NULL) OR (t.ID1 IS NOT NULL AND r.ID1 IS NULL))
GO
-- Only helper rows carry PomocnikProIDKolegy, and every helper row does: it names a start row of
-- the same workplace and routing row, and a 41 row names the same start row as its 40 row.
SELECT N'helper-hangs-on-a-start' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
WHERE (t.Akce NOT IN (40, 41) AND t.PomocnikProIDKolegy IS NOT NULL)
    OR (t.Akce IN (40, 41) AND t.PomocnikProIDKolegy IS NULL)
UNION
SELECT N'helper-hangs-on-a-start' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
INNER JOIN KTab_LCDTerminal7EK s ON s.ID = t.PomocnikProIDKolegy
WHERE t.Akce IN (40, 41)
    AND (s.Akce <> 10
        OR (s.IDPracoviste <> t.IDPracoviste OR (s.IDPracoviste IS NULL AND t.IDPracoviste IS NOT NULL) OR (s.IDPracoviste IS NOT NULL AND t.IDPracoviste IS NULL))
        OR (s.IDPrikaz <> t.IDPrikaz OR (s.IDPrikaz IS NULL AND t.IDPrikaz IS NOT NULL) OR (s.IDPrikaz IS NOT NULL AND t.IDPrikaz IS NULL))
        OR (s.Doklad <> t.Doklad OR (s.Doklad IS NULL AND t.Doklad IS NOT NULL) OR (s.Doklad IS NOT NULL AND t.Doklad IS NULL))
        OR (s.Alt <> t.Alt OR (s.Alt IS NULL AND t.Alt IS NOT NULL) OR (s.Alt IS NOT NULL AND t.Alt IS NULL)))
UNION
SELECT N'helper-hangs-on-a-start' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
INNER JOIN KTab_LCDTerminal7EK o ON o.ID = t.IDKolegy
WHERE t.Akce = 41 AND (o.PomocnikProIDKolegy IS NULL OR o.PomocnikProIDKolegy <> t.PomocnikProIDKolegy)
GO
-- No helper is still present (an open 40 row) on a run that is finished or gone.
SELECT N'open-helper-on-a-running-start' AS Pravidlo, h.ID, h.Akce, h.IDKolegy, h.PomocnikProIDKolegy, h.ID1,
    h.CelkCasS
FROM KTab_LCDTerminal7EK h
LEFT JOIN KTab_LCDTerminal7EK s ON s.ID = h.PomocnikProIDKolegy
WHERE h.Akce = 40 AND (h.IDKolegy IS NULL OR h.IDKolegy <= 0) AND (s.ID IS NULL OR s.IDKolegy > 0)
GO
-- CelkCasS is never negative; on 21 and 31 it is the whole seconds from the opener's DatumPor to
-- the closer's, which is not earlier. Whole seconds are accepted counted as second boundaries
-- crossed (DATEDIFF) or cut (the seconds fully elapsed: one less when the closer's milliseconds are
-- below the opener's). The date functions run only for pairs whose count is not DATEDIFF's. The
-- condition is kept shallow (no NOT around the second form), so that the action codes are tested
-- before a row is joined to its opener.
SELECT N'celkcass' AS Pravidlo, c.ID, c.Akce, c.IDKolegy, c.PomocnikProIDKolegy, c.ID1, c.CelkCasS
FROM KTab_LCDTerminal7EK c
WHERE c.CelkCasS < 0
UNION
SELECT N'celkcass' AS Pravidlo, c.ID, c.Akce, c.IDKolegy, c.PomocnikProIDKolegy, c.ID1, c.CelkCasS
FROM KTab_LCDTerminal7EK c
INNER JOIN KTab_LCDTerminal7EK o ON o.ID = c.IDKolegy
WHERE c.Akce IN (21, 31)
    AND (c.CelkCasS IS NULL OR c.DatumPor < o.DatumPor
        OR (c.CelkCasS <> DATEDIFF(second, o.DatumPor, c.DatumPor)
            AND (c.CelkCasS <> DATEDIFF(second, o.DatumPor, c.DatumPor) - 1
                OR DATEPART(millisecond, c.DatumPor) >= DATEPART(millisecond, o.DatumPor))))
GO
-- No pointer names a missing row: neither IDKolegy (by its absolute value) nor PomocnikProIDKolegy.
-- One scan looks both up.
SELECT N'pointer-to-a-missing-row' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1, t.CelkCasS
FROM KTab_LCDTerminal7EK t
LEFT JOIN KTab_LCDTerminal7EK k ON k.ID = CASE WHEN t.IDKolegy < 0 THEN -t.IDKolegy ELSE t.IDKolegy END
LEFT JOIN KTab_LCDTerminal7EK p ON p.ID = t.PomocnikProIDKolegy
WHERE (t.IDKolegy IS NOT NULL AND k.ID IS NULL) OR (t.PomocnikProIDKolegy IS NOT NULL AND p.ID IS NULL)
GO
-- A finishing row (11) is not earlier than the start row it closes.
SELECT N'finish-after-its-start' AS Pravidlo, c.ID, c.Akce, c.IDKolegy, c.PomocnikProIDKolegy, c.ID1, c.CelkCasS
FROM KTab_LCDTerminal7EK c
INNER JOIN KTab_LCDTerminal7EK o ON o.ID = c.IDKolegy
WHERE c.Akce = 11 AND c.DatumPor < o.DatumPor
GO
-- Finishing books a wage record for every worker of the run: every finishing row (11) names its
-- worker's record, and so does every helper's end (41) on a run that is finished. A 41 row on a run
-- still going has none yet.
SELECT N'wage-record-of-a-finish' AS Pravidlo, c.ID, c.Akce, c.IDKolegy, c.PomocnikProIDKolegy, c.ID1, c.CelkCasS
FROM KTab_LCDTerminal7EK c
WHERE c.Akce = 11 AND c.IDMzdy IS NULL
UNION ALL
SELECT N'wage-record-of-a-finish' AS Pravidlo, c.ID, c.Akce, c.IDKolegy, c.PomocnikProIDKolegy, c.ID1, c.CelkCasS
FROM KTab_LCDTerminal7EK c
INNER JOIN KTab_LCDTerminal7EK s ON s.ID = c.PomocnikProIDKolegy
WHERE c.Akce = 41 AND c.IDMzdy IS NULL AND s.IDKolegy > 0
GO
-- An automatic booking (70) points at the start row (10) or helper row (40) of the worker whose
-- finish booked it, of the same order. (Its ID1 is checked with the other ID1s, a pointer at a
-- missing row by a rule of its own.)
SELECT N'booking-points-at-a-start-or-helper' AS Pravidlo, t.ID, t.Akce, t.IDKolegy, t.PomocnikProIDKolegy, t.ID1,
    t.CelkCasS
FROM KTab_LCDTerminal7EK t
LEFT JOIN KTab_LCDTerminal7EK k ON k.ID = t.IDKolegy
WHERE t.Akce = 70
    AND (t.IDKolegy IS NULL
        OR (k.ID IS NOT NULL
            AND (k.Akce NOT IN (10, 40) OR k.IDZam <> t.IDZam
                OR (k.IDPrikaz <> t.IDPrikaz OR (k.IDPrikaz IS NULL AND t.IDPrikaz IS NOT NULL) OR (k.IDPrikaz IS NOT NULL AND t.IDPrikaz IS NULL)))))
GO
